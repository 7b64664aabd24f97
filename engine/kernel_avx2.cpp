/*
 * Sums the sine and cosine of k r, each weighted by a / r, over a set of points, four at a time
 * with SLEEF's vector sincos on processors with AVX2 and FMA. Points within kEps of (X, Y) are
 * skipped, in vector lanes by a mask and in the scalar tail by a test. Builds without SLEEF get
 * stubs that report no support and leave the sums untouched.
 */
#include "engine/kernel_avx2.h"

#include <cmath>

#ifdef ORQ_HAVE_SLEEF
#include <immintrin.h>
#include <sleef.h>
#endif

namespace orq::kernel {

namespace {
constexpr double kEps = 3.05185094475746E-05;
}

#ifdef ORQ_HAVE_SLEEF

bool Avx2Available() {
  // __builtin_cpu_init has to run before __builtin_cpu_supports is asked.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

void SourceSumsAvx2(const double *py, const double *pz, int count, double X, double Y, double k, double a, double &S,
                    double &C, int &n) {
  const __m256d vx = _mm256_set1_pd(X);
  const __m256d vy = _mm256_set1_pd(Y);
  const __m256d vk = _mm256_set1_pd(k);
  const __m256d va = _mm256_set1_pd(a);
  const __m256d veps = _mm256_set1_pd(kEps);
  alignas(32) double ts[4];
  alignas(32) double tc[4];
  double s = S;
  double c = C;
  int m = n;
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    // Unaligned loads: the point arrays need not start on a 32-byte boundary.
    const __m256d dx = _mm256_sub_pd(_mm256_loadu_pd(py + i), vx);
    const __m256d dy = _mm256_sub_pd(_mm256_loadu_pd(pz + i), vy);
    const __m256d r = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)));
    const Sleef___m256d_2 sc = Sleef_sincosd4_u10avx2(_mm256_mul_pd(vk, r));
    // Lanes with r near zero are divided as well; the mask below discards them.
    _mm256_store_pd(ts, _mm256_div_pd(_mm256_mul_pd(sc.x, va), r));
    _mm256_store_pd(tc, _mm256_div_pd(_mm256_mul_pd(sc.y, va), r));
    // Bit l is set when lane l has r > kEps; a NaN r compares false and is dropped.
    const int mask = _mm256_movemask_pd(_mm256_cmp_pd(r, veps, _CMP_GT_OQ));
    if (mask == 0xF) {
      // The sums run in point order, as the scalar loop does.
      s += ts[0];
      c += tc[0];
      s += ts[1];
      c += tc[1];
      s += ts[2];
      c += tc[2];
      s += ts[3];
      c += tc[3];
      m += 4;
    } else {
      for (int l = 0; l < 4; ++l)
        if (mask & (1 << l)) {
          s += ts[l];
          c += tc[l];
          ++m;
        }
    }
  }
  // The count % 4 points left over are done one at a time: 10 points give two blocks and 2 scalar
  // steps.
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
  // The results continue the incoming S, C and n and are written back once.
  S = s;
  C = c;
  n = m;
}

#else

bool Avx2Available() { return false; }

void SourceSumsAvx2(const double *, const double *, int, double, double, double, double, double &, double &, int &) {}

#endif

} // namespace orq::kernel
