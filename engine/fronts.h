// Curved fronts as straight chords, and the splitting of a curved model into flat segments.
#pragma once

#include <array>

#include "engine/engine_state.h"
#include "engine/state.h"

namespace orq {

// Replaces the front profile of p.ModelePrincipal by 24 chords of equal length: Length gets the
// chord length in cm, Angles(j) the change of direction between chord j-1 and chord j (Angles(0)
// against the face). Switches element 1 off (p.ElementsOff = " 1 "). Writes nothing and returns
// false for a flat model or one without radiating length.
bool FitFrontSegments(Project &p, float &Length, std::array<float, 25> &Angles);

// The splitting command: turns the current curved model into 25 flat elements in memory (element 1
// a silent spacer, elements 2 to 25 the chords), solves the geometry with a vertical top element
// and disables saving (the project until another replaces it, the model until another is loaded).
// Returns false, changing nothing, when the model is flat or has no sagitta. The model file on
// disk is not changed.
bool SplitCurvedModel(Project &p, EngineState &e);

// Whether SplitCurvedModel would split the current model, asked before anything changes.
bool CanSplitCurvedModel(const Project &p);

// Whether the current model may be saved to its file: not while it is a split curved model.
bool ModelSaveAllowed(const EngineState &e);

} // namespace orq
