// The level at the reference listening point and the per-band correction derived from it.
#pragma once

#include "engine/engine_state.h"
#include "engine/state.h"

namespace orq {

// p.NiveauRef := the level at p.PointRef in the selected band. When there is one, the 23 band
// levels there (an empty level counting as 0) give p.NiveauMinBandes, p.NiveauMaxBandes and
// p.Egaliseur(i) = NiveauMaxBandes - level(i); otherwise they keep their values. Returns true when
// the spectrum was recomputed (the caller then hides the level labels).
bool MetNuage(Project &p, const EngineState &e);

} // namespace orq
