// Drawing the panel stack: its cells as circles on the faces turned to the viewer, the outlines of
// its panels and leaves, and the cross hatching of its panels.
#pragma once

#include "room3d/core/dragging.h"
#include "room3d/core/painter.h"
#include "room3d/core/projection.h"
#include "room3d/core/scene.h"

namespace orq {

// The cell marks, at picture positions: what the room painter's room-point calls cannot draw.
class CellPainter {
public:
  virtual ~CellPainter() = default;
  // The picture's fill style: the diagonal cross hatch while on, transparent otherwise.
  virtual void CrossHatch(bool on) = 0;
  // A circle of radius pixels around centre, height / width = aspect, in a palette colour.
  virtual void Circle(ScreenPoint centre, double radius, double aspect, int paletteColour) = 0;
  // A black point.
  virtual void Dot(ScreenPoint p) = 0;
};

// Where DessinNids3d draws.
struct StackView {
  const ParRecord &Par;
  ProjectionCache &cache;
  int W = 0;
  int H = 0;
};

// Draws the stack: two marks a cell (a circle on a face turned to the viewer, else a black point)
// and the outline of every panel and present leaf in palette colour 10, the selected wafer's three
// pixels wide while the wafer panel is visible. A cell count of 0 or less becomes 1 in the record.
void DessinNids3d(NidsRecord &n, int currentWafer, bool panelVisible, const StackView &view, RoomPainter &painter,
                  CellPainter &cells);

// Hatches every panel in palette colour 12: lines across and along at each cell boundary, dotted
// inside and solid on the border. A cell count across of 0 or less becomes 10 in the record.
void HachureNidsCroix(NidsRecord &n, RoomPainter &painter);

} // namespace orq
