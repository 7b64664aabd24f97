// Levels along the active listening planes and their statistics.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine_state.h"
#include "engine/state.h"

namespace orq {

// One stored sample along the planes. Tag = plane number + 1; a tag of 0 on the sample before a
// sample means that sample begins a new run of the curve.
struct PlaneSample {
  double Level = 0;
  float X = 0;
  std::uint8_t Tag = 0;
};

// Samples the active planes (11 samples a plane with fastCalc, else 161) in the wide band
// (bands 1 to 20, SiLarge) or in the noise band around 8000 Hz, and leaves the statistics in
// e.Stats. Without any level, SplAverage and SplDispersion become 0 and the other four keep their
// values. Returns the sample buffer for the plot: entry 0 holds only a run mark, entries 1..n the
// samples in storing order.
std::vector<PlaneSample> BlizSonTribun(const Project &p, EngineState &e, bool SiLarge, bool fastCalc);

} // namespace orq
