// The shared look over a window finds what a user would see wrong, and only that.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

#include "tests/ui/tabwalk.h"
#include "tests/ui/windowcheck.h"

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

// The walk with Tab stops on each control that takes the keyboard, passes a text area that keeps
// the key, and names a box lying under another control, one cut off entirely and a scroll bar
// that a click leaves without the focus.
TEST(WindowLook, TabFindsControlsTakingTheKeyboardUnseen) {
  QWidget window;
  window.resize(300, 200);
  auto *panel = new QWidget(&window);
  panel->setObjectName(QStringLiteral("Frame1"));
  panel->setGeometry(0, 0, 300, 150);
  control<QLineEdit>(panel, "VarCan", 0, {10, 10, 80, 22});
  control<QLineEdit>(panel, "VarCan", 1, {100, 10, 80, 22}); // under the list placed after it
  control<QLineEdit>(panel, "ListCan", 1, {100, 10, 80, 22});
  control<QLineEdit>(panel, "VarCan", 2, {320, 10, 80, 22}); // past the panel's edge
  auto *notes = new QPlainTextEdit(panel);
  notes->setObjectName(QStringLiteral("TextComment"));
  notes->setGeometry(10, 50, 200, 60);
  auto *bar = new QScrollBar(Qt::Horizontal, &window);
  bar->setObjectName(QStringLiteral("SliderH"));
  bar->setGeometry(10, 170, 200, 16);
  window.show();

  QStringList stops;
  const QStringList findings = WalkWithTab(&window, &stops);
  EXPECT_EQ(stops.join(QLatin1Char(' ')).toStdString(), "VarCan(0) VarCan(1) ListCan(1) VarCan(2) TextComment");
  EXPECT_EQ(findings.join(QLatin1Char('\n')).toStdString(), "SliderH takes no focus on a click\n"
                                                            "VarCan(1) takes the keyboard under ListCan(1)\n"
                                                            "VarCan(2) takes the keyboard but none of it shows");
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
