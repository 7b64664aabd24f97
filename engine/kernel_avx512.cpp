/*
 * Computes the same sums as the AVX2 kernel but with eight lanes, for processors with AVX-512F and
 * FMA; its declarations sit in the AVX2 kernel's header. The compare yields a lane bitmask
 * directly, and the kept lanes are added one by one in point order. Without SLEEF the stubs report
 * no support and do nothing.
 */
#include "engine/kernel_avx2.h"

#include <cmath>

#ifdef ORQ_HAVE_SLEEF
#include <immintrin.h>
#include <sleef.h>
#endif

namespace orq::kernel {

#ifdef ORQ_HAVE_SLEEF

bool Avx512Available() {
  __builtin_cpu_init();
  // Both AVX-512F and FMA must be present before the eight-lane kernel is chosen.
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("fma");
}

void SourceSumsAvx512(const double *py, const double *pz, int count, double X, double Y, double k, double a, double &S,
                      double &C, int &n) {
  constexpr double kEps = 3.05185094475746E-05;
  const __m512d vx = _mm512_set1_pd(X);
  const __m512d vy = _mm512_set1_pd(Y);
  const __m512d vk = _mm512_set1_pd(k);
  const __m512d va = _mm512_set1_pd(a);
  const __m512d veps = _mm512_set1_pd(kEps);
  alignas(64) double ts[8];
  alignas(64) double tc[8];
  double s = S;
  double c = C;
  int m = n;
  int i = 0;
  // With 20 points, two blocks of eight run here and 4 points go through the scalar loop.
  for (; i + 8 <= count; i += 8) {
    const __m512d dx = _mm512_sub_pd(_mm512_loadu_pd(py + i), vx);
    const __m512d dy = _mm512_sub_pd(_mm512_loadu_pd(pz + i), vy);
    const __m512d r = _mm512_sqrt_pd(_mm512_add_pd(_mm512_mul_pd(dx, dx), _mm512_mul_pd(dy, dy)));
    const Sleef___m512d_2 sc = Sleef_sincosd8_u10avx512f(_mm512_mul_pd(vk, r));
    _mm512_store_pd(ts, _mm512_div_pd(_mm512_mul_pd(sc.x, va), r));
    _mm512_store_pd(tc, _mm512_div_pd(_mm512_mul_pd(sc.y, va), r));
    // Bit l stands for point i + l; a NaN r leaves its bit clear.
    const unsigned mask = _mm512_cmp_pd_mask(r, veps, _CMP_GT_OQ);
    // The sums run in point order, as the scalar loop does.
    for (int l = 0; l < 8; ++l)
      if (mask & (1u << l)) {
        s += ts[l];
        c += tc[l];
        ++m;
      }
  }
  for (; i < count; ++i) {
    const double dx = py[i] - X;
    const double dy = pz[i] - Y;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r > kEps) {
      s += std::sin(k * r) * a / r;
      c += std::cos(k * r) * a / r;
      ++m;
    }
  }
  // The sums carry on from the values passed in.
  S = s;
  C = c;
  n = m;
}

#else

bool Avx512Available() { return false; }

void SourceSumsAvx512(const double *, const double *, int, double, double, double, double, double &, double &, int &) {}

#endif

} // namespace orq::kernel
