// The main window's command surface: tabs, the grid, the overlay panels and closing the window.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include "tests/mainwindow/startup_fixture.h"

namespace orq {
namespace {

class Menus : public StartUp {
protected:
  void SetUp() override {
    StartUp::SetUp();
    form->Form_Load(env(), 15000, 12000);
    form->MenuContinue_Click();
  }
  bool shown(const char *name, int index = -1) { return !form->widget(name, index)->isHidden(); }
};

TEST_F(Menus, EachTabShowsItsPanelAndOnlyTheModulesTabKeepsItsButton) {
  form->widget("TabStripOption", 15)->show(); // as the Array window's keyword does
  form->widget("Picture9")->show();
  form->TabStripOption_Click(15);
  EXPECT_TRUE(shown("FrameTab", 15));
  EXPECT_TRUE(shown("TabStripOption", 15));
  EXPECT_FALSE(shown("Picture9"));
  form->TabStripOption_Click(16);
  EXPECT_TRUE(shown("FrameTab", 16));
  EXPECT_FALSE(shown("FrameTab", 15));
  EXPECT_FALSE(shown("TabStripOption", 15));
  EXPECT_TRUE(static_cast<QPushButton *>(form->widget("TabStripOption", 16))->isChecked());
  EXPECT_FALSE(static_cast<QPushButton *>(form->widget("TabStripOption", 15))->isChecked());
}

// The first tool bar: button 9 has no command and is never shown, the import and export buttons
// show their whole captions, and no two shown controls of the bar cover each other.
TEST_F(Menus, TheToolBarShowsItsButtonsWholeAndNeverButtonNine) {
  EXPECT_FALSE(shown("Command5", 9));
  EXPECT_FALSE(form->widget("Command5", 9)->isVisible());
  for (const auto &[index, caption] : {std::pair{3, "Im port"}, std::pair{10, "Ex port"}}) {
    auto *b = static_cast<QPushButton *>(form->widget("Command5", index));
    EXPECT_EQ(b->text().toStdString(), caption);
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const QRect content = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), content.width()) << caption;
  }
  QWidget *bar = form->widget("ToolBar1");
  std::vector<QWidget *> controls;
  for (QWidget *w : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!w->isHidden()) {
      controls.push_back(w);
      EXPECT_TRUE(bar->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << controls[i]->objectName().toStdString() << controls[i]->property("Index").toInt() << " and "
          << controls[j]->objectName().toStdString() << controls[j]->property("Index").toInt();
    }
  }
}

// The captions of the units frame on the parameters tab show whole.
TEST_F(Menus, TheUnitsFrameShowsItsCaptionsWhole) {
  form->TabStripOption_Click(11);
  for (int i = 0; i < 2; ++i) {
    auto *l = static_cast<QLabel *>(form->widget("Label11", i));
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << l->text().toStdString();
  }
  EXPECT_EQ(static_cast<QLabel *>(form->widget("Label11", 1))->text().toStdString(), "Element size");
  for (int i = 0; i < 2; ++i) {
    auto *b = static_cast<QPushButton *>(form->widget("Command6", i));
    EXPECT_FALSE(b->geometry().intersects(form->widget("Label11", i)->geometry()));
    EXPECT_LT(b->geometry().right(), form->widget("Frame8")->width() - 2) << i; // inside the frame's border
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 8) << b->text().toStdString();
  }
}

// Moving over the entries of the open band list tries their bands; Escape closes the list on the
// entry it had, and the band in force is that entry's again.
TEST_F(Menus, EscapeFromTheBandListKeepsTheBandItShows) {
  auto *combo = static_cast<QComboBox *>(form->widget("Combo5"));
  const int shownIndex = combo->currentIndex();
  ASSERT_EQ(shownIndex, 11);
  const int band = app.project.BandeCourante;
  EXPECT_EQ(band, combo->count() - shownIndex - 1);
  combo->showPopup();
  ASSERT_TRUE(combo->view()->isVisible());
  combo->view()->setCurrentIndex(combo->model()->index(3, 0)); // the mouse over the fourth entry
  EXPECT_EQ(app.project.BandeCourante, combo->count() - 3 - 1);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(combo->view(), &escape);
  EXPECT_FALSE(combo->view()->isVisible());
  EXPECT_EQ(combo->currentIndex(), shownIndex);
  EXPECT_EQ(app.project.BandeCourante, band);

  // Enter chooses the entry under the mouse: its band stays in force.
  combo->showPopup();
  combo->view()->setCurrentIndex(combo->model()->index(5, 0));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(combo->view(), &enter);
  EXPECT_EQ(combo->currentIndex(), 5);
  EXPECT_EQ(app.project.BandeCourante, combo->count() - 5 - 1);
}

