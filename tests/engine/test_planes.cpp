/*
 * Checks BlizSonTribun, which samples levels along each active listener plane, fills the returned
 * buffer and writes the level statistics into e.Stats. The tests cover the sample count per plane
 * in fast and fine mode, the tags that split the buffer into runs, agreement of sample levels with
 * Compte, the population statistics, the wide-band range, samples behind the array being dropped,
 * and planes whose samples are all equal or all dropped.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "array_fixture.h"
#include "engine/acoustics.h"
#include "engine/planes.h"

using namespace orq;
using namespace orq::testing;

namespace {
Project withPlanes() {
  // Three modules, with only planes 1 and 4 active and ear height 120. Solved is called before any
  // sampling.
  Project p = MakeArray(3, MakeModel(40, 30, 118, 124, 1000));
  p.Batterie[2].Splay = 3;
  p.Batterie[3].Splay = 6;
  p.HauteurOreilles = 120;
  p.TribuneActive[1] = true;
  p.TribuneActive[4] = true;
  p.Tribunes[1] = {400, 0, 2000, 300};
  p.Tribunes[4] = {600, 400, 1500, 600};
  Solved(p);
  return p;
}
} // namespace

TEST(BlizSonTribun, SamplesAndStatistics) {
  const Project p = withPlanes();
  for (bool fast : {true, false}) {
    EngineState e;
    const auto buf = BlizSonTribun(p, e, false, fast);
    const std::size_t perPlane = fast ? 11 : 161;
    // The buffer holds one leading entry and then 11 (fast) or 161 samples for each plane; fast
    // mode gives 1 + 2 x 11 = 23.
    ASSERT_EQ(buf.size(), 1 + 2 * perPlane);
    // Each run is tagged with its plane index plus one: plane 1 gives 2 and plane 4 gives 5.
    EXPECT_EQ(buf[1].Tag, 2);
    EXPECT_EQ(buf[perPlane].Tag, 0); // the next plane starts a new run
    EXPECT_EQ(buf[perPlane + 1].Tag, 5);
    EXPECT_EQ(buf[1].X, 400);
    EXPECT_NEAR(buf[perPlane].X, 2000, 1e-3); // last sample a hair before the rear edge
    // The first sample is Compte at x 400 and ear height 120, narrow band, at 8000 Hz.
    EXPECT_EQ(buf[1].Level, *Compte(p, e, 400, 120, std::nullopt, true, false, 8000.0));

    double sum = 0, sq = 0, hi = -1e9, lo = 1e9;
    for (std::size_t k = 1; k < buf.size(); ++k) {
      sum += buf[k].Level;
      hi = std::max(hi, buf[k].Level);
      lo = std::min(lo, buf[k].Level);
    }
    const double mean = sum / (buf.size() - 1);
    for (std::size_t k = 1; k < buf.size(); ++k)
      sq += (buf[k].Level - mean) * (buf[k].Level - mean);
    const PlaneStats &s = e.Stats;
    EXPECT_NEAR(s.SplAverage, mean, 1e-9);
    EXPECT_EQ(s.SplMax, hi);
    EXPECT_EQ(s.SplMin, lo);
    // Dispersion is the population standard deviation of every sample across both planes; the
    // leading entry is left out.
    EXPECT_NEAR(s.SplDispersion, std::sqrt(sq / (buf.size() - 1)), 1e-9); // over n, not n - 1
    EXPECT_DOUBLE_EQ(s.SplPeakAbove, hi - s.SplAverage);
    EXPECT_DOUBLE_EQ(s.SplPeakBelow, s.SplAverage - lo);
  }
}

TEST(BlizSonTribun, WideBandAndGaps) {
  Project p = withPlanes();
  p.Tribunes[4] = {-600, 400, 1500, 600}; // starts behind the array
  EngineState e;
  const auto buf = BlizSonTribun(p, e, true, true);
  // Wide-band mode sets the band range to 1 through 20.
  EXPECT_EQ(e.BandeLargeDebut, 1);
  EXPECT_EQ(e.BandeLargeFin, 20);
  e.BandeLargeDebut = 1;
  EXPECT_EQ(buf[1].Level, *Compte(p, e, 400, 120, std::nullopt, false, true, std::nullopt));
  // Samples behind the array are skipped; the run after the gap starts afresh.
  ASSERT_LT(buf.size(), 1u + 22);
  // Plane 4 starts at -600, so its samples with x of 0 or less are dropped. The buffer is shorter
  // than 23, and plane 4's kept samples follow plane 1's directly from index 12.
  EXPECT_EQ(buf[11].Tag, 0);
  EXPECT_EQ(buf[12].Tag, 5);
  EXPECT_GT(buf[12].X, 0);
}

TEST(BlizSonTribun, EqualLevelsAndNoLevels) {
  Project p = withPlanes();
  p.TribuneActive[4] = false;
  // Start and end are the same point, so every sample has the same level and the dispersion and
  // both peaks are 0.
  p.Tribunes[1] = {900, 300, 900, 300}; // one point: all samples alike
  EngineState e;
  BlizSonTribun(p, e, false, true);
  EXPECT_EQ(e.Stats.SplDispersion, 0);
  EXPECT_EQ(e.Stats.SplPeakAbove, 0);
  EXPECT_EQ(e.Stats.SplPeakBelow, 0);
  const PlaneStats before = e.Stats;

  p.Tribunes[1] = {-900, 300, -200, 300}; // all behind the array
  const auto buf = BlizSonTribun(p, e, false, true);
  // With every sample behind the array, only the leading entry remains. Average and dispersion are
  // set to 0, while max, min and peak above keep their earlier values.
  EXPECT_EQ(buf.size(), 1u);
  EXPECT_EQ(e.Stats.SplAverage, 0);
  EXPECT_EQ(e.Stats.SplDispersion, 0);
  EXPECT_EQ(e.Stats.SplMax, before.SplMax);
  EXPECT_EQ(e.Stats.SplMin, before.SplMin);
  EXPECT_EQ(e.Stats.SplPeakAbove, before.SplPeakAbove);
}
