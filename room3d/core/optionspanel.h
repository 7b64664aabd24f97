// The options panel's steps: the option boxes and the three scene values committed by a
// double-click.
#pragma once

#include "room3d/core/roompanels.h"

namespace orq {

// Option box Index (0..8) set to value: into the current area and the scene settings; "Trapeze"
// shows the rectangle's "Base" box, "EASE Color" switches the EASE colour mode and hides the 0 dB
// frame, the reference marker and "Relief". Then a redraw.
void Check5_Click(PanelContext &c, int Index, int value);

// Double-click in "Ear level" (0), "Long axes" (1) or "Radius of Together" (2): the typed length
// is stored (the last two as whole centimetres, held to 16 bits) and shown in the space unit. No
// redraw.
void Text2_DblClick(PanelContext &c, int Index);

} // namespace orq
