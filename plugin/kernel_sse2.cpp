// The point loop four points at a time with SSE2 (every x86-64 processor, and the 32-bit DLL
// built with -msse2).
#include <emmintrin.h>

#include "plugin/kernel.h"

namespace kestrune {

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kRoundMagic = 6755399441055744.0; // 1.5 x 2^52: adding it rounds to an integer

__m128d select(__m128d mask, __m128d a, __m128d b) { return _mm_or_pd(_mm_and_pd(mask, a), _mm_andnot_pd(mask, b)); }
__m128 select(__m128 mask, __m128 a, __m128 b) { return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b)); }

// Two points of the four: the distance r in double, the amplitude ratio / r (zero for a point
// not taken), the phase k r as a quarter turn count q and a rest y with |y| <= pi / 4.
struct Half {
  __m128d amp;
  __m128 rest;     // two floats in the low half
  __m128i quarter; // two integers in the low half
};

template <bool Near>
[[gnu::always_inline]] inline Half half(__m128 xs, __m128 ys, __m128 zs, __m128d qx, __m128d qy, __m128d qz, double k,
                                        double ratio, __m128i &count) {
  const __m128d dx = _mm_sub_pd(qx, _mm_cvtps_pd(xs));
  const __m128d dy = _mm_sub_pd(qy, _mm_cvtps_pd(ys));
  const __m128d dz = _mm_sub_pd(qz, _mm_cvtps_pd(zs));
  const __m128d r2 = _mm_add_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy)), _mm_mul_pd(dz, dz));
  // 1 / r from the single-precision estimate and two Newton steps in double (about 1e-14),
  // cheaper than a square root and a division; r itself as r^2 / r.
  const __m128d halfR2 = _mm_mul_pd(_mm_set1_pd(0.5), r2);
  __m128d inv = _mm_cvtps_pd(_mm_rsqrt_ps(_mm_cvtpd_ps(r2)));
  inv = _mm_mul_pd(inv, _mm_sub_pd(_mm_set1_pd(1.5), _mm_mul_pd(halfR2, _mm_mul_pd(inv, inv))));
  inv = _mm_mul_pd(inv, _mm_sub_pd(_mm_set1_pd(1.5), _mm_mul_pd(halfR2, _mm_mul_pd(inv, inv))));
  __m128d r = _mm_mul_pd(r2, inv);
  // Beyond single precision's range (a seat some 1e18 m away) the estimate fails: square root.
  const __m128d far = _mm_cmpgt_pd(r2, _mm_set1_pd(1e36));
  if (!Near && _mm_movemask_pd(far) != 0) {
    const __m128d root = _mm_sqrt_pd(r2);
    r = select(far, root, r);
    inv = select(far, _mm_div_pd(_mm_set1_pd(1.0), root), inv);
  }
  // NaN (the padding) fails both comparisons.
  const __m128d take = _mm_and_pd(_mm_cmpgt_pd(r, _mm_set1_pd(0.1)), _mm_cmplt_pd(r, _mm_set1_pd(__builtin_inf())));
  count = _mm_sub_epi64(count, _mm_castpd_si128(take));
  // A phase of more than 2^30 quarter turns (billions of metres, a term of no weight) is not
  // reduced: it counts as 0, like a point not taken.
  const __m128d phase = _mm_mul_pd(_mm_set1_pd(k), r);
  const __m128d scaled = _mm_mul_pd(phase, _mm_set1_pd(1 / kHalfPi));
  const __m128d usable =
      Near ? take : _mm_and_pd(take, _mm_cmplt_pd(_mm_andnot_pd(_mm_set1_pd(-0.0), scaled), _mm_set1_pd(1073741824.0)));
  const __m128d q =
      _mm_and_pd(usable, _mm_sub_pd(_mm_add_pd(scaled, _mm_set1_pd(kRoundMagic)), _mm_set1_pd(kRoundMagic)));
  const __m128d y = _mm_and_pd(usable, _mm_sub_pd(phase, _mm_mul_pd(q, _mm_set1_pd(kHalfPi))));
  return {_mm_and_pd(take, _mm_mul_pd(_mm_set1_pd(ratio), inv)), _mm_cvtpd_ps(y), _mm_cvtpd_epi32(q)};
}

