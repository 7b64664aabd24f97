// The texts and the scale of the plane statistics on the optimisation tab.
#pragma once

#include <string>
#include <vector>

#include "engine/engine_state.h"

namespace orq {

// The seven lines of the wide-band statistics list.
std::vector<std::string> PlaneStatsLines(const PlaneStats &s);

// The title of the 8 kHz band: "SPL dispersion at HF= +/-" and the dispersion to two decimals.
std::string DispersionCaption(double SplDispersion);

// The level range of the plot: top and bottom on whole decades around the extremes, and the grid
// step (10 dB above a dispersion of 10, else 5 dB).
struct PlaneLevelRange {
  double Top = 0;
  double Bottom = 0;
  int GridStep = 5;
};
PlaneLevelRange PlaneLevelRangeOf(const PlaneStats &s);

} // namespace orq
