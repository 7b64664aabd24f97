// The optimisation tab in the window: the wide-band switch, a search with its trace and marker,
// and what the window refuses while a search runs.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/module1.h"
#include "tests/mainwindow/startup_fixture.h"
#include "ui/canvaswidget.h"

namespace orq {
namespace {

class OptimisationWindow : public StartUp {
protected:
  void start() {
    form->Form_Load(env(), 15000, 12000);
    form->MenuContinue_Click();
    form->TabStripOption_Click(12);
  }
  QWidget *w(const char *name, int index = -1) { return form->widget(name, index); }
};

TEST_F(OptimisationWindow, WideBandSwapsTheListAndTheGraph) {
  start();
  auto *check7 = static_cast<QCheckBox *>(w("Check7"));
  check7->click();
  EXPECT_FALSE(w("List2")->isHidden());
  EXPECT_TRUE(w("Picture4")->isHidden());
  EXPECT_FALSE(w("Check5")->isEnabled());
  EXPECT_GT(static_cast<QListWidget *>(w("List2"))->count(), 0);
  check7->click();
  EXPECT_TRUE(w("List2")->isHidden());
  EXPECT_FALSE(w("Picture4")->isHidden());
  EXPECT_TRUE(w("Check5")->isEnabled());
}

TEST_F(OptimisationWindow, ClosingTheWindowStopsTheSearch) {
  start();
  form->Option6_Click(0); // automatic splay
  EXPECT_TRUE(w("Command10", 1)->isHidden());
  EXPECT_TRUE(w("Command40", 3)->isHidden());
  EXPECT_TRUE(w("Command40", 7)->isHidden());

  int events = 0;
  bool refusedClose = false;
  const auto doEvents = form->Optim.hooks.DoEvents;
  form->Optim.hooks.DoEvents = [&] {
    if (++events == 3) {
      EXPECT_FALSE(w("Command10", 0)->isEnabled());
      EXPECT_FALSE(w("Command10", 1)->isHidden());
      EXPECT_FALSE(form->action("MenuOuvrir")->isEnabled());
      EXPECT_FALSE(w("Command5", 1)->isEnabled());
      refusedClose = !form->close();
    }
    doEvents();
  };
  form->Command10_Click(0);
  EXPECT_TRUE(refusedClose);
  EXPECT_EQ(events, 3); // the close stopped the search before its third trial
  EXPECT_TRUE(w("Command10", 0)->isEnabled());
  EXPECT_TRUE(w("Command10", 1)->isHidden());
  EXPECT_TRUE(form->action("MenuOuvrir")->isEnabled());
  EXPECT_FALSE(w("ShapeBliz")->isHidden());
}

// "Save", "Save As...", "Cancel" and "Splitting" of the Modules tab would reload or replace the
// model the search steps through: while it runs they refuse and change nothing.
TEST_F(OptimisationWindow, ModuleCommandsLeaveTheModelAloneDuringTheSearch) {
  start();
  form->Option6_Click(0);
  Modele &model = app.project.ModelePrincipal;
  const std::string name = TrimBlanks(ModeleName(model));
  const std::string file = exe() + name + ".lspk";
  const Result<std::string> before = ReadFileBytes(file);
  ASSERT_TRUE(before);
  int events = 0;
  short elements = -1;
  const auto doEvents = form->Optim.hooks.DoEvents;
  form->Optim.hooks.DoEvents = [&] {
    if (++events == 1) {
      // An edit of the model in memory: saving would write it, "Cancel" would drop it, and a
      // curved front is what the splitting splits.
      model.Type = 7;
      model.Sagitta = 3;
      elements = static_cast<short>(app.project.NbElements);
      dialogs.files.push_back(exe() + "QA100B.lspk");
      form->Command15_Click(1);
      form->Command15_Click(4);
      form->Command15_Click(5);
      form->MenuLaboratoire_Click();
      EXPECT_EQ(model.Type, 7);
      EXPECT_EQ(app.project.NbElements, elements);
      EXPECT_EQ(dialogs.files.size(), 1U); // "Save As..." asked for no name
      model.Type = 0;
      model.Sagitta = 0;
      dialogs.files.clear();
    }
    doEvents();
  };
  form->Command10_Click(0);
  ASSERT_GE(events, 1);
  EXPECT_FALSE(FileExists(exe() + "QA100B.lspk"));
  const Result<std::string> after = ReadFileBytes(file);
  ASSERT_TRUE(after);
  EXPECT_TRUE(*after == *before) << "the model file was rewritten";
  EXPECT_TRUE(form->action("MenuGarder")->isEnabled()); // no splitting disabled saving
  EXPECT_EQ(static_cast<QComboBox *>(w("Combo3"))->currentText().toStdString(), name);
}

TEST_F(OptimisationWindow, SearchDrawsItsTrace) {
  start();
  form->Option6_Click(0);
  form->Command10_Click(0);
  const QImage image = static_cast<CanvasWidget *>(w("Picture4"))->grab().toImage();
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      drawn += image.pixelColor(x, y) == QColor(0, 0, 0) ? 1 : 0;
    }
  }
  EXPECT_GT(drawn, 20);
  EXPECT_GE(app.project.Articulation, 0);
  EXPECT_LE(app.project.Articulation, 1);
}

} // namespace
} // namespace orq
