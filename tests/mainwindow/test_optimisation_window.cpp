// The optimisation tab in the window: the wide-band switch, a search with its trace and marker,
// and what the window refuses while a search runs.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/module1.h"
#include "engine/tablemodel.h"

#include "tests/mainwindow/startup_fixture.h"
#include "tests/ui/userinput.h"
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
  QRadioButton *splay(int index) { return static_cast<QRadioButton *>(w("Option6", index)); }
  // The splay option the tool bar shows: 0 automatic, 1 manual.
  int shownSplay() { return splay(0)->isChecked() ? 0 : (splay(1)->isChecked() ? 1 : -1); }
  // A variant saved with one splay option, the array changed under the other, then recalled.
  void recallAcrossSplayOptions(int savedOption) {
    start();
    splay(savedOption)->click();
    ASSERT_EQ(app.project.VerDispersion < 0, savedOption == 1);
    for (int k = 0; k < 3; ++k) {
      form->Command40_Click(0); // one module more
    }
    form->Command40_Click(1); // half a degree more inclination
    app.project.PointHaut = {450, 720};
    RenouvelerTable(form->core(), -1);
    form->ShowTable();
    const Project saved = app.project;
    form->Command11_Click(1);

    splay(1 - savedOption)->click();
    form->Command40_Click(4);
    form->Command40_Click(4);
    form->Command40_Click(5);
    app.project.PointHaut = {300, 500};
    RenouvelerTable(form->core(), -1);
    form->ShowTable();
    ASSERT_NE(app.project.NbElements, saved.NbElements);

    form->Command11_Click(0);
    EXPECT_EQ(app.project.NbElements, saved.NbElements);
    EXPECT_EQ(app.project.AngleDepart, saved.AngleDepart);
    EXPECT_EQ(app.project.PointHaut.Y, saved.PointHaut.Y);
    EXPECT_EQ(app.project.PointHaut.Z, saved.PointHaut.Z);
    EXPECT_EQ(app.project.VerDispersion < 0, savedOption == 1);
    EXPECT_EQ(shownSplay(), savedOption);
    EXPECT_EQ(static_cast<QLineEdit *>(w("VarPar", 0))->text().toStdString(),
              PlainNumber(static_cast<double>(saved.NbElements)));
  }
};

// The window shown and active on the default project, so that clicks and keys go where they go on
// a desktop; every test opens the optimisation tab with a click first.
class OptimisationInput : public OptimisationWindow, protected UserInput {
protected:
  void SetUp() override {
    OptimisationWindow::SetUp();
    form->Form_Load(env(), 15000, 12000);
    form->controls().get<QAction>(QStringLiteral("MenuContinue"))->trigger(); // "Continue" on the start screen
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    click(w("TabStripOption", 12));
    dialogs.messages.clear();
  }
  QLineEdit *box(int index) { return static_cast<QLineEdit *>(w("VarPar", index)); }
  bool tabShown(int k) { return w("FrameTab", k)->isVisible(); }
};

// "Ver. Dispersion" is a value to edit only with automatic splay: with angles set by hand its row
// and its twin on this tab are hidden with their captions, and shown again with automatic splay.
TEST_F(OptimisationInput, TheDispersionTwinShowsOnlyWithAutomaticSplay) {
  for (const int option : {1, 0, 1}) {
    click(splay(option));
    ASSERT_EQ(app.project.VerDispersion < 0, option == 1);
    EXPECT_EQ(box(32)->isVisible(), option == 0) << option;
    EXPECT_EQ(w("Label1", 32)->isVisible(), option == 0) << option;
    EXPECT_EQ(box(20)->isHidden(), option == 1) << option;
    EXPECT_EQ(w("Label1", 20)->isHidden(), option == 1) << option;
  }
  click(splay(0));
  EXPECT_EQ(static_cast<QLabel *>(w("Label1", 32))->text().toStdString(), "Ver. Dispersion");
}

// With angles set by hand, Tab and Shift+Tab walk the tab's boxes and a click on another tab opens
// it: no box raises a message for a value the user did not type.
TEST_F(OptimisationInput, TabAndAClickPassTheTwinsWithoutAMessageInManualSplay) {
  click(splay(1));
  ASSERT_LT(app.project.VerDispersion, 0);
  click(box(30));
  ASSERT_TRUE(box(30)->hasFocus());
  for (int k = 0; k < 6; ++k) {
    key(Qt::Key_Tab);
  }
  for (int k = 0; k < 6; ++k) {
    key(Qt::Key_Backtab, Qt::ShiftModifier);
  }
  click(box(31));
  ASSERT_TRUE(box(31)->hasFocus());
  click(w("TabStripOption", 11));
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();
  EXPECT_TRUE(tabShown(11));
  EXPECT_FALSE(tabShown(12));
  EXPECT_LT(app.project.VerDispersion, 0);
}

