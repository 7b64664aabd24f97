// The loudspeaker panel's steps: choosing a placed array, "add", "Del", the off switch, the angle
// and position sliders with their boxes, the browse buttons and "Wiev Array". Each works on the
// scene and the panel's values; the window copies the controls in, calls one step and, where the
// step's comment says so, redraws the scene.
#pragma once

#include <string>

#include "engine/engine_state.h"
#include "engine/result.h"
#include "engine/tablemodel.h"
#include "room3d/core/roompanels.h"

namespace orq {

// Shows the selected array in the panel: source, name, sliders and boxes. Sliders hold an array
// outside their range at the nearest end while the box shows the true value. Then a redraw.
void Eme2Scroll(PanelContext &c);

// Selects array Index (a click on its marker), fills the panel, and sets "Enabled" from the off
// switch (any non-zero shows ticked). Then a redraw.
void Option3_Click(PanelContext &c, int Index);

// Previous (Index 0) or next (Index 2) present array; nothing changes when no slot is present.
void Command19_Click(PanelContext &c, int Index);

// "add": copies the selected array (slot -1 with none) into the next free slot, 100 cm further
// along x, places and selects it. Nothing happens when all 17 slots are used. Then a redraw.
void Command15_Click(PanelContext &c);

// "Del": removes the selected array and selects the next one; the last array stays.
void Command12_Click(PanelContext &c);

// "Enabled" set to value (1 ticked): the selected array's off switch. Then a redraw.
void Check11_Click(PanelContext &c, int value);

// "To enable to move" set to value: the selected array's marker may be dragged while it is ticked.
void Check3_Click(PanelContext &c, int value);

// Whether marker n may be dragged: the selected array's while "To enable to move" is ticked.
bool Option3Draggable(const PanelContext &c, int n);

// Slider Index moved to value (its Change and Scroll). A position is held within 3 x zoom of the
// origin; the box follows; unless the panel is being filled the array takes the value, is placed
// and the scene is redrawn.
void HScroll3_Change(PanelContext &c, int Index, int value);

// Enter in box Index: the typed angle or length, held to the slider's range and 3 x zoom, goes
// into the selected array, which is placed. Then a redraw.
void Text3_Enter(PanelContext &c, int Index);
// Esc in box Index: the box shows its slider's value again.
void Text3_Escape(PanelContext &c, int Index);

// Slider Index (0 or -1 hor, 1 ver, 2..4 x, y, z) into the selected array, then places it.
void Scroll2Eme(PanelContext &c, int Index);

// Fills slot Index from a project or model file and places it (the scene redraw is the caller's).
// Returns the loader's message on a failure.
Status SetEme(RoomContext &r, Form1Core &f1, int Index, const std::string &LLa);

// The browse buttons "LLA" (0) and "Lspk" (1) load a chosen file into the selected array (slot -1
// with none); "Spher" (2) and "Balloon" (3) do nothing. The "Lspk" folder serves this load only:
// the program folder is the same afterwards. The folders are f1's. Then a redraw when a file was
// loaded.
void CommandBrowse_Click(PanelContext &c, Form1Core &f1, int Index);

// "Wiev Array": the selected array becomes the main window's project, solved with its top module
// vertical. The window then opens the Array window.
void Command13_Click(PanelContext &c, Project &p, EngineState &e);

} // namespace orq
