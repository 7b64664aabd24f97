/*
 * Takes the level at the reference listening point, first in the selected band and then in each of
 * the 23 bands in parallel. It turns the band levels into the project's lowest and highest band
 * level and a per-band correction.
 */
#include "engine/reference.h"

#include <array>
#include <optional>

#include "engine/acoustics.h"
#include "engine/parallel.h"

namespace orq {

bool MetNuage(Project &p, const EngineState &e) {
  const ArraySnapshot s(p);
  const double X = p.PointRef.Y;
  const double Y = p.PointRef.Z;
  {
    const FrequencyPlan plan(s, p, e, SweepSpec{std::nullopt, false, false, std::nullopt});
    p.NiveauRef = LevelAt(s, plan, X, Y, e.Compute.VectorKernel);
  }
  if (!p.NiveauRef)
    return false;

  std::array<float, kBandCount> level{};
  // Each band writes only its own slot of level, so the parallel bodies share no element.
  ParallelFor(kBandCount, e.Compute, [&](int i) {
    const FrequencyPlan plan(s, p, e, SweepSpec{i, false, false, std::nullopt});
    level[static_cast<std::size_t>(i)] = static_cast<float>(LevelAt(s, plan, X, Y, e.Compute.VectorKernel).value_or(0));
  });
  for (int i = 0; i < kBandCount; ++i) {
    const float L = level[static_cast<std::size_t>(i)];
    p.Egaliseur[static_cast<std::size_t>(i)] = L;
    // The i == 0 tests seed the minimum and maximum with band 0's level, so their old values never
    // take part. For example, levels 90, 85 and 95 give minimum 85, maximum 95 and corrections 5,
    // 10 and 0.
    if (L < p.NiveauMinBandes || i == 0)
      p.NiveauMinBandes = L;
    if (L > p.NiveauMaxBandes || i == 0)
      p.NiveauMaxBandes = L;
  }
  for (float &v : p.Egaliseur)
    v = p.NiveauMaxBandes - v;
  return true;
}

} // namespace orq
