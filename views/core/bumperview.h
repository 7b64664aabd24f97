// The module in side view with its bumper bar: the box with its front, the bar with its numbered
// holes, the optimal suspension point and the hole chosen for it, the centre of gravity, the
// dimensions of the radiating section, the front and the bar's top, and one model property
// highlighted in magenta.
#pragma once

#include "canvas/picturebox.h"
#include "engine/state.h"
#include "engine/units.h"
#include "views/core/arrayview.h"

namespace orq {

// Draws the main model m on oB, which gets its own scale and is cleared first. s holds what the
// last detailed array drawing found on the bar. LineSug is the row of the Array window's module
// list to highlight (0 or below for none). Hole counts are held to 0..50.
void DessinCanon(PictureBox &oB, const Modele &m, const Units &u, const Suspension &s, int LineSug = 0);

} // namespace orq
