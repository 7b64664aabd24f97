// The point loop eight points at a time with AVX2, for processors that have it.
#include <immintrin.h>

#include "plugin/kernel.h"

namespace kestrune {

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// Four points of the eight: the distance r in double, the amplitude ratio / r (zero for a point
// not taken), the phase k r as a quarter turn count q and a rest y with |y| <= pi / 4.
struct Half {
  __m256d amp;
  __m128 rest;
  __m128i quarter;
};

template <bool Near>
[[gnu::always_inline]] inline Half half(__m128 xs, __m128 ys, __m128 zs, __m256d qx, __m256d qy, __m256d qz, double k,
                                        double ratio, __m256i &count) {
  const __m256d dx = _mm256_sub_pd(qx, _mm256_cvtps_pd(xs));
  const __m256d dy = _mm256_sub_pd(qy, _mm256_cvtps_pd(ys));
  const __m256d dz = _mm256_sub_pd(qz, _mm256_cvtps_pd(zs));
  const __m256d r2 = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)), _mm256_mul_pd(dz, dz));
  // 1 / r from the single-precision estimate and two Newton steps in double (about 1e-14),
  // cheaper than a square root and a division; r itself as r^2 / r.
  const __m256d halfR2 = _mm256_mul_pd(_mm256_set1_pd(0.5), r2);
  __m256d inv = _mm256_cvtps_pd(_mm_rsqrt_ps(_mm256_cvtpd_ps(r2)));
  inv = _mm256_mul_pd(inv, _mm256_sub_pd(_mm256_set1_pd(1.5), _mm256_mul_pd(halfR2, _mm256_mul_pd(inv, inv))));
  inv = _mm256_mul_pd(inv, _mm256_sub_pd(_mm256_set1_pd(1.5), _mm256_mul_pd(halfR2, _mm256_mul_pd(inv, inv))));
  __m256d r = _mm256_mul_pd(r2, inv);
  // Beyond single precision's range (a seat some 1e18 m away) the estimate fails: square root.
  const __m256d far = _mm256_cmp_pd(r2, _mm256_set1_pd(1e36), _CMP_GT_OQ);
  if (!Near && _mm256_movemask_pd(far) != 0) {
    r = _mm256_blendv_pd(r, _mm256_sqrt_pd(r2), far);
    inv = _mm256_blendv_pd(inv, _mm256_div_pd(_mm256_set1_pd(1.0), r), far);
  }
  // NaN (the padding) fails both comparisons.
  const __m256d take = _mm256_and_pd(_mm256_cmp_pd(r, _mm256_set1_pd(0.1), _CMP_GT_OQ),
                                     _mm256_cmp_pd(r, _mm256_set1_pd(__builtin_inf()), _CMP_LT_OQ));
  count = _mm256_sub_epi64(count, _mm256_castpd_si256(take));
  // A phase of more than 2^30 quarter turns (billions of metres, a term of no weight) is not
  // reduced: it counts as 0, like a point not taken.
  const __m256d phase = _mm256_mul_pd(_mm256_set1_pd(k), r);
  const __m256d q = _mm256_round_pd(_mm256_mul_pd(phase, _mm256_set1_pd(1 / kHalfPi)), _MM_FROUND_TO_NEAREST_INT);
  const __m256d usable = Near ? take
                              : _mm256_and_pd(take, _mm256_cmp_pd(_mm256_andnot_pd(_mm256_set1_pd(-0.0), q),
                                                                  _mm256_set1_pd(1073741824.0), _CMP_LT_OQ));
  const __m256d y = _mm256_and_pd(usable, _mm256_sub_pd(phase, _mm256_mul_pd(q, _mm256_set1_pd(kHalfPi))));
  return {_mm256_and_pd(take, _mm256_mul_pd(_mm256_set1_pd(ratio), inv)), _mm256_cvtpd_ps(y),
          _mm256_cvtpd_epi32(_mm256_and_pd(usable, q))};
}

