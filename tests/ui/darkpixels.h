// How dark a button's face is: a picture drawn in black shows dark pixels, its faded form none.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace orq {

// Pixels of the widget's face darker than mid-grey.
inline int DarkPixels(QWidget *widget) {
  const QImage face = widget->grab().toImage();
  int n = 0;
  for (int y = 0; y < face.height(); ++y) {
    for (int x = 0; x < face.width(); ++x) {
      n += qGray(face.pixel(x, y)) < 128 ? 1 : 0;
    }
  }
  return n;
}

} // namespace orq
