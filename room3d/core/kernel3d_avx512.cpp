/*
 * Eight-lane AVX-512 form of the same sums, with its own processor check; without SLEEF it reports
 * itself unavailable and runs the shared scalar tail over all samples. Up to 7 samples past the
 * last full group of eight go to that tail, which carries on with the running sums.
 */
#include "room3d/core/kernel3d.h"

#ifdef ORQ_HAVE_SLEEF
#include <immintrin.h>
#include <sleef.h>
#endif

namespace orq::kernel3d {

#ifdef ORQ_HAVE_SLEEF

bool Avx512Available() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("fma");
}

void SourceSums3dAvx512(const double *x, const double *y, const double *z, int count, double PX, double PY, double PZ,
                        double k, double a, double &S, double &C, int &n) {
  const __m512d vx = _mm512_set1_pd(PX);
  const __m512d vy = _mm512_set1_pd(PY);
  const __m512d vz = _mm512_set1_pd(PZ);
  const __m512d vk = _mm512_set1_pd(k);
  const __m512d va = _mm512_set1_pd(a);
  const __m512d zero = _mm512_setzero_pd();
  alignas(64) double ts[8];
  alignas(64) double tc[8];
  double s = S;
  double c = C;
  int m = n;
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m512d dx = _mm512_sub_pd(vx, _mm512_loadu_pd(x + i));
    const __m512d dy = _mm512_sub_pd(vy, _mm512_loadu_pd(y + i));
    const __m512d dz = _mm512_sub_pd(vz, _mm512_loadu_pd(z + i));
    // Products and sums in the scalar loop's order, without fused multiply-adds.
    const __m512d sq =
        _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(dx, dx), _mm512_mul_pd(dy, dy)), _mm512_mul_pd(dz, dz));
    // The distance is held as a Single.
    const __m512d d = _mm512_cvtps_pd(_mm512_cvtpd_ps(_mm512_sqrt_pd(sq)));
    const Sleef___m512d_2 sc = Sleef_sincosd8_u10avx512f(_mm512_mul_pd(vk, d));
    // Lanes with d of 0 divide by zero, but the mask below keeps them out of the sums.
    const __m512d ad = _mm512_div_pd(va, d);
    _mm512_store_pd(ts, _mm512_mul_pd(ad, sc.x));
    _mm512_store_pd(tc, _mm512_mul_pd(ad, sc.y));
    // Bit l is set when lane l's distance is not zero; a NaN distance counts as not zero, as in
    // the tail.
    const unsigned mask = _mm512_cmp_pd_mask(d, zero, _CMP_NEQ_UQ);
    if (mask == 0xFFU) {
      // The sums run in sample order, as the scalar loop does.
      for (int l = 0; l < 8; ++l) {
        s += ts[l];
        c += tc[l];
      }
      m += 8;
      continue;
    }
    for (int l = 0; l < 8; ++l)
      if ((mask & (1U << l)) != 0) {
        s += ts[l];
        c += tc[l];
        ++m;
      }
  }
  // Continues from i with the running sums, so every sample is added in sample order.
  SourceSums3dTail(x, y, z, i, count, PX, PY, PZ, k, a, s, c, m);
  S = s;
  C = c;
  n = m;
}

#else

bool Avx512Available() { return false; }

void SourceSums3dAvx512(const double *x, const double *y, const double *z, int count, double PX, double PY, double PZ,
                        double k, double a, double &S, double &C, int &n) {
  SourceSums3dTail(x, y, z, 0, count, PX, PY, PZ, k, a, S, C, n);
}

#endif

} // namespace orq::kernel3d
