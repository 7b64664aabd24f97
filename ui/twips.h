// Window places are kept in twips (15 twips = 1 pixel at 96 dpi) and turn into pixels only where a
// widget is placed. The arithmetic is Qt-free so layouts can be computed and tested without a window.
#pragma once

#include <cmath>

namespace orq {

inline constexpr int kTwipsPerPixel = 15;

// Pixels of a twip figure, to the nearest pixel.
inline int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}

// A place in twips: left, top, width, height.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const TwipRect &) const = default;
};

} // namespace orq
