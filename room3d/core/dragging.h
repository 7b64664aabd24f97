// Editing by dragging: where the area markers go on the picture, the preview while a marker is
// dragged over it (the panel boxes and the rubber band), and the drop, which commits the previewed
// boxes through the panels' own commits.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

#include "room3d/core/projection.h"
#include "room3d/core/roompanels.h"

namespace orq {

// A picture position in pixels.
struct ScreenPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// Where MarquesTapi3d puts the markers. An empty position keeps the marker where it was (the zoom
// was not usable).
struct AreaMarkers {
  std::array<std::optional<ScreenPoint>, kLastTapi + 1> centre{}; // Option4(n), present areas
  bool hasCurrent = false;                                        // the rest is for the current area
  std::array<std::optional<ScreenPoint>, 4> corner{};             // Label26(i), Shape26(i): corner i + 1
  std::array<std::optional<ScreenPoint>, 4> edgeFrom{};           // Line2(i), Line4(i): edge d-a, a-b, b-c, c-d
  std::array<std::optional<ScreenPoint>, 4> edgeTo{};
  // Command26(i) and Label27(i) are centred on the middle of edge i.
};

// Places the area markers: each present area's marker on its centre (visible while the areas
// panel is), and the corner, edge and "+" markers on the current area. "Move" decides whether the
// corner and edge labels show and whether the current area's marker may be dragged.
AreaMarkers MarquesTapi3d(PanelContext &c, ProjectionCache &cache, int W, int H);
bool Option4Draggable(const PanelContext &c, int n);

// The dragged control: the selected array's marker, a corner label, an edge label, the current
// area's marker.
enum class DragSource { Option3, Label26, Label27, Option4 };

// Corners a, b, c, d of the current area as the drag would leave them (floor heights), for the
// rubber band and the snap circles; empty for an array.
using DragPreview = std::optional<std::array<Coord3d, 4>>;

// The mouse at (X, Y) pixels over a W x H picture while source (element index) is dragged: the
// room point under it goes into the panel boxes the drag changes. Nothing is stored in the scene.
DragPreview Picture1_DragOver(PanelContext &c, DragSource source, int index, float W, float H, float X, float Y);

// The corners a drag of source moves, bit c - 1 for corner c: a corner label its corner, an edge
// label the two ends of its edge, the area's marker all four; none for an array or a bad index.
std::bitset<4> DraggedCorners(DragSource source, int index);

// The ends of the dotted rubber band Line4(0..3) (edges d-a, a-b, b-c, c-d) that move when the
// corners in moved go to their places in corners (a, b, c, d): a moved corner becomes the end of
// the edge that arrives at it and the start of the edge that leaves it. An empty end keeps its
// place: its corner did not move, or the zoom was not usable.
struct BandEnds {
  std::array<std::optional<ScreenPoint>, 4> from{};
  std::array<std::optional<ScreenPoint>, 4> to{};
};
BandEnds MoveBand(const ParRecord &Par, ProjectionCache &cache, int W, int H, const std::array<Coord3d, 4> &corners,
                  std::bitset<4> moved);

// The drop on the picture: commits the boxes the drag changed, each through its panel's commit,
// and shows a dropped area's rectangle again. A drop elsewhere is not passed here and commits
// nothing. Then a redraw.
void Picture1_DragDrop(PanelContext &c, DragSource source, int index);

} // namespace orq
