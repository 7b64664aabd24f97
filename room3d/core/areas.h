// Audience areas: the listening planes as areas 0 to 6, the derived points, widths, lengths and
// angles of an area, and an area made from rectangle parameters.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/state.h"
#include "engine/units.h"
#include "room3d/core/painter.h"
#include "room3d/core/scene.h"

namespace orq {

// Derives points 0, 5 and 6, the widths, lengths and angles of the area in slot A from its corners,
// and names it when it was never named. Points 0, 5 and 6 are drawn with their numbers.
void CalcTapi(TapiRecord &t, int A, RoomPainter &painter);

// The seven listening planes of the project as areas 0 to 6, present when their plane is active.
void Tribune2Tapi(Scene &s, const Project &p, RoomPainter &painter);

// The texts of the rectangle panel's boxes: hor, ver, base x, y, z, length, back width, front width.
using RectTexts = std::array<std::string, 8>;

// Reads the rectangle boxes into the selected area and sets the corners of P (the selected area
// itself when preview is null, else the preview record) from them, then derives the selected
// area again. Nothing happens without a selected area. Returns the warnings of lengths typed with
// an unknown unit, for the command to show.
std::vector<std::string> Rect2Tapi(Scene &s, const RoomSelection &sel, const RectTexts &Text4, const Units &u,
                                   RoomPainter &painter, TapiRecord *preview = nullptr);

} // namespace orq
