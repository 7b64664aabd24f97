// Commands of the main window's menus, tab strip and tool bars that are not the project's or the
// editors': the tab selection, the hidden-tab gesture, the grid toggle, the band list and the
// closing of the window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/modellists.h"
#include "engine/settings.h"
#include "engine/tablemodel.h"

namespace orq {

// The state half of pressing tab button Index (10..16), after the panels were switched: the
// optimisation tab refreshes, the parameters tab selects the main model in Combo1 when nothing
// is selected there (every other tab clears the status read-outs), the plots tab recomputes the
// colour scale and draws the band plot, the hinge tab checks the hinges, the Modules tab rewrites
// and reads back the module panel. True when the Modules button is to be hidden (every tab but 15).
bool TabStripOption_Click(Form1Core &c, EngineState &e, ModelLists &lists, int Index);

// The hidden-tab gesture: the mouse at x along the tab strip over the place [left, left + width]
// of the Modules button, with only the right button and only Ctrl. Button and shift are the
// platform's codes: 2 for the right button, 2 for Ctrl.
bool HiddenTabGesture(int left, int width, double x, int button, int shift);
// The button released over the strip: with the gesture, the settings receive "[Path]" "Exe" as
// the program folder followed by one blank. True when it was written.
bool TabStrip1_MouseUp(const Folders &f, SettingsStore *settings, bool gesture);

// Visibility of grid lines with the given marks ("1" in use, "0" not): a line shows exactly when
// the grid is ticked and the line is in use.
std::vector<bool> GridLinesShown(bool gridTicked, const std::vector<std::string> &marks);

// The band list's choice at listIndex of count entries (0 is the highest band): the current band,
// then the colour scale and the band plot. A position outside the list changes nothing.
void Combo5_Click(Form1Core &c, EngineState &e, int listIndex, int count = 23);
// While the open list is scrolled: the band only, nothing redrawn.
void combo5_Scroll(Project &p, int listIndex, int count = 23);

// What closing the main window does.
enum class UnloadAction {
  CloseSilently,    // the start screen still runs, or saving is disabled after a splitting
  End,              // the changes were dealt with: the program ends
  Stay,             // the user cancelled: the window and the project stay
  ReturnToRoomView, // opened from the room view: hide the window and show the room view
};
// timer2Running: the start screen's time-out still runs. saveEnabled: the Save entry is enabled.
// depuis3D: the window was opened from the room view. askToSave: the unsaved-changes check, true
// when the window may close.
UnloadAction FormUnloadAction(bool timer2Running, bool saveEnabled, bool depuis3D,
                              const std::function<bool()> &askToSave);

} // namespace orq