TEST_F(Menus, TheGridToggleReachesEveryExistingLineInUse) {
  // The marks the last drawn grid left are replaced by a known set.
  for (int i = 0; form->widget("GrilleV", i) != nullptr; ++i) {
    form->widget("GrilleV", i)->setProperty("Tag", "0");
  }
  for (int i = 0; form->widget("GrilleH", i) != nullptr; ++i) {
    form->widget("GrilleH", i)->setProperty("Tag", "0");
  }
  for (int i : {0, 30, 35, 40}) {
    form->widget("GrilleV", i)->setProperty("Tag", "1");
    form->widget("GrilleH", i)->setProperty("Tag", "1");
  }
  form->action("MenuGrille")->trigger();
  EXPECT_TRUE(form->action("MenuGrille")->isChecked());
  int visible = 0;
  for (int i = 0; i <= 40; ++i) {
    visible += shown("GrilleV", i) ? 1 : 0;
    visible += shown("GrilleH", i) ? 1 : 0;
  }
  EXPECT_EQ(visible, 8);
  EXPECT_TRUE(shown("GrilleV", 35));
  form->action("MenuGrille")->trigger();
  for (int i = 0; i <= 40; ++i) {
    EXPECT_FALSE(shown("GrilleV", i) || shown("GrilleH", i)) << i;
  }
}

TEST_F(Menus, ClosingThePanelsClearsGrafAndDisablesTheResponseCopy) {
  form->widget("Frame6")->show();
  form->widget("Frame11")->show();
  form->action("MenuCopie", 2)->setEnabled(true);
  auto *graf = static_cast<QCheckBox *>(form->widget("Check3"));
  graf->setChecked(true);
  form->Command9_Click(1);
  EXPECT_FALSE(graf->isChecked());
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_FALSE(shown("Frame11"));
  EXPECT_FALSE(form->action("MenuCopie", 2)->isEnabled());
  // The "X" of the polar diagram closes it as well.
  form->widget("Frame11")->show();
  static_cast<QPushButton *>(form->widget("Command9", 0))->click();
  EXPECT_FALSE(shown("Frame11"));
  // Clearing "graf" by hand closes the panels too.
  form->widget("Frame6")->show();
  graf->setChecked(false);
  form->Check3_Click();
  EXPECT_FALSE(shown("Frame6"));
}

TEST_F(Menus, ClosingFromTheRoomViewHidesTheWindowAndAsksNothing) {
  app.modes.Depuis3D = true;
  bool cancel = false;
  form->Form_Unload(cancel);
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(app.modes.Depuis3D);
  EXPECT_TRUE(form->isHidden());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Menus, TheDistanceUnitMenuTicksItsEntryAndNamesItOnTheButton) {
  EXPECT_TRUE(form->action("MenuMM", 0)->isChecked()); // metres from the start
  form->MenuMM_Click(1);
  EXPECT_EQ(app.units.UniteEspace, "ms");
  EXPECT_TRUE(form->action("MenuMM", 1)->isChecked());
  EXPECT_FALSE(form->action("MenuMM", 0)->isChecked());
  EXPECT_EQ(static_cast<QPushButton *>(form->widget("Command6", 0))->text(), "ms");
}

TEST_F(Menus, ABunchImportCancelledInTheDialogChangesNothing) {
  const std::string folder = app.folders.ViaSource;
  const std::string name = app.folders.Fichier;
  form->Command5_Click(3);
  ASSERT_EQ(dialogs.fileSetups.size(), 1u);
  EXPECT_EQ(dialogs.fileSetups[0].title, "Import from File ");
  EXPECT_EQ(dialogs.fileSetups[0].pattern, "*.LLB");
  EXPECT_EQ(app.folders.ViaSource, folder);
  EXPECT_EQ(app.folders.Fichier, name);
}

TEST_F(StartUp, AWindowSmallerThanTheScreenKeepsTheStatusBarInsideItsClientArea) {
  form->Form_Load(env(), 12000, 9000);
  const QRect status = form->twips(form->widget("StatusBar1"));
  EXPECT_EQ(status.y() + status.height(), 9000);
  EXPECT_EQ(status.x() + status.width(), 12000);
  // While the start screen runs, closing asks nothing.
  bool cancel = true;
  form->Form_Unload(cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
} // namespace orq
