/*
 * Shows a Canvas in a widget. Each resize of the widget resizes the canvas to match, and each
 * paint copies the canvas image onto the widget from its top-left corner.
 */
#include "ui/canvaswidget.h"

#include <QPainter>
#include <QResizeEvent>

namespace orq {

CanvasWidget::CanvasWidget(QWidget *parent) : QWidget(parent), canvas_(1, 1) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
}

void CanvasWidget::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.drawImage(0, 0, canvas_.Image());
}

void CanvasWidget::resizeEvent(QResizeEvent *event) {
  canvas_.Resize(event->size().width(), event->size().height());
  QWidget::resizeEvent(event);
}

} // namespace orq
