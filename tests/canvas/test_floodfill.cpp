#include <gtest/gtest.h>

#include "canvas/canvas.h"
#include "canvas/floodfill.h"

namespace orq {
namespace {

constexpr Colour kBorder = RGB(255, 0, 0);
constexpr Colour kFill = RGB(0, 0, 255);

int count(const Canvas &c, Colour colour) {
  int n = 0;
  for (int y = 0; y < c.HeightPx(); ++y) {
    for (int x = 0; x < c.WidthPx(); ++x) {
      n += c.Point(x, y) == colour ? 1 : 0;
    }
  }
  return n;
}

// A 10 x 10 square outline from (5, 5) to (14, 14) on a 30 x 20 picture.
void square(Canvas &c) { c.Line(5, 5, 14, 14, kBorder, LineShape::Box); }

TEST(FloodFillArea, FillsTheInsideOfAClosedShapeOnly) {
  Canvas c(30, 20);
  square(c);
  c.PSet(9, 9, kFill); // a pixel already of the fill colour does not stop the fill
  FloodFillArea(c, 8, 8, kFill, kBorder);
  EXPECT_EQ(count(c, kFill), 8 * 8);
  EXPECT_EQ(c.Point(4, 4), kWhite);
  EXPECT_EQ(c.Point(20, 10), kWhite);
  EXPECT_EQ(count(c, kBorder), 36);
}

TEST(FloodFillArea, AnOpenShapeFillsEverythingOutsideTheBorderButNoMore) {
  Canvas c(30, 20);
  square(c);
  c.PSet(14, 10, kWhite); // a gap in the right side
  FloodFillArea(c, 8, 8, kFill, kBorder);
  EXPECT_EQ(count(c, kFill), 30 * 20 - 35);
  EXPECT_EQ(count(c, kBorder), 35);
}

TEST(FloodFillArea, StartOutsideTheImageOrOnTheBorderDoesNothing) {
  const std::pair<int, int> starts[] = {{-1, 3}, {3, -1}, {30, 3}, {3, 20}, {100000, 100000}, {5, 5}};
  for (auto [x, y] : starts) {
    Canvas c(30, 20);
    square(c);
    FloodFillArea(c, x, y, kFill, kBorder);
    EXPECT_EQ(count(c, kFill), 0) << x << "," << y;
  }
}

TEST(FloodFillArea, LargeSpiralNeedsNoDeepRecursion) {
  // A comb of thin walls: the region snakes through every gap.
  Canvas c(400, 400);
  for (int x = 2; x < 398; x += 2) {
    const bool gapAtTop = (x / 2) % 2 == 0;
    c.Line(x, gapAtTop ? 1 : 0, x, gapAtTop ? 399 : 398, kBorder);
  }
  QImage &img = const_cast<QImage &>(c.Image());
  const long long n = FloodFillImage(img, 0, 0, ToQColor(kFill).rgb(), ToQColor(kBorder).rgb());
  EXPECT_EQ(n, count(c, kFill));
  EXPECT_GE(n, 400 * 400 - 198 * 399); // every pixel that is not wall
}

} // namespace
} // namespace orq
