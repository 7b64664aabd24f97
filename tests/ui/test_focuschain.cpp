// Tab over a window that passes by what its user cannot see: a box under another control, one cut
// off by its panel, one of which less than half shows, a hidden or disabled one. A box that shows
// more than half, even with its middle under a label, is reached.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/focuschain.h"

namespace orq {
namespace {

class SeenWindow : public QWidget {
protected:
  bool focusNextPrevChild(bool next) override { return FocusNextSeen(this, next); }
};

QLineEdit *box(QWidget *parent, const char *name, QRect at) {
  auto *b = new QLineEdit(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(at);
  return b;
}

// A label lying over part of a box.
void cover(QWidget *parent, QRect at) {
  auto *label = new QLabel(QStringLiteral("m"), parent);
  label->setAutoFillBackground(true);
  label->setGeometry(at);
}

TEST(FocusChain, TabAndShiftTabPassByWhatTheUserCannotSee) {
  SeenWindow window;
  window.resize(300, 150);
  auto *panel = new QWidget(&window);
  panel->setGeometry(0, 0, 300, 150);
  QLineEdit *first = box(panel, "first", {10, 10, 80, 22});
  box(panel, "under", {100, 10, 80, 22});
  QLineEdit *over = box(panel, "over", {100, 10, 80, 22});
  box(panel, "cut", {320, 10, 80, 22});
  box(panel, "hidden", {10, 50, 80, 22})->hide();
  box(panel, "disabled", {100, 50, 80, 22})->setEnabled(false);
  box(panel, "mostly", {10, 100, 80, 22});
  cover(panel, {40, 100, 20, 22});
  box(panel, "sliver", {110, 100, 80, 22});
  cover(panel, {110, 100, 30, 22});
  cover(panel, {160, 100, 30, 22});
  QLineEdit *last = box(panel, "last", {200, 50, 80, 22});
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  first->setFocus();
  QStringList walk;
  for (int k = 0; k < 5; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walk << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(walk.join(QLatin1Char(' ')).toStdString(), "over mostly last first over");
  QTest::keyClick(over, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), first);
  QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), last);
}

} // namespace
} // namespace orq
