// Speed of the level map of the section at Accuracy 1 (one sample per pixel) on the benchmark
// array at 8 kHz: the whole run (samples on the pool, every cell filled and traced in order into a
// 1000 x 500 picture, no window) with one and with eight threads, beside bare LevelsAt over the
// same 503,004 points, and the map's own work alone (filling, tracing) over looked-up levels. The
// last entry gives the ratios: the eight-thread speed-up and the map's cost over bare LevelsAt
// with the same threads.
#include <chrono>
#include <cmath>
#include <map>
#include <vector>

#include <benchmark/benchmark.h>

#include "canvas/canvas.h"
#include "engine/acoustics.h"
#include "engine/geometry.h"
#include "views/core/levelmap.h"

#include "bench/bench_array.h"

using namespace orq;

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 500;
constexpr double kLargeurVue = 5000; // cm: the section from 0 to 50 m, 25 m high

struct Fixture {
  Project p = bench::benchArray();
  EngineState e;
  LevelMapSettings s;
  Fixture() {
    e.OptimaEnCours = true;
    SAPR(p, e);
    e.OptimaEnCours = false;
    e.ModeCouleur = true;
    e.ModeLigne = true;
    const ArraySnapshot snapshot(p);
    const FrequencyPlan plan(snapshot, p, e, SweepSpec{std::nullopt, true, false, std::nullopt});
    p.NiveauRef = LevelAt(snapshot, plan, p.PointRef.Y, p.PointRef.Z);
    s.LargeurVue = kLargeurVue;
    s.grid = MapGrid(kWidth * 15.0, 60, 1, kLargeurVue, 2);
    s.fill = true;
    s.isolineRef = p.NiveauRef;
  }
  std::vector<std::optional<double>> levels; // from the last BM_LevelsAt, in column order
  long long samples() const { return static_cast<long long>(s.grid.N + 2) * (s.grid.M + 2); }
  std::vector<PointXY> points() const {
    std::vector<PointXY> pts;
    pts.reserve(static_cast<std::size_t>(samples()));
    for (int m = -1; m <= s.grid.N; ++m)
      for (int i = -1; i <= s.grid.M; ++i)
        pts.push_back({(m + 1) * s.grid.PasCarte, (i + 1) * s.grid.PasCarte});
    return pts;
  }
};

Fixture &fixture() {
  static Fixture f;
  return f;
}

std::map<std::string, double> &seconds() {
  static std::map<std::string, double> s;
  return s;
}

void report(benchmark::State &state, const std::string &name, double secs, long long samples) {
  seconds()[name] = secs;
  state.counters["seconds"] = secs;
  state.counters["us_per_sample"] = secs / static_cast<double>(samples) * 1e6;
  state.counters["samples"] = static_cast<double>(samples);
}

void BM_LevelMap(benchmark::State &state) {
  Fixture &f = fixture();
  const int threads = static_cast<int>(state.range(0));
  const ArraySnapshot snapshot(f.p);
  const FrequencyPlan plan(snapshot, f.p, f.e, SweepSpec{std::nullopt, true, false, std::nullopt});
  for (auto _ : state) {
    Canvas picture(kWidth, kHeight);
    picture.Scale(0, kLargeurVue / 2, kLargeurVue, 0);
    std::vector<std::optional<double>> colonne;
    const auto start = std::chrono::steady_clock::now();
    const int columns = DrawLevelMap(
        picture, f.s, colonne, [&](double X, double Y) { return LevelAt(snapshot, plan, X, Y); },
        [&](double v) { return static_cast<Colour>(Couleur(f.p, f.e, v)); }, [](const std::string &) { return true; },
        ComputeOptions{true, threads});
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(columns);
    report(state, "map" + std::to_string(threads), secs, f.samples());
  }
}

void BM_LevelsAt(benchmark::State &state) {
  Fixture &f = fixture();
  const int threads = static_cast<int>(state.range(0));
  const ArraySnapshot snapshot(f.p);
  const FrequencyPlan plan(snapshot, f.p, f.e, SweepSpec{std::nullopt, true, false, std::nullopt});
  const std::vector<PointXY> pts = f.points();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const auto levels = LevelsAt(snapshot, plan, pts, ComputeOptions{true, threads});
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(levels.data());
    report(state, "levels" + std::to_string(threads), secs, f.samples());
    f.levels = levels;
  }
}

// The map's own work alone: the levels computed above looked up instead of computed, every cell
// filled (and, with the argument 1, traced) on one thread.
void BM_LevelMapPaint(benchmark::State &state) {
  Fixture &f = fixture();
  if (f.levels.size() != static_cast<std::size_t>(f.samples())) {
    state.SkipWithError("the levels are computed by BM_LevelsAt first");
    return;
  }
  LevelMapSettings s = f.s;
  if (state.range(0) == 0)
    s.isolineRef.reset();
  const int rows = s.grid.rows();
  const double pas = s.grid.PasCarte;
  for (auto _ : state) {
    Canvas picture(kWidth, kHeight);
    picture.Scale(0, kLargeurVue / 2, kLargeurVue, 0);
    std::vector<std::optional<double>> colonne;
    const auto start = std::chrono::steady_clock::now();
    DrawLevelMap(
        picture, s, colonne,
        [&](double X, double Y) {
          const auto k = static_cast<std::size_t>(std::lround(X / pas));
          const auto row = static_cast<std::size_t>(std::lround(Y / pas));
          return f.levels[k * static_cast<std::size_t>(rows) + row];
        },
        [&](double v) { return static_cast<Colour>(Couleur(f.p, f.e, v)); }, [](const std::string &) { return true; },
        ComputeOptions{true, 1});
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report(state, state.range(0) == 0 ? "fill" : "fillAndLines", secs, f.samples());
  }
}

void BM_LevelMapRatios(benchmark::State &state) {
  for (auto _ : state) {
  }
  auto &s = seconds();
  if (s.count("map1") && s.count("map8") && s["map8"] > 0)
    state.counters["speedup_8_over_1"] = s["map1"] / s["map8"];
  for (int threads : {1, 8}) {
    const std::string t = std::to_string(threads);
    if (s.count("map" + t) && s.count("levels" + t) && s["levels" + t] > 0)
      state.counters["map_over_levelsat_" + t] = s["map" + t] / s["levels" + t];
  }
}

} // namespace

BENCHMARK(BM_LevelMap)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_LevelsAt)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_LevelMapPaint)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_LevelMapRatios)->Iterations(1);
