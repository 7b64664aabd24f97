/*
 * Checks how area records are built in a Room fixture: Tribune2Tapi turns listening planes of a
 * Project into areas with ear corners, CalcTapi derives an area's lengths and angles again, and
 * Rect2Tapi builds corners from a rectangle's text fields in the given units. The tests compare
 * corners, derived sizes, names, presence flags and the painter's recorded calls against
 * hand-worked values.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "room3d/core/areas.h"
#include "room_fixture.h"

namespace orq {
namespace {

using testing::Room;

void expectPoint(const Coord3d &p, double x, double y, double z) {
  EXPECT_NEAR(p.X, x, 1e-9);
  EXPECT_NEAR(p.Y, y, 1e-9);
  EXPECT_NEAR(p.Z, z, 1e-9);
}

// Brings any bearing into [0, 360): -90 gives fmod -90, plus 360 is 270; 450 gives 90.
double bearingMod360(double h) { return std::fmod(std::fmod(h, 360) + 360, 360); }

TEST(Areas, ListeningPlaneBecomesASquareAreaWithEarCorners) {
  Room room;
  Project p;
  p.HauteurOreilles = 120;
  // As corners a and d show, the first and third values become the area's front and back Y, and
  // the second and fourth their floor heights.
  p.Tribunes[0] = {1000, 0, 2000, 500};
  p.Tribunes[1] = {1500, 100, 1500, 300}; // Xa = Xb: no width
  p.TribuneActive[0] = true;
  Tribune2Tapi(room.s, p, room.painter);
  const TapiRecord &t = room.s.Tapi[0];
  expectPoint(t.Pt[1], 500, 1000, 0);
  expectPoint(t.Pt[2], -500, 1000, 0);
  expectPoint(t.Pt[3], -500, 2000, 500);
  expectPoint(t.Pt[4], 500, 2000, 500);
  expectPoint(t.Pt[6], 0, 1500, 250);
  EXPECT_EQ(t.FrontWidth, 1000);
  EXPECT_EQ(t.BackWidth, 1000);
  EXPECT_EQ(t.FlatLength, 1000);
  // Length is the sloped depth, the square root of 1000 squared plus 500 squared, 1118.03, and Ver
  // is atan(500 / 1000) = 26.565 degrees.
  EXPECT_NEAR(t.Length, 1118.03, 0.01);
  EXPECT_EQ(t.Hor, 90);
  EXPECT_NEAR(t.Ver, 26.565, 0.001);
  for (std::size_t k = 1; k <= 4; ++k)
    expectPoint(t.PtEar[k], t.Pt[k].X, t.Pt[k].Y, t.Pt[k].Z + 120);
  EXPECT_EQ(SceneText(t.Name), "'Au 1");
  EXPECT_EQ(room.s.Par.EarLevel, 120);
  EXPECT_EQ(room.s.TapiPresent[0], -1);
  EXPECT_EQ(room.s.TapiPresent[1], 0); // inactive planes are converted but absent
  EXPECT_EQ(room.s.Tapi[1].FrontWidth, 0);
  // With no depth the length is the rise, 300 - 100 = 200, and the area stands at 90 degrees.
  EXPECT_EQ(room.s.Tapi[1].Length, 200);
  EXPECT_EQ(room.s.Tapi[1].Ver, 90);
  // Points 0, 5 and 6 are drawn with their numbers.
  ASSERT_GE(room.painter.calls.size(), 6U);
  EXPECT_EQ(room.painter.calls[0].colour, 4);
  EXPECT_EQ(room.painter.calls[1].text, "0");
  EXPECT_EQ(room.painter.calls[5].text, "6");
}

TEST(Areas, DerivingTwiceChangesNothingAndNamesOnce) {
  Room room;
  room.placeArea(9, testing::FlatArea(100, 600, 300, 20));
  TapiRecord once = room.s.Tapi[9];
  // The name is built from the slot plus one, and CalcTapi keeps a name once it is set, so a
  // renamed area stays renamed while its geometry is derived unchanged.
  EXPECT_EQ(SceneText(once.Name), "'Au 10");
  SetSceneText(room.s.Tapi[9].Name, "Stalls");
  CalcTapi(room.s.Tapi[9], 9, room.painter);
  EXPECT_EQ(SceneText(room.s.Tapi[9].Name), "Stalls");
  EXPECT_EQ(room.s.Tapi[9].Length, once.Length);
  EXPECT_EQ(room.s.Tapi[9].Hor, once.Hor);
  EXPECT_EQ(room.s.Tapi[9].Ver, once.Ver);
}

TEST(Areas, RectangleParametersGiveCornersAndTheSameBearing) {
  Units u; // metres
  struct Case {
    const char *hor;
    double a[2], b[2], c[2], d[2];
    double bearing;
  };
  // The front edge is centred on (0, 500) and the area extends 10 m from it: along +Y for hor 90,
  // and along -X for hor 0, the bearing 180 it is checked against. Widths of 8 and 800cm both give
  // a half-width of 400 cm.
  const Case cases[] = {
      {"90", {400, 500}, {-400, 500}, {-400, 1500}, {400, 1500}, 90},
      {"0", {0, 900}, {0, 100}, {-1000, 100}, {-1000, 900}, 180},
  };
  for (const Case &c : cases) {
    Room room;
    room.sel.CurrentTapi = 0;
    const RectTexts texts = {c.hor, "0", "0", "5", "0", "10", "8", "800cm"};
    const auto warnings = Rect2Tapi(room.s, room.sel, texts, u, room.painter);
    EXPECT_TRUE(warnings.empty());
    const TapiRecord &t = room.s.Tapi[0];
    EXPECT_NEAR(t.Pt[1].X, c.a[0], 1e-9) << c.hor;
    EXPECT_NEAR(t.Pt[1].Y, c.a[1], 1e-9) << c.hor;
    EXPECT_NEAR(t.Pt[2].X, c.b[0], 1e-9) << c.hor;
    EXPECT_NEAR(t.Pt[2].Y, c.b[1], 1e-9) << c.hor;
    EXPECT_NEAR(t.Pt[3].X, c.c[0], 1e-9) << c.hor;
    EXPECT_NEAR(t.Pt[3].Y, c.c[1], 1e-9) << c.hor;
    EXPECT_NEAR(t.Pt[4].X, c.d[0], 1e-9) << c.hor;
    EXPECT_NEAR(t.Pt[4].Y, c.d[1], 1e-9) << c.hor;
    // hor 90 derives 450 with the program's degree constant: the same bearing.
    EXPECT_NEAR(bearingMod360(t.Hor + 1e-9), bearingMod360(c.bearing), 1e-6) << c.hor << " gives " << t.Hor;
    EXPECT_GE(t.Hor, 90);
    EXPECT_LE(t.Hor, 450);
  }
}

TEST(Areas, RectanglePreviewLeavesTheAreaAndReportsUnknownUnits) {
  Units u;
  Room room;
  room.placeArea(2, testing::FlatArea(100, 600, 300));
  room.sel.CurrentTapi = 2;
  const TapiRecord before = room.s.Tapi[2];
  TapiRecord preview;
  const RectTexts texts = {"90", "0", "0", "5 furlongs", "0", "10", "8", "8"};
  const auto warnings = Rect2Tapi(room.s, room.sel, texts, u, room.painter, &preview);
  ASSERT_EQ(warnings.size(), 1U);
  // The unknown unit in "5 furlongs" gives one warning, yet the preview still reads 5 as metres, Y
  // 500 cm.
  EXPECT_NEAR(preview.Pt[1].Y, 500, 1e-9);
  // The typed values do not survive: the area is derived again from its own corners.
  EXPECT_EQ(room.s.Tapi[2].Pt[1].Y, before.Pt[1].Y);
  EXPECT_EQ(room.s.Tapi[2].Length, before.Length);

  RoomSelection none;
  Room other;
  // Without a selected area nothing is built and no warning is given.
  EXPECT_TRUE(Rect2Tapi(other.s, none, texts, u, other.painter).empty());
  EXPECT_EQ(other.s.Tapi[-1].Length, 0);
}

} // namespace
} // namespace orq
