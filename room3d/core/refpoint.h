// The 0 dB reference point of the options panel: its two sliders across and along the reference
// area, and the choice of that area.
#pragma once

#include "room3d/core/roompanels.h"

namespace orq {

// Either slider moved to value: the reference point from both sliders on the reference area (or
// on the coordinate axes while "Plane coordinates" is on). A reference area that is no longer
// present gives way to the next present one first; with none present the point stays. The window
// then moves the reference marker.
void HScroll5_Change(PanelContext &c, int Index, int value);

// Previous (Index 0) or next (Index 2) present area as the reference area; nothing changes when
// no area is present.
void Command6_Click(PanelContext &c, int Index);

} // namespace orq
