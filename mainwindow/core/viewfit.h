// The fit of the section view: the width and left edge that show the array and the active
// listening planes, with a tenth to spare to the right and at the top.
#pragma once

#include "engine/state.h"

namespace orq {

struct ViewFit {
  long LargeurVue = 0;
  double GaucheVue = 0;
};

// ratio: the drawing area's width over its height. Both results are held to the range of the
// horizontal scroll bar (-300 to 32000 cm) before the margin; a scene of no extent gives width 0.
ViewFit FitSectionView(const Project &p, double ratio);

} // namespace orq
