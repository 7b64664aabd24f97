// The vector forms of the inner loop of the level in space, for processors with AVX2 and FMA or with
// AVX-512, chosen at run time. Kept apart so nothing else is compiled for those processors.
#pragma once

namespace orq::kernel3d {

// True when this build has the vector kernel and the processor can run it.
bool Available();

// Over the count samples (x, y, z) whose distance from (PX, PY, PZ), rounded to a Single, is not 0:
// S += a / d sin(k d) and C += a / d cos(k d) in sample order; n counts them. Sine and cosine are
// within 1 ulp of the library's.
void SourceSums3d(const double *x, const double *y, const double *z, int count, double PX, double PY, double PZ,
                  double k, double a, double &S, double &C, int &n);

// The scalar loop over samples from..count-1, which the vector forms end with.
void SourceSums3dTail(const double *x, const double *y, const double *z, int from, int count, double PX, double PY,
                      double PZ, double k, double a, double &S, double &C, int &n);

// The same with eight lanes.
bool Avx512Available();
void SourceSums3dAvx512(const double *x, const double *y, const double *z, int count, double PX, double PY, double PZ,
                        double k, double a, double &S, double &C, int &n);

} // namespace orq::kernel3d
