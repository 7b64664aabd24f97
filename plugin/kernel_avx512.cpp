// The point loop sixteen points at a time with AVX-512, for processors that have it.
#include <immintrin.h>

#include "plugin/kernel.h"

namespace kestrune {

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// Eight points of the sixteen: the distance r in double, the amplitude ratio / r (zero for a
// point not taken), the phase k r as a quarter turn count q and a rest y with |y| <= pi / 4.
struct Half {
  __m512d amp;
  __m256 rest;
  __m256i quarter;
};

template <bool Near>
[[gnu::always_inline]] inline Half half(__m256 xs, __m256 ys, __m256 zs, __m512d qx, __m512d qy, __m512d qz, double k,
                                        double ratio, int &count) {
  const __m512d dx = _mm512_sub_pd(qx, _mm512_cvtps_pd(xs));
  const __m512d dy = _mm512_sub_pd(qy, _mm512_cvtps_pd(ys));
  const __m512d dz = _mm512_sub_pd(qz, _mm512_cvtps_pd(zs));
  const __m512d r2 = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(dx, dx), _mm512_mul_pd(dy, dy)), _mm512_mul_pd(dz, dz));
  // 1 / r from the 14-bit estimate and two Newton steps (about 1e-15), cheaper than a square root
  // and a division; r itself as r^2 / r.
  const __m512d halfR2 = _mm512_mul_pd(_mm512_set1_pd(0.5), r2);
  __m512d inv = _mm512_rsqrt14_pd(r2);
  inv = _mm512_mul_pd(inv, _mm512_fnmadd_pd(halfR2, _mm512_mul_pd(inv, inv), _mm512_set1_pd(1.5)));
  inv = _mm512_mul_pd(inv, _mm512_fnmadd_pd(halfR2, _mm512_mul_pd(inv, inv), _mm512_set1_pd(1.5)));
  __m512d r = _mm512_mul_pd(r2, inv);
  if (!Near) {
    // Beyond single precision's range (a seat some 1e18 m away) the estimate fails: square root.
    const __mmask8 far = _mm512_cmp_pd_mask(r2, _mm512_set1_pd(1e36), _CMP_GT_OQ);
    if (far != 0) {
      const __m512d root = _mm512_sqrt_pd(r2);
      r = _mm512_mask_blend_pd(far, r, root);
      inv = _mm512_mask_blend_pd(far, inv, _mm512_div_pd(_mm512_set1_pd(1.0), root));
    }
  }
  // NaN (the padding) fails both comparisons.
  const __mmask8 take = _mm512_cmp_pd_mask(r, _mm512_set1_pd(0.1), _CMP_GT_OQ) &
                        _mm512_cmp_pd_mask(r, _mm512_set1_pd(__builtin_inf()), _CMP_LT_OQ);
  count += __builtin_popcount(take);
  // A phase of more than 2^30 quarter turns (billions of metres, a term of no weight) is not
  // reduced: it counts as 0, like a point not taken.
  const __m512d phase = _mm512_mul_pd(_mm512_set1_pd(k), r);
  const __m512d q = _mm512_roundscale_pd(_mm512_mul_pd(phase, _mm512_set1_pd(1 / kHalfPi)), _MM_FROUND_TO_NEAREST_INT);
  const __mmask8 usable =
      Near ? take : take & _mm512_cmp_pd_mask(_mm512_abs_pd(q), _mm512_set1_pd(1073741824.0), _CMP_LT_OQ);
  const __m512d y = _mm512_maskz_mov_pd(usable, _mm512_fnmadd_pd(q, _mm512_set1_pd(kHalfPi), phase));
  return {_mm512_maskz_mul_pd(take, _mm512_set1_pd(ratio), inv), _mm512_cvtpd_ps(y),
          _mm512_cvtpd_epi32(_mm512_maskz_mov_pd(usable, q))};
}

