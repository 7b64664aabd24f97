// What the scene operations draw, as calls the room window turns into pixels: a point or a line to
// a room point (the colour rules of the room picture), a printed text at the drawing position and
// the line width. The core draws nothing itself; tests record the calls.
#pragma once

#include <optional>
#include <string_view>

#include "engine/module1.h"

namespace orq {

class RoomPainter {
public:
  virtual ~RoomPainter() = default;
  // Colour 16 or more: a point in that RGB colour; 1..15: a point in that palette colour; 0..-15:
  // a line from the drawing position in palette colour -Colour, dotted or solid when given.
  virtual void Point3d(long Colour, const Coord3d &P, std::optional<bool> Dotted = std::nullopt) = 0;
  virtual void Print(std::string_view text) = 0;
  virtual void DrawWidth(int width) = 0;
};

// Draws nothing: for computations run without a picture.
class NullPainter : public RoomPainter {
public:
  void Point3d(long /*Colour*/, const Coord3d & /*P*/, std::optional<bool> /*Dotted*/) override {}
  void Print(std::string_view /*text*/) override {}
  void DrawWidth(int /*width*/) override {}
};

} // namespace orq
