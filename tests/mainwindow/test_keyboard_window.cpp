// The main window under the keyboard and the mouse: Tab walks the boxes the user sees, the planes
// as the user reads them, and out of the multi-line boxes; a click on a scroll bar commits the box
// being edited, and the note on manual splay follows each project opened.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "tests/mainwindow/windows_fixture.h"
#include "tests/ui/scrollbarpart.h"
#include "tests/ui/userinput.h"
#include "tests/ui/windowcheck.h"
#include "views/form4.h"

namespace orq {
namespace {

// The main window on a copy of a 16-element project with angles set by hand, shown and active so
// that clicks and keys go where they go on a desktop.
class KeyboardWindow : public AppWindows, protected UserInput {
protected:
  QTemporaryDir work;

  void SetUp() override {
    AppWindows::SetUp();
    form().Form_Load(env(project("views16")), 15000, 12000);
    form().show();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    dialogs.messages.clear();
  }
  // A copy of a project of the test data, so that a save the window makes stays in the test's folder.
  std::string project(const char *name) {
    const QString path = work.path() + "/" + name + ".LLA";
    if (!QFile::exists(path)) {
      EXPECT_TRUE(QFile::copy(QStringLiteral(ORQ_TEST_DATA "/project/") + name + ".LLA", path));
    }
    return path.toStdString();
  }
  template <class T> T *w(const char *name, int index = -1) {
    auto *found = qobject_cast<T *>(form().control(QString::fromLatin1(name), index));
    if (found == nullptr) {
      throw std::runtime_error(std::string("no control ") + name);
    }
    return found;
  }
  static std::string focused() { return ControlName(QApplication::focusWidget()).toStdString(); }
  static void type(const char *text) {
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClicks(focused, QString::fromLatin1(text));
  }
};

// With "Text Box" ticked, hinge angles typed one after another with Tab between them go into the
// hinges the user sees, one after the other; with it clear, Tab walks the angle lists only.
TEST_F(KeyboardWindow, TabWalksTheHingeBoxesOrTheListsTheUserSees) {
  ASSERT_LT(app.project.VerDispersion, 0) << "angles set by hand";
  click(w<QWidget>("TabStripOption", 14));
  auto *typed = w<QCheckBox>("Check6");
  click(typed);
  ASSERT_TRUE(typed->isChecked());
  click(w<QLineEdit>("VarCan", 0));
  ASSERT_TRUE(w<QLineEdit>("VarCan", 0)->hasFocus());
  for (const char *angle : {"5", "6", "7"}) {
    type(angle);
    key(Qt::Key_Tab);
  }
  EXPECT_TRUE(w<QLineEdit>("VarCan", 3)->hasFocus()) << ControlName(QApplication::focusWidget()).toStdString();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w<QLineEdit>("VarCan", i)->text().toStdString(), PlainNumber(static_cast<double>(5 + i)) + " dg") << i;
    EXPECT_FLOAT_EQ(app.project.Batterie[static_cast<std::size_t>(i + 2)].Splay, static_cast<float>(5 + i)) << i;
  }

  // The lists in front: from "Text Box" back, and on back, the keyboard stops on lists only.
  click(typed);
  ASSERT_FALSE(typed->isChecked());
  ASSERT_TRUE(typed->hasFocus());
  for (int k = 0; k < 4; ++k) {
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ControlName(QApplication::focusWidget()).left(8).toStdString(), "ListCan(");
  }
}

// The listening planes panel, walked as the user reads it: plane by plane from plane 1, each
// plane's check box and button above its column, then its four boxes top to bottom; from the last
// plane Tab goes on to the tab strip below. Shift+Tab walks the same stops backwards.
TEST_F(KeyboardWindow, TabWalksTheListeningPlanesPlaneByPlane) {
  std::vector<std::string> stops;
  for (int p = 0; p < 7; ++p) {
    stops.push_back("CheckTri(" + std::to_string(p) + ")");
    stops.push_back("Command18(" + std::to_string(p) + ")");
    for (int k = 0; k < 4; ++k) {
      stops.push_back("VarTri(" + std::to_string(4 * p + k) + ")");
    }
  }
  stops.push_back("TabStripOption(10)");
  ASSERT_TRUE(w<QWidget>("FrameTab", 10)->isVisible());
  // From plane 1's first box down its column to plane 2 and on, then all the way back.
  click(w<QLineEdit>("VarTri", 0));
  ASSERT_EQ(focused(), stops[2]);
  for (std::size_t i = 3; i < stops.size(); ++i) {
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), stops[i]) << "Tab " << i;
  }
  for (std::size_t i = stops.size() - 1; i-- > 0;) {
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), stops[i]) << "Shift+Tab to " << i;
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