// Sine and cosine of q pi / 2 + y for |y| <= pi / 4: the single-precision polynomials, then the
// quarter turn.
[[gnu::always_inline]] inline void sinCos(__m128 y, __m128i q, __m128 &s, __m128 &c) {
  const __m128 z = _mm_mul_ps(y, y);
  __m128 ps = _mm_set1_ps(-1.9515295891e-4f);
  ps = _mm_add_ps(_mm_mul_ps(ps, z), _mm_set1_ps(8.3321608736e-3f));
  ps = _mm_add_ps(_mm_mul_ps(ps, z), _mm_set1_ps(-1.6666654611e-1f));
  ps = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(ps, z), y), y);
  __m128 pc = _mm_set1_ps(2.443315711809948e-5f);
  pc = _mm_add_ps(_mm_mul_ps(pc, z), _mm_set1_ps(-1.388731625493765e-3f));
  pc = _mm_add_ps(_mm_mul_ps(pc, z), _mm_set1_ps(4.166664568298827e-2f));
  pc = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(pc, z), z), _mm_sub_ps(_mm_set1_ps(1.0f), _mm_mul_ps(_mm_set1_ps(0.5f), z)));
  const __m128 odd = _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(q, _mm_set1_epi32(1)), _mm_set1_epi32(1)));
  const __m128 signS = _mm_castsi128_ps(_mm_slli_epi32(_mm_and_si128(q, _mm_set1_epi32(2)), 30));
  const __m128 signC =
      _mm_castsi128_ps(_mm_slli_epi32(_mm_and_si128(_mm_add_epi32(q, _mm_set1_epi32(1)), _mm_set1_epi32(2)), 30));
  s = _mm_xor_ps(select(odd, pc, ps), signS);
  c = _mm_xor_ps(select(odd, ps, pc), signC);
}

template <bool Near>
PointSums sumLoop(const float *t, int padded, const Vec3f &start, const Vec3f &end, const Vec3f &seat, double k,
                  double ratio) {
  const __m128 sx = _mm_set1_ps(start.x), sy = _mm_set1_ps(start.y), sz = _mm_set1_ps(start.z);
  const __m128 ex = _mm_set1_ps(end.x), ey = _mm_set1_ps(end.y), ez = _mm_set1_ps(end.z);
  const __m128d qx = _mm_set1_pd(seat.x), qy = _mm_set1_pd(seat.y), qz = _mm_set1_pd(seat.z);
  __m128d accS = _mm_setzero_pd(), accC = _mm_setzero_pd();
  __m128i count = _mm_setzero_si128();
  for (int i = 0; i < padded; i += 4) {
    // The points as the model places them, in single precision.
    const __m128 tt = _mm_loadu_ps(t + i);
    const __m128 u = _mm_sub_ps(_mm_set1_ps(1.0f), tt);
    const __m128 px = _mm_add_ps(_mm_mul_ps(tt, ex), _mm_mul_ps(u, sx));
    const __m128 py = _mm_add_ps(_mm_mul_ps(tt, ey), _mm_mul_ps(u, sy));
    const __m128 pz = _mm_add_ps(_mm_mul_ps(tt, ez), _mm_mul_ps(u, sz));
    const Half lo = half<Near>(px, py, pz, qx, qy, qz, k, ratio, count);
    const Half hi =
        half<Near>(_mm_movehl_ps(px, px), _mm_movehl_ps(py, py), _mm_movehl_ps(pz, pz), qx, qy, qz, k, ratio, count);
    __m128 s;
    __m128 c;
    sinCos(_mm_movelh_ps(lo.rest, hi.rest), _mm_unpacklo_epi64(lo.quarter, hi.quarter), s, c);
    accS = _mm_add_pd(accS, _mm_mul_pd(lo.amp, _mm_cvtps_pd(s)));
    accC = _mm_add_pd(accC, _mm_mul_pd(lo.amp, _mm_cvtps_pd(c)));
    accS = _mm_add_pd(accS, _mm_mul_pd(hi.amp, _mm_cvtps_pd(_mm_movehl_ps(s, s))));
    accC = _mm_add_pd(accC, _mm_mul_pd(hi.amp, _mm_cvtps_pd(_mm_movehl_ps(c, c))));
  }
  alignas(16) double s[2];
  alignas(16) double c[2];
  alignas(16) long long n[2];
  _mm_store_pd(s, accS);
  _mm_store_pd(c, accC);
  _mm_store_si128(reinterpret_cast<__m128i *>(n), count);
  return {s[0] + s[1], c[0] + c[1], static_cast<int>(n[0] + n[1])};
}

} // namespace

PointSums sumPointsSse2(const float *t, int padded, const Vec3f &start, const Vec3f &end, const Vec3f &seat, double k,
                        double ratio) {
  return pistonNear(start, end, seat) ? sumLoop<true>(t, padded, start, end, seat, k, ratio)
                                      : sumLoop<false>(t, padded, start, end, seat, k, ratio);
}

} // namespace kestrune
