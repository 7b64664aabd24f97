// The vector form of the inner loop of the level computation, built for processors with AVX2 and
// FMA and chosen at run time. Kept apart so nothing else is compiled for those processors.
#pragma once

namespace orq::kernel {

// True when this build has the vector kernel and the processor can run it.
bool Avx2Available();

// Over the count points (py, pz) farther than epsilon from (X, Y): S += sin(k r) a / r and
// C += cos(k r) a / r in point order; n counts them. Sine and cosine are within 1 ulp.
void SourceSumsAvx2(const double *py, const double *pz, int count, double X, double Y, double k, double a, double &S,
                    double &C, int &n);

// The same with eight lanes, for processors with AVX-512.
bool Avx512Available();
void SourceSumsAvx512(const double *py, const double *pz, int count, double X, double Y, double k, double a, double &S,
                      double &C, int &n);

} // namespace orq::kernel
