// Speed of the optimisation search on the benchmark array: 16 elements of a model with a 1-degree
// angle step and a 10-degree maximum under automatic splay, three active planes. The search runs
// through the tab's engine code, with the redraw's engine half (solve, levels along the planes) as
// its redraw hook, so every trial reads the boxes back, splays the array again and solves it.
#include <array>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/dialogs.h"
#include "engine/geometry.h"
#include "engine/optimisation.h"
#include "engine/planes.h"
#include "engine/reference.h"
#include "engine/tablemodel.h"

#include "bench/bench_array.h"

using namespace orq;
using orq::bench::benchArray;

namespace {

constexpr int kRefreshesPerSearch = 115;

struct SearchFixture {
  Project p = benchArray();
  Folders f;
  TableModel t;
  Units u;
  ScriptedDialogs dlg;
  Form1Core c{p, f, t, u, dlg, {}};
  EngineState e;
  Optimisation o;
  OptimisationCore oc{c, e, o};
  std::vector<double> dispersions;
  std::array<std::string, 4> shownTwins;

  SearchFixture() {
    p.ModelePrincipal.StepAS = 1;
    p.ModelePrincipal.MaxAS = 10;
    p.VerDispersion = 30;
    p.Articulation = 0.5F;
    ShowTailRows(t, false);
    // The window's redraw: the solve, then the levels along the planes unless a step of the
    // optimisation samples them itself right after.
    c.hooks.Clair = [this] {
      SAPR(p, e);
      if (!e.OptimaEnCours)
        BlizSonTribun(p, e, false, false);
    };
    o.hooks.BlizSonTribun = [this](bool wide) {
      BlizSonTribun(p, e, wide, false);
      dispersions.push_back(e.Stats.SplDispersion);
    };
    // The window shows the twins of the tab after each step.
    o.hooks.TwinsChanged = [this] {
      for (std::size_t k = 0; k < shownTwins.size(); ++k)
        shownTwins[k] = t.VarPar[30 + k].Text;
    };
    RenouvelerTable(c, -1);
    RenouvelerVariables(c);
  }
};

// One refresh as the engine benchmark times it: solve, levels along the planes, reference point.
double refreshMs(int count) {
  Project p = benchArray();
  EngineState e;
  SAPR(p, e);
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < count; ++k) {
    SAPR(p, e, std::nullopt, true);
    benchmark::DoNotOptimize(BlizSonTribun(p, e, false, false));
    benchmark::DoNotOptimize(MetNuage(p, e));
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / count;
}

// One whole search: 115 refreshes through Command10_Click.
void BM_Search(benchmark::State &state) {
  SearchFixture s;
  // The trials must really change the splay: their dispersions differ.
  Command10_Click(s.oc, 0);
  const std::set<double> distinct(s.dispersions.begin(), s.dispersions.end());
  if (distinct.size() < 10) {
    state.SkipWithError("the trials do not change the array");
    return;
  }
  const double refresh = refreshMs(20);
  double elapsedMs = 0;
  for (auto _ : state) {
    s.p.Articulation = 0.5F;
    const auto start = std::chrono::steady_clock::now();
    Command10_Click(s.oc, 0);
    elapsedMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  const double trialMs = elapsedMs / static_cast<double>(state.iterations() * kRefreshesPerSearch);
  state.counters["trials_distinct"] = static_cast<double>(distinct.size());
  state.counters["refresh_ms"] = refresh;
  state.counters["ms_per_trial"] = trialMs;
  state.counters["trial_to_refresh"] = trialMs / refresh;
}
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond)->UseRealTime();

// One trial alone, stepping "Articulation" up and down by 0.01, against one refresh.
void BM_Trial(benchmark::State &state) {
  SearchFixture s;
  int k = 0;
  for (auto _ : state)
    Command30_Click(s.oc, (k++ / 20) % 2 == 0 ? 3 : 7);
}
BENCHMARK(BM_Trial)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine benchmark's refresh in the same run, for the ratio.
void BM_Refresh(benchmark::State &state) {
  Project p = benchArray();
  EngineState e;
  SAPR(p, e);
  for (auto _ : state) {
    SAPR(p, e, std::nullopt, true);
    benchmark::DoNotOptimize(BlizSonTribun(p, e, false, false));
    benchmark::DoNotOptimize(MetNuage(p, e));
  }
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
