#include "room3d/core/areaadd.h"

#include <cstdio>

#include "engine/module1.h"
#include "room3d/core/areaspanel.h"

namespace orq {

namespace {

Coord3d reflect(const Coord3d &through, const Coord3d &p) {
  return {2 * through.X - p.X, 2 * through.Y - p.Y, 2 * through.Z - p.Z};
}

// The new corners a, b, c, d for "+" on edge Index, from the current corners (1..4 = a..d).
std::array<Coord3d, 4> mirroredCorners(const std::array<Coord3d, 7> &pt, int Index) {
  const Coord3d &a = pt[1];
  const Coord3d &b = pt[2];
  const Coord3d &cc = pt[3];
  const Coord3d &d = pt[4];
  switch (Index) {
  case 0:
    return {reflect(a, b), a, d, reflect(d, cc)};
  case 1:
    return {reflect(a, d), reflect(b, cc), b, a};
  case 2:
    return {b, reflect(b, a), reflect(cc, d), cc};
  default:
    return {d, cc, reflect(cc, b), reflect(d, a)};
  }
}

std::string hexName(int slot) {
  std::array<char, 8> buf{};
  std::snprintf(buf.data(), buf.size(), "%X", static_cast<unsigned>(slot));
  return std::string("+A") + buf.data();
}

} // namespace

void Command26_Click(PanelContext &c, int Index) {
  if (Index < 0 || Index > 3)
    return;
  Scene &s = c.r.s;
  const int from = c.r.sel.CurrentTapi;
  int slot = from;
  int passes = 0;
  do {
    if (slot == 0 && ++passes > 3)
      return;
    slot = static_cast<int>(ClampValue(kLastTapi, slot + 1, 0));
  } while (s.TapiPresent[slot] != 0);
  s.TapiPresent[slot] = -1;
  const TapiRecord &old = s.Tapi[from];
  TapiRecord t = old;
  SetSceneText(t.Name, hexName(slot));
  const std::array<Coord3d, 4> corners = mirroredCorners(old.Pt, Index);
  for (std::size_t k = 1; k <= 4; ++k) {
    t.Pt[k] = corners[k - 1];
    t.PtEar[k] = {corners[k - 1].X, corners[k - 1].Y, old.PtEar[k].Z};
  }
  s.Tapi[slot] = t;
  CalcTapi(s.Tapi[slot], slot, c.r.painter);
  c.ui.areas.option4Visible[static_cast<std::size_t>(slot)] = c.ui.areas.visible;
  Option4_Click(c, slot);
  SelectTapi(c, slot);
  Command17_Click(c);
}

void Command17_Click(PanelContext &c) {
  Scene &s = c.r.s;
  const int cur = c.r.sel.CurrentTapi;
  TapiRecord &t = s.Tapi[cur];
  bool moved = false;
  for (int i = 1; i <= 4; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    int bestArea = -1;
    std::size_t bestCorner = 0;
    auto d = static_cast<float>(s.Par.RadiusTogether);
    for (int w = 0; w <= kLastTapi; ++w) {
      if (s.TapiPresent[w] == 0 || w == cur)
        continue;
      for (std::size_t j = 1; j <= 4; ++j) {
        const float f = Distance2D(s.Tapi[w].Pt[j], t.Pt[ui]);
        if (f < d) {
          bestArea = w;
          bestCorner = j;
          d = f;
        }
      }
    }
    if (bestArea < 0)
      continue;
    t.Pt[ui] = s.Tapi[bestArea].Pt[bestCorner];
    t.PtEar[ui] = s.Tapi[bestArea].PtEar[bestCorner];
    moved = true;
    // X, Y, floor height, then the ear height and the ear above the floor: the corner took the
    // target's ear height too, and a box left showing the old one would store it back on Enter.
    for (int b : {i - 1, i + 3, i + 7, i + 11})
      Tapi2Text1(c, b);
  }
  CalcTapi(t, cur, c.r.painter);
  // The rectangle boxes describe the area as it now lies, as choosing it again shows them.
  if (moved)
    Tapi2Text4(c);
}

void Command10_Click(PanelContext &c) {
  Scene &s = c.r.s;
  if (c.r.sel.CurrentTapi < 0)
    return;
  s.TapiPresent[c.r.sel.CurrentTapi] = 0;
  c.ui.areas.option4Visible[static_cast<std::size_t>(c.r.sel.CurrentTapi)] = false;
  Command9_Click(c, 2);
  // The last area of the scene stays.
  const int cur = c.r.sel.CurrentTapi;
  if (s.TapiPresent[cur] == 0)
    s.TapiPresent[cur] = -1;
  c.ui.areas.option4Visible[static_cast<std::size_t>(cur)] = s.TapiPresent[cur] != 0;
}

} // namespace orq
