// The keyboard's walk over a window as its user makes it: Tab after Tab from the first control
// that takes the keyboard, each key given to the control that has the focus. Each stop must be a
// control the user sees there: one lying under another control, or cut off entirely, takes keys
// the user cannot see going anywhere.
#pragma once

#include <QStringList>

class QWidget;

namespace orq {

// Walks window with Tab until the focus comes back to a control it has stopped on before. A text
// area takes the Tab key as input; the walk goes on past it as Qt's own focus chain does, and any
// other control that keeps the key is a finding. stops, when given, receives the names of the
// controls stopped on, in order. A scroll
// bar of the window that takes no focus on a click is a finding as well: the box being edited
// would stay uncommitted while the bar moves the view.
QStringList WalkWithTab(QWidget *window, QStringList *stops = nullptr);

} // namespace orq
