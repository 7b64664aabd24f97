/*
 * Tests the section view's grid, rulers and planes against recording canvases. GrilleSteps is
 * checked for the ruler and grid steps it picks from the unit factor, view width and grid size.
 * DessinGrille is checked for its pool of grid lines: how it grows, how surplus lines go spare,
 * the cap of kMaxGridLines and the whole-centimetre step. It is also checked for the tick labels
 * it prints on the rulers. DessinTribunes is checked through StyledRecorder, which adds each
 * line's width and style, so the order of the thick and thin passes can be asserted.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "engine/palette.h"
#include "view_fixture.h"
#include "views/core/sectionview.h"

namespace orq {
namespace {

using testing::StyledRecorder;

// Counts the lines tagged "1", the ones in use; spare lines in the pool carry "0".
int used(const std::vector<GridLine> &lines) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const GridLine &l) { return l.Tag == "1"; }));
}

// Each case gives the unit factor F, the view width, the grid size (0 for automatic) and the three
// steps expected.
TEST(Grid, RulerAndGridStepsFollowTheUnitTheWidthAndTheGridSize) {
  struct Case {
    double F, width, pasGrille, ruler, vertical, horizontal;
  };
  // "cm": ticks every 1000 cm for views of 20..250 cm, 5000 above, 100 below. In "m" a grid size
  // of 2 gives lines every 200 cm while the ticks keep their automatic step.
  for (const Case c :
       {Case{1, 100, 0, 1000, 1000, 500}, Case{1, 300, 0, 5000, 5000, 5000}, Case{1, 10, 0, 100, 100, 100},
        Case{100, 4000, 2, 1000, 200, 200}, Case{100, 4000, 0, 1000, 1000, 500}}) {
    // Streaming c.width names the failing case in the test output.
    const GridSteps s = GrilleSteps({0, c.width, 2}, c.F, c.pasGrille);
    EXPECT_DOUBLE_EQ(s.ruler, c.ruler) << c.width;
    EXPECT_DOUBLE_EQ(s.vertical, c.vertical) << c.width;
    EXPECT_DOUBLE_EQ(s.horizontal, c.horizontal) << c.width;
  }
}

// A grid size of 0.3 over a view more than 32000 wide must still give a whole step of at least 1
// and no more than kMaxGridLines lines, but over 400 of them. On a 50-wide view, the same size
// gives a step of exactly 1.
TEST(Grid, ATinyGridStepBecomesOneCentimetreAndAtMost500Lines) {
  Units u;
  u.FacteurEspace = 1;
  SectionGrid grid;
  DessinGrille({-250, 32767, 1}, u, 0.3, true, grid, nullptr, nullptr);
  EXPECT_LE(used(grid.GrilleV), kMaxGridLines);
  EXPECT_LE(used(grid.GrilleH), kMaxGridLines);
  EXPECT_GT(used(grid.GrilleV), 400);
  // The step is read as the gap between the first two vertical lines.
  const double step = grid.GrilleV[1].X1 - grid.GrilleV[0].X1;
  EXPECT_DOUBLE_EQ(step, std::round(step));
  EXPECT_GE(step, 1);
  DessinGrille({0, 50, 1}, u, 0.3, true, grid, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(grid.GrilleV[1].X1 - grid.GrilleV[0].X1, 1);
}

TEST(Grid, LinesAreAddedOnDemandAndSurplusMarkedSpare) {
  Units u; // metres
  SectionGrid grid;
  DessinGrille({0, 20000, 2}, u, 1, true, grid, nullptr, nullptr); // every metre over 200 m
  EXPECT_EQ(used(grid.GrilleV), 201);
  ASSERT_EQ(grid.GrilleV.size(), 201u);
  EXPECT_TRUE(grid.GrilleV[200].Visible);
  DessinGrille({0, 2000, 2}, u, 0, false, grid, nullptr, nullptr);
  EXPECT_EQ(grid.GrilleV.size(), 201u);
  EXPECT_EQ(used(grid.GrilleV), 3); // 0, 1000 and 2000 cm
  for (std::size_t i = 3; i < grid.GrilleV.size(); ++i) {
    EXPECT_EQ(grid.GrilleV[i].Tag, "0");
    EXPECT_FALSE(grid.GrilleV[i].Visible);
  }
  EXPECT_FALSE(grid.GrilleV[0].Visible); // the "Grid" menu unchecked
  EXPECT_DOUBLE_EQ(grid.GrilleV[2].Y2, 1000);
}

TEST(Grid, RulersAndATargetThatDrawsNothing) {
  Units u;
  u.FacteurEspace = 0; // replaced by 1 before anything
  SectionGrid grid;
  RecordingCanvas h;
  RecordingCanvas v;
  // The horizontal ruler is also passed as the last canvas. With it there, nothing is recorded on
  // it and no grid line is used. The zero space factor is still set to 1.
  DessinGrille({0, 2000, 2}, u, 0, true, grid, &h, &v, &h);
  EXPECT_DOUBLE_EQ(u.FacteurEspace, 1);
  EXPECT_TRUE(h.calls.empty());
  EXPECT_EQ(used(grid.GrilleV), 0);

  // Resetting the units restores the default space factor before the normal drawing is checked.
  u = Units{};
  DessinGrille({50, 2000, 2}, u, 0, true, grid, &h, &v);
  ASSERT_FALSE(h.calls.empty());
  // Each ruler is cleared before its ticks are drawn.
  EXPECT_EQ(h.calls[0], "Cls");
  // Ticks every 10 m from a whole step before the left edge: -1000 cm is labelled -10 (m), centred.
  EXPECT_EQ(h.calls[1], "Print -1000, 0, _");
  EXPECT_EQ(h.calls[2], "Print -1001.5, 0, -10");
  EXPECT_EQ(h.calls[3], "Line -1000, 1, -1000, 24, 0");
  EXPECT_EQ(v.calls[0], "Cls");
  EXPECT_NE(std::find(v.calls.begin(), v.calls.end(), "Print 0, 999.5,  10 "), v.calls.end());
}

// The inactive plane 1 draws nothing, and plane 2 is a single point. So 18 calls are expected:
// three per active plane in the thick coloured pass (c[0]..c[5]), then six per active plane in the
// thin black pass (c[6]..c[17]).
TEST(Planes, ThickColouredLinesComeBeforeAnyThinBlackLine) {
  Project p;
  Units u;
  p.HauteurOreilles = 120;
  p.TribuneActive[0] = true;
  p.TribuneActive[2] = true;
  p.Tribunes[0] = {500, 0, 2500, 100};
  p.Tribunes[1] = {0, 0, 9000, 0};        // not active
  p.Tribunes[2] = {1500, 800, 1500, 800}; // a point
  StyledRecorder pic;
  DessinTribunes(pic, p, u);
  const std::vector<std::string> &c = pic.calls;
  ASSERT_EQ(c.size(), 2 * 3 + 2 * 6u);
  EXPECT_EQ(c[0], "Line 500, 0, 2500, 100, " + std::to_string(CouleursTribunes[0]) + " w6 s0");
  EXPECT_EQ(c[1], "Line 500, 0, 500, 0, " + std::to_string(CouleursTribunes[0]) + " w2 s0");
  EXPECT_EQ(c[3], "Line 1500, 800, 1500, 800, " + std::to_string(CouleursTribunes[2]) + " w6 s0");
  EXPECT_EQ(c[6], "Line 500, 0, 500, 0, 0 w1 s0");
  // The ear-height line lies 120 above the plane, so 0 becomes 120 and 100 becomes 220, and it is
  // drawn in style 4.
  EXPECT_EQ(c[9], "Line 500, 120, 2500, 220, 0 w1 s4");
  EXPECT_EQ(c[10], "PSet 1500, -70, 0");
  EXPECT_EQ(c[11], "Print 1500, -70, 20.02 m");
  EXPECT_EQ(c[17], "Print 1500, 680, 0 m");
  // The canvas style is back to Solid once the planes are drawn.
  EXPECT_EQ(pic.Style, DrawStyle::Solid);
}

} // namespace
} // namespace orq
