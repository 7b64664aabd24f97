// The fit of the section view: the width and left edge that show the array and the active
// listening planes, with a tenth to spare to the right and at the top.
#pragma once

#include "engine/state.h"

namespace orq {

struct ViewFit {
  long LargeurVue = 0;
  double GaucheVue = 0;
};

// The range of the zoom bar SliderV, in cm of view width.
inline constexpr long kMinViewWidth = 200;
inline constexpr long kMaxViewWidth = 32767;

// ratio: the drawing area's width over its height. The extent and the left edge are held to the
// range of the horizontal scroll bar (-300 to 32000 cm); the width, margin included, to the zoom
// bar's range, so an empty scene gets 200 cm and never asks for another fit.
ViewFit FitSectionView(const Project &p, double ratio);

} // namespace orq
