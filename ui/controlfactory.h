// The widget for each kind of control of a design table, and the style's picture for each tool
// button icon: one builder for every window.
#pragma once

#include <QFrame>
#include <QIcon>
#include <QStyle>

#include "ui/controlkinds.h"

class QScrollBar;

namespace orq {

QStyle::StandardPixmap StandardPixmapOf(ControlIcon icon);
// A window's scroll bar takes the focus when it is clicked, as the window's other controls do
// (Qt's bars take none), so the box being edited commits before the bar moves the view.
void TakeFocusOnClick(QScrollBar *bar);
// The style's picture for a tool button, faded when the button is disabled. The style's own
// disabled form keeps a black picture black (the play and close pictures), so a disabled button
// would look as if it worked.
QIcon ToolButtonIcon(const QStyle *style, ControlIcon icon);
// The frames (panels with a border, lines, box marks) get the shadow given.
QWidget *CreateControl(ControlKind kind, QWidget *parent, QFrame::Shadow frameShadow = QFrame::Plain);

} // namespace orq
