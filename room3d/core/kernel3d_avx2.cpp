/*
 * Holds the scalar tail loop used by both vector forms and, when built with SLEEF, the four-lane
 * AVX2 form with its processor check. Without SLEEF, Available is false and SourceSums3d runs the
 * tail over all samples. The vector loop takes four samples at a time and leaves the last 0 to 3
 * to the tail, passing its running sums in so the additions keep the scalar order.
 */
#include "room3d/core/kernel3d.h"

#include <cmath>

#ifdef ORQ_HAVE_SLEEF
#include <immintrin.h>
#include <sleef.h>
#endif

namespace orq::kernel3d {

void SourceSums3dTail(const double *x, const double *y, const double *z, int from, int count, double PX, double PY,
                      double PZ, double k, double a, double &S, double &C, int &n) {
  for (int i = from; i < count; ++i) {
    const double dx = PX - x[i];
    const double dy = PY - y[i];
    const double dz = PZ - z[i];
    // A sample whose rounded distance is 0 is skipped, so no division by zero occurs and it is not
    // counted in n.
    const double d = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    if (d != 0) {
      S += a / d * std::sin(k * d);
      C += a / d * std::cos(k * d);
      ++n;
    }
  }
}

#ifdef ORQ_HAVE_SLEEF

bool Available() {
  // The CPU data is initialised before the feature queries.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

void SourceSums3d(const double *x, const double *y, const double *z, int count, double PX, double PY, double PZ,
                  double k, double a, double &S, double &C, int &n) {
  const __m256d vx = _mm256_set1_pd(PX);
  const __m256d vy = _mm256_set1_pd(PY);
  const __m256d vz = _mm256_set1_pd(PZ);
  const __m256d vk = _mm256_set1_pd(k);
  const __m256d va = _mm256_set1_pd(a);
  const __m256d zero = _mm256_setzero_pd();
  alignas(32) double ts[4];
  alignas(32) double tc[4];
  // The sums run in locals and are written back once the tail has finished.
  double s = S;
  double c = C;
  int m = n;
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m256d dx = _mm256_sub_pd(vx, _mm256_loadu_pd(x + i));
    const __m256d dy = _mm256_sub_pd(vy, _mm256_loadu_pd(y + i));
    const __m256d dz = _mm256_sub_pd(vz, _mm256_loadu_pd(z + i));
    // Products and sums in the scalar loop's order, without fused multiply-adds.
    const __m256d sq =
        _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)), _mm256_mul_pd(dz, dz));
    // Rounding to float and back matches the static_cast<float> in the tail.
    const __m256d d = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_sqrt_pd(sq)));
    const Sleef___m256d_2 sc = Sleef_sincosd4_u10avx2(_mm256_mul_pd(vk, d));
    // Lanes with d of 0 give infinities here; the mask below leaves them out of the sums.
    const __m256d ad = _mm256_div_pd(va, d);
    _mm256_store_pd(ts, _mm256_mul_pd(ad, sc.x));
    _mm256_store_pd(tc, _mm256_mul_pd(ad, sc.y));
    // The unordered compare counts a NaN distance as not equal to zero, just as d != 0 does in the
    // tail.
    const int mask = _mm256_movemask_pd(_mm256_cmp_pd(d, zero, _CMP_NEQ_UQ));
    if (mask == 0xF) {
      // The sums run in sample order, as the scalar loop does.
      s += ts[0];
      c += tc[0];
      s += ts[1];
      c += tc[1];
      s += ts[2];
      c += tc[2];
      s += ts[3];
      c += tc[3];
      m += 4;
      continue;
    }
    // Only the lanes with a non-zero distance are added, in lane order.
    for (int l = 0; l < 4; ++l)
      if ((mask & (1 << l)) != 0) {
        s += ts[l];
        c += tc[l];
        ++m;
      }
  }
  // Picks up from i, the first sample not yet handled, so a count under 4 goes entirely to the
  // tail.
  SourceSums3dTail(x, y, z, i, count, PX, PY, PZ, k, a, s, c, m);
  S = s;
  C = c;
  n = m;
}

#else

bool Available() { return false; }

void SourceSums3d(const double *x, const double *y, const double *z, int count, double PX, double PY, double PZ,
                  double k, double a, double &S, double &C, int &n) {
  SourceSums3dTail(x, y, z, 0, count, PX, PY, PZ, k, a, S, C, n);
}

#endif

} // namespace orq::kernel3d
