// Speed of the acoustic engine on a 16-element array of the first built-in model with a 35 cm
// radiating section and three active listening planes.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/acoustics.h"
#include "engine/geometry.h"
#include "engine/planes.h"
#include "engine/reference.h"
#include "engine/response.h"

#include "bench/bench_array.h"

using namespace orq;
using orq::bench::benchArray;

namespace {

struct Fixture {
  Project p = benchArray();
  EngineState e;
  Fixture() {
    e.OptimaEnCours = true;
    SAPR(p, e);
    e.OptimaEnCours = false;
  }
};

// The inner loop as plainly written, with the library's scalar sine and cosine.
double plainScalar(const double *py, const double *pz, int count, double X, double Y, double k, double a) {
  double S = 0, C = 0;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const double dy = py[i] - X;
    const double dz = pz[i] - Y;
    const double r = std::sqrt(dy * dy + dz * dz);
    if (r > 3.05185094475746E-05) {
      S += std::sin(k * r) * a / r;
      C += std::cos(k * r) * a / r;
      ++n;
    }
  }
  return S + C + n;
}

long long pointsOf(const FrequencyPlan &plan) {
  long long n = 0;
  for (const auto &f : plan.frequencies())
    for (int c : f.count)
      n += c;
  return n;
}

void perSourcePoint(benchmark::State &state, long long points) {
  state.SetItemsProcessed(state.iterations() * points);
  state.counters["ns_per_source_point"] = benchmark::Counter(static_cast<double>(state.iterations() * points) * 1e-9,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One level at a listening point, 8 kHz noise band, through the engine (vector kernel).
void BM_SourcePoint_Engine(benchmark::State &state) {
  Fixture f;
  const ArraySnapshot s(f.p);
  const FrequencyPlan plan(s, f.p, f.e, SweepSpec{std::nullopt, true, false, 8000.0});
  for (auto _ : state)
    benchmark::DoNotOptimize(LevelAt(s, plan, 1800, 150, true));
  perSourcePoint(state, pointsOf(plan));
}
BENCHMARK(BM_SourcePoint_Engine);

// The same through the engine's exact scalar loop.
void BM_SourcePoint_EngineScalar(benchmark::State &state) {
  Fixture f;
  const ArraySnapshot s(f.p);
  const FrequencyPlan plan(s, f.p, f.e, SweepSpec{std::nullopt, true, false, 8000.0});
  for (auto _ : state)
    benchmark::DoNotOptimize(LevelAt(s, plan, 1800, 150, false));
  perSourcePoint(state, pointsOf(plan));
}
BENCHMARK(BM_SourcePoint_EngineScalar);

// The bare inner loops over the same sample points: plain scalar and the engine's vector kernel.
template <bool Vector> void innerLoop(benchmark::State &state) {
  Fixture f;
  const ArraySnapshot s(f.p);
  const FrequencyPlan plan(s, f.p, f.e, SweepSpec{std::nullopt, true, false, 8000.0});
  for (auto _ : state) {
    for (const auto &fr : plan.frequencies())
      for (std::size_t m = 0; m < fr.count.size(); ++m) {
        const double *py = plan.pointsY() + fr.offset[m];
        const double *pz = plan.pointsZ() + fr.offset[m];
        if constexpr (Vector)
          benchmark::DoNotOptimize(SourceSumsVector(py, pz, fr.count[m], 1800, 150, fr.k, 1.0));
        else
          benchmark::DoNotOptimize(plainScalar(py, pz, fr.count[m], 1800, 150, fr.k, 1.0));
      }
  }
  perSourcePoint(state, pointsOf(plan));
}
void BM_InnerLoop_PlainScalar(benchmark::State &state) { innerLoop<false>(state); }
void BM_InnerLoop_EngineVector(benchmark::State &state) { innerLoop<true>(state); }
BENCHMARK(BM_InnerLoop_PlainScalar);
BENCHMARK(BM_InnerLoop_EngineVector);

// One full refresh: solve, level range, levels along the planes at 8 kHz, reference point.
void refresh(benchmark::State &state, int threads, bool vector) {
  Fixture f;
  f.e.Compute.MaxThreads = threads;
  f.e.Compute.VectorKernel = vector;
  for (auto _ : state) {
    SAPR(f.p, f.e, std::nullopt, true);
    benchmark::DoNotOptimize(BlizSonTribun(f.p, f.e, false, false));
    benchmark::DoNotOptimize(MetNuage(f.p, f.e));
  }
}
void BM_Refresh(benchmark::State &state) { refresh(state, 0, true); }
void BM_Refresh_FourThreads(benchmark::State &state) { refresh(state, 4, true); }
void BM_Refresh_OneThread(benchmark::State &state) { refresh(state, 1, true); }
void BM_Refresh_OneThreadScalar(benchmark::State &state) { refresh(state, 1, false); }
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Refresh_FourThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Refresh_OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Refresh_OneThreadScalar)->Unit(benchmark::kMillisecond)->UseRealTime();

// One 212-step frequency response, absolute and relative.
void BM_FrequencyResponse(benchmark::State &state) {
  Fixture f;
  f.e.Compute.MaxThreads = static_cast<int>(state.range(1));
  for (auto _ : state)
    benchmark::DoNotOptimize(FrequencyResponseAt(f.p, f.e, 1800, 150, state.range(0) != 0));
}
BENCHMARK(BM_FrequencyResponse)
    ->ArgNames({"absolute", "threads"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
