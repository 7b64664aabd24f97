// Speed of the level in space: two 16-module arrays of the first built-in model at 8 kHz, in ns per
// source point, beside the plain scalar loop and the section engine's vector inner loop.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_array.h"
#include "engine/acoustics.h"
#include "engine/compat.h"
#include "engine/geometry.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "room3d/core/levels.h"
#include "room3d/core/placement.h"

using namespace orq;

namespace {

constexpr int kBand8k = 20;
const Coord3d kListener{150, 1800, 120};

EmeRecord builtInArray(Coord3d pos, float hor) {
  const ModelTable table = ParseModelTable([] {
    std::string text;
    for (const std::string &line : BuiltInModelTable())
      text += line + "\r\n";
    return text;
  }());
  EmeRecord e;
  e.Model1 = table.rows.at(0);
  e.Model2 = e.Model1;
  e.ModuleCount = 16;
  e.Model1Count = 16;
  e.Pos = pos;
  e.Hor = hor;
  e.Ver = 2;
  for (int i = 1; i < 16; ++i)
    e.Splay[static_cast<std::size_t>(i)] = static_cast<float>(i) * 0.5F;
  for (int i = 1; i <= 16; ++i)
    e.ModuleOn[static_cast<std::size_t>(i)] = -1;
  return e;
}

struct RoomFixture {
  Scene s;
  RoomSelection sel;
  NullPainter painter;
  RoomContext r{s, sel, painter, false};
  RoomFixture() {
    s.Eme[0] = builtInArray({-400, 0, 1200}, 178);
    s.Eme[1] = builtInArray({400, 0, 1200}, 182);
    for (int n = 0; n < 2; ++n) {
      s.EmePresent[n] = -1;
      Sapr3dEme(s.Eme[n]);
      EmeDansLespace(r, n);
    }
  }
};

long long samplesOf(const RoomSound &sound) {
  long long n = 0;
  for (const EmeSound &e : sound.arrays)
    n += static_cast<long long>(e.x.size());
  return n;
}

void perSourcePoint(benchmark::State &state, long long points) {
  state.SetItemsProcessed(state.iterations() * points);
  state.counters["ns_per_source_point"] = benchmark::Counter(static_cast<double>(state.iterations() * points) * 1e-9,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The level at a point through the snapshot, with the vector kernel or the exact scalar loop.
template <bool Vector> void levelAtPoint(benchmark::State &state) {
  RoomFixture f;
  const RoomSound sound = BuildRoomSound(f.s, kBand8k, 0);
  for (auto _ : state) {
    double I = 0;
    for (const EmeSound &e : sound.arrays)
      I += SonEme3d(e, kListener, Vector).value_or(0);
    benchmark::DoNotOptimize(I);
  }
  perSourcePoint(state, samplesOf(sound));
}
void BM_Room_LevelAtPoint(benchmark::State &state) { levelAtPoint<true>(state); }
void BM_Room_LevelAtPointScalar(benchmark::State &state) { levelAtPoint<false>(state); }
BENCHMARK(BM_Room_LevelAtPoint);
BENCHMARK(BM_Room_LevelAtPointScalar);

// The level at a point as plainly written: every sample point made and measured inside the loop.
double plainLevel(const Scene &s, const Coord3d &P) {
  const double k = 6.28318530717958 * Frequences[kBand8k] / 34000;
  double I = 0;
  for (int n = 0; n < 2; ++n) {
    const EmeRecord &e = s.Eme[n];
    double X = 0, Y = 0;
    for (int i = 0; i < e.ModuleCount; ++i) {
      const auto ui = static_cast<std::size_t>(i);
      const Coord3d &P0 = e.RoomPoints[ui][0];
      const Coord3d &P1 = e.RoomPoints[ui][1];
      const double N = std::max(4 * k * e.RadLength[ui + 1], 3.0);
      double S = 0, C = 0;
      int count = 0;
      for (double t = 0; t <= 1 + 1 / (N + 1); t += 1 / N) {
        const Coord3d Q{t * P1.X + (1 - t) * P0.X, t * P1.Y + (1 - t) * P0.Y, t * P1.Z + (1 - t) * P0.Z};
        const double d = Distance3D(P, Q);
        if (d != 0) {
          S += 1 / d * std::sin(k * d);
          C += 1 / d * std::cos(k * d);
          ++count;
        }
      }
      if (count > 0) {
        X += S / count;
        Y += C / count;
      }
    }
    I += X * X + Y * Y;
  }
  return I;
}

void BM_Room_PlainScalar(benchmark::State &state) {
  RoomFixture f;
  const RoomSound sound = BuildRoomSound(f.s, kBand8k, 0);
  for (auto _ : state)
    benchmark::DoNotOptimize(plainLevel(f.s, kListener));
  perSourcePoint(state, samplesOf(sound));
}
BENCHMARK(BM_Room_PlainScalar);

// The section engine's vector inner loop on the benchmark array at 8 kHz, for comparison in
// the same run.
void BM_InnerLoop_EngineVector(benchmark::State &state) {
  Project p = orq::bench::benchArray();
  EngineState e;
  e.OptimaEnCours = true;
  SAPR(p, e);
  const ArraySnapshot s(p);
  const FrequencyPlan plan(s, p, e, SweepSpec{std::nullopt, true, false, 8000.0});
  long long points = 0;
  for (const auto &fr : plan.frequencies())
    for (int c : fr.count)
      points += c;
  for (auto _ : state)
    for (const auto &fr : plan.frequencies())
      for (std::size_t m = 0; m < fr.count.size(); ++m)
        benchmark::DoNotOptimize(SourceSumsVector(plan.pointsY() + fr.offset[m], plan.pointsZ() + fr.offset[m],
                                                  fr.count[m], 1800, 150, fr.k, 1.0));
  perSourcePoint(state, points);
}
BENCHMARK(BM_InnerLoop_EngineVector);

} // namespace

// The whole redraw of the room picture: 17 arrays of 16 modules in "Grey" over an 826 x 530
// picture, as the window draws it after every slider step.
#include <QGuiApplication>

#include "canvas/canvas.h"
#include "room3d/core/scenedraw.h"

namespace {

void BM_Room_RedrawGrey17Arrays(benchmark::State &state) {
  static int argc = 1;
  static char name[] = "bench_room";
  static char *argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  Scene s;
  RoomSelection sel;
  NullPainter quiet;
  RoomContext placing{s, sel, quiet, false};
  for (int n = 0; n <= kLastEme; ++n) {
    s.Eme[n] = builtInArray({-1600.0 + 200.0 * n, 300.0 * (n % 3), 1200}, 175 + static_cast<float>(n % 5) * 2);
    s.EmePresent[n] = -1;
    Sapr3dEme(s.Eme[n]);
    EmeDansLespace(placing, n);
  }
  s.Par.Zoom = 1000;
  s.Par.Azimuth = 70;
  s.Par.Elevation = 50;
  s.Par.LongAxes = 1000;
  Canvas pic(826, 530);
  ProjectionCache cache;
  SceneDrawState st;
  SceneDrawOptions o;
  o.style = SpeakerStyle::Grey;
  for (auto _ : state) {
    RoomPicture picture(pic, s.Par, cache);
    RoomContext r{s, sel, picture, false};
    DessinTotale(r, picture, o, st);
    benchmark::DoNotOptimize(pic.Image().constBits());
  }
}
BENCHMARK(BM_Room_RedrawGrey17Arrays)->Unit(benchmark::kMillisecond);

} // namespace

// The level map on a 20 x 15 m area at "So-so" (47 x 47 = 2209 points) with the two arrays at
// 8 kHz, on one thread and on all of them. Panned off the picture the run only computes (no cell
// is on the picture); on the picture it also fills the cells of an 826 x 530 image.
#include "room3d/core/areas.h"
#include "room3d/core/roommaps.h"

namespace {

void needGuiApplication() {
  static int argc = 1;
  static char name[] = "bench_room";
  static char *argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The redraw benchmark may have made the application already.
  if (QCoreApplication::instance() == nullptr) {
    static QGuiApplication app(argc, argv);
  }
}

// Counts the points drawn into the image.
class CountingCanvas : public Canvas {
public:
  using Canvas::Canvas;
  long long points = 0;

protected:
  void drawPoint(double x, double y, Colour c) override {
    ++points;
    Canvas::drawPoint(x, y, c);
  }
};

void roomMap(benchmark::State &state, int threads, bool onPicture) {
  needGuiApplication();
  RoomFixture f;
  TapiRecord &t = f.s.Tapi[0];
  t.Pt[1] = {1000, 500, 0};
  t.Pt[2] = {-1000, 500, 0};
  t.Pt[3] = {-1000, 2000, 0};
  t.Pt[4] = {1000, 2000, 0};
  f.s.TapiPresent[0] = -1;
  CalcTapi(t, 0, f.painter);
  ParRecord &Par = f.s.Par;
  Par.Zoom = 3000;
  Par.Elevation = 0;
  Par.Band = kBand8k;
  Par.Carefulness = 1;
  Par.EarLevel = 120;
  Par.RefPoint = {0, 1200, 120};
  Par.PanX = onPicture ? 0.0F : 1.0e6F;
  ProjectionCache cache;
  SceneDrawOptions draw;
  SceneDrawState st;
  std::optional<double> ref;
  ComputeOptions compute;
  compute.MaxThreads = threads;
  CountingCanvas pic(826, 530);
  Canvas scale(36, 530);
  RoomMapHooks hooks;
  long long drawn = 0;
  for (auto _ : state) {
    RoomPicture picture(pic, Par, cache);
    RoomMapTarget target{f.s, picture, scale, draw, st, ref, compute, 0};
    pic.points = 0;
    const RoomMapResult r = CarteTapi3d(target, hooks);
    benchmark::DoNotOptimize(r.rowsDrawn);
    drawn = pic.points;
  }
  const RoomSound sound = BuildRoomSound(f.s, kBand8k, 0);
  constexpr double kMapPoints = 47.0 * 47.0;
  state.counters["ns_per_map_point"] = benchmark::Counter(static_cast<double>(state.iterations()) * kMapPoints * 1e-9,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["source_points"] = static_cast<double>(samplesOf(sound));
  state.counters["drawn_points"] = static_cast<double>(drawn);
}
void BM_Room_MapSoSoOneThread(benchmark::State &state) { roomMap(state, 1, false); }
void BM_Room_MapSoSoAllThreads(benchmark::State &state) { roomMap(state, 0, false); }
// The same run on the picture: its time less the one above over drawn_points is the fill's cost.
void BM_Room_MapSoSoAllThreadsDrawn(benchmark::State &state) { roomMap(state, 0, true); }
BENCHMARK(BM_Room_MapSoSoOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Room_MapSoSoAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Room_MapSoSoAllThreadsDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
