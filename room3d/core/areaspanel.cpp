/*
 * Keeps the areas panel's boxes and the current area in step. A box number picks a field: 0-3
 * corner X, 4-7 Y, 8-11 floor height, 12-15 ear height, 16-19 ear height above the floor, 22 ear
 * level, 23 camber, 24 shape and 25 common height. showBox writes one field into its box and
 * storeBox reads it back, and a commit stores the box, derives the area with CalcTapi and shows
 * the box again. "Make" and "Visi" read the rectangle boxes through Rect2Tapi.
 */
#include "room3d/core/areaspanel.h"

#include <array>
#include <cmath>

#include "engine/compat.h"
#include "engine/module1.h"
#include "room3d/core/optionspanel.h"

namespace orq {

namespace {

constexpr int kBoxCount = 28;

TapiRecord &current(PanelContext &c) { return c.r.s.Tapi[c.r.sel.CurrentTapi]; }

std::string &box(PanelContext &c, int i) { return c.ui.areas.Text1[static_cast<std::size_t>(i)]; }

std::string plain(double v) { return TrimBlanks(PlainNumber(v)); }

// The rectangle's "hor" that rebuilds an area of azimuth Hor: building turns a typed h into 180 - h.
double rectangleHor(double Hor) {
  // fmod keeps the sign of 180 - Hor, so a negative result is lifted into 0 to 360: Hor 270 gives
  // -90, then 270.
  double h = std::fmod(180 - Hor, 360.0);
  if (h < 0)
    h += 360;
  return h;
}

void showBox(PanelContext &c, int i) {
  TapiRecord &t = current(c);
  // Corner k runs 1 to 4 across each group of four boxes, so box 9 holds corner b's floor height.
  const auto k = static_cast<std::size_t>(i % 4 + 1);
  const int corner = i % 4;
  if (i < 4) {
    box(c, i) = FormatSpace(c.u, t.Pt[k].X);
  } else if (i < 8) {
    box(c, i) = FormatSpace(c.u, t.Pt[k].Y);
  } else if (i < 12) {
    box(c, i) = FormatSpace(c.u, t.Pt[k].Z);
    // While "Heigth" is ticked the ear follows the floor: Zp becomes the new floor plus the Hp box
    // and is committed at once, so a floor of 100 with Hp 120 stores an ear height of 220.
    if (c.ui.areas.Check9 != 0) {
      box(c, 12 + corner) = FormatSpace(c.u, t.Pt[k].Z + PanelLength(c, box(c, 16 + corner)));
      Text1_DblClick(c, 12 + corner);
    } else {
      // The ear keeps its height, so its height above the moved floor changes; a box left showing
      // the old one would store it back once "Heigth" is ticked.
      box(c, 16 + corner) = FormatSpace(c.u, t.PtEar[k].Z - t.Pt[k].Z);
    }
  } else if (i < 16) {
    box(c, i) = FormatSpace(c.u, t.PtEar[k].Z);
    box(c, 16 + corner) = FormatSpace(c.u, t.PtEar[k].Z - t.Pt[k].Z);
  } else if (i < 20) {
    box(c, i) = FormatSpace(c.u, t.PtEar[k].Z - t.Pt[k].Z);
    box(c, 12 + corner) = FormatSpace(c.u, t.PtEar[k].Z);
  } else if (i == 22) {
    box(c, i) = FormatSpace(c.u, t.EarLevel);
  } else if (i == 23) {
    box(c, i) = plain(ClampValue(-2, t.Excentr, 2));
  } else if (i == 24) {
    // Shape is kept as 6 to 8 and shown as 0 to 2; storeBox and List1_Click add the 6 back.
    box(c, i) = plain(ClampValue(6, t.Tip, 8) - 6);
  } else if (i == 25) {
    // A common height acts at every refresh until 0 is typed.
    if (t.Height != 0)
      for (int n = 0; n < 4; ++n) {
        // Each Hp box takes the common height and is committed, which puts that corner's ear that
        // far above its floor; box 25 itself is then emptied.
        box(c, 16 + n) = FormatSpace(c.u, current(c).Height);
        Text1_DblClick(c, 16 + n);
      }
    box(c, i).clear();
  }
}

void storeBox(PanelContext &c, int i) {
  TapiRecord &t = current(c);
  const auto k = static_cast<std::size_t>(i % 4 + 1);
  const std::string &text = box(c, i);
  if (i < 4) {
    // X and Y move the floor point and the ear point together, so the ear outline stays above the
    // floor in plan.
    t.Pt[k].X = t.PtEar[k].X = PanelLength(c, text);
  } else if (i < 8) {
    t.Pt[k].Y = t.PtEar[k].Y = PanelLength(c, text);
  } else if (i < 12) {
    t.Pt[k].Z = PanelLength(c, text);
  } else if (i < 16) {
    t.PtEar[k].Z = PanelLength(c, text);
  } else if (i < 20) {
    // Hp is turned into an absolute ear height measured from the current floor.
    t.PtEar[k].Z = t.Pt[k].Z + PanelLength(c, text);
  } else if (i == 22) {
    t.EarLevel = PanelLength(c, text);
  } else if (i == 23) {
    t.Excentr = static_cast<float>(ParseNumber(text));
  } else if (i == 24) {
    t.Tip = static_cast<float>(ParseNumber(text) + 6);
  } else if (i == 25) {
    t.Height = PanelLength(c, text);
  }
}

bool validBox(int i) { return i >= 0 && i < kBoxCount; }

} // namespace

void SelectTapi(PanelContext &c, int N) {
  c.r.sel.CurrentTapi = static_cast<std::int16_t>(N);
  // The options panel's trapeze box is clicked only when it differs from the area's own option, so
  // choosing an area carries its setting across.
  const int trapeze = c.r.s.Tapi[N].Options[4] != 0 ? 1 : 0;
  if (trapeze != c.ui.options.Check5[4])
    Check5_Click(c, 4, trapeze);
  c.ui.areas.Label7 = SceneText(c.r.s.Tapi[N].Name);
  Tapi2Text1(c);
  CalcTapi(c.r.s.Tapi[N], N, c.r.painter);
  Tapi2Text4(c);
  c.ui.areas.visible = true;
}

void Option4_Click(PanelContext &c, int Index) {
  c.ui.areas.option4Selected = Index;
  SelectTapi(c, Index);
}

void Command9_Click(PanelContext &c, int Index) {
  // Index 0 steps back and 2 steps forward. Each time the walk stands on slot 0 is counted, and
  // the fourth time ends it with nothing changed, so a scene without a present area cannot loop
  // for ever.
  const int step = Index - 1;
  int slot = c.r.sel.CurrentTapi;
  int passes = 0;
  do {
    if (slot == 0 && ++passes > 3)
      return;
    slot = static_cast<int>(ClampValue(kLastTapi, slot + step, 0));
  } while (c.r.s.TapiPresent[slot] == 0);
  // The marker click is passed only when that marker is not selected already; SelectTapi then runs
  // again in either case.
  if (c.ui.areas.option4Selected != slot)
    Option4_Click(c, slot);
  SelectTapi(c, slot);
}

void Tapi2Text1(PanelContext &c, std::optional<int> Index) {
  c.ui.options.Text2[0] = FormatSpace(c.u, c.r.s.Par.EarLevel);
  if (!Index) {
    // Going from the highest box down means the common height and the Hp boxes are shown before
    // the floor boxes, which read the Hp boxes while "Heigth" is ticked.
    for (int i = kBoxCount - 1; i >= 0; --i)
      Tapi2Text1(c, i);
    return;
  }
  if (validBox(*Index))
    showBox(c, *Index);
}

void Tapi2Text4(PanelContext &c) {
  if (c.r.sel.CurrentTapi < 0)
    return;
  const TapiRecord &t = current(c);
  AreasPanel &a = c.ui.areas;
  a.Label7 = "A" + PlainNumber(static_cast<double>(c.r.sel.CurrentTapi + 1));
  a.Text4[0] = PanelAngleText(rectangleHor(t.Hor));
  a.Text4[1] = PanelAngleText(t.Ver);
  a.Text4[2] = FormatSpace(c.u, t.Pt[0].X);
  a.Text4[3] = FormatSpace(c.u, t.Pt[0].Y);
  a.Text4[4] = FormatSpace(c.u, t.Pt[0].Z);
  a.Text4[5] = FormatSpace(c.u, t.Length);
  a.Text4[6] = FormatSpace(c.u, t.BackWidth);
  a.Text4[7] = FormatSpace(c.u, t.FrontWidth);
}

void Text1_DblClick(PanelContext &c, int Index) {
  if (!validBox(Index))
    return;
  if (c.ui.areas.visible)
    storeBox(c, Index);
  CalcTapi(current(c), c.r.sel.CurrentTapi, c.r.painter);
  Tapi2Text1(c, Index);
}

void Text1_GotFocus(PanelContext &c, int Index) {
  if (validBox(Index))
    c.ui.areas.OldAreaText = box(c, Index);
}

void Text1_Escape(PanelContext &c, int Index) {
  if (validBox(Index))
    box(c, Index) = c.ui.areas.OldAreaText;
}

void Check9_Click(PanelContext &c, int value) { c.ui.areas.Check9 = value; }

bool Text1Visible(const AreasPanel &a, int Index) {
  if (Index == 25)
    return a.Check9 != 0;
  return Index >= 0 && Index < kBoxCount && Index != 20 && Index != 21 && Index != 26 && Index != 27;
}

bool Text1Enabled(const AreasPanel &a, int Index) {
  // Zp and Hp take turns: Zp is editable while "Heigth" is clear, Hp while it is ticked.
  if (Index >= 12 && Index < 16)
    return a.Check9 == 0;
  if (Index >= 16 && Index < 20)
    return a.Check9 != 0;
  return true;
}

void Check7_Click(PanelContext &c, int value) { c.ui.areas.Check7 = value; }

void Check4_Click(PanelContext &c, int value) { c.ui.areas.Check4 = value; }

void List1_Click(PanelContext &c, int listIndex) { current(c).Tip = static_cast<float>(listIndex + 6); }

namespace {

void showWarnings(PanelContext &c, const std::vector<std::string> &warnings) {
  for (const std::string &w : warnings)
    c.dlg.MsgBox(w);
}

} // namespace

void Command16_Click(PanelContext &c) {
  const int n = c.r.sel.CurrentTapi;
  std::array<double, 5> above{}; // each corner's ear height above its floor before the rebuild
  if (n >= 0)
    for (std::size_t k = 1; k <= 4; ++k)
      above[k] = c.r.s.Tapi[n].PtEar[k].Z - c.r.s.Tapi[n].Pt[k].Z;
  // Rect2Tapi replaces the floor corners, so the heights above the floor had to be read before
  // calling it.
  showWarnings(c, Rect2Tapi(c.r.s, c.r.sel, c.ui.areas.Text4, c.u, c.r.painter));
  if (n >= 0) {
    // The ear-level outline follows the new floor corners in plan, as a typed corner takes it along.
    // While "Heigth" is ticked each corner keeps its height above the floor ("Hp"); otherwise the
    // typed ear heights ("Zp") stay where they were.
    TapiRecord &t = c.r.s.Tapi[n];
    for (std::size_t k = 1; k <= 4; ++k) {
      t.PtEar[k].X = t.Pt[k].X;
      t.PtEar[k].Y = t.Pt[k].Y;
      if (c.ui.areas.Check9 != 0)
        t.PtEar[k].Z = t.Pt[k].Z + above[k];
    }
  }
  // Every box is shown again; while "Heigth" is ticked, this also commits each ear height from its
  // new floor and Hp box.
  Tapi2Text1(c);
}

std::optional<TapiRecord> Command24_Click(PanelContext &c) {
  if (c.r.sel.CurrentTapi < 0)
    return std::nullopt;
  TapiRecord scratch;
  showWarnings(c, Rect2Tapi(c.r.s, c.r.sel, c.ui.areas.Text4, c.u, c.r.painter, &scratch));
  return scratch;
}

void Text4_Escape(PanelContext &c, int Index) {
  if (Index < 0 || Index > 7)
    return;
  std::string &b = c.ui.areas.Text4[static_cast<std::size_t>(Index)];
  // Angles reset to 9 dg, base point boxes to 180 and lengths to 100, formatted for the panel's
  // units.
  if (Index < 2)
    b = PlainNumber(9.0) + " dg";
  else if (Index < 5)
    b = FormatSpace(c.u, 180);
  else
    b = FormatSpace(c.u, 100);
}

} // namespace orq
