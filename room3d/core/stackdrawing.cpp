/*
 * Draws the panel stack from the room-frame corners in RoomPoints, where slot side + 1 holds side
 * -1, 0 or 1: side 0 is the panel and the other two are its leaves. DessinNids3d makes two passes
 * over every side and every wafer up to the clamped LastWafer. The first pass draws the cell marks
 * with the cell painter's cross-hatch fill on; the second draws the outlines at width 1 or 3.
 * HachureNidsCroix hatches only the panel faces. Leaves are drawn only for wafers whose LeafOn is
 * set.
 */
#include "room3d/core/stackdrawing.h"

#include <algorithm>
#include <cmath>

#include "room3d/core/stack.h"

namespace orq {

namespace {

Coord3d lerp(const Coord3d &a, const Coord3d &b, double t) {
  return {(1 - t) * a.X + t * b.X, (1 - t) * a.Y + t * b.Y, (1 - t) * a.Z + t * b.Z};
}
double dist(const Coord3d &a, const Coord3d &b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

int lastWafer(const NidsRecord &n) { return std::clamp<int>(n.LastWafer, 0, kMaxModules - 1); }

bool sideDrawn(const NidsRecord &n, int side, int w) { return side == 0 || n.LeafOn[static_cast<std::size_t>(w)] != 0; }

const std::array<Coord3d, kPointCount> &corners(const NidsRecord &n, int side, int w) {
  const int slot = side + 1;
  return n.RoomPoints[static_cast<std::size_t>(slot)][static_cast<std::size_t>(w)];
}

// The cells of one face: circles where the face looks at the viewer, dots where it turns away.
void drawFace(const NidsRecord &n, int side, int w, const StackView &view, CellPainter &cells, double top,
              double bottom) {
  const int nH = n.CellsHeight - 1;
  const bool facing = Visu(n, w, side, view.Par, view.cache, view.W, view.H);
  ForEachCellPoint(n, corners(n, side, w), top, bottom, [&](const Coord3d &Q, double a) {
    ScreenPoint s;
    std::int32_t depth = 0;
    // A point the projection rejects gets no mark, but the face's other points still do.
    if (!Projection3d(view.Par, view.cache, view.W, view.H, Q, s.x, s.y, depth))
      return;
    // The radius is the top edge divided by the cell rows, times 40 / Zoom: a 200-unit edge with 5
    // rows at zoom 40 gives 40 pixels. The colour floor(10a + 9) is 7 for a = -0.15 and 10 for a =
    // 0.15, so the two samples of a cell differ in colour.
    if (facing)
      cells.Circle(s, top / (nH + 1) * 40 / view.Par.Zoom, bottom / top, static_cast<int>(std::floor(10 * a + 9)));
    else
      cells.Dot(s);
  });
}

} // namespace

void DessinNids3d(NidsRecord &n, int currentWafer, bool panelVisible, const StackView &view, RoomPainter &painter,
                  CellPainter &cells) {
  if (n.CellsWidth <= 0)
    n.CellsWidth = 1;
  if (n.CellsHeight <= 0)
    n.CellsHeight = 1;
  const int last = lastWafer(n);
  cells.CrossHatch(true);
  for (int side = -1; side <= 1; ++side)
    for (int w = 0; w <= last; ++w) {
      if (!sideDrawn(n, side, w))
        continue;
      const auto &pt = corners(n, side, w);
      const double top = dist(pt[4], pt[1]);
      const double bottom = dist(pt[3], pt[2]);
      // An edge under 1 unit ends the inner loop, so the remaining wafers of this side get no cell
      // marks in this pass; the outline pass still draws them.
      if (top < 1 || bottom < 1)
        break;
      drawFace(n, side, w, view, cells, top, bottom);
    }
  cells.CrossHatch(false);
  for (int side = -1; side <= 1; ++side)
    for (int w = 0; w <= last; ++w) {
      if (!sideDrawn(n, side, w))
        continue;
      const auto &pt = corners(n, side, w);
      painter.DrawWidth(w == currentWafer && panelVisible ? 3 : 1);
      // The positive colour 10 starts at corner 4, and the negative calls draw on through corners
      // 1, 2 and 3 and back to 4, which closes the quadrilateral.
      painter.Point3d(10, pt[4]);
      for (std::size_t k : {1, 2, 3, 4})
        painter.Point3d(-10, pt[k]);
    }
  painter.DrawWidth(1);
}

void HachureNidsCroix(NidsRecord &n, RoomPainter &painter) {
  if (n.CellsWidth <= 0)
    n.CellsWidth = 10;
  const double step = 1.0 / n.CellsWidth;
  // Setting the end just above 1 lets t = 1 through despite rounding in i * step. With 4 cells,
  // step is 0.25 and end is about 1.17, so t runs 0, 0.25, 0.5, 0.75, 1.
  const double end = 1 + 1.0 / (n.CellsWidth + 2);
  const int last = lastWafer(n);
  for (int w = 0; w <= last; ++w) {
    const auto &pt = corners(n, 0, w);
    for (int i = 0; i * step <= end; ++i) {
      const double t = i * step;
      // Only the lines at t = 0 and t = 1 lie on the border and are drawn solid; the lines between
      // them are drawn dotted.
      const bool inside = t > 0 && t < 1;
      painter.Point3d(12, lerp(pt[1], pt[4], t));
      painter.Point3d(-12, lerp(pt[2], pt[3], t), inside);
      painter.Point3d(12, lerp(pt[1], pt[2], t));
      painter.Point3d(-12, lerp(pt[4], pt[3], t), inside);
    }
  }
}

} // namespace orq
