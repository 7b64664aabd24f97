#include <cmath>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "bench/bench_array.h"
#include "canvas/canvas.h"
#include "canvas/recordingcanvas.h"
#include "engine/acoustics.h"
#include "engine/compat.h"
#include "engine/geometry.h"
#include "views/core/levelmap.h"

using namespace orq;

namespace {

constexpr Colour kBackground = RGB(1, 2, 3);

// A picture of w x h pixels whose user scale is one centimetre per pixel, height upwards, so the
// point (x, y) lands in pixel (x, h - y).
struct MapPicture {
  MapPicture(int w, int h) : canvas(w, h) {
    canvas.Scale(0, h, w, 0);
    canvas.BackColor = kBackground;
    canvas.Cls();
  }
  Canvas canvas;
};

LevelMapSettings settingsFor(const MapPicture &pic, double precision) {
  LevelMapSettings s;
  const double widthTwips = pic.canvas.WidthPx() * 15.0;
  s.LargeurVue = pic.canvas.WidthPx();
  s.grid = MapGrid(widthTwips, 60, precision, s.LargeurVue, 2);
  s.fill = true;
  return s;
}

double plane(double x, double y) { return 3 * x + 100 * y + 7; }

Colour colourOf(double v) { return static_cast<Colour>(RoundEven(v)); }

int drawMap(MapPicture &pic, const LevelMapSettings &s, const MapSampler &sampler, int stopAfter = 1 << 30,
            int threads = 0) {
  std::vector<std::optional<double>> colonne;
  int pauses = 0;
  return DrawLevelMap(
      pic.canvas, s, colonne, sampler, colourOf, [&](const std::string &) { return pauses++ < stopAfter; },
      ComputeOptions{true, threads});
}

} // namespace

TEST(LevelMapGrid, ColumnsRowsAndSpacing) {
  struct Row {
    double widthPx, precision, ratio;
    int N, M;
    double pasCarte;
  } rows[] = {
      {1000, 1, 2, 1000, 500, 2},  {1000, 6, 2, 167, 84, 12}, // 83.5 rounds to the even 84
      {1000, 0, 2, 1000, 500, 2},                             // Accuracy 0 is used as 1
      {1000, 2.5, 1, 400, 400, 5}, {1000, 1, 1, 1000, 1000, 2},
  };
  for (const Row &r : rows) {
    const LevelMapGrid g = MapGrid(r.widthPx * 15, 60, r.precision, 2000, r.ratio);
    EXPECT_EQ(g.N, r.N) << r.precision;
    EXPECT_EQ(g.M, r.M) << r.precision;
    EXPECT_DOUBLE_EQ(g.PixelCarte, 2);
    EXPECT_DOUBLE_EQ(g.PasCarte, r.pasCarte);
    EXPECT_FALSE(g.tooFine());
  }
  EXPECT_TRUE(MapGrid(15000, 60, 1, 0, 2).tooFine());
  EXPECT_TRUE(MapGrid(15000, 60, 1e-3, 0.02, 2).tooFine());
  EXPECT_DOUBLE_EQ(MapGrid(15000, 0, 1, 1000, 2).Marge, 1);

  EXPECT_EQ(MapProgressCaption(-1, 1000, 2), " 0%");
  EXPECT_EQ(MapProgressCaption(185, 1000, 2), " 37%");
  EXPECT_EQ(MapProgressCaption(-40, 1000, 2), "-8%");
  EXPECT_EQ(MapBandLabel(1000), " 1 kHz");
  EXPECT_EQ(MapBandLabel(80), " .08 kHz");
  EXPECT_EQ(MapBandLabel(1250), " 1.25 kHz");
}

TEST(LevelMap, PixelsCarryTheBilinearValues) {
  for (double precision : {1.0, 2.0, 3.0}) {
    MapPicture pic(60, 30);
    const LevelMapSettings s = settingsFor(pic, precision);
    EXPECT_EQ(drawMap(pic, s, [](double x, double y) { return plane(x, y); }), s.grid.N + 2);
    for (int px = 0; px < 60; ++px)
      for (int py = 0; py < 30; ++py)
        ASSERT_EQ(pic.canvas.Point(px, 30 - py), colourOf(plane(px, 30 - py))) << precision << " " << px << " " << py;
  }
}

TEST(LevelMap, EmptySamplesStopsAndTallViews) {
  // The sample at (30, 12) cannot be computed: its cell (27..30, 9..12) keeps the background.
  MapPicture pic(60, 30);
  const LevelMapSettings s = settingsFor(pic, 3);
  drawMap(pic, s, [](double x, double y) -> std::optional<double> {
    if (x == 30 && y == 12)
      return std::nullopt;
    return plane(x, y);
  });
  for (int x : {28, 29})
    for (int y : {10, 11})
      EXPECT_EQ(pic.canvas.Point(x, y), kBackground) << x << " " << y;
  // The next cell along counts it as 0 in its corner.
  EXPECT_EQ(pic.canvas.Point(31, 11), colourOf((2 * plane(30, 9) + plane(33, 9) + 2 * plane(33, 12)) / 9));

  // A stop before column 10 (the eleventh pause) leaves columns -1 .. 8 drawn, the rest background.
  MapPicture stopped(60, 30);
  const LevelMapSettings s1 = settingsFor(stopped, 1);
  EXPECT_EQ(drawMap(
                stopped, s1, [](double x, double y) { return plane(x, y); }, 10),
            10);
  EXPECT_EQ(stopped.canvas.Point(9, 5), colourOf(plane(9, 5)));
  EXPECT_EQ(stopped.canvas.Point(11, 5), kBackground);

  // A view as tall as wide at Accuracy 1 fills its top row.
  MapPicture tall(40, 40);
  LevelMapSettings st = settingsFor(tall, 1);
  st.grid = MapGrid(40 * 15, 60, 1, 40, 1);
  drawMap(tall, st, [](double x, double y) { return plane(x, y); });
  EXPECT_EQ(tall.canvas.Point(20, 40), colourOf(plane(20, 40)));
}

