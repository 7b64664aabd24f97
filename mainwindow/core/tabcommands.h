// Commands of the main window's tab panels, over the project and the table model.
#pragma once

#include "engine/tablemodel.h"

namespace orq {

// The switch of listening plane Index (0..6) was set to checked: an empty plane (both ends at one
// point) takes the extent of plane 0, the section is redrawn when it shows, the plane boxes take
// their colours and the "Listening" row holds the mask of the active planes.
void CheckTri_Click(Form1Core &c, int Index, bool checked);

// The boxes of an active plane are white, those of an inactive one light grey.
void ColourTribuneBoxes(Form1Core &c);

} // namespace orq
