/*
 * Turns the Qt-free design-table enums into Qt objects. StandardPixmapOf maps a ControlIcon to the
 * style's standard picture. ToolButtonIcon builds an icon from that picture, with a faded copy for
 * the disabled state. CreateControl builds the widget for a ControlKind under a given parent.
 * Scroll bars made here take the focus on a click, and the frame kinds take the shadow passed in.
 */
#include "ui/controlfactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "ui/canvaswidget.h"

namespace orq {

QStyle::StandardPixmap StandardPixmapOf(ControlIcon icon) {
  switch (icon) {
  case ControlIcon::File:
    return QStyle::SP_FileIcon;
  case ControlIcon::Open:
    return QStyle::SP_DialogOpenButton;
  case ControlIcon::Save:
    return QStyle::SP_DialogSaveButton;
  case ControlIcon::Down:
    return QStyle::SP_ArrowDown;
  case ControlIcon::Contents:
    return QStyle::SP_FileDialogContentsView;
  case ControlIcon::Play:
    return QStyle::SP_MediaPlay;
  case ControlIcon::Details:
    return QStyle::SP_FileDialogDetailedView;
  case ControlIcon::Up:
    return QStyle::SP_ArrowUp;
  case ControlIcon::ListView:
    return QStyle::SP_FileDialogListView;
  case ControlIcon::Network:
    return QStyle::SP_DriveNetIcon;
  case ControlIcon::Right:
    return QStyle::SP_ArrowRight;
  case ControlIcon::Close:
    return QStyle::SP_DialogCloseButton;
  case ControlIcon::Apply:
    return QStyle::SP_DialogApplyButton;
  case ControlIcon::Maximise:
    return QStyle::SP_TitleBarMaxButton;
  // None falls out of the switch to SP_CustomBase, like any value the switch does not name.
  case ControlIcon::None:
    break;
  }
  return QStyle::SP_CustomBase;
}

void TakeFocusOnClick(QScrollBar *bar) { bar->setFocusPolicy(Qt::ClickFocus); }
QIcon ToolButtonIcon(const QStyle *style, ControlIcon icon) {
  const QIcon own = style->standardIcon(StandardPixmapOf(icon));
  QIcon faded;
  // Pixmaps are built for four common sizes. A size for which the style gives no pixmap is
  // skipped.
  for (const int side : {16, 24, 32, 48}) {
    const QPixmap normal = own.pixmap(QSize(side, side));
    if (normal.isNull()) {
      continue;
    }
    // The faded copy keeps the size and device pixel ratio of the normal pixmap, so both line up
    // on high-DPI screens. It is cleared to transparent before the normal one is painted over it
    // at 30% opacity, so only the picture itself shows, faded.
    QPixmap light(normal.size());
    light.setDevicePixelRatio(normal.devicePixelRatio());
    light.fill(Qt::transparent);
    QPainter p(&light);
    p.setOpacity(0.3);
    p.drawPixmap(0, 0, normal);
    p.end();
    // For both states, the unfaded pixmap serves Normal, Active and Selected, and the faded copy
    // serves Disabled.
    for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
      for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
        faded.addPixmap(normal, mode, state);
      }
      faded.addPixmap(light, QIcon::Disabled, state);
    }
  }
  // If no size produced a pixmap, faded stays null and the style's own icon is returned unchanged.
  return faded.isNull() ? own : faded;
}

namespace {

QScrollBar *scrollBar(Qt::Orientation orientation, QWidget *parent) {
  auto *bar = new QScrollBar(orientation, parent);
  TakeFocusOnClick(bar);
  return bar;
}

QFrame *frame(QWidget *parent, QFrame::Shape shape, QFrame::Shadow shadow) {
  auto *f = new QFrame(parent);
  f->setFrameShape(shape);
  f->setFrameShadow(shadow);
  return f;
}

} // namespace

// Each widget is created under parent. Only SunkenPanel, BoxMark, HLine and VLine use frameShadow.
// A value outside the switch gets a plain QFrame.
QWidget *CreateControl(ControlKind kind, QWidget *parent, QFrame::Shadow frameShadow) {
  switch (kind) {
  case ControlKind::Panel:
    return new QFrame(parent);
  case ControlKind::SunkenPanel:
    return frame(parent, QFrame::StyledPanel, frameShadow);
  case ControlKind::Group:
    return new QGroupBox(parent);
  case ControlKind::BoxMark:
    return frame(parent, QFrame::Box, frameShadow);
  case ControlKind::HLine:
    return frame(parent, QFrame::HLine, frameShadow);
  case ControlKind::VLine:
    return frame(parent, QFrame::VLine, frameShadow);
  case ControlKind::Button:
    return new QPushButton(parent);
  // A checkable push button stays down after a click until clicked again.
  case ControlKind::ToggleButton: {
    auto *b = new QPushButton(parent);
    b->setCheckable(true);
    return b;
  }
  case ControlKind::Radio:
    return new QRadioButton(parent);
  case ControlKind::Check:
    return new QCheckBox(parent);
  case ControlKind::Combo:
    return new QComboBox(parent);
  case ControlKind::Edit:
    return new QLineEdit(parent);
  case ControlKind::Label:
    return new QLabel(parent);
  case ControlKind::List:
    return new QListWidget(parent);
  case ControlKind::ScrollV:
    return scrollBar(Qt::Vertical, parent);
  case ControlKind::ScrollH:
    return scrollBar(Qt::Horizontal, parent);
  case ControlKind::Canvas:
    return new CanvasWidget(parent);
  case ControlKind::TextArea:
    return new QPlainTextEdit(parent);
  }
  return new QFrame(parent);
}

} // namespace orq
