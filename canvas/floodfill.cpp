/*
 * Fills a 4-connected region by scanlines. Each seed is widened left and right into a run of
 * unvisited pixels that are not of the border colour. The run is painted and marked in done, and
 * the rows above and below are then scanned for the start of each open run, each start becoming a
 * new seed. The seeds are kept in a vector used as a stack.
 */
#include "canvas/floodfill.h"

#include <utility>
#include <vector>

namespace orq {

long long FloodFillImage(QImage &image, int x, int y, QRgb fill, QRgb border) {
  const int w = image.width();
  const int h = image.height();
  if (x < 0 || y < 0 || x >= w || y >= h) {
    return 0;
  }
  // Other formats are converted so that scanLine can be written as QRgb words; the caller's image
  // changes format.
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32) {
    image.convertTo(QImage::Format_RGB32);
  }
  // Alpha is ignored when comparing against the border.
  const QRgb borderRgb = border & 0xFFFFFFu;
  auto isBorder = [&](int px, int py) { return (image.pixel(px, py) & 0xFFFFFFu) == borderRgb; };
  if (isBorder(x, y)) {
    return 0;
  }
  // A visited map lets the region pass over pixels that already have the fill colour.
  std::vector<bool> done(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), false);
  auto at = [w](int px, int py) { return static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + px; };
  long long filled = 0;
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    // A seed may already have been filled by a run reached from another seed.
    if (done[at(sx, sy)] || isBorder(sx, sy)) {
      continue;
    }
    int left = sx;
    while (left > 0 && !done[at(left - 1, sy)] && !isBorder(left - 1, sy)) {
      --left;
    }
    int right = sx;
    while (right + 1 < w && !done[at(right + 1, sy)] && !isBorder(right + 1, sy)) {
      ++right;
    }
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(sy));
    for (int px = left; px <= right; ++px) {
      // The fill is written fully opaque.
      line[px] = 0xFF000000u | (fill & 0xFFFFFFu);
      done[at(px, sy)] = true;
      ++filled;
    }
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= h) {
        continue;
      }
      bool inRun = false;
      // Only one seed goes in for each run of open pixels. For example, a row that is open, open,
      // border, open gets seeds at its first and fourth pixels.
      for (int px = left; px <= right; ++px) {
        const bool open = !done[at(px, ny)] && !isBorder(px, ny);
        if (open && !inRun) {
          seeds.emplace_back(px, ny);
        }
        inRun = open;
      }
    }
  }
  return filled;
}

} // namespace orq
