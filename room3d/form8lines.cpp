#include "room3d/form8lines.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace orq {

MarkerLine::MarkerLine(QWidget *parent, QColor colour, int width, Qt::PenStyle style, bool xorPen)
    : QWidget(parent), colour_(colour), width_(width), style_(style), xor_(xorPen) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setEnds(QPoint(), QPoint());
}

void MarkerLine::setEnds(QPoint from, QPoint to) {
  from_ = from;
  to_ = to;
  // The box around both ends, wide enough for the pen on every side.
  const int margin = width_ / 2 + 1;
  const QPoint topLeft(std::min(from.x(), to.x()) - margin, std::min(from.y(), to.y()) - margin);
  const QPoint bottomRight(std::max(from.x(), to.x()) + margin, std::max(from.y(), to.y()) + margin);
  setGeometry(QRect(topLeft, bottomRight));
  update();
}

void MarkerLine::paintEvent(QPaintEvent * /*event*/) {
  QPainter p(this);
  if (xor_) {
    // The picture is painted under this widget first, so the pen is XORed with it.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  }
  QPen pen(colour_, width_, style_);
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  p.drawLine(from_ - pos(), to_ - pos());
}

} // namespace orq
