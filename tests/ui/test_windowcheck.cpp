// The shared look over a window finds what a user would see wrong, and only that.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

#include "tests/ui/tabwalk.h"
#include "tests/ui/windowcheck.h"
#include "ui/focuschain.h"

namespace orq {
namespace {

template <class T> T *control(QWidget *parent, const char *name, int index, QRect at, const char *text = "") {
  auto *w = new T(parent);
  w->setObjectName(QString::fromLatin1(name));
  if (index >= 0) {
    w->setProperty("Index", index);
  }
  w->setGeometry(at);
  w->setText(QString::fromLatin1(text));
  return w;
}

// With `seen`, Tab goes as its user sees the window; without, along Qt's own focus chain.
class TabWindow : public QWidget {
public:
  bool seen = false;

protected:
  bool focusNextPrevChild(bool next) override {
    return seen ? FocusNextSeen(this, next) : QWidget::focusNextPrevChild(next);
  }
};

// A window whose controls the walk with Tab judges: a box under a list placed after it, one past
// its panel's edge, one a quarter of which shows beside a label lying over the rest, a text area
// that keeps the key and a pair of option buttons.
struct WalkedWindow {
  TabWindow window;
  QWidget *panel;
  QPushButton *button;
  QPlainTextEdit *notes;
  WalkedWindow() {
    window.setObjectName(QStringLiteral("Form3"));
    window.resize(300, 200);
    panel = new QWidget(&window);
    panel->setObjectName(QStringLiteral("Frame1"));
    panel->setGeometry(0, 0, 300, 150);
    control<QLineEdit>(panel, "VarCan", 0, {10, 10, 80, 22});
    control<QLineEdit>(panel, "VarCan", 1, {100, 10, 80, 22});
    control<QLineEdit>(panel, "ListCan", 1, {100, 10, 80, 22});
    control<QLineEdit>(panel, "VarCan", 2, {320, 10, 80, 22});
    notes = new QPlainTextEdit(panel);
    notes->setObjectName(QStringLiteral("TextComment"));
    notes->setGeometry(10, 50, 180, 60);
    button = control<QPushButton>(panel, "Command1", -1, {200, 50, 80, 24}, "OK");
    control<QRadioButton>(panel, "Option1", 0, {200, 80, 80, 20}, "Auto")->setChecked(true);
    control<QRadioButton>(panel, "Option1", 1, {200, 105, 80, 20}, "Manual");
    control<QLineEdit>(panel, "VarTri", 0, {10, 120, 80, 22});
    control<QLabel>(panel, "Label3", 0, {40, 120, 60, 22}, "m")->setAutoFillBackground(true);
  }
};

// Every stop on a control showing less than half is named with what lies over it, a control that
// keeps the key and a scroll bar that a click leaves without the focus are named, and so is a
// control that shows wholly but that neither Tab nor Shift+Tab reaches: here a button taking the
// focus by a click only. Of a pair of option buttons Tab reaches one, as the platform does.
TEST(WindowLook, TabFindsControlsTakingTheKeyboardUnseenAndControlsItNeverReaches) {
  WalkedWindow w;
  w.button->setFocusPolicy(Qt::ClickFocus);
  auto *bar = new QScrollBar(Qt::Horizontal, &w.window);
  bar->setObjectName(QStringLiteral("SliderH"));
  bar->setGeometry(10, 170, 200, 16);
  w.window.show();

  QStringList stops;
  const QStringList findings = WalkWithTab(&w.window, &stops);
  EXPECT_EQ(stops.join(QLatin1Char(' ')).toStdString(),
            "VarCan(0) VarCan(1) ListCan(1) VarCan(2) TextComment Option1(0) VarTri(0)");
  EXPECT_EQ(
      findings.join(QLatin1Char('\n')).toStdString(),
      "Form3 at 300 x 200: SliderH takes no focus on a click\n"
      "Form3 at 300 x 200: Tab stops on VarCan(1) in Frame1 under ListCan(1), which shows on 0 of 144 points\n"
      "Form3 at 300 x 200: Tab stops on VarCan(2) in Frame1, which shows on 0 of 144 points\n"
      "Form3 at 300 x 200: TextComment in Frame1 keeps the Tab key\n"
      "Form3 at 300 x 200: Tab stops on VarTri(0) in Frame1 under Label3(0), which shows on 48 of 144 points\n"
      "Form3 at 300 x 200: Command1 in Frame1 shows wholly, and Tab never reaches it\n"
      "Form3 at 300 x 200: Shift+Tab stops on VarTri(0) in Frame1 under Label3(0), which shows on 48 of 144 points\n"
      "Form3 at 300 x 200: Shift+Tab stops on VarCan(2) in Frame1, which shows on 0 of 144 points\n"
      "Form3 at 300 x 200: Shift+Tab stops on VarCan(1) in Frame1 under ListCan(1), which shows on 0 of 144 points\n"
      "Form3 at 300 x 200: Command1 in Frame1 shows wholly, and Shift+Tab never reaches it");
}

// The same window walked as the user sees it: Tab passes by the boxes of which less than half shows
// and reaches every one that shows wholly.
TEST(WindowLook, AWindowWalkedAsItsUserSeesItHasNoFinding) {
  WalkedWindow w;
  w.window.seen = true;
  w.notes->setTabChangesFocus(true);
  w.window.show();
  QStringList stops;
  const QStringList findings = WalkWithTab(&w.window, &stops);
  EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
  EXPECT_EQ(stops.join(QLatin1Char(' ')).toStdString(), "VarCan(0) ListCan(1) TextComment Command1 Option1(0)");
}

// A window whose Tab goes from its first box to a pair of boxes and then round that pair only: the
// keyboard never comes back to the first box, and the walk says so instead of stopping at the
// first box it meets again.
class PairWindow : public QWidget {
public:
  QLineEdit *boxes[3] = {};

protected:
  bool focusNextPrevChild(bool next) override {
    const QWidget *at = focusWidget();
    QLineEdit *to = at == nullptr ? boxes[0] : at == boxes[1] ? boxes[2] : boxes[1];
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
};

TEST(WindowLook, AWalkThatNeverComesBackToItsStartIsAFinding) {
  PairWindow window;
  window.setObjectName(QStringLiteral("Form7"));
  window.resize(300, 60);
  for (int i = 0; i < 3; ++i) {
    window.boxes[i] = control<QLineEdit>(&window, "Text1", i, {10 + 90 * i, 10, 80, 22});
  }
  window.show();
  QStringList stops;
  const QStringList findings = WalkWithTab(&window, &stops);
  EXPECT_EQ(stops.join(QLatin1Char(' ')).toStdString(), "Text1(0) Text1(1) Text1(2)");
  EXPECT_TRUE(
      findings.contains(QStringLiteral("Form7 at 300 x 60: Tab from Text1(0) does not come back to it within 16 keys")))
      << findings.join('\n').toStdString();
}

TEST(WindowLook, FindsCutTextsStrayOverlapsAndEnabledDisplayOnlyControls) {
  QWidget window;
  window.resize(400, 300);
  control<QLabel>(&window, "Label11", 1, {10, 10, 40, 20}, "Element size");
  control<QLabel>(&window, "Label11", 0, {10, 40, 200, 20}, "Distance");
  control<QPushButton>(&window, "Command6", 0, {60, 10, 60, 24}, "ms");
  control<QPushButton>(&window, "Command6", 1, {100, 12, 60, 24}, "cm");
  control<QCheckBox>(&window, "Check6", -1, {10, 70, 50, 20}, "Butterworth HP filter");
  control<QLineEdit>(&window, "VarMod", 2, {10, 100, 40, 22}, "134.0 dB");
  control<QLineEdit>(&window, "Text2", -1, {10, 130, 40, 22}, "/home/engineer/projects/");
  auto *twin = control<QLineEdit>(&window, "VarPar", 33, {10, 160, 80, 22}, "30%");
  auto *frame = new QGroupBox(QStringLiteral("A frame whose caption is far too long"), &window);
  frame->setObjectName(QStringLiteral("Frame8"));
  frame->setGeometry(200, 150, 80, 100);
  window.show();

  WindowCheck check;
  check.scrolls = {"Text2"};
  check.disabled = {"VarPar(33)", "Missing"};
  const QStringList findings = LookOver(&window, check);
  auto has = [&findings](const QString &start) {
    return std::any_of(findings.begin(), findings.end(), [&start](const QString &f) { return f.startsWith(start); });
  };
  EXPECT_TRUE(has("Label11(1) \"Element size\": text is")) << findings.join('\n').toStdString();
  EXPECT_FALSE(has("Label11(0)"));
  EXPECT_TRUE(has("Command6(0) and Command6(1) overlap"));
  EXPECT_TRUE(has("Check6 \"Butterworth HP filter\""));
  EXPECT_TRUE(has("VarMod(2) \"134.0 dB\""));
  EXPECT_FALSE(has("Text2"));
  EXPECT_TRUE(has("Frame8 \"A frame whose caption is far too long\""));
  EXPECT_TRUE(has("VarPar(33) is enabled"));
  EXPECT_TRUE(has("Missing: no such control"));

  // The same window once the design's intent is told and the faults are mended.
  twin->setEnabled(false);
  check.overlaps = {{"Command6", "Command6", "the unit buttons share a place on purpose"}};
  check.disabled = {"VarPar"};
  const QStringList left = LookOver(&window, check);
  EXPECT_FALSE(std::any_of(left.begin(), left.end(), [](const QString &f) { return f.contains("overlap"); }));
  EXPECT_FALSE(std::any_of(left.begin(), left.end(), [](const QString &f) { return f.contains("enabled"); }));
  // A hidden control is not looked at.
  window.findChild<QLabel *>(QStringLiteral("Label11"))->hide();
  int looked = 0;
  LookOver(&window, check, &looked);
  EXPECT_EQ(looked, 8);
}

bool hasStart(const QStringList &findings, const QString &start) {
  return std::any_of(findings.begin(), findings.end(), [&start](const QString &f) { return f.startsWith(start); });
}

// A panel laid over a row of buttons, as a point-response panel lies over the tab strip.
TEST(WindowLook, AnOverlayMustCoverTakeTheMouseAndLieOnTop) {
  QWidget window;
  window.resize(400, 300);
  control<QPushButton>(&window, "TabStripOption", 10, {10, 200, 120, 24}, "Listening planes");
  auto *panel = new QGroupBox(QStringLiteral("SPL in point"), &window);
  panel->setObjectName(QStringLiteral("Frame6"));
  panel->setGeometry(0, 150, 400, 150);
  control<QPushButton>(panel, "Command9", 1, {360, 20, 30, 24}, "X");
  window.show();
  WindowCheck check;
  check.overlaps = {{"Frame6", "*", "the panel lies over the tab strip"}, {"in:Frame6", "*", "inside the panel"}};
  check.overlays = {"Frame6"};

  // Transparent, the panel shows the button beneath it.
  EXPECT_TRUE(hasStart(LookOver(&window, check), "Frame6 shows ")) << LookOver(&window, check).join('\n').toStdString();
  panel->setAutoFillBackground(true);
  EXPECT_TRUE(LookOver(&window, check).isEmpty()) << LookOver(&window, check).join('\n').toStdString();

  // A control raised over the panel shows through it and takes the clicks there.
  auto *tab = window.findChild<QPushButton *>(QStringLiteral("TabStripOption"));
  tab->raise();
  QStringList findings = LookOver(&window, check);
  EXPECT_TRUE(hasStart(findings, "TabStripOption(10) lies over the panel Frame6")) << findings.join('\n').toStdString();
  EXPECT_TRUE(hasStart(findings, "Frame6 shows "));
  EXPECT_TRUE(hasStart(findings, "Frame6 lets "));
  panel->raise();
  EXPECT_TRUE(LookOver(&window, check).isEmpty());

  // A panel the mouse passes through.
  panel->setAttribute(Qt::WA_TransparentForMouseEvents);
  EXPECT_TRUE(hasStart(LookOver(&window, check), "Frame6 lets 81 of 81 clicks within it through"));
}

// A read-out placed where the frame draws its caption: both texts are drawn into one another.
TEST(WindowLook, AControlOverAFramesCaption) {
  QWidget window;
  window.resize(400, 300);
  auto *panel = new QGroupBox(QStringLiteral("SPL in point"), &window);
  panel->setObjectName(QStringLiteral("Frame6"));
  panel->setGeometry(0, 100, 400, 150);
  auto *readout = control<QLabel>(panel, "Label15", -1, {28, 4, 260, 16}, "y=0.17 m,  z=0.05 m");
  window.show();
  WindowCheck check;
  EXPECT_TRUE(hasStart(LookOver(&window, check), "Label15 lies over the caption of Frame6"));
  check.overlaps = {{"Frame6 caption", "Label15", "the read-out completes the caption"}};
  EXPECT_TRUE(LookOver(&window, check).isEmpty());
  check.overlaps.clear();
  readout->move(120, 4);
  EXPECT_TRUE(LookOver(&window, check).isEmpty()) << LookOver(&window, check).join('\n').toStdString();
}

TEST(WindowLook, ControlsPastTheirPanelOrTheWindowAndWindowsPastTheWorkingArea) {
  QWidget window;
  window.resize(400, 300);
  auto *panel = new QGroupBox(&window);
  panel->setObjectName(QStringLiteral("FrameTab"));
  panel->setProperty("Index", 11);
  panel->setGeometry(0, 100, 300, 100);
  control<QLineEdit>(panel, "VarMod", 25, {250, 10, 60, 22});
  control<QLineEdit>(panel, "VarMod", 24, {180, 10, 60, 22});
  control<QPushButton>(&window, "Command19", -1, {350, 280, 80, 24}, "Check");
  control<QPushButton>(&window, "Command7", -1, {10, 10, 32, 32});
  window.show();
  WindowCheck check;
  const QStringList findings = LookOver(&window, check);
  EXPECT_TRUE(hasStart(findings, "Command7 shows neither a caption nor a picture"));
  EXPECT_TRUE(hasStart(findings, "VarMod(25) runs 10 px past FrameTab(11)")) << findings.join('\n').toStdString();
  EXPECT_TRUE(hasStart(findings, "Command19 runs 30 px past the window"));
  EXPECT_FALSE(hasStart(findings, "VarMod(24)"));
  check.pastEdge = {{"VarMod(25)", "FrameTab(11)", "the last box is cut on purpose"}};
  check.blank = {"Command7"};
  EXPECT_FALSE(hasStart(LookOver(&window, check), "VarMod(25)"));
  EXPECT_EQ(Unexpected(LookOver(&window, check), {{"Command19 runs", "placed by another window's layout"}}),
            QStringList());

  window.setObjectName(QStringLiteral("Form8"));
  EXPECT_TRUE(FitsWorkingArea(&window, {400, 330}, 30).isEmpty());
  EXPECT_EQ(FitsWorkingArea(&window, {400, 329}, 30),
            QStringList{"Form8 is 400 x 300 px; the working area less a title bar is 400 x 299"});
  // A window that may not shrink below the working area, however small it is now.
  window.setMinimumSize(500, 200);
  window.resize(500, 200);
  EXPECT_EQ(FitsWorkingArea(&window, {480, 768}, 30),
            (QStringList{"Form8 is 500 x 200 px; the working area less a title bar is 480 x 738",
                         "Form8 takes no less than 500 x 200 px; the working area less a title bar is 480 x 738"}));
}

} // namespace
} // namespace orq
