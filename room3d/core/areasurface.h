// The surface of an audience area as rows and points: the parametrisation on which the area's
// grid is drawn and its level map is computed.
#pragma once

#include "room3d/core/scene.h"

namespace orq {

struct AreaRow {
  Coord3d A;
  Coord3d B;
};

// The ends of the row at fraction T (0 the front edge a-b, 1 the back edge d-c), raised by the
// area's ear level.
AreaRow RangeeTapi3d(const TapiRecord &t, float T);

// The point of row A-B at fraction U, bent sideways by the area's camber. U becomes the
// cosine-spaced fraction used, so the points crowd towards the row's ends.
Coord3d PointTapi3d(const TapiRecord &t, float &U, const Coord3d &A, const Coord3d &B);

} // namespace orq
