/*
 * Drives the main working window with focus, key and mouse events sent straight to its boxes, as a
 * user would. SetUp writes the built-in model table to a temporary program folder, sets a clock
 * that always reads 0, then loads the form and continues onto the default project. The helpers
 * find boxes by name and index and send each event synchronously, so the form's handlers have
 * finished when a helper returns. Tests then read back both the widget text and app's table and
 * project.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "mainwindow/form1.h"

namespace orq {
namespace {

// The working window on the default project, its boxes driven by the events a user makes.
class EditorsWindow : public ::testing::Test {
protected:
  Application app;
  ScriptedDialogs dialogs;
  QTemporaryDir exeDir;
  QTemporaryDir cwd;
  // Form1 is held by pointer so it is built in SetUp, after the dialogs and clock are set on app.
  std::unique_ptr<Form1> form;

  void SetUp() override {
    const std::string exe = exeDir.path().toStdString() + "/";
    ASSERT_TRUE(WriteTextLines(exe + kModelTableFile, BuiltInModelTable()).ok());
    app.dialogs = &dialogs;
    app.clock = [] { return 0.0; };
    form = std::make_unique<Form1>(app);
    StartEnvironment env;
    env.programFolder = exeDir.path().toStdString();
    env.currentDirectory = cwd.path().toStdString();
    env.getenv = [](const char *) { return std::nullopt; };
    form->Form_Load(env, 15000, 12000);
    form->MenuContinue_Click();
  }
  QLineEdit *box(const char *name, int index) { return static_cast<QLineEdit *>(form->widget(name, index)); }
  QString status(int item) { return static_cast<QLabel *>(form->widget("Label10", item))->text(); }
  static void focus(QLineEdit *edit, QEvent::Type type) {
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &event);
  }
  static void key(QLineEdit *edit, int code, const QString &text) {
    QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &event);
  }
  static void typeText(QLineEdit *edit, const QString &text) {
    for (const QChar ch : text) {
      // The key code is the character's upper-case value, as Qt numbers letter keys, while the
      // event text keeps the character as typed.
      key(edit, ch.toUpper().unicode(), QString(ch));
    }
  }
};

TEST_F(EditorsWindow, ParameterRowIsCheckedOnLeavingAndTheOldTextComesBack) {
  QLineEdit *row0 = box("VarPar", 0);
  const QString old = row0->text();
  focus(row0, QEvent::FocusIn);
  // Entering row 0 puts its allowed range [ 1, 25] and its label's tooltip in the status items.
  EXPECT_EQ(status(4), "[ 1, 25]");
  EXPECT_EQ(status(3), form->widget("Label1", 0)->toolTip());
  typeText(row0, "30"); // over the text the focus selected
  EXPECT_EQ(app.table.VarPar[0].Text, "30");
  focus(row0, QEvent::FocusOut);
  // Leaving the box with 30, outside [ 1, 25], shows the range message and puts the old text back.
  EXPECT_EQ(dialogs.lastMessage(), "Elements =30\r\n Outside of an allowable interval [ 1, 25]");
  EXPECT_EQ(row0->text(), old);

  // A comma becomes the point in the box and in the model; Enter commits and stays.
  QLineEdit *row4 = box("VarPar", 4);
  focus(row4, QEvent::FocusIn);
  typeText(row4, "2,5");
  EXPECT_EQ(row4->text(), "2.5");
  EXPECT_EQ(app.table.VarPar[4].Text, "2.5");
  key(row4, Qt::Key_Return, "\r");
  // Return formats the value with its unit and stores 2.5 as 250 in PointHaut.Y.
  EXPECT_EQ(row4->text(), "2.50 m");
  EXPECT_DOUBLE_EQ(app.project.PointHaut.Y, 250);
}

TEST_F(EditorsWindow, HingeAndPlaneBoxesTakeNumbersOnlyAndEscapeUndoes) {
  QLineEdit *plane = box("VarTri", 5);
  focus(plane, QEvent::FocusIn);
  const QString old = plane->text();
  typeText(plane, "x7");
  // The letter x is dropped, so only 7 is typed. Escape then restores the old text in both the box
  // and the table.
  EXPECT_EQ(plane->text(), "7");
  key(plane, Qt::Key_Escape, "\x1b");
  EXPECT_EQ(plane->text(), old);
  EXPECT_EQ(app.table.VarTri[5].Text, old.toStdString());
}

// VarTri[9] is one of plane 2's boxes, 8 to 11, so a double click on it switches plane 2 on.
TEST_F(EditorsWindow, DoubleClickOnAPlaneBoxSwitchesItsPlaneOn) {
  auto *check = static_cast<QCheckBox *>(form->widget("CheckTri", 2));
  ASSERT_FALSE(app.project.TribuneActive[2]);
  QLineEdit *plane = box("VarTri", 9);
  const QPointF at(2, 2);
  QMouseEvent click(QEvent::MouseButtonDblClick, at, plane->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(plane, &click);
  EXPECT_TRUE(check->isChecked());
  EXPECT_TRUE(app.project.TribuneActive[2]);
}

TEST_F(EditorsWindow, HingePickCommitsAtOnce) {
  // Angles set by hand, so the hinge lists are open.
  app.project.VerDispersion = -std::abs(app.project.VerDispersion) - 1;
  RenouvelerTable(form->core(), -1);
  form->ShowTable();
  auto *list = static_cast<QComboBox *>(form->widget("ListCan", 0));
  ASSERT_GT(list->count(), 3);
  ASSERT_TRUE(app.table.VarCan[0].Enabled);
  // Picking entry 3 in the list for hinge 0 is expected to set Batterie[2].Splay to three angle
  // steps at once, with no focus change.
  emit list->activated(3);
  const float step = app.project.ModelePrincipal.StepAS;
  EXPECT_FLOAT_EQ(app.project.Batterie[2].Splay, 3 * step);
  EXPECT_EQ(box("VarCan", 0)->text().toStdString(), app.table.VarCan[0].Text);
  EXPECT_EQ(list->currentIndex(), 3);
}

TEST_F(EditorsWindow, TheTextBoxSwitchLetsHingeAnglesBeTypedAndChecked) {
  form->Option6_Click(1); // angles set by hand
  form->TabStripOption_Click(14);
  auto *typed = static_cast<QCheckBox *>(form->widget("Check6"));
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->text(), "Text Box");
  EXPECT_FALSE(typed->isHidden());
  EXPECT_FALSE(typed->isChecked());
  QWidget *panel = form->widget("FrameTab", 14);
  QLineEdit *hinge = box("VarCan", 0);
  QWidget *list = form->widget("ListCan", 0);
  const QPoint middle = hinge->geometry().center();
  // onTop gives the widget at the hinge box's centre, showing whether the list or the text box is
  // in front.
  const auto onTop = [&] { return panel->childAt(middle); };
  EXPECT_TRUE(onTop() == list || list->isAncestorOf(onTop()));

  typed->click();
  EXPECT_TRUE(typed->isChecked());
  ASSERT_EQ(onTop(), hinge);
  ASSERT_TRUE(hinge->isEnabled());
  const float step = app.project.ModelePrincipal.StepAS;
  const QString angle = QString::fromStdString(PlainNumber(2 * step)).trimmed();
  focus(hinge, QEvent::FocusIn);
  typeText(hinge, angle);
  key(hinge, Qt::Key_Return, "\r");
  EXPECT_FLOAT_EQ(app.project.Batterie[2].Splay, 2 * step);
  EXPECT_EQ(hinge->text().toStdString(), PlainNumber(2 * step) + " dg");

  // An angle above the model's largest, typed and not yet left, is held to it by "Check".
  focus(hinge, QEvent::FocusIn);
  typeText(hinge, "99");
  // Command19 applies the typed 99 before focus leaves, holding it to the model's MaxAS in both
  // the box and Batterie[2].
  static_cast<QPushButton *>(form->widget("Command19"))->click();
  EXPECT_EQ(hinge->text().toStdString(), PlainNumber(static_cast<double>(app.project.ModelePrincipal.MaxAS)) + " dg");
  EXPECT_FLOAT_EQ(app.project.Batterie[2].Splay, static_cast<float>(app.project.ModelePrincipal.MaxAS));

  typed->click();
  EXPECT_FALSE(typed->isChecked());
  EXPECT_TRUE(onTop() == list || list->isAncestorOf(onTop()));
}

} // namespace
} // namespace orq