// A row whose shown value lies outside its limits without the user having typed it (here a target
// beyond what the modules can splay, as a project file may bring) is left by Tab and by a click on
// another tab without a message; the click opens that tab and the value stays as it was.
TEST_F(OptimisationInput, LeavingABoxTheUserDidNotChangeRaisesNoMessage) {
  click(splay(0));
  app.project.VerDispersion = app.table.VerDispersionMax + 20;
  RenouvelerTable(form->core(), -1);
  form->ShowTable();
  const std::string shown = box(20)->text().toStdString();
  ASSERT_GT(ParseNumber(shown), app.table.LimiteHaute[20]);
  click(w("TabStripOption", 11));
  ASSERT_TRUE(tabShown(11));
  click(box(20));
  ASSERT_TRUE(box(20)->hasFocus());
  key(Qt::Key_Tab);
  EXPECT_FALSE(box(20)->hasFocus());
  click(box(20));
  click(w("TabStripOption", 12));
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();
  EXPECT_TRUE(tabShown(12));
  EXPECT_EQ(box(20)->text().toStdString(), shown);
}

// A value the user types outside the limits is still refused when the box is left by Tab.
TEST_F(OptimisationInput, ADispersionTypedOutsideItsLimitsIsRefused) {
  click(splay(0));
  const std::string before = box(32)->text().toStdString();
  click(box(32));
  ASSERT_TRUE(box(32)->hasFocus());
  box(32)->selectAll();
  QTest::keyClicks(box(32), QStringLiteral("200"));
  key(Qt::Key_Tab);
  ASSERT_EQ(dialogs.messages.size(), 1U);
  EXPECT_EQ(dialogs.lastMessage(), "Ver. Dispersion =200\r\n Outside of an allowable interval [ 0, 180]");
  EXPECT_EQ(box(32)->text().toStdString(), before);
}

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

// "Start" shows 1 in the "Articulation" twin, then each trial's value as the trial makes it.
TEST_F(OptimisationWindow, TheTwinShowsEachTrialOfTheSearch) {
  start();
  form->show();
  QTest::mouseClick(w("Option6", 0), Qt::LeftButton); // automatic splay
  ASSERT_GE(app.project.VerDispersion, 0);
  auto *twin = static_cast<QLineEdit *>(w("VarPar", 33));
  std::vector<std::string> shown;
  const auto doEvents = form->Optim.hooks.DoEvents;
  form->Optim.hooks.DoEvents = [&] {
    doEvents();
    shown.push_back(twin->text().toStdString());
  };
  QTest::mouseClick(w("Command10", 0), Qt::LeftButton);
  ASSERT_EQ(shown.size(), 114u); // before each of the 13 coarse and 101 fine trials
  const std::vector<std::string> first(shown.begin(), shown.begin() + 4);
  EXPECT_EQ(first, (std::vector<std::string>{" 100%", " 90%", " 80%", " 70%"}));
  EXPECT_EQ(shown[13], " 0%"); // the coarse sweep ends at 0, the fine one starts from there
  EXPECT_EQ(shown[14], " 1%");
  EXPECT_EQ(shown[63], " 50%");
  EXPECT_EQ(shown.back(), " 100%");
}

TEST_F(OptimisationWindow, TheToolBarShowsTheProjectsSplayAfterAStepAndAfterTheEaseWindow) {
  start();
  splay(1)->click();
  ASSERT_LT(app.project.VerDispersion, 0);
  EXPECT_EQ(shownSplay(), 1);
  // Stepping "Ver. Dispersion" brings a target of 0 or more: automatic splay is on.
  form->Command40_Click(2);
  ASSERT_GE(app.project.VerDispersion, 0);
  EXPECT_EQ(shownSplay(), 0);
  EXPECT_TRUE(w("Command33")->isHidden());

  // The EASE window leaves a project with angles set by hand loaded.
  form->hide();
  app.project.VerDispersion = -app.project.VerDispersion - 1;
  RenouvelerTable(form->core(), -1);
  form->ReturnFromEase();
  EXPECT_EQ(shownSplay(), 1);
  // A click on automatic then switches it on.
  splay(0)->click();
  EXPECT_GE(app.project.VerDispersion, 0);
  EXPECT_EQ(shownSplay(), 0);
}

TEST_F(OptimisationWindow, AManualVariantRecalledUnderAutomaticSplayRestoresTheArray) { recallAcrossSplayOptions(1); }

TEST_F(OptimisationWindow, AnAutomaticVariantRecalledUnderManualSplayRestoresTheArray) { recallAcrossSplayOptions(0); }

} // namespace
} // namespace orq
