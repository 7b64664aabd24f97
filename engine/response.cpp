/*
 * Computes a level at a section point for each 1/30-octave step, spreading the steps over
 * ParallelFor and taking each step's frequency from FreqGL. It then derives the plot's top, bottom
 * and grid step from the levels found.
 */
#include "engine/response.h"

#include <cmath>

#include "engine/acoustics.h"
#include "engine/compat.h"
#include "engine/parallel.h"

namespace orq {

std::optional<double> FreqGL(double o) {
  // For example, o = 25 gives o / 10 = 2.5, which halves to even as n = 2, so the result is 125 Hz
  // times 2^(5/30).
  const long long n = CLng(o / 10);
  if (n < 0 || n >= kBandCount)
    return std::nullopt;
  return Frequences[static_cast<std::size_t>(n)] * std::pow(2.0, (o - 10 * static_cast<double>(n)) / 30);
}

ResponseTable FrequencyResponseAt(const Project &p, const EngineState &e, double X, double Y, bool Absolute) {
  ResponseTable t;
  const ArraySnapshot s(p);
  ParallelFor(kResponseSteps, e.Compute, [&](int o) {
    const SweepSpec sweep{std::nullopt, false, false, FreqGL(o)};
    const FrequencyPlan plan(s, p, e, sweep);
    const std::optional<double> here = LevelAt(s, plan, X, Y, e.Compute.VectorKernel);
    if (Absolute) {
      t.value[static_cast<std::size_t>(o)] = here;
    } else {
      const std::optional<double> ref = LevelAt(s, plan, p.PointRef.Y, p.PointRef.Z, e.Compute.VectorKernel);
      // In the relative mode a missing level on either side counts as 0, so every step gets a
      // value.
      t.value[static_cast<std::size_t>(o)] = 110 + here.value_or(0) - ref.value_or(0);
    }
  });

  for (const std::optional<double> &v : t.value) {
    if (!v)
      continue;
    // A is compared after it has already been set one above a level, so it ends at least one above
    // every level seen.
    if (!t.A || *v > *t.A)
      t.A = *v + 1;
    if (!t.B || *v < *t.B)
      t.B = *v;
  }
  // If no step reached the point, A and B stay empty and gridStep stays 1.
  if (!t.A)
    return t;
  // A span over 5 dB moves A and B to multiples of 5 and switches the grid to 5 dB steps.
  if (*t.A - *t.B > 5) {
    t.A = 5.0 * static_cast<double>(IntDiv(*t.A, 5) + 1);
    t.B = 5.0 * static_cast<double>(IntDiv(*t.B, 5));
    t.gridStep = 5;
  }
  return t;
}

} // namespace orq
