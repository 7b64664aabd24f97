// The widget for each kind of control of a design table, and the style's picture for each tool
// button icon: one builder for every window.
#pragma once

#include <QFrame>
#include <QStyle>

#include "ui/controlkinds.h"

namespace orq {

QStyle::StandardPixmap StandardPixmapOf(ControlIcon icon);
// The frames (panels with a border, lines, box marks) get the shadow given.
QWidget *CreateControl(ControlKind kind, QWidget *parent, QFrame::Shadow frameShadow = QFrame::Plain);

} // namespace orq
