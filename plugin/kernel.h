// The inner loop of the point-source sum: the points of one piston at one frequency, seen from
// one seat. Vector forms for SSE2 and AVX2 with the one for the processor chosen at run time.
#pragma once

#include "plugin/core.h"

namespace kestrune {

// The sums over a piston's points of a sin(k r) and a cos(k r), with a = ratio / r, over the
// points at a distance r above 0.1 that is finite, and how many points those were.
struct PointSums {
  double s = 0;
  double c = 0;
  int count = 0;
};

// The sample positions `t` (padded with NaN to a multiple of kSampleBlock) place the points
// along the piston from `start` to `end` as the model places them, in single precision; the
// distance and the phase k r are in double, the phase is brought into [-pi, pi] in double and
// its sine and cosine taken in single precision.
inline constexpr int kSampleBlock = 16;
PointSums sumPoints(const float *t, int padded, const Vec3f &start, const Vec3f &end, const Vec3f &seat, double k,
                    double ratio);

// The vector forms, for the tests and the benchmark; sumPoints calls the best one the
// processor runs.
PointSums sumPointsSse2(const float *t, int padded, const Vec3f &start, const Vec3f &end, const Vec3f &seat, double k,
                        double ratio);
PointSums sumPointsAvx2(const float *t, int padded, const Vec3f &start, const Vec3f &end, const Vec3f &seat, double k,
                        double ratio);
PointSums sumPointsAvx512(const float *t, int padded, const Vec3f &start, const Vec3f &end, const Vec3f &seat, double k,
                          double ratio);
bool avx2Available();
bool avx512Available();

// Whether every point of the piston lies within a million metres of the seat (the distance along a
// segment is largest at one of its ends, a little more allowed for the points' rounding): then
// each distance and phase takes the short path of the loop.
inline bool pistonNear(const Vec3f &start, const Vec3f &end, const Vec3f &seat) {
  auto square = [&](const Vec3f &p) {
    const double dx = static_cast<double>(seat.x) - p.x;
    const double dy = static_cast<double>(seat.y) - p.y;
    const double dz = static_cast<double>(seat.z) - p.z;
    return dx * dx + dy * dy + dz * dz;
  };
  return square(start) < 1e12 && square(end) < 1e12;
}

} // namespace kestrune
