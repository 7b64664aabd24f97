// The array geometry solver: hinge points, inclinations and radiating sections of every element.
#pragma once

#include <optional>

#include "engine/engine_state.h"
#include "engine/state.h"

namespace orq {

// Solves the geometry of the array in p.Batterie, p.PointBas, p.Centre and p.DemiCorde from the top
// angle (Angle, or p.AngleDepart when absent), p.PointHaut, the counts, the splays and the models'
// radiating and front heights. Inputs equal to those of the last solution at 0.1 cm / 0.1 degree
// leave everything as it is unless force is set. After a new solution the level range of the band
// plot is recomputed unless the optimisation steppers run. Returns true when it solved.
bool SAPR(Project &p, EngineState &e, std::optional<double> Angle = std::nullopt, bool force = false);

// The highest element number the element table can solve: element n + 1 holds the bottom point.
inline constexpr int kMaxSolvedElements = kBatterieSlots - 2;

// Number of elements the solver and the level computation take: NbTotal as a whole number, held
// to 0..29 so that no loop reaches past the last slot of the element table.
int SolvedElementCount(const Project &p);

} // namespace orq
