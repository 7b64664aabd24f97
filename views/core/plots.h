// The level plots along the listening planes and the frequency-response plot. Each takes every
// level it needs in one batch over one snapshot of the array.
#pragma once

#include <optional>
#include <string>

#include "canvas/picturebox.h"
#include "engine/engine_state.h"
#include "engine/response.h"
#include "engine/state.h"
#include "engine/units.h"

namespace orq {

// The band plot under the section view: every active plane in its colour at the selected band,
// with level lines relative to the reference point. Nothing happens while the target is hidden;
// otherwise it is cleared, and when the view has a width, the level range exists and the "Plots"
// frame shows, it is drawn. Returns the frame's caption (" 1000 Hz") when it drew.
std::optional<std::string> DessinBandeTribunes(PictureBox &target, bool targetVisible, bool plotsShown,
                                               const Project &p, const EngineState &e);

// The profile plot of plane Index at band Octave against the running distance from its front
// edge. Draws nothing (and leaves the picture as it was) for an inactive plane, one of 10 cm or
// less, or one without any level. True when it drew.
bool DessinProfilSon(int Index, PictureBox &target, int Octave, const Project &p, const EngineState &e, const Units &u);

// The response table drawn in the response panel's picture: scale, level and frequency grid, the
// curve from step 1 (an empty level drawn at 0) and the value labels. The segment ending at step
// 10 x bandeCourante is red when that step is drawn. False, with nothing drawn, when the table
// has no level.
bool DrawResponse(PictureBox &pic, const ResponseTable &table, bool Absolute, int bandeCourante);

// The captions of a response at (X, Y): the status label's "(.)a   y=..., z=..." and the panel's.
struct ResponseCaptions {
  std::string status;
  std::string panel;
};
ResponseCaptions ResponseCaptionsAt(const Units &u, double X, double Y);

} // namespace orq
