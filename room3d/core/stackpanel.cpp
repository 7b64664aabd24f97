/*
 * Moves the first stack record, Nids[0], between its members and the wafer panel's Text5 boxes.
 * Nids2Text5 writes one member into its box, and Text2Nids stores a parsed value back.
 * Text5_DblClick ties the two together: it parses the box, stores the value, shows the box again,
 * then recomputes the stack's own-frame corners and then its room placement. Box 13 holds the
 * selected wafer number, which every store reads first, so boxes 10 to 12 act on that wafer.
 */
#include "room3d/core/stackpanel.h"

#include <algorithm>

#include "engine/compat.h"
#include "engine/module1.h"
#include "room3d/core/stack.h"

namespace orq {

namespace {

constexpr int kMaxCells = 100;

std::string &box(PanelContext &c, int i) { return c.ui.stack.Text5[static_cast<std::size_t>(i)]; }

std::string plain(double v) { return TrimBlanks(PlainNumber(v)); }

bool validBox(int i) { return i >= 0 && i < kText5Count; }

std::size_t wafer(const PanelContext &c) {
  return static_cast<std::size_t>(std::clamp<int>(c.r.sel.CurrentWafer, 0, kModuleSlots - 1));
}

// Box 13 changed: the selected wafer's splay and, with its leaves on, their angles.
void showWafer(PanelContext &c) {
  NidsRecord &n = c.r.s.Nids[0];
  // An empty wafer box means no wafer is shown, so the angle boxes are blanked; Text5_DblClick
  // then treats those blank boxes as leaving the angles alone.
  if (box(c, 13).empty()) {
    box(c, 10).clear();
    box(c, 11).clear();
    box(c, 12).clear();
    return;
  }
  const std::size_t w = wafer(c);
  box(c, 12) = PanelAngleText(n.Splay[w]);
  if (n.LeafOn[w] != 0) {
    box(c, 10) = PanelAngleText(n.LeftLeaf[w]);
    box(c, 11) = PanelAngleText(n.RightLeaf[w]);
  } else {
    box(c, 10).clear();
    box(c, 11).clear();
  }
  // Check6 follows the wafer's leaf flag; going through Check6_Click also rewrites any nonzero
  // flag as -1.
  const int on = n.LeafOn[w] != 0 ? 1 : 0;
  if (on != c.ui.stack.Check6)
    Check6_Click(c, on);
}

} // namespace

void Nids2Text5(PanelContext &c, int Index) {
  const NidsRecord &n = c.r.s.Nids[0];
  switch (Index) {
  case 0:
    box(c, Index) = FormatSpace(c.u, n.Base.X);
    break;
  case 1:
    box(c, Index) = FormatSpace(c.u, n.Base.Y);
    break;
  case 2:
    box(c, Index) = FormatSpace(c.u, n.Base.Z);
    break;
  case 3:
    box(c, Index) = FormatSpace(c.u, n.Width);
    break;
  case 4:
    box(c, Index) = FormatSpace(c.u, n.Height);
    break;
  case 5:
    box(c, Index) = FormatSpace(c.u, n.MarginWidth);
    break;
  case 6:
    box(c, Index) = FormatSpace(c.u, n.MarginHeight);
    break;
  case 7:
    box(c, Index) = std::to_string(n.CellsWidth);
    break;
  case 8:
    box(c, Index) = std::to_string(n.CellsHeight);
    break;
  case 9:
    // The record keeps the last wafer index but the box shows the count, so a LastWafer of 4 shows
    // as 5.
    box(c, Index) = std::to_string(n.LastWafer + 1);
    break;
  case 15:
    box(c, Index) = plain(n.Ver);
    break;
  case 16:
    box(c, Index) = plain(n.Hor);
    break;
  case 17:
    box(c, Index) = plain(n.LMax);
    break;
  case 18:
    box(c, Index) = SceneText(n.Name);
    break;
  default:
    break;
  }
}

void Text2Nids(PanelContext &c, int Index, double value, const std::string &name) {
  NidsRecord &n = c.r.s.Nids[0];
  // Box 13 counts wafers from 1. The number is held to 1..20 and turned into an index, so "3"
  // selects wafer 2.
  c.r.sel.CurrentWafer = static_cast<std::int16_t>(CLng(ClampValue(1, ParseNumber(box(c, 13)), 20)) - 1);
  const std::size_t w = wafer(c);
  // Counts are saturated to 16 bits and capped at kMaxCells, so 250 stores 100. Values of 0 or
  // below pass through unchanged; the drawing turns them into 1.
  const auto cells = [&] { return static_cast<std::int16_t>(std::min<int>(SaturateInt16(value), kMaxCells)); };
  switch (Index) {
  case 0:
    n.Base.X = value;
    break;
  case 1:
    n.Base.Y = value;
    break;
  case 2:
    n.Base.Z = value;
    break;
  case 3:
    n.Width = static_cast<float>(value);
    break;
  case 4:
    n.Height = static_cast<float>(value);
    break;
  case 5:
    n.MarginWidth = SaturateInt16(value);
    break;
  case 6:
    n.MarginHeight = SaturateInt16(value);
    break;
  case 7:
    n.CellsWidth = cells();
    break;
  case 8:
    n.CellsHeight = cells();
    break;
  case 9:
    // Box 9 is a count, stored as the last index, while the scroll bar's maximum takes the count
    // itself.
    n.LastWafer = SaturateInt16(value - 1);
    c.ui.stack.VScroll1Max = SaturateInt16(value);
    break;
  case 10:
    n.LeftLeaf[w] = static_cast<float>(value);
    break;
  case 11:
    n.RightLeaf[w] = static_cast<float>(value);
    break;
  case 12:
    n.Splay[w] = static_cast<float>(value);
    break;
  case 13:
    showWafer(c);
    break;
  case 15:
    n.Ver = static_cast<float>(value);
    break;
  case 16:
    n.Hor = static_cast<float>(value);
    break;
  case 17:
    n.LMax = value;
    break;
  case 18:
    SetSceneText(n.Name, name);
    break;
  default:
    break;
  }
}

void Text5_DblClick(PanelContext &c, int Index) {
  if (!validBox(Index) || !c.ui.stack.visible)
    return;
  // The text is copied because the stores and showWafer rewrite the boxes, yet the text is still
  // needed as the name for box 18.
  const std::string text = box(c, Index);
  // The angle boxes are empty while no wafer is shown (or its leaves are off): committing them,
  // as "Apply" does, must not zero the wafer's angles.
  const bool emptyAngle = Index >= 10 && Index <= 12 && TrimBlanks(text).empty();
  double value = 0;
  if (Index <= 6)
    value = PanelLength(c, text);
  else if (Index != 18)
    value = Fix(ParseNumber(text));
  if (!emptyAngle)
    Text2Nids(c, Index, value, text);
  Nids2Text5(c, Index);
  // The room placement is built from the own-frame corners, so Sapr3dNids must run first.
  Sapr3dNids(c.r.s.Nids[0]);
  NidsDansLespace(c.r.s.Nids[0]);
}

void Check6_Click(PanelContext &c, int value) {
  c.ui.stack.Check6 = value;
  // On is stored as -1 and off as 0.
  c.r.s.Nids[0].LeafOn[wafer(c)] = static_cast<std::int16_t>(value != 0 ? -1 : 0);
}

void Command31_Click(PanelContext &c) {
  // Box 13 is committed after boxes 10 to 12. Each store still reads the wafer from box 13 first,
  // so the angles land on the wafer it names; its own commit then refreshes the angle boxes.
  for (int i = 0; i < kText5Count; ++i)
    Text5_DblClick(c, i);
}

} // namespace orq
