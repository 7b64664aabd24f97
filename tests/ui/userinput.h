// A user's click and key press given to the real widgets, each followed by the events they post.
#pragma once

#include <QApplication>
#include <QCoreApplication>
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
};

} // namespace orq
