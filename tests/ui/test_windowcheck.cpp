// The shared look over a window finds what a user would see wrong, and only that.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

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

} // namespace
} // namespace orq
