// The level maps in space: levels on every present audience area at ear height, or on the three
// coordinate planes, drawn as coloured fields into the room picture with a colour scale beside it.
// The levels of a grid row are computed on worker threads from a snapshot of the sources made
// before they start; the calling thread draws the finished rows in order and polls the stop.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "canvas/picturebox.h"
#include "engine/engine_state.h"
#include "room3d/core/scene.h"
#include "room3d/core/scenedraw.h"

namespace orq {

// Grid divisions per side for a carefulness (0 "Roughly", 1 "So-so", 2 "Thin"): areas use
// 2 (20 c^4 + 3), the planes 20 c^4 + 3. A value out of range counts as the nearest one.
int MapDivisions(int Carefulness, bool planes);

// What a run asks of the window around it.
struct RoomMapHooks {
  // The run starts: the stop window is shown and the room window disabled. Not called when there
  // is nothing to map.
  std::function<void()> begin;
  // Before each grid row: shows the progress caption and lets pending events run; false stops.
  std::function<bool(const std::string &caption)> row;
  // Polled inside a large cell fill (lets pending events run); false stops.
  std::function<bool()> keepGoing;
};

struct RoomMapResult {
  bool ran = false;     // false: nothing to map, begin was not called
  int rows = 0;         // grid rows of the whole run
  int rowsDrawn = 0;    // rows drawn in full
  bool stopped = false; // the stop came before the last row
  int lowest = 130;     // whole dB of the levels met (the scale's bounds)
  int highest = 0;
};

// Everything a map run reads and draws into. Picture2 receives the colour scale.
struct RoomMapTarget {
  Scene &s;
  RoomPicture &picture;
  PictureBox &Picture2;
  const SceneDrawOptions &draw;
  SceneDrawState &drawState;
  // The level at the reference point, set at the start of every run.
  std::optional<double> &NiveauRef3d;
  const ComputeOptions &compute;
  double gainQueue = 0;
};

// The map on the present areas: the areas are drawn over a cleared picture, then every area's
// grid (ear level from the scene's) is filled cell by cell. The scale follows the rows drawn.
RoomMapResult CarteTapi3d(RoomMapTarget &t, RoomMapHooks &hooks);

// The map on the two floor halves and the median plane (only the floor with "Relief") of the
// axis length, with a relative scale drawn first.
RoomMapResult CartePlans3d(RoomMapTarget &t, RoomMapHooks &hooks);

// The colour of a map point: the 121-colour table by absolute level (white outside it) in EASE
// colour mode, else the colour relative to the reference.
long MapColour(bool easeColour, std::optional<double> NiveauRef3d, std::optional<double> level);

// The area map's scale from lowest to highest (whole dB, held to the colour table's range).
void DessinEchelle3d(PictureBox &Picture2, bool easeColour, std::optional<double> NiveauRef3d, int lowest, int highest);

} // namespace orq
