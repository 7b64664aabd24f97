/*
 * Checks that MetNuage sets, at the reference point, the overall reference level, the highest and
 * lowest band levels, and an equaliser curve. It also checks that a point with no level makes
 * MetNuage fail and clears NiveauRef while the band values stay as they were.
 */
#include <gtest/gtest.h>

#include "array_fixture.h"
#include "engine/acoustics.h"
#include "engine/reference.h"

using namespace orq;
using namespace orq::testing;

TEST(MetNuage, ReferenceLevelAndEqualiser) {
  Project p = MakeArray(4, MakeModel(40, 30, 112, 124, 1000));
  p.PointRef = {900, 700};
  p.BandeCourante = 12;
  Solved(p);
  EngineState e;
  ASSERT_TRUE(MetNuage(p, e));
  EXPECT_EQ(p.NiveauRef, Compte(p, e, 900, 700, std::nullopt, false, false, std::nullopt));
  float hi = -1e9f, lo = 1e9f;
  for (int i = 0; i < kBandCount; ++i) {
    const float L = static_cast<float>(*Compte(p, e, 900, 700, i, false, false, std::nullopt));
    hi = std::max(hi, L);
    lo = std::min(lo, L);
  }
  EXPECT_EQ(p.NiveauMaxBandes, hi);
  EXPECT_EQ(p.NiveauMinBandes, lo);
  bool loudestIsZero = false;
  for (int i = 0; i < kBandCount; ++i) {
    const float L = static_cast<float>(*Compte(p, e, 900, 700, i, false, false, std::nullopt));
    // Each band's correction is the loudest band's level minus its own, so no correction is
    // negative and the loudest band gets 0.
    EXPECT_EQ(p.Egaliseur[i], hi - L) << i;
    loudestIsZero = loudestIsZero || p.Egaliseur[i] == 0;
  }
  EXPECT_TRUE(loudestIsZero);
  // The crossover step of 12 dB shows between the bands below and above 1000 Hz.
  EXPECT_GT(p.Egaliseur[10] - p.Egaliseur[11], 6);

  // No level at the reference point: the spectrum keeps its values.
  const auto eq = p.Egaliseur;
  // The test expects Compte to give no level at this point, so nothing is recomputed there.
  p.PointRef = {-900, 700};
  EXPECT_FALSE(MetNuage(p, e));
  EXPECT_FALSE(p.NiveauRef);
  EXPECT_EQ(p.Egaliseur, eq);
  EXPECT_EQ(p.NiveauMaxBandes, hi);
}
