#include "mainwindow/brandpicture.h"

#include <QPainter>

namespace orq {

QPixmap BrandPicture(int width, int height, int pointSize, const QString &word) {
  QPixmap pm(width, height);
  pm.fill(QColor(40, 60, 110));
  QPainter p(&pm);
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setPointSize(pointSize);
  f.setBold(true);
  p.setFont(f);
  p.drawText(pm.rect(), Qt::AlignCenter, word);
  return pm;
}

} // namespace orq
