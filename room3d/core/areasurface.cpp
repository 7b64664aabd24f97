#include "room3d/core/areasurface.h"

#include <cmath>

#include "engine/acoustics.h"
#include "engine/module1.h"

namespace orq {

namespace {

Coord3d Mix(const Coord3d &P, const Coord3d &Q, double T) {
  return {(1 - T) * P.X + T * Q.X, (1 - T) * P.Y + T * Q.Y, (1 - T) * P.Z + T * Q.Z};
}

} // namespace

AreaRow RangeeTapi3d(const TapiRecord &t, float T) {
  AreaRow row{Mix(t.Pt[1], t.Pt[4], T), Mix(t.Pt[2], t.Pt[3], T)};
  row.A.Z += t.EarLevel;
  row.B.Z += t.EarLevel;
  return row;
}

Coord3d PointTapi3d(const TapiRecord &t, float &U, const Coord3d &A, const Coord3d &B) {
  constexpr double kPi = 3.14159265358979;
  U = static_cast<float>((1 - std::cos(kPi * U)) / 2);
  // A shape or camber that is not a number reads as the first shape and a flat row.
  const int shape = std::isfinite(t.Tip) ? static_cast<int>(std::nearbyint(ClampValue(6, t.Tip, 8))) : 6;
  const double e = std::isfinite(t.Excentr) ? ClampValue(-2, t.Excentr, 2) : 0.0;
  Coord3d P = Mix(A, B, U);
  const double h = ProfileShape(shape, U);
  P.X = P.X - 0.5 * h * (B.Y - A.Y) * e;
  P.Y = P.Y - 0.5 * h * e * (A.X - B.X);
  return P;
}

} // namespace orq
