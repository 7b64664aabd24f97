// The areas panel's steps: choosing an area, its boxes (corners, ear heights, ear level, camber,
// common height), "Heigth", "Add", "Move", the camber list and the rectangle boxes with "Make"
// and "Visi". Each works on the scene and the panel's values; where a comment says so the window
// redraws the scene afterwards (and places the area markers again).
#pragma once

#include <optional>

#include "room3d/core/roompanels.h"

namespace orq {

// Makes area N the current one and fills the panel from it. The window then places the markers.
void SelectTapi(PanelContext &c, int N);
// A click on the marker of area Index.
void Option4_Click(PanelContext &c, int Index);

// Previous (Index 0) or next (Index 2) present area; nothing changes when no area is present.
void Command9_Click(PanelContext &c, int Index);

// Shows the current area in box Index, or in every box (from the highest) without one. Boxes that
// depend on the shown one are filled and committed on the way ("Zp" from "Zo" while "Heigth" is
// ticked; the "Hp" boxes from a common height that is not 0); while "Heigth" is clear "Zo" shows
// its corner's "Hp" again, and "Zp" and "Hp" always show each other.
void Tapi2Text1(PanelContext &c, std::optional<int> Index = std::nullopt);

// Shows the current area as a rectangle: angles, base point, length and widths. The "hor" box
// holds the angle that rebuilds the same area (180 minus the area's azimuth, 0 to 360).
void Tapi2Text4(PanelContext &c);

// Commits box Index (Enter, leaving the box, a double-click): stored only while the panel is
// visible; the area is derived again and the box shown again in any case. Then a redraw.
void Text1_DblClick(PanelContext &c, int Index);
// Keeps the box text for Esc.
void Text1_GotFocus(PanelContext &c, int Index);
// Esc: the box shows the text it had when it got the focus.
void Text1_Escape(PanelContext &c, int Index);

// "Heigth" set to value; the boxes' visibility and enabling follow (Text1Visible, Text1Enabled).
void Check9_Click(PanelContext &c, int value);
bool Text1Visible(const AreasPanel &a, int Index);
bool Text1Enabled(const AreasPanel &a, int Index);
// "Add" set to value: the four "+" buttons show while it is ticked.
void Check7_Click(PanelContext &c, int value);
// "Move" set to value: the window then places the markers again.
void Check4_Click(PanelContext &c, int value);
// The camber list: Index 0 "hook", 1 "arc", 2 "bow". No redraw.
void List1_Click(PanelContext &c, int listIndex);

// "Make": the current area's corners from the rectangle boxes; the ear-level corners follow them in
// plan and, while "Heigth" is ticked, keep their heights above the floor. Then a redraw.
void Command16_Click(PanelContext &c);
// "Visi": the area the rectangle boxes describe, not stored; the window shows its edges d-a, a-b,
// b-c, c-d as the dotted rubber band. Empty with no current area.
std::optional<TapiRecord> Command24_Click(PanelContext &c);
// Esc in rectangle box Index: its fixed default.
void Text4_Escape(PanelContext &c, int Index);

} // namespace orq
