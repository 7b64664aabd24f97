// Adding, fastening and removing audience areas from the areas panel: the four "+" buttons,
// "Fasten" and "Del".
#pragma once

#include "room3d/core/roompanels.h"

namespace orq {

// "+" on edge Index (0 d-a, 1 a-b, 2 b-c, 3 c-d): a copy of the current area mirrored across that
// edge in the first free slot after the current one, named "+A" and the slot in hexadecimal,
// selected and fastened. Nothing happens when all 256 slots are used. Then a redraw.
void Command26_Click(PanelContext &c, int Index);

// "Fasten": each corner of the current area moves onto the nearest corner of another present area
// strictly closer in plan than the snap radius, taking its height and ear height; the panel shows
// every moved corner and the rectangle again. Then a redraw.
void Command17_Click(PanelContext &c);

// "Del": removes the current area and selects the next one; the last area stays. Then a redraw.
void Command10_Click(PanelContext &c);

} // namespace orq
