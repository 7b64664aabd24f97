// The parallel projection of the room picture, and the mouse position turned back into room
// coordinates for dragging.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/module1.h"
#include "room3d/core/scene.h"

namespace orq {

// The angles last used and their sines and cosines, kept as Singles for the life of the window.
struct ProjectionCache {
  std::optional<float> Azimuth;
  std::optional<float> Elevation;
  float sinA = 0, cosA = 0, sinE = 0, cosE = 0;
};

// Projects P into picture pixels (sx, sy) of a picture W x H and a depth that grows towards the
// viewer. Writes nothing and returns false when the zoom is not positive. Values beyond 32 bits
// are held at the ends; a value that is not a number goes to the far end, off the picture.
bool Projection3d(const ParRecord &Par, ProjectionCache &cache, int W, int H, const Coord3d &P, std::int32_t &sx,
                  std::int32_t &sy, std::int32_t &depth);

// Whether a projected point is drawn: within -1000 and three times the picture size.
bool PointDrawn(std::int32_t sx, std::int32_t sy, int W, int H);

// The mouse at (X, Y) pixels of a W x H picture as the plan coordinates (P, Q) of the room under it.
struct MouseRoomPoint {
  float P = 0;
  float Q = 0;
};
MouseRoomPoint MouseToRoom(const ParRecord &Par, float W, float H, float X, float Y);

} // namespace orq