// Sine and cosine of q pi / 2 + y for |y| <= pi / 4: the single-precision polynomials, then the
// quarter turn.
[[gnu::always_inline]] inline void sinCos(__m512 y, __m512i q, __m512 &s, __m512 &c) {
  const __m512 z = _mm512_mul_ps(y, y);
  __m512 ps = _mm512_fmadd_ps(_mm512_set1_ps(-1.9515295891e-4f), z, _mm512_set1_ps(8.3321608736e-3f));
  ps = _mm512_fmadd_ps(ps, z, _mm512_set1_ps(-1.6666654611e-1f));
  ps = _mm512_fmadd_ps(_mm512_mul_ps(ps, z), y, y);
  __m512 pc = _mm512_fmadd_ps(_mm512_set1_ps(2.443315711809948e-5f), z, _mm512_set1_ps(-1.388731625493765e-3f));
  pc = _mm512_fmadd_ps(pc, z, _mm512_set1_ps(4.166664568298827e-2f));
  pc = _mm512_fmadd_ps(_mm512_mul_ps(pc, z), z, _mm512_fnmadd_ps(_mm512_set1_ps(0.5f), z, _mm512_set1_ps(1.0f)));
  const __mmask16 odd = _mm512_test_epi32_mask(q, _mm512_set1_epi32(1));
  const __m512i signS = _mm512_slli_epi32(_mm512_and_si512(q, _mm512_set1_epi32(2)), 30);
  const __m512i signC =
      _mm512_slli_epi32(_mm512_and_si512(_mm512_add_epi32(q, _mm512_set1_epi32(1)), _mm512_set1_epi32(2)), 30);
  s = _mm512_castsi512_ps(_mm512_xor_si512(_mm512_castps_si512(_mm512_mask_blend_ps(odd, ps, pc)), signS));
  c = _mm512_castsi512_ps(_mm512_xor_si512(_mm512_castps_si512(_mm512_mask_blend_ps(odd, pc, ps)), signC));
}

template <bool Near>
PointSums sumLoop(const float *t, int padded, const Vec3f &start, const Vec3f &end, const Vec3f &seat, double k,
                  double ratio) {
  const __m512 sx = _mm512_set1_ps(start.x), sy = _mm512_set1_ps(start.y), sz = _mm512_set1_ps(start.z);
  const __m512 ex = _mm512_set1_ps(end.x), ey = _mm512_set1_ps(end.y), ez = _mm512_set1_ps(end.z);
  const __m512d qx = _mm512_set1_pd(seat.x), qy = _mm512_set1_pd(seat.y), qz = _mm512_set1_pd(seat.z);
  __m512d accS = _mm512_setzero_pd(), accC = _mm512_setzero_pd();
  int count = 0;
  int i = 0;
  for (; i + 16 <= padded; i += 16) {
    // The points as the model places them, in single precision.
    const __m512 tt = _mm512_loadu_ps(t + i);
    const __m512 u = _mm512_sub_ps(_mm512_set1_ps(1.0f), tt);
    const __m512 px = _mm512_add_ps(_mm512_mul_ps(tt, ex), _mm512_mul_ps(u, sx));
    const __m512 py = _mm512_add_ps(_mm512_mul_ps(tt, ey), _mm512_mul_ps(u, sy));
    const __m512 pz = _mm512_add_ps(_mm512_mul_ps(tt, ez), _mm512_mul_ps(u, sz));
    const Half lo = half<Near>(_mm512_castps512_ps256(px), _mm512_castps512_ps256(py), _mm512_castps512_ps256(pz), qx,
                               qy, qz, k, ratio, count);
    const Half hi =
        half<Near>(_mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(px), 1)),
                   _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(py), 1)),
                   _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(pz), 1)), qx, qy, qz, k, ratio, count);
    __m512 s;
    __m512 c;
    sinCos(_mm512_castpd_ps(
               _mm512_insertf64x4(_mm512_castpd256_pd512(_mm256_castps_pd(lo.rest)), _mm256_castps_pd(hi.rest), 1)),
           _mm512_inserti64x4(_mm512_castsi256_si512(lo.quarter), hi.quarter, 1), s, c);
    const __m256 sLo = _mm512_castps512_ps256(s);
    const __m256 cLo = _mm512_castps512_ps256(c);
    const __m256 sHi = _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(s), 1));
    const __m256 cHi = _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(c), 1));
    accS = _mm512_fmadd_pd(lo.amp, _mm512_cvtps_pd(sLo), accS);
    accC = _mm512_fmadd_pd(lo.amp, _mm512_cvtps_pd(cLo), accC);
    accS = _mm512_fmadd_pd(hi.amp, _mm512_cvtps_pd(sHi), accS);
    accC = _mm512_fmadd_pd(hi.amp, _mm512_cvtps_pd(cHi), accC);
  }
  PointSums sums{_mm512_reduce_add_pd(accS), _mm512_reduce_add_pd(accC), count};
  if (i < padded) {
    const PointSums rest = sumPointsAvx2(t + i, padded - i, start, end, seat, k, ratio);
    sums = {sums.s + rest.s, sums.c + rest.c, sums.count + rest.count};
  }
  return sums;
}

} // namespace

bool avx512Available() {
  static const bool available = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
  return available;
}

PointSums sumPointsAvx512(const float *t, int padded, const Vec3f &start, const Vec3f &end, const Vec3f &seat, double k,
                          double ratio) {
  return pistonNear(start, end, seat) ? sumLoop<true>(t, padded, start, end, seat, k, ratio)
                                      : sumLoop<false>(t, padded, start, end, seat, k, ratio);
}

} // namespace kestrune
