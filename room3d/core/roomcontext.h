// What the scene operations work on beside their arguments: the scene, the room window's
// selection, the drawing of what they show on the way, and the state of the "Show axy" box.
#pragma once

#include "room3d/core/painter.h"
#include "room3d/core/scene.h"

namespace orq {

struct RoomContext {
  Scene &s;
  RoomSelection &sel;
  RoomPainter &painter;
  bool showAxy = false;
};

} // namespace orq
