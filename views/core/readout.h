// The status read-out under the section view: units, model, the cursor's position and level, or
// the distance and angle between the drawing tool's markers A and B.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/engine_state.h"
#include "engine/state.h"
#include "engine/units.h"

namespace orq {

struct ReadoutInput {
  std::optional<double> CurseurY; // empty until the mouse first moves over the section view
  double CurseurZ = 0;
  bool splMode = false; // the "SPL" tool is chosen, else "Draw"
  bool aShown = false;
  bool bShown = false;
  PointYZ A;
  PointYZ B;
  int revision = 0;
  // The hidden "Debug" menu item is checked: in the Draw mode without A the position and level
  // labels show the help file's and the last report's paths instead.
  bool debug = false;
  std::string helpPath;   // help folder and help file name
  std::string reportPath; // report folder and the last report's name
};

enum class ReadoutCursor { Unchanged, NoDrop, Own };

struct Readout {
  // Labels 0..6 of the status bar; an empty optional leaves the label's text as it is.
  std::array<std::optional<std::string>, 7> labels;
  bool pointMenuEnabled = false;
  bool lineMenuEnabled = false;
  bool hideB = false; // B has collapsed onto A
  ReadoutCursor cursor = ReadoutCursor::Unchanged;
};

// One tick of the read-out.
Readout Timer1Readout(const Project &p, const EngineState &e, const Units &u, const ReadoutInput &in);

} // namespace orq
