/*
 * Checks the sound level model, the colour scale, stack geometry and the 3D projection. A level
 * goes from a record through BuildEmeSound to SonEme3d, whose intensity IntensityToSpl turns into
 * decibels; a stack needs Sapr3dNids and then NidsDansLespace before BuildNidsSound. Projection3d
 * and MouseToRoom share the view parameters, so one can be checked against the other.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/module1.h"
#include "room3d/core/levels.h"
#include "room3d/core/projection.h"
#include "room3d/core/stack.h"
#include "room_fixture.h"

namespace orq {
namespace {

using testing::Room;

// One tiny module (radiating length 0.01 cm) at the origin, radiating towards +y.
EmeRecord pointSource() {
  // A single module 0.01 cm long on the Z axis, with 100 dB below the 1000 Hz split and 110 dB at
  // or above it.
  EmeRecord e;
  e.ModuleCount = 1;
  e.Model1Count = 1;
  e.ModuleOn[1] = -1;
  e.RoomPoints[0][0] = {0, 0, -0.005};
  e.RoomPoints[0][1] = {0, 0, 0.005};
  e.RadLength[1] = 0.01F;
  e.Model1.SplLF = 100;
  e.Model1.SplHF = 110;
  e.Model1.FDiv = 1000;
  e.CosHor = -1; // facing +y
  e.AxisDir2[0] = 1;
  return e;
}

// An empty intensity is passed on as 0, and an SPL conversion without a value gives -999, far from
// any expected level.
double level(EmeRecord e, int band, const Coord3d &P, double gainQueue = 0) {
  const EmeSound s = BuildEmeSound(e, band, gainQueue);
  return IntensityToSpl(SonEme3d(s, P).value_or(0)).value_or(-999);
}

TEST(Levels, PointSourceAtOneMetreGivesItsLevelPlusTheOffset) {
  const Coord3d P{0, 100, 0};
  // Band 10 falls below the split, so it uses SplLF and reads exactly 10 dB lower than band 11.
  EXPECT_NEAR(level(pointSource(), 11, P), 110.206, 1e-6); // 1000 Hz: at or above the crossover
  EXPECT_NEAR(level(pointSource(), 10, P), 100.206, 1e-6);

  EmeRecord off = pointSource();
  off.OffFlag = 1;
  EmeRecord zero = pointSource();
  zero.RadLength[1] = 0;
  zero.RoomPoints[0][1] = zero.RoomPoints[0][0];
  EmeRecord silent = pointSource();
  silent.ModuleOn[1] = 0;
  EmeRecord huge = pointSource();
  huge.RadLength[1] = 1e6F; // more samples than the program can hold
  // Switched off, zero length, module turned off, or too many samples: each gives no intensity at
  // all rather than a low level.
  for (const EmeRecord &e : {off, zero, silent, huge})
    EXPECT_FALSE(SonEme3d(BuildEmeSound(const_cast<EmeRecord &>(e), 11, 0), P).has_value());

  // An unknown radiating length is measured and kept in the record.
  EmeRecord measured = pointSource();
  // With RadLength 0 the length is taken from the module's two room points, 0.01 cm apart, and
  // written back into the record passed in.
  measured.RadLength[1] = 0;
  BuildEmeSound(measured, 11, 0);
  EXPECT_NEAR(measured.RadLength[1], 0.01F, 1e-6);
}

TEST(Levels, EachModuleStartsItsOwnSums) {
  // Two equal sources at the same place, the second a tail module at half the pressure: together
  // 1.5 times the first, whatever the sample counts.
  EmeRecord e = pointSource();
  e.ModuleCount = 2;
  e.ModuleOn[2] = -1;
  e.RoomPoints[1] = e.RoomPoints[0];
  e.RoomPoints[1][1].Z = 0.5; // a longer segment: other sample count
  e.RadLength[2] = 0;
  // halfPressure is -20 log10(2), about -6.02 dB; on the tail module it halves the pressure, and
  // the two pressures add to 1.5 times one, 20 log10(1.5) or about 3.52 dB above it.
  const double halfPressure = -20 * std::log10(2.0);
  const double l = level(e, 11, {0, 100, 0}, halfPressure);
  EXPECT_NEAR(l, 110.206 + 20 * std::log10(1.5), 1e-3);
}

TEST(Levels, PolarTableShapesEveryModuleExceptInTheLowestBand) {
  EmeRecord e = pointSource();
  // Each band's block holds 73 values; band 11 reads the one starting at 73 * 10 and band 1 the
  // one at 0.
  for (int j = 0; j < 73; ++j) {
    e.Model1.Polar[static_cast<std::size_t>(73 * 10 + j)] = -6; // block of band 11
    e.Model1.Polar[static_cast<std::size_t>(j)] = -6;           // block of band 1
  }
  // -6 in band 11's block lowers the level by 6 * 0.11513 * 8.68589, about 6.00 dB; band 0 reads
  // no block and keeps 100.206.
  EXPECT_NEAR(level(e, 11, {0, 100, 0}), 110.206 - 6 * 0.11513 * 8.68588963806504, 1e-4);
  EXPECT_NEAR(level(e, 0, {0, 100, 0}), 100.206, 1e-6); // band 0 has no block
}

TEST(Levels, VectorKernelMatchesTheScalarLoop) {
  Room room;
  EmeRecord a = testing::BoxArray(16, 1.5F, {0, 0, 900});
  a.Model1.Piston = 35;
  a.Model2 = a.Model1;
  room.placeArray(0, a);
  room.placeArray(1, testing::BoxArray(16, 1.5F, {600, 0, 900}, 170, -3));
  for (int band : {0, 11, 20}) {
    // For three bands and three listener points, the vector path and the scalar loop must agree to
    // 1e-9 dB on a second array turned to 170 and placed 600 cm across.
    const EmeSound s = BuildEmeSound(room.s.Eme[1], band, 0);
    for (const Coord3d &P : {Coord3d{0, 1800, 150}, Coord3d{-700, 3000, 120}, Coord3d{600, 10, 880}}) {
      const double v = *IntensityToSpl(*SonEme3d(s, P, true));
      const double sc = *IntensityToSpl(*SonEme3d(s, P, false));
      EXPECT_NEAR(v, sc, 1e-9) << band;
    }
  }
  // BuildRoomSound gathers the two placed arrays, and a level can then be read at a point.
  const RoomSound sound = BuildRoomSound(room.s, 20, 0);
  ASSERT_EQ(sound.arrays.size(), 2U);
  EXPECT_TRUE(LevelAt3d(sound, {0, 1800, 150}).has_value());
}

TEST(Levels, ColourOfALevelAgainstTheReference) {
  struct Case {
    double d;
    int r, g, b;
  };
  for (const Case c : {Case{0, 0, 175, 0}, Case{4, 255, 255, 0}, Case{-4, 0, 255, 255}, Case{6, 255, 212, 0},
                       Case{10, 255, 128, 0}, Case{-10, 0, 128, 255}, Case{-3.5, 0, 105, 0}}) {
    // The colour is packed as r + 256 g + 65536 b: equal levels give green (0, 175, 0), 4 dB above
    // gives yellow, 4 below cyan, and 10 dB either way moves to (255, 128, 0) or (0, 128, 255).
    EXPECT_EQ(Couleur3d(90.0, 90 + c.d), c.r + 256L * c.g + 65536L * c.b) << c.d;
  }
  // A missing reference gives black, 0, and a missing level white.
  EXPECT_EQ(Couleur3d(std::nullopt, 90.0), 0);
  EXPECT_EQ(Couleur3d(90.0, std::nullopt), 0xFFFFFF);
}

// A stack 60 wide and 40 high, turned to Hor 180 with LMax 100, with the given cell count each way
// and only wafer 0.
NidsRecord stack(int cells) {
  NidsRecord n;
  n.Width = 60;
  n.Height = 40;
  n.LastWafer = 0;
  n.CellsWidth = static_cast<std::int16_t>(cells);
  n.CellsHeight = static_cast<std::int16_t>(cells);
  n.Hor = 180;
  n.LMax = 100;
  return n;
}

TEST(Stack, WafersAreHeldToTwentySixAndHangStraightDown) {
  NidsRecord n = stack(1);
  n.LastWafer = 30;
  Sapr3dNids(n);
  // A LastWafer of 30 is held to 25, so 26 wafers at most.
  EXPECT_EQ(n.LastWafer, 25);
  for (std::size_t w = 0; w <= 25; ++w) {
    // Wafer w runs from Z = -40 w down to -40 (w + 1): each hangs one Height below the last.
    EXPECT_NEAR(n.LocalPoints[1][w][1].Z, -40.0 * static_cast<double>(w), 1e-4);
    EXPECT_NEAR(n.LocalPoints[1][w][2].Z, -40.0 * static_cast<double>(w + 1), 1e-4);
  }
}

TEST(Stack, FlatLeavesMakeOneSurfaceThreeWide) {
  NidsRecord n = stack(1);
  n.LeafOn[0] = -1;
  Sapr3dNids(n);
  const auto &left = n.LocalPoints[0][0];
  const auto &right = n.LocalPoints[2][0];
  // With LeafOn[0] set the side leaves lie flat beside the 60-wide middle, so the surface spans
  // -90 to 90 in X with Y 0 throughout.
  EXPECT_NEAR(left[1].X, -90, 1e-9);
  EXPECT_NEAR(left[2].X, -90, 1e-9);
  EXPECT_NEAR(right[4].X, 90, 1e-9);
  EXPECT_NEAR(right[3].X, 90, 1e-9);
  for (const auto *side : {&left, &right})
    for (std::size_t k = 1; k <= 4; ++k)
      EXPECT_NEAR((*side)[k].Y, 0, 1e-9);
}

TEST(Stack, OneCellAtOneMetreOnTheNormalGivesLMaxPlusTheOffset) {
  NidsRecord n = stack(0); // no cells: one each way
  n.LeftLeaf[0] = 40;      // a leaf that is off is not heard whatever its angle
  Sapr3dNids(n);
  NidsDansLespace(n);
  const NidsSound s = BuildNidsSound(n, 11);
  // A cell count of 0 is raised to 1.
  EXPECT_EQ(n.CellsWidth, 1);
  EXPECT_EQ(s.cells.size(), 2U);
  const Coord3d centre{0, 0, -20};
  // The first cell sits half the 40 cm height below the top, at Z = -20.
  EXPECT_NEAR(s.cells[0].Z, centre.Z, 1e-9);
  const auto I = SonNids3d(s, {0, 100, -20});
  ASSERT_TRUE(I.has_value());
  EXPECT_NEAR(*IntensityToSpl(*I), 100.206, 1e-9);
  // A listener on the cell's own point gets no value.
  EXPECT_FALSE(SonNids3d(s, s.cells[0]).has_value());

  NidsRecord empty;
  Sapr3dNids(empty);
  NidsDansLespace(empty);
  EXPECT_TRUE(BuildNidsSound(empty, 11).cells.empty());
}

TEST(Projection, GoldenPointsAndHeldValues) {
  ParRecord par;
  par.Azimuth = 70;
  par.Elevation = 50;
  par.Zoom = 1000;
  ProjectionCache cache;
  std::int32_t sx = -7, sy = -7, depth = -7;
  ASSERT_TRUE(Projection3d(par, cache, 826, 530, {0, 0, 0}, sx, sy, depth));
  // At 826 by 530 the room origin lands on the screen centre (413, 265) with depth 0.
  EXPECT_EQ(sx, 413);
  EXPECT_EQ(sy, 265);
  EXPECT_EQ(depth, 0);
  ASSERT_TRUE(Projection3d(par, cache, 826, 530, {1000, 0, 0}, sx, sy, depth));
  EXPECT_EQ(sx, 507);
  EXPECT_EQ(sy, 425);
  EXPECT_EQ(depth, 720);

  // Coordinates too large or NaN come out held to the Int32 limits, which PointDrawn then rejects.
  ASSERT_TRUE(Projection3d(par, cache, 826, 530, {1e300, 0, std::numeric_limits<double>::quiet_NaN()}, sx, sy, depth));
  EXPECT_EQ(sx, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(sy, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(depth, std::numeric_limits<std::int32_t>::max());
  EXPECT_FALSE(PointDrawn(sx, 0, 826, 530));
  ASSERT_TRUE(Projection3d(par, cache, 826, 530, {-1e300, 0, 0}, sx, sy, depth));
  EXPECT_EQ(sx, std::numeric_limits<std::int32_t>::min());
  EXPECT_FALSE(PointDrawn(sx, 0, 826, 530));
  EXPECT_TRUE(PointDrawn(-1000, 1590, 826, 530));

  par.Zoom = 0;
  sx = sy = depth = -7;
  // Zoom 0 returns false and leaves the outputs at their -7.
  EXPECT_FALSE(Projection3d(par, cache, 826, 530, {0, 0, 0}, sx, sy, depth));
  EXPECT_EQ(sx, -7);
}

TEST(Projection, MouseGivesThePlanPointUnderIt) {
  ParRecord par;
  par.Zoom = 1000;
  struct Case {
    float azimuth, X, Y, P, Q;
  };
  for (const Case c :
       {Case{0, 450, 300, 0, 0}, Case{0, 600, 300, 500, 0}, Case{0, 450, 150, 0, 500}, Case{90, 600, 300, 0, 500}}) {
    par.Azimuth = c.azimuth;
    const MouseRoomPoint m = MouseToRoom(par, 900, 600, c.X, c.Y);
    EXPECT_NEAR(m.P, c.P, 1e-3) << c.azimuth << " " << c.X << " " << c.Y;
    EXPECT_NEAR(m.Q, c.Q, 1e-3) << c.azimuth << " " << c.X << " " << c.Y;
  }
  // Inverts the projection in plan view for any azimuth.
  par.Elevation = 0;
  par.Azimuth = 33;
  par.PanX = 120;
  par.PanY = -40;
  ProjectionCache cache;
  std::int32_t sx = 0, sy = 0, depth = 0;
  Projection3d(par, cache, 900, 600, {321, -654, 0}, sx, sy, depth);
  const MouseRoomPoint m = MouseToRoom(par, 900, 600, static_cast<float>(sx), static_cast<float>(sy));
  // Projecting at elevation 0 and reading the pixel back lands within 4 cm; the screen point is
  // rounded to whole pixels.
  EXPECT_NEAR(m.P, 321, 4);
  EXPECT_NEAR(m.Q, -654, 4);
}

TEST(Projection, FacingTestTurnsWithTheStack) {
  NidsRecord n = stack(1);
  ParRecord par;
  par.Zoom = 1000;
  par.Elevation = 90;
  par.Azimuth = 0;
  ProjectionCache cache;
  Sapr3dNids(n);
  NidsDansLespace(n);
  const bool front = Visu(n, 0, 0, par, cache, 900, 600);
  // Turning the stack from Hor 180 to 0 and placing it again must flip whether its front is seen.
  n.Hor = 0;
  NidsDansLespace(n);
  EXPECT_NE(Visu(n, 0, 0, par, cache, 900, 600), front);
}

} // namespace
} // namespace orq
