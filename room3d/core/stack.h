// The panel stack: its wafers and leaves in its own frame and in the room, its sound as a field of
// point sources on its cells, and whether a wafer's face is turned to the viewer.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "room3d/core/projection.h"
#include "room3d/core/scene.h"

namespace orq {

// Corners of every wafer and leaf in the stack's own frame; LastWafer is held to 0..25.
void Sapr3dNids(NidsRecord &n);
// The stack in the room: sines and cosines, wafer axes and room corners.
void NidsDansLespace(NidsRecord &n);

// The stack's cell samples at one band, built once for many points.
struct NidsSound {
  double k = 0;               // wave number, radians per cm
  double A = 0;               // level factor of LMax
  std::vector<Coord3d> cells; // two samples a cell
};
// Builds the samples; a cell count of 0 or less becomes 1 in the record.
NidsSound BuildNidsSound(NidsRecord &n, int band);
// Linear intensity of the stack at P; empty where it has none.
std::optional<double> SonNids3d(const NidsSound &s, const Coord3d &P);

// True when side `side` (-1, 0, 1) of wafer w faces the viewer.
bool Visu(const NidsRecord &n, int w, int side, const ParRecord &Par, ProjectionCache &cache, int W, int H);

// Visits the sample points of the cells on a wafer side with corners pt, whose top and bottom
// edges are `top` and `bottom` long: column by column (one down the middle, more spread over the
// side inside the width margins), two points a row at the offsets a = -0.15 and 0.15 (the rows
// inside the height margins, a single row at the column's middle). A column of no length is
// skipped.
void ForEachCellPoint(const NidsRecord &n, const std::array<Coord3d, kPointCount> &pt, double top, double bottom,
                      const std::function<void(const Coord3d &Q, double a)> &visit);

} // namespace orq
