/*
 * Tests FreqGL, which maps a fine step number to a frequency, and FrequencyResponseAt, which fills
 * one level per step at a point, either absolute or relative to the reference point. The table
 * also carries a drawing range A..B and a grid step chosen from the spread of the levels.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "array_fixture.h"
#include "engine/acoustics.h"
#include "engine/response.h"

using namespace orq;
using namespace orq::testing;

TEST(FreqGL, FineSteps) {
  struct Row {
    double o, f, tol;
  } rows[] = {{0, 80, 0},
              {10, 100, 0},
              {15, 111.3623, 5e-5},
              {211, 10233.739, 5e-4},
              {5, 80 * std::pow(2, 5.0 / 30), 1e-9},
              {25, 125 * std::pow(2, 5.0 / 30), 1e-9}}; // 0.5 and 2.5 round to even
  // Steps that are multiples of 10 land on the nominal frequencies: 0 gives 80 Hz and 10 gives 100
  // Hz. Steps in between are geometric, so step 5 gives 80·2^(5/30) ≈ 89.8 Hz. Steps outside the
  // table, such as -6 and 226, give no frequency.
  for (const Row &r : rows)
    EXPECT_NEAR(*FreqGL(r.o), r.f, r.tol) << r.o;
  EXPECT_FALSE(FreqGL(-6));
  EXPECT_FALSE(FreqGL(226));
}

namespace {
Project array() {
  Project p = MakeArray(4, MakeModel(40, 30, 118, 124, 1000));
  p.Batterie[3].Splay = 4;
  p.PointRef = {800, 900};
  Solved(p);
  return p;
}
} // namespace

TEST(FrequencyResponseAt, AbsoluteLevelsAndSnappedRange) {
  const Project p = array();
  EngineState e;
  const ResponseTable t = FrequencyResponseAt(p, e, 1200, 700, true);
  for (int o : {0, 37, 211})
    EXPECT_EQ(t.value[o], Compte(p, e, 1200, 700, std::nullopt, false, false, *FreqGL(o))) << o;
  double hi = -1e9, lo = 1e9;
  for (const auto &v : t.value) {
    ASSERT_TRUE(v);
    hi = std::max(hi, *v);
    lo = std::min(lo, *v);
  }
  ASSERT_GT(hi - lo, 5);
  // With more than 5 dB of spread the grid is 5 dB. A is a multiple of 5 at or above the top
  // level, and B is a multiple of 5 at most 2.5 dB above the bottom level.
  EXPECT_EQ(t.gridStep, 5);
  EXPECT_EQ(std::fmod(*t.A, 5), 0);
  EXPECT_EQ(std::fmod(*t.B, 5), 0);
  EXPECT_GE(*t.A, hi);
  EXPECT_LE(*t.B, lo + 2.5);
}

TEST(FrequencyResponseAt, RelativeAndUnreachablePoints) {
  const Project p = array();
  EngineState e;
  // Behind the array: nothing in absolute mode, nothing to draw.
  const ResponseTable behind = FrequencyResponseAt(p, e, -500, 900, true);
  EXPECT_FALSE(behind.A);
  for (const auto &v : behind.value)
    EXPECT_FALSE(v);
  // Relative mode: 110 minus the reference level there.
  const ResponseTable rel = FrequencyResponseAt(p, e, -500, 900, false);
  for (int o : {0, 100, 211})
    EXPECT_DOUBLE_EQ(*rel.value[o], 110 - *Compte(p, e, 800, 900, std::nullopt, false, false, *FreqGL(o)));
  // At the reference point itself the relative response is flat: 110 everywhere, range 110..111.
  const ResponseTable flat = FrequencyResponseAt(p, e, 800, 900, false);
  for (const auto &v : flat.value)
    EXPECT_DOUBLE_EQ(*v, 110);
  // With no spread at all, the range is widened to 110..111 on a 1 dB grid, so A and B never
  // coincide.
  EXPECT_DOUBLE_EQ(*flat.A, 111);
  EXPECT_DOUBLE_EQ(*flat.B, 110);
  EXPECT_EQ(flat.gridStep, 1);
}
