/*
 * Tests the stack drawing routines through two recording fakes. LinePainter logs each Point3d call
 * with its colour, point and dotted flag, plus each width set, and MarkPainter logs circles, dots
 * and hatch switches. Each test builds one derived wafer with OneWafer and draws it with
 * DessinNids3d or HachureNidsCroix. It then checks the counts, order and colours of the logged
 * calls rather than any pixels.
 */
#include "room3d/core/stackdrawing.h"

#include <gtest/gtest.h>

#include "room3d/core/stack.h"

namespace orq {
namespace {

struct Line {
  long colour;
  Coord3d P;
  bool dotted;
};

class LinePainter : public RoomPainter {
public:
  void Point3d(long Colour, const Coord3d &P, std::optional<bool> Dotted) override {
    // A call with no Dotted value is recorded as solid.
    calls.push_back({Colour, P, Dotted.value_or(false)});
  }
  void Print(std::string_view /*text*/) override {}
  void DrawWidth(int width) override { widths.push_back(width); }
  std::vector<Line> calls;
  std::vector<int> widths;
};

// One logged cell mark. Dots are stored with radius 0 and colour 0, so circles and dots share one
// list in call order.
struct Mark {
  bool circle;
  ScreenPoint at;
  double radius;
  int colour;
};

class MarkPainter : public CellPainter {
public:
  void CrossHatch(bool on) override { hatch.push_back(on); }
  void Circle(ScreenPoint centre, double radius, double /*aspect*/, int paletteColour) override {
    marks.push_back({true, centre, radius, paletteColour});
  }
  void Dot(ScreenPoint p) override { marks.push_back({false, p, 0, 0}); }
  std::vector<Mark> marks;
  std::vector<bool> hatch;
};

// One 100 x 200 wafer facing -y (towards the viewer of a plan seen from the front) at height 800.
NidsRecord OneWafer(float hor) {
  NidsRecord n;
  n.Base = {0, 0, 800};
  n.Width = 100;
  n.Height = 200;
  n.CellsWidth = 1;
  n.CellsHeight = 1;
  n.Hor = hor;
  Sapr3dNids(n);
  NidsDansLespace(n);
  return n;
}

TEST(StackDrawing, OneCellDrawsTwoMarksInTheMiddleAndTheOutline) {
  ParRecord Par;
  Par.Zoom = 1000;
  Par.Elevation = 90; // the end view: the wafer stands in the picture
  ProjectionCache cache;
  StackView view{Par, cache, 900, 600};
  std::vector<bool> seen;
  // Turning the wafer by 180 degrees changes which face the viewer sees, and the check after the
  // loop needs both cases.
  for (float hor : {0.0F, 180.0F}) {
    NidsRecord n = OneWafer(hor);
    LinePainter painter;
    MarkPainter cells;
    DessinNids3d(n, 0, true, view, painter, cells);
    // The single cell yields two marks at the same screen point, and the first is a circle only
    // when Visu reports the face turned to the viewer.
    ASSERT_EQ(cells.marks.size(), 2U);
    EXPECT_EQ(cells.marks[0].at.x, cells.marks[1].at.x);
    EXPECT_EQ(cells.marks[0].at.y, cells.marks[1].at.y);
    const bool facing = Visu(n, 0, 0, Par, cache, 900, 600);
    EXPECT_EQ(cells.marks[0].circle, facing) << hor;
    seen.push_back(facing);
    if (facing) {
      EXPECT_EQ(cells.marks[0].colour, 7);
      EXPECT_EQ(cells.marks[1].colour, 10);
      // With Zoom 1000 and a 100-wide wafer the expected radius works out to 4.
      EXPECT_DOUBLE_EQ(cells.marks[0].radius, 100 * 40 / 1000.0);
    }
    // Hatching is switched on before the marks and off after them.
    EXPECT_EQ(cells.hatch, (std::vector<bool>{true, false}));
    ASSERT_EQ(painter.calls.size(), 5U) << "one closed outline, leaves off";
    EXPECT_EQ(painter.calls[0].colour, 10);
    // The outline is five Point3d calls: the first carries colour 10 and the last -10.
    EXPECT_EQ(painter.calls[4].colour, -10);
    // With true passed to DessinNids3d the first width is 3; the next test passes false and gets
    // 1.
    EXPECT_EQ(painter.widths.front(), 3);
  }
  EXPECT_NE(seen[0], seen[1]) << "one face turned to the viewer, one away";
}

TEST(StackDrawing, LeavesAreDrawnOnlyWhenOnAndTheWidthFollowsThePanel) {
  ParRecord Par;
  Par.Zoom = 1000;
  ProjectionCache cache;
  StackView view{Par, cache, 900, 600};
  NidsRecord n = OneWafer(0);
  n.LeafOn[0] = -1;
  n.LeftLeaf[0] = 30;
  // The points are derived again because the leaf settings changed after OneWafer.
  Sapr3dNids(n);
  NidsDansLespace(n);
  LinePainter painter;
  MarkPainter cells;
  DessinNids3d(n, 0, false, view, painter, cells);
  // The open leaf adds 10 line calls to the 5 of the outline, and the marks rise from 2 to 6.
  EXPECT_EQ(painter.calls.size(), 15U);
  EXPECT_EQ(cells.marks.size(), 6U);
  for (std::size_t i = 0; i + 1 < painter.widths.size(); ++i)
    EXPECT_EQ(painter.widths[i], 1);
}

TEST(StackDrawing, HatchingDotsTheInnerLinesAndDefaultsToTenCells) {
  NidsRecord n = OneWafer(0);
  n.CellsWidth = 2;
  LinePainter painter;
  HachureNidsCroix(n, painter);
  ASSERT_EQ(painter.calls.size(), 12U); // t = 0, 0.5, 1: two lines each
  EXPECT_FALSE(painter.calls[1].dotted);
  // Calls come in pairs, one pair per line. The lines at t = 0 and 1 (calls 1 and 9) are solid,
  // those at t = 0.5 (calls 5 and 7) are dotted, and the second call of the first line has colour
  // -12.
  EXPECT_TRUE(painter.calls[5].dotted);
  EXPECT_TRUE(painter.calls[7].dotted);
  EXPECT_FALSE(painter.calls[9].dotted);
  EXPECT_EQ(painter.calls[1].colour, -12);
  n.CellsWidth = 0;
  painter.calls.clear();
  HachureNidsCroix(n, painter);
  // A CellsWidth of 0 is replaced by 10 in the record itself, which gives 11 positions x 2 lines x
  // 2 calls = 44.
  EXPECT_EQ(n.CellsWidth, 10);
  EXPECT_EQ(painter.calls.size(), 44U);
}

} // namespace
} // namespace orq
