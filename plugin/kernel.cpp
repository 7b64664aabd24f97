// Chooses the vector form of the point loop once, from what the processor runs.
#include "plugin/kernel.h"

namespace kestrune {

bool avx2Available() {
  static const bool available = __builtin_cpu_supports("avx2");
  return available;
}

PointSums sumPoints(const float *t, int padded, const Vec3f &start, const Vec3f &end, const Vec3f &seat, double k,
                    double ratio) {
  if (avx512Available())
    return sumPointsAvx512(t, padded, start, end, seat, k, ratio);
  return avx2Available() ? sumPointsAvx2(t, padded, start, end, seat, k, ratio)
                         : sumPointsSse2(t, padded, start, end, seat, k, ratio);
}

} // namespace kestrune
