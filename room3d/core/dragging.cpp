/*
 * Links the current area and the loudspeaker array to the picture. It projects the area markers to
 * pixels. During a drag it turns the mouse position into new corner or array values, which it
 * writes only into panel boxes. The drop commits those boxes through Text1_DblClick or
 * Text3_Enter. DragOver and DraggedCorners agree on which corners each source moves, MoveBand
 * turns those corners into rubber-band ends, and nothing reaches the scene before the drop.
 */
#include "room3d/core/dragging.h"

#include "room3d/core/areaspanel.h"
#include "room3d/core/loudspeakerpanel.h"

namespace orq {

namespace {

std::optional<ScreenPoint> project(const ParRecord &Par, ProjectionCache &cache, int W, int H, const Coord3d &p) {
  ScreenPoint s;
  std::int32_t depth = 0;
  // A point the projection cannot place gives no position; its depth is not used.
  if (!Projection3d(Par, cache, W, H, p, s.x, s.y, depth))
    return std::nullopt;
  return s;
}

std::optional<ScreenPoint> project(PanelContext &c, ProjectionCache &cache, int W, int H, const Coord3d &p) {
  return project(c.r.s.Par, cache, W, H, p);
}

// Edge i runs from corner edgeStart(i) to corner i + 1: edge 0 from d to a, edge 2 from b to c.
std::size_t edgeStart(int i) { return i == 0 ? 4 : static_cast<std::size_t>(i); }

void setBox(PanelContext &c, int i, double cm) { c.ui.areas.Text1[static_cast<std::size_t>(i)] = FormatSpace(c.u, cm); }

void previewArray(PanelContext &c, float P, float Q) {
  LoudspeakerPanel &sp = c.ui.speaker;
  const ParRecord &Par = c.r.s.Par;
  auto set = [&](int i, double cm) {
    sp.Text3[static_cast<std::size_t>(i)] = FormatSpace(c.u, cm);
    sp.dragChanged.set(static_cast<std::size_t>(i));
  };
  // The mouse's plan values go to the array boxes the view allows: at elevation 0 boxes 2 and 3;
  // at elevation 90 with azimuth 0 boxes 2 and 4; with azimuth 90 box 4 (P negated) and box 3. Any
  // other view writes none, and each written box is flagged for the drop.
  if (Par.Elevation == 0) {
    set(2, P);
    set(3, Q);
  } else if (Par.Elevation == 90 && Par.Azimuth == 0) {
    set(2, P);
    set(4, Q);
  } else if (Par.Elevation == 90 && Par.Azimuth == 90) {
    set(4, -P);
    set(3, Q);
  }
}

} // namespace

AreaMarkers MarquesTapi3d(PanelContext &c, ProjectionCache &cache, int W, int H) {
  AreaMarkers m;
  const Scene &s = c.r.s;
  for (int n = 0; n <= kLastTapi; ++n) {
    const TapiRecord &t = s.Tapi[n];
    if (s.TapiPresent[n] != 0) {
      m.centre[static_cast<std::size_t>(n)] = project(c, cache, W, H, t.Pt[6]);
      c.ui.areas.option4Visible[static_cast<std::size_t>(n)] = c.ui.areas.visible;
    }
    if (n != c.r.sel.CurrentTapi)
      continue;
    m.hasCurrent = true;
    for (int i = 0; i < 4; ++i) {
      const auto ui = static_cast<std::size_t>(i);
      m.edgeFrom[ui] = project(c, cache, W, H, t.Pt[edgeStart(i)]);
      m.edgeTo[ui] = project(c, cache, W, H, t.Pt[ui + 1]);
      // Edge i ends at corner i + 1, so the corner marker shares that end.
      m.corner[ui] = m.edgeTo[ui];
    }
  }
  return m;
}

bool Option4Draggable(const PanelContext &c, int n) { return n == c.r.sel.CurrentTapi && c.ui.areas.Check4 != 0; }

DragPreview Picture1_DragOver(PanelContext &c, DragSource source, int index, float W, float H, float X, float Y) {
  const MouseRoomPoint m = MouseToRoom(c.r.s.Par, W, H, X, Y);
  if (source == DragSource::Option3) {
    previewArray(c, m.P, m.Q);
    return std::nullopt;
  }
  if (index < 0 || index > 3)
    return std::nullopt;
  const TapiRecord &t = c.r.s.Tapi[c.r.sel.CurrentTapi];
  std::array<Coord3d, 4> corners{t.Pt[1], t.Pt[2], t.Pt[3], t.Pt[4]};
  auto move = [&](std::size_t k, double x, double y) {
    // A dragged corner moves in plan only and keeps its floor height; its X and Y boxes show where
    // it went.
    corners[k - 1] = {x, y, t.Pt[k].Z};
    setBox(c, static_cast<int>(k) - 1, x);
    setBox(c, static_cast<int>(k) + 3, y);
  };
  if (source == DragSource::Label26) {
    move(static_cast<std::size_t>(index) + 1, m.P, m.Q);
  } else if (source == DragSource::Label27) {
    const std::size_t j = edgeStart(index);
    const auto k = static_cast<std::size_t>(index) + 1;
    // The edge keeps its length and direction and is centred on the mouse. For edge a-b with a at
    // (0, 0) and b at (200, 0), the half offset is -100, so b goes to P + 100 and a goes to P -
    // 100.
    const auto hx = static_cast<float>((t.Pt[j].X - t.Pt[k].X) * 0.5);
    const auto hy = static_cast<float>((t.Pt[j].Y - t.Pt[k].Y) * 0.5);
    move(k, m.P - hx, m.Q - hy);
    move(j, m.P + hx, m.Q + hy);
  } else {
    // The whole area shifts so that point 6 lands under the mouse.
    for (std::size_t k = 1; k <= 4; ++k)
      move(k, m.P + t.Pt[k].X - t.Pt[6].X, m.Q + t.Pt[k].Y - t.Pt[6].Y);
  }
  return corners;
}

std::bitset<4> DraggedCorners(DragSource source, int index) {
  std::bitset<4> moved;
  if (source == DragSource::Option3 || index < 0 || index > 3)
    return moved;
  const auto i = static_cast<std::size_t>(index);
  if (source == DragSource::Label26) {
    moved.set(i);
  } else if (source == DragSource::Label27) {
    moved.set(i);                    // corner i + 1, where edge i ends
    moved.set(edgeStart(index) - 1); // the corner it starts from
  } else {
    moved.set();
  }
  return moved;
}

BandEnds MoveBand(const ParRecord &Par, ProjectionCache &cache, int W, int H, const std::array<Coord3d, 4> &corners,
                  std::bitset<4> moved) {
  BandEnds band;
  for (std::size_t k = 0; k < 4; ++k) {
    if (!moved.test(k))
      continue;
    // Corner k + 1 ends edge k and starts edge (k + 1) mod 4.
    const std::optional<ScreenPoint> at = project(Par, cache, W, H, corners[k]);
    band.to[k] = at;
    band.from[(k + 1) % 4] = at;
  }
  return band;
}

void Picture1_DragDrop(PanelContext &c, DragSource source, int index) {
  if (source == DragSource::Option3) {
    // Only the boxes the drag wrote: an untouched position keeps the array's own value, which
    // its box may show beyond the slider's reach.
    const std::bitset<5> changed = c.ui.speaker.dragChanged;
    // The flags are cleared before the commits, so the next drag starts with none.
    c.ui.speaker.dragChanged.reset();
    for (int i = 2; i <= 4; ++i)
      if (changed.test(static_cast<std::size_t>(i)))
        Text3_Enter(c, i);
    return;
  }
  if (index < 0 || index > 3)
    return;
  if (source == DragSource::Label26) {
    // Each commit stores, derives and shows a single box, so the X box and the Y box of every
    // moved corner are both passed.
    Text1_DblClick(c, index + 4);
    Text1_DblClick(c, index);
  } else if (source == DragSource::Label27) {
    Text1_DblClick(c, index);
    Text1_DblClick(c, index + 4);
    // The edge's start corner comes next: d (boxes 3 and 7) for edge 0, otherwise corner index
    // (boxes index - 1 and index + 3).
    Text1_DblClick(c, index == 0 ? 3 : index - 1);
    Text1_DblClick(c, index == 0 ? 7 : index + 3);
  } else {
    for (int k = 1; k <= 4; ++k) {
      Text1_DblClick(c, k - 1);
      Text1_DblClick(c, k + 3);
    }
  }
  // The rectangle boxes describe the area as it now lies, as choosing it again shows them.
  Tapi2Text4(c);
}

} // namespace orq
