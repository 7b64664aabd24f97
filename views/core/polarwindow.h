// The polar diagram window's drawing: the level of the whole array on a circle around the
// middle of its main elements, one direction per degree, over 50 dB below its maximum; the
// steps of its radius bar; and the order of its redraws while a drawing lets events run.
#pragma once

#include <functional>
#include <optional>

#include "canvas/picturebox.h"
#include "engine/engine_state.h"
#include "engine/state.h"
#include "engine/units.h"

namespace orq {

// The radius bar's steps in centimetres: one space unit, and the page step.
struct PolarScrollSteps {
  int small = 1;
  int large = 1;
};
PolarScrollSteps PolarSteps(const Units &u);

// Draws the diagram for radius Ri (cm) on target, whose scale is already set with its origin at
// the top left. The 361 levels come from one snapshot of the array and one frequency plan, at the
// selected band's centre frequency. doEvents runs after every degree of the curve and once at the
// end. A direction below 60 dB, or more than 50 dB under the maximum, breaks the curve.
void DessinDiagramme(PictureBox &target, double Ri, const Project &p, const EngineState &e, const Units &u,
                     const std::function<void()> &doEvents = {});

// Keeps the redraws of the window in order while a drawing lets pending events run: a radius
// asked for during a drawing is drawn after it (only the last one asked for), and an unload
// asked for during a drawing waits until the drawings end.
class PolarRedraw {
public:
  // Draws at radius Ri now, or after the drawing that runs. Returns true when an unload was asked
  // for while drawing: the caller unloads the window then.
  bool request(double Ri, const std::function<void(double)> &draw);
  // True when the window may unload now; otherwise the unload is remembered for the end.
  bool unload();
  bool drawing() const { return drawing_; }

private:
  bool drawing_ = false;
  bool unloadAsked_ = false;
  std::optional<double> pending_;
};

} // namespace orq
