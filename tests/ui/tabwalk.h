// The keyboard's walk over a window as its user makes it: Tab after Tab from the first control
// that takes the keyboard until the focus is back there, then Shift+Tab likewise, each key given
// to the control that has the focus. What the user sees of each control is measured apart from
// the program's own rule: a grid of points over the control's rectangle, each looked up in the
// window as a click there would be. Every control that takes Tab and shows wholly must be reached
// both ways, and no stop may lie on a control of which less than half shows: keys would go where
// the user cannot see them going.
#pragma once

#include <QStringList>

class QWidget;

namespace orq {

// Walks window with Tab and with Shift+Tab. Each finding names the window and its size, the
// control (with its index) and the panel holding it. A control that keeps the Tab key is a
// finding; the walk goes on past it as Qt's own focus chain does. stops, when given, receives the
// names of the controls the Tab walk stopped on, in order. A scroll bar of the window that takes
// no focus on a click is a finding as well: the box being edited would stay uncommitted while the
// bar moves the view.
QStringList WalkWithTab(QWidget *window, QStringList *stops = nullptr);

} // namespace orq
