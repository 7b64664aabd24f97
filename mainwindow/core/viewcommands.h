// Commands of the View menu and the drawing frame's controls, over the project, the table model
// and the engine state.
#pragma once

#include <functional>
#include <optional>

#include "engine/engine_state.h"
#include "engine/tablemodel.h"

namespace orq {

// Positions of the drawing frame's scroll bars.
struct SliderPositions {
  int horizontal = 0; // SliderH, -300..32000
  int vertical = 0;   // SliderV, 200..32767
};

// "Optimum": fits the section view to the array and the active planes and rescales. Nothing
// while the section view is hidden.
std::optional<SliderPositions> MenuOptimum_Click(Form1Core &c);

// A scroll bar moved: the view is rescaled and redrawn, the reference point refreshed and the band
// plot redrawn.
void Slider_Change(Form1Core &c);

// The display mode: with neither lines nor colours chosen, colours.
void ControleSon(EngineState &e);

// The redraw's steps in their order: the geometry is solved through the SAPR hook, drawSection
// draws the grid, the planes and the array, the levels at the reference point are refreshed (not
// during an optimisation) and the splitting entry follows the model's type. False when the
// section view is hidden and nothing was done.
bool Clair(Form1Core &c, const EngineState &e, const std::function<void()> &drawSection = {});

} // namespace orq
