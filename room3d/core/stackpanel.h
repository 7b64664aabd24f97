// The wafer panel's steps: the panel stack shown in and read from its boxes, the commit of a box,
// the leaf switch "On" and "Apply".
#pragma once

#include <string>

#include "room3d/core/roompanels.h"

namespace orq {

// Shows one member of the stack in box Text5(Index): 0..6 lengths in the space unit, 7..9 whole
// numbers, 15..17 numbers, 18 the name; other boxes are left alone.
void Nids2Text5(PanelContext &c, int Index);

// Stores value (already read from the box: a length, a number, or name for box 18) into the member
// of box Index, after taking the selected wafer from box 13. Whole-number members are held to 16
// bits and the cell counts to 100. Box 13 shows the selected wafer's angles and leaf switch.
void Text2Nids(PanelContext &c, int Index, double value, const std::string &name = {});

// Commits box Index (Enter or a double-click, also the spinner of box 13): only while the panel is
// visible, the value goes into the stack, the box is shown again and the stack is recomputed in
// its own frame and in the room. An empty angle box (10..12) keeps its angle. Then a redraw.
void Text5_DblClick(PanelContext &c, int Index);

// "On" set to value: the selected wafer's leaves are on (ticked) or off. No redraw.
void Check6_Click(PanelContext &c, int value);

// "Apply": commits every box from the first to the last. Then a redraw.
void Command31_Click(PanelContext &c);

} // namespace orq
