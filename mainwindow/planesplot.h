// The level plot along the listening planes on the optimisation tab.
#pragma once

#include <vector>

#include "canvas/picturebox.h"
#include "engine/engine_state.h"
#include "engine/planes.h"

namespace orq {

// Clears pic and draws the grid and the curve of the samples (entry 0 a run mark, 1..n the
// samples) over the section's horizontal range GaucheVue .. GaucheVue + LargeurVue. Each plane
// starts with a black point and goes on in its own colour; fastCalc draws the curve 3 pixels wide.
void DrawPlaneLevels(PictureBox &pic, const std::vector<PlaneSample> &samples, const PlaneStats &stats,
                     double GaucheVue, double LargeurVue, bool fastCalc);

} // namespace orq