// Tab and Shift+Tab leave the project's description for the controls Tab reaches from any other
// place there, and type no tab into it: Open then finds no change to ask about.
TEST_F(KeyboardWindow, TabLeavesTheDescriptionAndTypesNothingIntoIt) {
  click(w<QWidget>("TabStripOption", 16));
  auto *comment = w<QPlainTextEdit>("TextComment");
  ASSERT_TRUE(comment->isVisible());
  const QString shown = comment->toPlainText();
  const std::string kept = app.table.TextComment;
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *reached;
  };
  for (const Case c : {Case{Qt::Key_Tab, Qt::NoModifier, "TabStripOption(10)"},
                       Case{Qt::Key_Backtab, Qt::ShiftModifier, "Command4"}}) {
    click(comment);
    ASSERT_TRUE(comment->hasFocus());
    key(c.key, c.modifiers);
    EXPECT_EQ(focused(), c.reached);
    EXPECT_EQ(comment->toPlainText().toStdString(), shown.toStdString());
    EXPECT_EQ(app.table.TextComment, kept);
  }
  // Open asks about changes first; the file dialog is then cancelled.
  dialogs.answers = {MsgAnswer::Cancel};
  form().action(QStringLiteral("MenuOuvrir"))->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();
  EXPECT_EQ(dialogs.fileSetups.size(), 1U);
}

// The Array window's keyword box: Tab and Shift+Tab go on to the window's other controls and
// leave the box's text as it was.
TEST_F(KeyboardWindow, TabLeavesTheArrayWindowsKeywordBox) {
  form().action(QStringLiteral("MenuMassif"))->trigger();
  Form4 *array = windows->arrayWindow();
  ASSERT_NE(array, nullptr);
  array->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(array));
  auto *box = array->controls().get<QPlainTextEdit>(QStringLiteral("Text1"));
  const QString shown = box->toPlainText();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *reached;
  };
  for (const Case c :
       {Case{Qt::Key_Tab, Qt::NoModifier, "List2"}, Case{Qt::Key_Backtab, Qt::ShiftModifier, "Option1(1)"}}) {
    click(box);
    ASSERT_TRUE(box->hasFocus());
    key(c.key, c.modifiers);
    EXPECT_EQ(focused(), c.reached);
    EXPECT_EQ(box->toPlainText().toStdString(), shown.toStdString());
  }
}

// The model list lies over the model row's box: Shift+Tab from the first row under it reaches the
// list, not the box beneath.
TEST_F(KeyboardWindow, TheKeyboardNeverReachesTheBoxUnderTheModelList) {
  click(w<QWidget>("TabStripOption", 11));
  click(w<QLineEdit>("VarPar", 4));
  ASSERT_TRUE(w<QLineEdit>("VarPar", 4)->hasFocus());
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), w<QComboBox>("Combo1"))
      << ControlName(QApplication::focusWidget()).toStdString();
}

// A value typed into a box commits when the user clicks a scroll bar of the section view; the bar
// moves the view as well.
TEST_F(KeyboardWindow, AClickOnAScrollBarOfTheViewCommitsTheBoxBeingEdited) {
  click(w<QWidget>("TabStripOption", 11));
  auto *inclination = w<QLineEdit>("VarPar", 3);
  struct Case {
    const char *typed;
    const char *bar;
    QStyle::SubControl arrow;
    const char *shown;
    double angle;
  };
  const Case cases[] = {{"7", "SliderH", QStyle::SC_ScrollBarAddLine, " 7 dg", -7.0},
                        {"-4", "SliderV", QStyle::SC_ScrollBarSubLine, "-4 dg", 4.0}};
  for (const Case &c : cases) {
    auto *bar = w<QScrollBar>(c.bar);
    click(inclination);
    ASSERT_TRUE(inclination->hasFocus());
    inclination->selectAll();
    type(c.typed);
    const int was = bar->value();
    click(bar, ScrollBarPartCentre(bar, c.arrow));
    EXPECT_TRUE(bar->hasFocus()) << c.bar;
    EXPECT_EQ(inclination->text().toStdString(), c.shown) << c.bar;
    EXPECT_DOUBLE_EQ(app.project.AngleDepart, c.angle) << c.bar;
    EXPECT_NE(bar->value(), was) << c.bar;
  }
}

// The note on manual splay on the optimisation tab follows the project each File > Open loads.
TEST_F(KeyboardWindow, TheManualSplayNoteFollowsEveryProjectOpened) {
  click(w<QWidget>("TabStripOption", 12));
  auto *note = w<QPushButton>("Command33");
  ASSERT_TRUE(note->isVisible());
  struct Case {
    const char *project;
    bool manual;
  };
  for (const Case c : {Case{"look2auto", false}, Case{"views16", true}}) {
    dialogs.files = {project(c.project)};
    form().action(QStringLiteral("MenuOuvrir"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(app.project.VerDispersion < 0, c.manual) << c.project;
    EXPECT_EQ(w<QRadioButton>("Option6", c.manual ? 1 : 0)->isChecked(), true) << c.project;
    EXPECT_EQ(note->isVisible(), c.manual) << c.project;
  }
}

} // namespace
} // namespace orq
