/*
 * Samples the active listening planes along their segments, computes all their levels in one call,
 * then stores the samples with run marks and reduces them to average, extremes and dispersion in
 * e.Stats. With SiLarge, the wide band range is set in e before the frequency plan is built from
 * e.
 */
#include "engine/planes.h"

#include <cmath>

#include "engine/acoustics.h"

namespace orq {

std::vector<PlaneSample> BlizSonTribun(const Project &p, EngineState &e, bool SiLarge, bool fastCalc) {
  PlaneStats &st = e.Stats;
  st.SplAverage = 0;
  st.SplDispersion = 0;
  if (SiLarge) {
    e.BandeLargeDebut = 1;
    e.BandeLargeFin = 20;
  }

  // Where each plane's samples lie; the levels are then computed together.
  std::vector<PointXY> pts;
  std::vector<int> planeOf;
  const double step = fastCalc ? 1.0 / 10 : 1.0 / 160;
  for (int i = 0; i <= 6; ++i) {
    if (!p.TribuneActive[i])
      continue;
    const Tribune &tr = p.Tribunes[static_cast<std::size_t>(i)];
    for (double t = 0; t <= 1; t += step) {
      // Each sample lies on the segment from (Xa, Ya) to (Xb, Yb), lifted by the ear height, and
      // planeOf keeps its plane index at the same position.
      pts.push_back({tr.Xa + (tr.Xb - tr.Xa) * t, tr.Ya + (tr.Yb - tr.Ya) * t + p.HauteurOreilles});
      planeOf.push_back(i);
    }
  }
  const ArraySnapshot s(p);
  const SweepSpec sweep =
      SiLarge ? SweepSpec{std::nullopt, false, true, std::nullopt} : SweepSpec{std::nullopt, true, false, 8000.0};
  const FrequencyPlan plan(s, p, e, sweep);
  const std::vector<std::optional<double>> levels = LevelsAt(s, plan, pts, e.Compute);

  std::vector<PlaneSample> buf(1);
  double sum = 0;
  int previousPlane = -1;
  for (std::size_t k = 0; k < pts.size(); ++k) {
    if (planeOf[k] != previousPlane) {
      buf.back().Tag = 0; // a new plane begins a new run
      previousPlane = planeOf[k];
    }
    if (!levels[k]) {
      // A sample without a level also breaks the curve: tag 0 on the last stored sample makes the
      // next stored one start a new run.
      buf.back().Tag = 0;
      continue;
    }
    buf.push_back({*levels[k], static_cast<float>(pts[k].X), static_cast<std::uint8_t>(planeOf[k] + 1)});
    sum += *levels[k];
  }

  // Entry 0 holds only the run mark, so n counts the stored samples.
  const std::size_t n = buf.size() - 1;
  e.PlaneLevels = static_cast<int>(n);
  if (n == 0)
    return buf;
  st.SplAverage = sum / static_cast<double>(n);
  st.SplMax = st.SplAverage;
  st.SplMin = st.SplAverage;
  double squares = 0;
  for (std::size_t k = 1; k <= n; ++k) {
    const double v = buf[k].Level;
    if (v < st.SplMin)
      st.SplMin = v;
    if (v > st.SplMax)
      st.SplMax = v;
    squares += (v - st.SplAverage) * (v - st.SplAverage);
  }
  // Population dispersion over n: levels 90 and 94 give average 92, dispersion 2, and both peaks
  // 2.
  st.SplDispersion = std::sqrt(squares / static_cast<double>(n));
  st.SplPeakAbove = st.SplMax - st.SplAverage;
  st.SplPeakBelow = st.SplAverage - st.SplMin;
  return buf;
}

} // namespace orq
