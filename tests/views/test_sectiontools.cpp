#include <gtest/gtest.h>

#include "views/core/sectiontools.h"

namespace orq {
namespace {

// Levels that fall with the distance from the origin, empty behind it.
std::vector<std::optional<double>> fakeLevels(const std::vector<PointXY> &points) {
  std::vector<std::optional<double>> out;
  for (const PointXY &p : points) {
    out.push_back(p.X < 0 ? std::nullopt : std::optional<double>(100 - (p.X / 100)));
  }
  return out;
}

struct Tools {
  SectionOverlay o;
  ToolContext c{o, 3000, {1000, 150}, fakeLevels};
  DrawTool draw;
  SplTool spl;
};

int shownLabels(const SectionOverlay &o) {
  int n = 0;
  for (const SplLabel &l : o.SPL) {
    n += l.Visible ? 1 : 0;
  }
  return n;
}

TEST(DrawTool, ClickDragAndTheirContextMenus) {
  Tools t;
  t.draw.move(t.c, false, 500, 200);
  t.draw.press(t.c, MouseButton::Left, 500, 200);
  t.draw.move(t.c, true, 510, 205); // within 3000 / 140
  ToolResult r = t.draw.release(t.c, MouseButton::Left, 510, 205);
  EXPECT_EQ(r.request, ToolRequest::PointContext);
  EXPECT_FALSE(t.o.BShown);
  EXPECT_DOUBLE_EQ(t.o.A.Y, 500);

  // The cursor stays at A while A shows; a right click keeps A and opens the menu again.
  t.draw.move(t.c, false, 900, 900);
  ASSERT_TRUE(t.o.CurseurY);
  EXPECT_DOUBLE_EQ(*t.o.CurseurY, 500);
  EXPECT_EQ(t.draw.press(t.c, MouseButton::Right, 900, 900).request, ToolRequest::None);
  EXPECT_TRUE(t.o.AShown);
  EXPECT_EQ(t.draw.release(t.c, MouseButton::Right, 900, 900).request, ToolRequest::PointContext);

  t.draw.press(t.c, MouseButton::Left, 0, 0); // removes A
  EXPECT_FALSE(t.o.AShown);
  t.draw.press(t.c, MouseButton::Left, 2000, 300);
  t.draw.move(t.c, true, 1200, 100); // B left of A
  r = t.draw.release(t.c, MouseButton::Left, 1200, 100);
  EXPECT_EQ(r.request, ToolRequest::LineContext);
  Project p;
  ASSERT_TRUE(MoveTribune(p, 2, t.o));
  EXPECT_EQ(p.Tribunes[2], (Tribune{2000, 300, 1200, 100}));
  EXPECT_TRUE(p.TribuneActive[2]);
  t.o.LineABShown = false;
  EXPECT_FALSE(MoveTribune(p, 3, t.o));
}

TEST(SplTool, LineLabelsAtThirtiethsOfTheViewWidth) {
  Tools t;
  t.spl.press(t.c, MouseButton::Left, 0, 100);
  t.spl.move(t.c, true, 3000, 100);
  ASSERT_TRUE(t.o.LinePShown);
  t.spl.release(t.c, MouseButton::Left, 3000, 100);
  EXPECT_EQ(shownLabels(t.o), 31);
  EXPECT_DOUBLE_EQ(t.o.SPL[0].Left, 3000); // label 0 at the release point
  EXPECT_DOUBLE_EQ(t.o.SPL[30].Left, 0);   // label N at the start
  EXPECT_EQ(t.o.SPL[0].Caption, "-20");    // "Rel": 70 dB against 90 dB at the reference
  EXPECT_FALSE(t.o.LinePShown);

  // A line of 40 steps keeps its start label; the previous labels go first.
  t.spl.press(t.c, MouseButton::Left, 0, 100);
  t.spl.move(t.c, true, 4000, 100);
  t.spl.release(t.c, MouseButton::Left, 4000, 100);
  EXPECT_EQ(shownLabels(t.o), 41);
  EXPECT_DOUBLE_EQ(t.o.SPL[40].Left, 0);
  // A very short line: one label at each end.
  t.spl.press(t.c, MouseButton::Left, 0, 100);
  t.spl.move(t.c, true, 30, 100);
  t.spl.release(t.c, MouseButton::Left, 30, 100);
  EXPECT_EQ(shownLabels(t.o), 2);
}

TEST(SplTool, ClickLabelsStopAtTheTwentyNinthAndRelIsZeroAtTheReference) {
  Tools t;
  t.o.Shape2Width = 10;
  t.spl.move(t.c, false, 1000, 150);
  ToolResult r;
  for (int k = 0; k < 30; ++k) {
    t.spl.press(t.c, MouseButton::Left, 1000, 150);
    r = t.spl.release(t.c, MouseButton::Left, 1000, 150);
  }
  EXPECT_EQ(shownLabels(t.o), 29);
  EXPECT_EQ(t.o.CompteurEtiquettes, 1);
  EXPECT_EQ(t.o.SPL[29].Caption, "0");
  EXPECT_DOUBLE_EQ(t.o.SPL[29].Left, 1010);
  EXPECT_EQ(r.request, ToolRequest::None);
  t.o.CompteurEtiquettes = 30;
  t.c.absolute = true;
  t.c.graf = true;
  r = t.spl.release(t.c, MouseButton::Left, 1000, 150);
  EXPECT_EQ(t.o.SPL[29].Caption, "90");
  EXPECT_EQ(r.request, ToolRequest::FrequencyResponse);
  // No level behind the array: no label.
  t.spl.move(t.c, false, -100, 150);
  t.spl.release(t.c, MouseButton::Left, -100, 150);
  EXPECT_EQ(t.o.CompteurEtiquettes, 29);
}

TEST(DrawTool, ReferenceOnAPlaneAndTheAimingAngle) {
  Project p;
  p.HauteurOreilles = 120;
  p.TribuneActive[1] = true;
  p.Tribunes[1] = {1000, 100, 2000, 300};
  const std::optional<PointYZ> on = PointOnPlane(p, {1500, 999});
  ASSERT_TRUE(on);
  EXPECT_DOUBLE_EQ(on->Z, 200 + 120);
  EXPECT_FALSE(PointOnPlane(p, {2500, 0}));
  EXPECT_DOUBLE_EQ(AngleFromLine({0, 0}, {100, 0}), 0);
  // B straight above A: the top angle -90, shown as the tilt 90.
  EXPECT_DOUBLE_EQ(AngleFromLine({0, 0}, {0, 100}), -90);
}

} // namespace
} // namespace orq