// Sine and cosine of q pi / 2 + y for |y| <= pi / 4: the single-precision polynomials, then the
// quarter turn.
[[gnu::always_inline]] inline void sinCos(__m256 y, __m256i q, __m256 &s, __m256 &c) {
  const __m256 z = _mm256_mul_ps(y, y);
  __m256 ps = _mm256_set1_ps(-1.9515295891e-4f);
  ps = _mm256_add_ps(_mm256_mul_ps(ps, z), _mm256_set1_ps(8.3321608736e-3f));
  ps = _mm256_add_ps(_mm256_mul_ps(ps, z), _mm256_set1_ps(-1.6666654611e-1f));
  ps = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(ps, z), y), y);
  __m256 pc = _mm256_set1_ps(2.443315711809948e-5f);
  pc = _mm256_add_ps(_mm256_mul_ps(pc, z), _mm256_set1_ps(-1.388731625493765e-3f));
  pc = _mm256_add_ps(_mm256_mul_ps(pc, z), _mm256_set1_ps(4.166664568298827e-2f));
  pc = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(pc, z), z),
                     _mm256_sub_ps(_mm256_set1_ps(1.0f), _mm256_mul_ps(_mm256_set1_ps(0.5f), z)));
  const __m256 odd =
      _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_and_si256(q, _mm256_set1_epi32(1)), _mm256_set1_epi32(1)));
  const __m256 signS = _mm256_castsi256_ps(_mm256_slli_epi32(_mm256_and_si256(q, _mm256_set1_epi32(2)), 30));
  const __m256 signC = _mm256_castsi256_ps(
      _mm256_slli_epi32(_mm256_and_si256(_mm256_add_epi32(q, _mm256_set1_epi32(1)), _mm256_set1_epi32(2)), 30));
  s = _mm256_xor_ps(_mm256_blendv_ps(ps, pc, odd), signS);
  c = _mm256_xor_ps(_mm256_blendv_ps(pc, ps, odd), signC);
}

template <bool Near>
PointSums sumLoop(const float *t, int padded, const Vec3f &start, const Vec3f &end, const Vec3f &seat, double k,
                  double ratio) {
  const __m256 sx = _mm256_set1_ps(start.x), sy = _mm256_set1_ps(start.y), sz = _mm256_set1_ps(start.z);
  const __m256 ex = _mm256_set1_ps(end.x), ey = _mm256_set1_ps(end.y), ez = _mm256_set1_ps(end.z);
  const __m256d qx = _mm256_set1_pd(seat.x), qy = _mm256_set1_pd(seat.y), qz = _mm256_set1_pd(seat.z);
  __m256d accS = _mm256_setzero_pd(), accC = _mm256_setzero_pd();
  __m256i count = _mm256_setzero_si256();
  for (int i = 0; i < padded; i += 8) {
    // The points as the model places them, in single precision.
    const __m256 tt = _mm256_loadu_ps(t + i);
    const __m256 u = _mm256_sub_ps(_mm256_set1_ps(1.0f), tt);
    const __m256 px = _mm256_add_ps(_mm256_mul_ps(tt, ex), _mm256_mul_ps(u, sx));
    const __m256 py = _mm256_add_ps(_mm256_mul_ps(tt, ey), _mm256_mul_ps(u, sy));
    const __m256 pz = _mm256_add_ps(_mm256_mul_ps(tt, ez), _mm256_mul_ps(u, sz));
    const Half lo = half<Near>(_mm256_castps256_ps128(px), _mm256_castps256_ps128(py), _mm256_castps256_ps128(pz), qx,
                               qy, qz, k, ratio, count);
    const Half hi = half<Near>(_mm256_extractf128_ps(px, 1), _mm256_extractf128_ps(py, 1), _mm256_extractf128_ps(pz, 1),
                               qx, qy, qz, k, ratio, count);
    __m256 s;
    __m256 c;
    sinCos(_mm256_set_m128(hi.rest, lo.rest), _mm256_set_m128i(hi.quarter, lo.quarter), s, c);
    accS = _mm256_add_pd(accS, _mm256_mul_pd(lo.amp, _mm256_cvtps_pd(_mm256_castps256_ps128(s))));
    accC = _mm256_add_pd(accC, _mm256_mul_pd(lo.amp, _mm256_cvtps_pd(_mm256_castps256_ps128(c))));
    accS = _mm256_add_pd(accS, _mm256_mul_pd(hi.amp, _mm256_cvtps_pd(_mm256_extractf128_ps(s, 1))));
    accC = _mm256_add_pd(accC, _mm256_mul_pd(hi.amp, _mm256_cvtps_pd(_mm256_extractf128_ps(c, 1))));
  }
  alignas(32) double s[4];
  alignas(32) double c[4];
  alignas(32) long long n[4];
  _mm256_store_pd(s, accS);
  _mm256_store_pd(c, accC);
  _mm256_store_si256(reinterpret_cast<__m256i *>(n), count);
  return {(s[0] + s[1]) + (s[2] + s[3]), (c[0] + c[1]) + (c[2] + c[3]), static_cast<int>(n[0] + n[1] + n[2] + n[3])};
}

} // namespace

PointSums sumPointsAvx2(const float *t, int padded, const Vec3f &start, const Vec3f &end, const Vec3f &seat, double k,
                        double ratio) {
  return pistonNear(start, end, seat) ? sumLoop<true>(t, padded, start, end, seat, k, ratio)
                                      : sumLoop<false>(t, padded, start, end, seat, k, ratio);
}

} // namespace kestrune
