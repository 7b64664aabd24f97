// Tab over a window that passes by what its user cannot see: a box under another control, one cut
// off by its panel, a hidden or disabled one.
#include <QApplication>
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

TEST(FocusChain, TabAndShiftTabPassByWhatTheUserCannotSee) {
  SeenWindow window;
  window.resize(300, 100);
  auto *panel = new QWidget(&window);
  panel->setGeometry(0, 0, 300, 100);
  QLineEdit *first = box(panel, "first", {10, 10, 80, 22});
  box(panel, "under", {100, 10, 80, 22});
  QLineEdit *over = box(panel, "over", {100, 10, 80, 22});
  box(panel, "cut", {320, 10, 80, 22});
  box(panel, "hidden", {10, 50, 80, 22})->hide();
  box(panel, "disabled", {100, 50, 80, 22})->setEnabled(false);
  QLineEdit *last = box(panel, "last", {200, 50, 80, 22});
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  first->setFocus();
  QStringList walk;
  for (int k = 0; k < 4; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walk << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(walk.join(QLatin1Char(' ')).toStdString(), "over last first over");
  QTest::keyClick(over, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), first);
  QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), last);
}

} // namespace
} // namespace orq
