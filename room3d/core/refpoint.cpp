/*
 * Places the 0 dB reference point from two percentage sliders and picks the area it lies on. Both
 * entry points go through placeReference. When the chosen area is no longer present, it first
 * moves to the next present one. It then blends that area's corners, or points on the axes, and
 * writes the coordinates into the panel label.
 */
#include "room3d/core/refpoint.h"

#include <algorithm>

#include "engine/compat.h"
#include "engine/module1.h"

namespace orq {

namespace {

constexpr int kSliderMax = 100;

// The next present area from `from` stepping by step, wrapping; empty when none is present.
std::optional<int> presentArea(const Scene &s, int from, int step) {
  int slot = from;
  int passes = 0;
  do {
    // Each return to slot 0 counts a pass; after the third one with nothing present, the search
    // gives up.
    if (slot == 0 && ++passes > 3)
      return std::nullopt;
    slot = static_cast<int>(ClampValue(kLastTapi, slot + step, 0));
  } while (s.TapiPresent[slot] == 0);
  return slot;
}

Coord3d blend(const Coord3d &p, double wp, const Coord3d &q, double wq) {
  return {wp * p.X + wq * q.X, wp * p.Y + wq * q.Y, wp * p.Z + wq * q.Z};
}

void placeReference(PanelContext &c) {
  Scene &s = c.r.s;
  ParRecord &Par = s.Par;
  const bool planes = Par.Options[7] != 0;
  if (!planes && s.TapiPresent[c.r.sel.RefTapi] == 0) {
    const std::optional<int> next = presentArea(s, c.r.sel.RefTapi, 1);
    if (!next)
      return;
    c.r.sel.RefTapi = static_cast<std::int16_t>(*next);
    c.ui.reference.Label3 = "A" + PlainNumber(static_cast<double>(*next + 1));
  }
  const auto a = static_cast<float>(c.ui.reference.HScroll5[0]) / kSliderMax;
  const auto b = static_cast<float>(c.ui.reference.HScroll5[1]) / kSliderMax;
  const float o = 1 - a;
  const float cc = 1 - b;
  TapiRecord &t = s.Tapi[c.r.sel.RefTapi];
  // The area's ear level follows the scene's before its corners are raised by it.
  t.EarLevel = Par.EarLevel;
  Coord3d nearP;
  Coord3d farP;
  if (planes) {
    const double L = Par.LongAxes;
    // With planes on, Left-Right runs x from L (b 0) through 0 to −L (b 1), and For-Back runs y
    // from 0 to L: a 0.5, b 0.25 and L 1000 give x 500, y 500.
    nearP = {(cc - b) * L, 0, 0};
    farP = {(cc - b) * L, L, 0};
  } else {
    nearP = blend(t.Pt[1], b, t.Pt[2], cc);
    farP = blend(t.Pt[4], b, t.Pt[3], cc);
    nearP.Z += t.EarLevel;
    farP.Z += t.EarLevel;
  }
  Par.RefPoint = blend(nearP, o, farP, 1 - o);
  c.ui.reference.Label9 = "x=" + FormatSpace(c.u, Par.RefPoint.X) + "     y=" + FormatSpace(c.u, Par.RefPoint.Y) +
                          "     z=" + FormatSpace(c.u, Par.RefPoint.Z) + "  ";
}

} // namespace

void HScroll5_Change(PanelContext &c, int Index, int value) {
  if (Index < 0 || Index > 1)
    return;
  c.ui.reference.HScroll5[static_cast<std::size_t>(Index)] = std::clamp(value, 0, kSliderMax);
  placeReference(c);
}

void Command6_Click(PanelContext &c, int Index) {
  const std::optional<int> slot = presentArea(c.r.s, c.r.sel.RefTapi, Index - 1);
  if (!slot)
    return;
  c.r.sel.RefTapi = static_cast<std::int16_t>(*slot);
  placeReference(c);
  c.ui.reference.Label3 = "A" + PlainNumber(static_cast<double>(*slot + 1));
}

} // namespace orq
