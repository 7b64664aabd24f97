// One response of the plug-in's core for a 25-element array (16 + 9, pistons of 0.35 m, 21 bands)
// at a seat 20 m away: every point one at a time in double, against the vector form the plug-in
// answers with. Compare the two figures of one run: their ratio is the speed-up.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "plugin/core.h"
#include "plugin/kernel.h"
#include "tests/plugin/array25.h"

namespace {

using namespace kestrune;

struct Array25 {
  PartData base = fixtures::array25Part(false);
  PartData tail = fixtures::array25Part(true);
  PartGeometry baseGeometry;
  PartGeometry tailGeometry;
  PartSamples baseSamples = buildSamples(base);
  PartSamples tailSamples = buildSamples(tail);
  Vec3f seat{3, 20, -8};
  Array25() {
    Pose pose;
    pose.position = {0, 0, 12};
    pose.inclination = -5;
    buildGeometry(base, pose, nullptr, nullptr, baseGeometry, nullptr, 0, 0);
    buildGeometry(tail, pose, &base, &baseGeometry, tailGeometry, nullptr, 0, 1);
  }
};

void BM_ResponseExact(benchmark::State &state) {
  const Array25 a;
  for (auto _ : state) {
    const PartSums b = sumPart(a.base, a.baseGeometry, a.base, false, a.seat);
    const PartSums t = sumPart(a.tail, a.tailGeometry, a.base, true, a.seat);
    benchmark::DoNotOptimize(combine(a.base, b, &a.tail, &t, 343));
  }
}
BENCHMARK(BM_ResponseExact)->Unit(benchmark::kMicrosecond);

void BM_ResponseVector(benchmark::State &state) {
  const Array25 a;
  for (auto _ : state) {
    const PartSums b = sumPartFast(a.base, a.baseGeometry, a.baseSamples, a.base, false, a.seat);
    const PartSums t = sumPartFast(a.tail, a.tailGeometry, a.tailSamples, a.base, true, a.seat);
    benchmark::DoNotOptimize(combine(a.base, b, &a.tail, &t, 343));
  }
}
BENCHMARK(BM_ResponseVector)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// One piston of 0.35 m at 8 kHz (about 250 points) in each vector form the processor runs.
template <kestrune::PointSums (*Form)(const float *, int, const kestrune::Vec3f &, const kestrune::Vec3f &,
                                      const kestrune::Vec3f &, double, double)>
void BM_Piston(benchmark::State &state) {
  using namespace kestrune;
  if ((Form == sumPointsAvx2 && !avx2Available()) || (Form == sumPointsAvx512 && !avx512Available())) {
    state.SkipWithError("not on this processor");
    return;
  }
  std::vector<float> t = samplePositions(pointsPerPiston(0.35f, 8000));
  t.resize((t.size() + kSampleBlock - 1) / kSampleBlock * kSampleBlock, std::nanf(""));
  const Vec3f start{0, 0, 10};
  const Vec3f end{0, 0.05f, 9.65f};
  const Vec3f seat{3, 20, 1.2f};
  for (auto _ : state)
    benchmark::DoNotOptimize(Form(t.data(), static_cast<int>(t.size()), start, end, seat, 147.8, 1.0));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(t.size()));
}
BENCHMARK(BM_Piston<kestrune::sumPointsSse2>)->Name("BM_PistonSse2");
BENCHMARK(BM_Piston<kestrune::sumPointsAvx2>)->Name("BM_PistonAvx2");
BENCHMARK(BM_Piston<kestrune::sumPointsAvx512>)->Name("BM_PistonAvx512");

} // namespace