TEST(LevelMap, SameImageWithOneOrEightThreads) {
  Project p = bench::benchArray();
  EngineState e;
  SAPR(p, e);
  const ArraySnapshot snapshot(p);
  const FrequencyPlan plan(snapshot, p, e, SweepSpec{std::nullopt, true, false, std::nullopt});
  p.NiveauRef = LevelAt(snapshot, plan, p.PointRef.Y, p.PointRef.Z);
  e.ModeCouleur = true;
  const MapSampler sampler = [&](double x, double y) { return LevelAt(snapshot, plan, x, y); };
  QImage images[2];
  for (int k = 0; k < 2; ++k) {
    Canvas c(300, 150);
    c.Scale(0, 2500, 5000, 0);
    LevelMapSettings s;
    s.LargeurVue = 5000;
    s.grid = MapGrid(300 * 15, 60, 3, 5000, 2);
    s.fill = true;
    s.isolineRef = p.NiveauRef;
    std::vector<std::optional<double>> colonne;
    DrawLevelMap(
        c, s, colonne, sampler, [&](double v) { return static_cast<Colour>(Couleur(p, e, v)); },
        [](const std::string &) { return true; }, ComputeOptions{true, k == 0 ? 1 : 8});
    images[k] = c.Image();
  }
  EXPECT_TRUE(images[0] == images[1]);
  int isolines = 0;
  for (int y = 0; y < images[0].height(); ++y)
    for (int x = 0; x < images[0].width(); ++x)
      isolines += FromQColor(QColor(images[0].pixel(x, y))) == kIsoline ? 1 : 0;
  EXPECT_GT(isolines, 100);
}

namespace {

// The levels whose strokes start in a unit cell at (0, 0) walked row by row: a stroke starts on
// the bottom edge (y 0) or the top edge (y 1).
std::set<int> strokeLevels(const RecordingCanvas &c, double L1, double L2, double L3, double L4) {
  std::set<int> levels;
  const std::regex pset(R"(PSet (-?[\d.]+), (-?[\d.]+), (\d+))");
  for (const std::string &call : c.calls) {
    std::smatch m;
    if (!std::regex_match(call, m, pset))
      continue;
    EXPECT_EQ(std::stol(m[3]), kIsoline);
    const double u = std::stod(m[1]);
    const double level = std::stod(m[2]) == 0 ? L1 + u * (L2 - L1) : L3 + u * (L4 - L3);
    levels.insert(static_cast<int>(RoundEven(level)));
  }
  return levels;
}

} // namespace

TEST(DessinLigne, LevelsColoursAndSteepEdges) {
  // The bottom edge 97.8 -> 95.3 walks the levels 98 down to 94; the top edge would also cross 99
  // and 93, which lie outside that walk.
  {
    RecordingCanvas c;
    DessinLigne(c, 97.8, 95.3, 0, 0, 97.8, 95.3, 99.5, 93, true, 1, 1);
    EXPECT_EQ(strokeLevels(c, 97.8, 95.3, 99.5, 93), (std::set<int>{94, 95, 96, 97, 98}));
  }
  // The reference level (100) is traced in dark blue after its first, dark yellow point.
  {
    RecordingCanvas c;
    DessinLigne(c, 99.5, 101.5, 0, 0, 99.5, 101.5, 99.5, 101.5, true, 2, 1);
    std::vector<std::string> blue;
    for (const std::string &call : c.calls)
      if (call.find(std::to_string(kIsolineReference)) != std::string::npos)
        blue.push_back(call);
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_EQ(blue[0], "Line .5, 0, .5, 1, " + std::to_string(kIsolineReference));
    EXPECT_EQ(c.calls.front(), "PSet .5, 0, " + std::to_string(kIsoline));
  }
  // Nothing for an edge within one whole decibel, more than 10 dB steep, or a corner at -1000.
  struct Row {
    double Ln, Lk, L3, L4;
  } none[] = {{95.1, 95.9, 95.1, 95.9}, {80, 91.5, 80, 91.5}, {97, 95, -1000, 95}};
  for (const Row &r : none) {
    RecordingCanvas c;
    DessinLigne(c, r.Ln, r.Lk, 0, 0, r.Ln, r.Lk, r.L3, r.L4, true, 1, 1);
    DessinLigne(c, r.Ln, r.L3, 0, 0, r.Ln, r.Lk, r.L3, r.L4, false, 1, 1);
    EXPECT_TRUE(c.calls.empty()) << r.Ln << " " << r.Lk;
  }
}
