#include "room3d/core/dragging.h"

#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "room3d/core/areaspanel.h"
#include "room3d/core/loudspeakerpanel.h"

namespace orq {
namespace {

using testing::BoxArray;
using testing::FlatArea;
using testing::PanelRoom;

constexpr float kW = 900;
constexpr float kH = 600;

// The mouse over the room point (x, y) of the plan view at azimuth 0, zoom 1000, no pan.
struct Mouse {
  float X;
  float Y;
};
Mouse Over(double x, double y) {
  return {static_cast<float>((x / 3000 + 0.5) * kW), static_cast<float>((-y / 2000 + 0.5) * kH)};
}

// Area a = (100, 0), b = (-100, 0), c = (-100, 500), d = (100, 500), selected, panel open.
struct DragRoom : PanelRoom {
  DragRoom() {
    TapiRecord t = FlatArea(0, 500, 200);
    for (std::size_t k = 1; k <= 4; ++k)
      t.PtEar[k] = t.Pt[k];
    placeArea(0, t);
    SelectTapi(c, 0);
  }
  DragPreview over(DragSource s, int index, double x, double y) {
    const Mouse m = Over(x, y);
    return Picture1_DragOver(c, s, index, kW, kH, m.X, m.Y);
  }
  const TapiRecord &area() { return this->s.Tapi[0]; }
};

TEST(Dragging, EdgeAbMovesParallelWithItsMiddleUnderTheMouse) {
  DragRoom d;
  const DragPreview p = d.over(DragSource::Label27, 1, 0, -200);
  ASSERT_TRUE(p);
  EXPECT_NEAR((*p)[0].X, 100, 1e-3);
  EXPECT_NEAR((*p)[0].Y, -200, 1e-3);
  EXPECT_NEAR((*p)[1].X, -100, 1e-3);
  EXPECT_NEAR((*p)[1].Y, -200, 1e-3);
  EXPECT_EQ((*p)[2].Y, 500);
  EXPECT_EQ(d.ui.areas.Text1[4], "-2 m");
  EXPECT_EQ(d.ui.areas.Text1[5], "-2 m");
  EXPECT_EQ(d.ui.areas.Text1[6], "5 m") << "c keeps its box";
  EXPECT_EQ(d.area().Pt[1].Y, 0) << "nothing stored before the drop";
  Picture1_DragDrop(d.c, DragSource::Label27, 1);
  EXPECT_EQ(d.area().Pt[1].Y, -200);
  EXPECT_EQ(d.area().Pt[2].Y, -200);
  EXPECT_EQ(d.area().Pt[3].Y, 500);
  EXPECT_EQ(d.area().Pt[1].X, 100);
}

TEST(Dragging, AreaMarkerMovesTheWholeAreaAndKeepsHeights) {
  DragRoom d;
  d.s.Tapi[0].Pt[3].Z = 80;
  const DragPreview p = d.over(DragSource::Option4, 0, 300, 250);
  ASSERT_TRUE(p);
  EXPECT_NEAR((*p)[2].X, 200, 1e-3);
  EXPECT_EQ((*p)[2].Z, 80);
  Picture1_DragDrop(d.c, DragSource::Option4, 0);
  const std::array<double, 5> xs{0, 400, 200, 200, 400};
  for (std::size_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(d.area().Pt[k].X, xs[k]) << k;
    EXPECT_EQ(d.area().PtEar[k].X, xs[k]) << k;
  }
  EXPECT_EQ(d.area().Pt[3].Z, 80);
  EXPECT_EQ(d.area().Pt[6].X, 300);
}

TEST(Dragging, CornerDropIsRoundedToTheShownDecimals) {
  DragRoom d;
  d.over(DragSource::Label26, 0, 123.456, 10);
  EXPECT_EQ(d.ui.areas.Text1[0], "1.23 m");
  Picture1_DragDrop(d.c, DragSource::Label26, 0);
  EXPECT_EQ(d.area().Pt[1].X, 123);
  EXPECT_EQ(d.area().Pt[1].Y, 10);
}

TEST(Dragging, ArrayDropCommitsOnlyTheBoxesTheViewMoves) {
  struct Case {
    float elevation;
    float azimuth;
    Coord3d expected;
  };
  // The mouse at (540, 225) pixels: P = 300, Q = 250 at azimuth 0; P = -250, Q = 300 at 90.
  const Coord3d start{-100, 5000, 700}; // y beyond the sliders' reach at zoom 1000
  for (const Case &k : {Case{0, 0, {300, 250, 700}}, Case{90, 0, {300, 5000, 250}}, Case{90, 90, {-100, 300, 250}},
                        Case{45, 0, start}}) {
    PanelRoom pr;
    pr.s.Par.Elevation = k.elevation;
    pr.s.Par.Azimuth = k.azimuth;
    pr.placeArray(0, BoxArray(2, 0, start));
    Option3_Click(pr.c, 0);
    Picture1_DragOver(pr.c, DragSource::Option3, 0, kW, kH, 540, 225);
    Picture1_DragDrop(pr.c, DragSource::Option3, 0);
    const Coord3d &p = pr.s.Eme[0].Pos;
    EXPECT_EQ(p.X, k.expected.X) << k.elevation << "/" << k.azimuth;
    EXPECT_EQ(p.Y, k.expected.Y) << k.elevation << "/" << k.azimuth;
    EXPECT_EQ(p.Z, k.expected.Z) << k.elevation << "/" << k.azimuth;
  }
}

TEST(Dragging, MarkersSitOnTheCurrentAreasCentreCornersAndEdges) {
  DragRoom d;
  d.ui.areas.Check4 = 1;
  ProjectionCache cache;
  const AreaMarkers m = MarquesTapi3d(d.c, cache, 900, 600);
  ASSERT_TRUE(m.centre[0]);
  EXPECT_EQ(m.centre[0]->x, 450);
  EXPECT_EQ(m.centre[0]->y, 225);
  ASSERT_TRUE(m.hasCurrent);
  EXPECT_EQ(m.corner[0]->x, 480);              // corner a
  EXPECT_EQ(m.edgeFrom[0]->x, m.corner[3]->x); // edge d-a starts at d
  EXPECT_FALSE(m.centre[1]);
  EXPECT_TRUE(Option4Draggable(d.c, 0));
  d.s.Par.Zoom = 0;
  EXPECT_FALSE(MarquesTapi3d(d.c, cache, 900, 600).centre[0]) << "an unusable zoom moves nothing";
}

// Which ends of the rubber band a drag moves: line i runs from corner (4 for i = 0, else i) to
// corner i + 1, so a moved corner k carries the end of line k - 1 and the start of line k mod 4.
TEST(Dragging, RubberBandMovesTheEndsAtTheDraggedCornersOnly) {
  struct Case {
    DragSource source;
    int index;
    const char *from; // lines whose start moves, by index
    const char *to;   // lines whose end moves
  };
  const Case cases[] = {
      {DragSource::Label26, 0, "1", "0"},   {DragSource::Label26, 3, "0", "3"},
      {DragSource::Label27, 0, "01", "03"}, {DragSource::Label27, 1, "12", "01"},
      {DragSource::Label27, 3, "30", "23"}, {DragSource::Option4, 0, "0123", "0123"},
      {DragSource::Option3, 0, "", ""},     {DragSource::Label26, 4, "", ""},
  };
  const std::array<Coord3d, 4> corners{{{100, 0, 0}, {-100, 0, 0}, {-100, 500, 0}, {100, 500, 0}}};
  ParRecord Par;
  Par.Zoom = 1000;
  ProjectionCache cache;
  for (const Case &k : cases) {
    const BandEnds b = MoveBand(Par, cache, 900, 600, corners, DraggedCorners(k.source, k.index));
    for (std::size_t i = 0; i < 4; ++i) {
      const char digit = static_cast<char>('0' + i);
      EXPECT_EQ(b.from[i].has_value(), std::string(k.from).find(digit) != std::string::npos)
          << static_cast<int>(k.source) << "/" << k.index << " start of line " << i;
      EXPECT_EQ(b.to[i].has_value(), std::string(k.to).find(digit) != std::string::npos)
          << static_cast<int>(k.source) << "/" << k.index << " end of line " << i;
    }
  }
  // Line 1 (a-b) as a whole-area move leaves it: from a to b, in plan 1 cm = 0.3 pixel across.
  const BandEnds all = MoveBand(Par, cache, 900, 600, corners, std::bitset<4>().set());
  EXPECT_EQ(all.from[1]->x, 480);
  EXPECT_EQ(all.to[1]->x, 420);
  EXPECT_EQ(all.to[0]->x, all.from[1]->x) << "corner a ends d-a and starts a-b";
  Par.Zoom = 0;
  EXPECT_FALSE(MoveBand(Par, cache, 900, 600, corners, std::bitset<4>().set()).to[0])
      << "an unusable zoom moves nothing";
}

} // namespace
} // namespace orq
