// A user's click and key press given to the real widgets, each followed by the events they post.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace orq {

// A fixture's base for the input of a user: a click on a widget (its middle unless a point is
// given) and a key pressed where the keyboard is.
struct UserInput {
  static void click(QWidget *widget, QPoint at = {}) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
  }
  static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, k, modifiers);
    QCoreApplication::processEvents();
  }
  // Picks entry `row` from the open list of `combo` by a click on it. For a moment after it opens
  // the list takes a release for the end of the click that opened it, and that moment lasts
  // longer on a busy machine: as a user would, the click is given again until the list has closed
  // on the entry (ten seconds at most). False when the list never showed or never closed.
  static bool pickFromOpenList(QComboBox *combo, int row) {
    QAbstractItemView *list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 10000)) {
      return false;
    }
    const QModelIndex entry = list->model()->index(row, 0);
    list->scrollTo(entry);
    const QDeadlineTimer deadline(10000);
    while (list->isVisible() && !deadline.hasExpired()) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(entry).center());
      QTest::qWaitFor([list] { return !list->isVisible(); }, 100);
    }
    QCoreApplication::processEvents();
    return !list->isVisible();
  }
};

} // namespace orq
