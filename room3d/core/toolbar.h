// The room window's tool bar, which opens one panel at a time, and its small commands: "><",
// "0", the Loudspeaker menu and the timer that offers dragging in the views where it works.
#pragma once

#include "room3d/core/roompanels.h"

namespace orq {

// Tool-bar button Index (3 loudspeakers, 0 wafers, 4 areas, 7 options) set to value (1 down): the
// buttons act as a radio group; the button's panel opens or closes and is filled. Then a redraw.
void Check1_Click(PanelContext &c, int Index, int value);

// "><": closes every panel and releases every button. Each release redraws.
void Command3_Click(PanelContext &c);

// "0": the room origin back in the middle of the picture. Then a redraw.
void Command1_Click(PanelContext &c);

// Edit / "Loudspeaker": shows the loudspeaker panel and the first marker without pressing the
// button.
void MenuEdBat_Click(PanelContext &c);

// The window timer: "To enable to move" shows in the plan, end and side views, "Move" in the
// plan view.
void Timer1_Timer(PanelContext &c);

} // namespace orq
