// Scanline flood fill on an image, bounded by one border colour.
#pragma once

#include <QImage>

namespace orq {

// Fills with fill every pixel 4-connected to (x, y) that is not of the border colour; pixels of
// the fill colour inside the region do not stop it. Nothing happens when (x, y) lies outside the
// image or on the border colour. Returns the number of pixels filled.
long long FloodFillImage(QImage &image, int x, int y, QRgb fill, QRgb border);

} // namespace orq
