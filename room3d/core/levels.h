// Levels in space: the intensity of one placed array at a room point, the level of the whole scene
// there, and the colour of a level relative to the reference level. The sample points, weights and
// radiating lengths are fixed once in a snapshot, so many points can be computed from it at once.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "room3d/core/painter.h"
#include "room3d/core/scene.h"
#include "room3d/core/stack.h"

namespace orq {

// One array at one band, frozen for the level computation.
struct EmeSound {
  struct Module {
    int offset = 0; // into the sample tables
    int count = 0;
    double weight = 1;
    Coord3d M;       // middle of the radiating segment
    float axis1 = 0; // AxisDir1, AxisDir2
    float axis2 = 0;
  };
  bool empty = false; // off, a segment without length, or more samples than the program can hold
  int band = 0;
  double k = 0;
  double F = 0;
  float SinHor = 0, CosHor = 0;
  std::vector<double> x, y, z;
  std::vector<Module> modules;
  std::array<float, 1607> polar{};
};

// Builds the snapshot of the array at the band. Radiating lengths not yet known are measured and
// stored in the record; gainQueue is the main window's tail gain in dB.
EmeSound BuildEmeSound(EmeRecord &e, int band, double gainQueue);
// Linear intensity of the array at P; empty where it has none.
std::optional<double> SonEme3d(const EmeSound &s, const Coord3d &P, bool vectorKernel = true);
// The marker at the array being computed, drawn once per array.
void MarkEme3d(const EmeRecord &e, RoomPainter &painter);

// Sums of one module's samples seen from P: sin(k d) a / d and cos(k d) a / d over the samples at
// a distance (rounded to a Single) other than 0, in sample order, and how many there were.
struct Sums3d {
  double S = 0;
  double C = 0;
  int n = 0;
};
Sums3d SourceSums3dScalar(const double *x, const double *y, const double *z, int count, const Coord3d &P, double k,
                          double a);
Sums3d SourceSums3dVector(const double *x, const double *y, const double *z, int count, const Coord3d &P, double k,
                          double a);

// The scene's sources at one band: the present arrays, or the panel stack with "Source Wafers".
struct RoomSound {
  bool wafers = false;
  std::vector<EmeSound> arrays;
  NidsSound stack;
};
RoomSound BuildRoomSound(Scene &s, int band, double gainQueue);
// Level in dB at P; empty where no source reaches.
std::optional<double> LevelAt3d(const RoomSound &r, const Coord3d &P);

// Colour (r + 256 g + 65536 b) of a level relative to the reference: black without a reference,
// white without a level, greens within 4 dB, yellow to orange above, cyan to blue below.
long Couleur3d(std::optional<double> NiveauRef3d, std::optional<double> v);

} // namespace orq
