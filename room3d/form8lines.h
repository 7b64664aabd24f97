// A straight line lying on the room picture like a marker: the current area's edge lines and the
// dotted rubber band. It covers only the box around its two ends and lets the mouse through.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace orq {

class MarkerLine : public QWidget {
public:
  // A line of width pixels in colour and style; with xorPen its pixels are the colour XOR the
  // picture under it, so it shows on any background.
  MarkerLine(QWidget *parent, QColor colour, int width, Qt::PenStyle style, bool xorPen = false);

  // The ends in pixels of the parent.
  void setEnds(QPoint from, QPoint to);
  void setFrom(QPoint from) { setEnds(from, to_); }
  void setTo(QPoint to) { setEnds(from_, to); }
  QPoint from() const { return from_; }
  QPoint to() const { return to_; }

  QColor colour() const { return colour_; }
  int lineWidth() const { return width_; }
  Qt::PenStyle style() const { return style_; }
  bool xorPen() const { return xor_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QColor colour_;
  int width_;
  Qt::PenStyle style_;
  bool xor_;
  QPoint from_;
  QPoint to_;
};

} // namespace orq
