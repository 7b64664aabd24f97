// The optimisation tab in the window: the wide-band switch, a search with its trace and marker,
// and what the window refuses while a search runs.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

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

TEST_F(OptimisationWindow, TheArticulationTwinStaysDisplayOnlyThroughEveryRefresh) {
  start();
  form->Option6_Click(0);
  form->Command10_Click(0);
  form->Command30_Click(100);
  form->ShowTable();
  auto *twin = static_cast<QLineEdit *>(w("VarPar", 33));
  EXPECT_FALSE(twin->isEnabled());
  const float articulation = app.project.Articulation;
  const std::string shown = twin->text().toStdString();
  ASSERT_NE(shown.find('%'), std::string::npos);
  dialogs.messages.clear();
  // A click into the box and out of it again.
  for (const QEvent::Type type : {QEvent::FocusIn, QEvent::FocusOut}) {
    QFocusEvent event(type, Qt::MouseFocusReason);
    QApplication::sendEvent(twin, &event);
  }
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();
  EXPECT_FLOAT_EQ(app.project.Articulation, articulation);
  EXPECT_EQ(twin->text().toStdString(), shown);
  EXPECT_FALSE(twin->isEnabled());
}

} // namespace
} // namespace orq
