/*
 * Tests of the acoustic engine: profile shapes, the level that Compte gives at a listening point,
 * frequency plans, the mapping of levels to colours, the colour scale, and the vector source-sum
 * kernels. Most tests build a small vertical column with MakeArray and let Solved place its
 * elements. They then ask for levels at points in front of it and compare them with closed-form
 * values, such as 6 dB less for each doubling of distance or 20·log10(n) more for n coherent
 * elements. The fast paths (vector kernels and threaded evaluation) are compared with the scalar
 * code to tight tolerances, so a change to either side shows up here.
 */
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "array_fixture.h"
#include "engine/acoustics.h"
#include "engine/kernel_avx2.h"

using namespace orq;
using namespace orq::testing;

// Each row gives a shape number, a parameter t and the expected value; the rows for -1 and 255
// expect 0.
TEST(ProfileShape, Table) {
  struct Row {
    int shape;
    float t;
    double value;
  } rows[] = {
      {0, 0.3f, 0},    {1, 0.5f, -0.5},   {2, 0, 0},     {2, 1, -1},    {3, 0.5f, -0.25},    {4, 0.5f, 0.5625 - 1},
      {5, 0.25f, 0.5}, {6, 0.5f, 1},      {7, 0, 0},     {9, 0.5f, 1},  {9, 0.1f, 3 * 0.1f}, {12, 0.5f, 1},
      {13, 0.25f, 0},  {13, 0.75f, -0.5}, {17, 0, 1},    {17, 1, 2},    {21, 0, -1},         {21, 0.75f, 0},
      {22, 0.75f, 1},  {20, 1, 1},        {25, 0.5f, 0}, {-1, 0.5f, 0}, {255, 0.5f, 0},
  };
  // The 1e-7 tolerance allows for the shapes that are worked out in single precision.
  for (const Row &r : rows)
    EXPECT_NEAR(ProfileShape(r.shape, r.t), r.value, 1e-7) << "shape " << r.shape << " at " << r.t;
  // Square-root and square shapes carry double precision, the others single.
  EXPECT_FALSE(ProfileShapeValue(2, 0.3f).single);
  EXPECT_FALSE(ProfileShapeValue(8, 0.3f).single);
  EXPECT_TRUE(ProfileShapeValue(7, 0.3f).single);
  EXPECT_TRUE(ProfileShapeValue(17, 0.3f).single);
}

namespace {

// One small element, vertical, its section centred at height 1000 - 5.
Project smallSource(double piston) {
  // Solved places the element in p itself; the engine state it returns is not needed here.
  Project p = MakeArray(1, MakeModel(10, piston));
  Solved(p);
  return p;
}

} // namespace

TEST(Compte, FarFieldFallsSixDecibelsPerDoubling) {
  Project p = smallSource(1);
  EngineState e;
  // Half a unit below the top of the piston, so the point lies at a height inside the radiating
  // section.
  const double z = p.Batterie[1].PistonTopZ - 0.5;
  // At X of 10000 and 20000 the point is far from a 10-unit element, so only spherical spreading
  // remains: doubling the distance lowers the level by 20·log10(2), about 6.02 dB.
  const auto near = Compte(p, e, 10000, z, 0, false, false, std::nullopt);
  const auto far = Compte(p, e, 20000, z, 0, false, false, std::nullopt);
  ASSERT_TRUE(near && far);
  EXPECT_NEAR(*near - *far, 20 * std::log10(2.0), 1e-4);
}

TEST(Compte, IdenticalInPhaseElementsAddCoherently) {
  EngineState e;
  for (int n : {2, 4, 8}) {
    Project one = MakeArray(1, MakeModel(5, 5));
    Project many = MakeArray(n, MakeModel(5, 5));
    Solved(one);
    Solved(many);
    // This is the column's mid-height, between PointHaut and PointBas. At X = 1e6 every element is
    // almost equally far and in phase, so n pressures add to n times one: 6.02 dB more for n = 2
    // and 18.06 dB more for n = 8.
    const double z = (many.PointHaut.Z + many.PointBas.Z) / 2;
    const auto l1 = Compte(one, e, 1e6, z, 0, false, false, std::nullopt);
    const auto ln = Compte(many, e, 1e6, z, 0, false, false, std::nullopt);
    ASSERT_TRUE(l1 && ln);
    EXPECT_NEAR(*ln - *l1, 20 * std::log10(n), 1e-3) << n;
  }
}

TEST(Compte, FrontOfTheElementsOnly) {
  Project p = MakeArray(2, MakeModel(40, 30));
  Solved(p);
  EngineState e;
  // The column hangs at X = 0, so X = 500 is in front of it and X = -500 behind it.
  EXPECT_TRUE(Compte(p, e, 500, 900, std::nullopt, false, false, std::nullopt));
  EXPECT_FALSE(Compte(p, e, -500, 900, std::nullopt, false, false, std::nullopt)); // behind
  // A point level with a vertical section's plane is not in front of it.
  EXPECT_FALSE(Compte(p, e, 0, 500, std::nullopt, false, false, std::nullopt));
  // Every element switched off, by number and counted from the bottom.
  p.ElementsOff = " 1-1 ";
  EXPECT_FALSE(Compte(p, e, 500, 900, std::nullopt, false, false, std::nullopt));
  // Elements are numbered from the top. With two elements, " 2 " leaves only the top one sounding,
  // and " -2 " (second from the bottom) leaves only the bottom one; different levels show that
  // each form picked a different element.
  p.ElementsOff = " 2 ";
  const auto top = Compte(p, e, 500, 900, std::nullopt, false, false, std::nullopt);
  p.ElementsOff = " -2 ";
  const auto bottom = Compte(p, e, 500, 900, std::nullopt, false, false, std::nullopt);
  ASSERT_TRUE(top && bottom);
  EXPECT_NE(*top, *bottom);
}

TEST(Compte, RadiatingLengthRepairAndDeadElement) {
  Project p = MakeArray(2, MakeModel(40, 30));
  Solved(p);
  EngineState e;
  // normal is the reference level taken before any element data is changed.
  const auto normal = Compte(p, e, 500, 900, std::nullopt, false, false, std::nullopt);
  p.Batterie[2].Piston = 0; // ends still 30 cm apart
  EXPECT_EQ(Compte(p, e, 500, 900, std::nullopt, false, false, std::nullopt), normal);
  EXPECT_EQ(p.Batterie[2].Piston, 0.0f); // the project keeps its own value
  // An element whose ends coincide empties every level, even switched off.
  p.Batterie[2].PistonBottomZ = p.Batterie[2].PistonTopZ;
  p.ElementsOff = " 2 ";
  EXPECT_FALSE(Compte(p, e, 500, 900, std::nullopt, false, false, std::nullopt));
}

TEST(Compte, NoiseBandFrequencies) {
  Project p = smallSource(10);
  EngineState e;
  const ArraySnapshot s(p);
  // With the noise-band flag set around 8000, the plan holds four frequencies about 260.23 apart,
  // from 7619.05 to 8399.74.
  const FrequencyPlan plan(s, p, e, SweepSpec{std::nullopt, true, false, 8000.0});
  ASSERT_EQ(plan.frequencies().size(), 4u);
  const double expected[] = {7619.05, 7879.28, 8139.51, 8399.74};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(plan.frequencies()[i].f, expected[i], 0.005);
  // About 20 points per wavelength along the section: 10 cm at 7619 Hz gives 45 intervals.
  EXPECT_EQ(plan.frequencies()[0].count[0], 46);
  // At least 3 intervals.
  const FrequencyPlan low(s, p, e, SweepSpec{0, false, false, std::nullopt});
  // In this plan the wavelength rule asks for fewer than three intervals, so the floor of three
  // applies and gives 4 points.
  EXPECT_EQ(low.frequencies()[0].count[0], 4);

  // The noise-band level is the mean of the pressure magnitudes, not of the powers.
  Project arr = MakeArray(3, MakeModel(40, 30));
  // Turning the third element by 8 degrees keeps the column from being straight for the averaging
  // check below.
  arr.Batterie[3].Splay = 8;
  Solved(arr);
  double mean = 0;
  for (int i = 0; i < 4; ++i) {
    const double L = *Compte(arr, e, 700, 800, std::nullopt, false, false, plan.frequencies()[i].f);
    // 8.68588963806504 is 20/ln 10, so exp(x / 8.686) undoes 20·log10. Each single-frequency
    // level, less the offsets 40.206 and 120, becomes a pressure magnitude, and the four
    // magnitudes (not their squares) are averaged.
    mean += std::exp((L - 40.206 - 120) / 8.68588963806504) / 4;
  }
  EXPECT_NEAR(*Compte(arr, e, 700, 800, std::nullopt, true, false, 8000.0),
              std::log(mean) * 8.68588963806504 + 40.206 + 120, 1e-9);

  // Bands 1 to 20 give a wide plan of 20 frequencies, from 100 up to 8000.
  e.BandeLargeDebut = 1;
  e.BandeLargeFin = 20;
  const FrequencyPlan wide(s, p, e, SweepSpec{std::nullopt, false, true, std::nullopt});
  ASSERT_EQ(wide.frequencies().size(), 20u);
  EXPECT_EQ(wide.frequencies().front().f, 100);
  EXPECT_EQ(wide.frequencies().back().f, 8000);
}

TEST(Compte, TailGain) {
  Project p = MakeArray(1, MakeModel(40, 30, 120, 126));
  p.NbQueue = 1;
  p.NbTotal = 2;
  p.ModeleQueue = MakeModel(40, 30, 114, 120);
  Solved(p);
  EngineState e;
  const ArraySnapshot s(p);
  const FrequencyPlan plan(s, p, e, SweepSpec{std::nullopt, false, false, 2000.0});
  // At 2000, above FDiv 1000, the HF levels apply: the tail's 120 against the main's 126 gives g =
  // 10^(-6/20), about 0.501, and a mainLevel of 126.
  EXPECT_NEAR(plan.frequencies()[0].g, std::pow(10, -6.0 / 20), 1e-12);
  EXPECT_EQ(plan.frequencies()[0].mainLevel, 126);
  p.GainQueue = -20;
  const ArraySnapshot s2(p);
  // At 500, below FDiv, the main level is the LF 120, and with GainQueue at -20 the test expects g
  // = 10^(-20/20) = 0.1, the set gain alone.
  const FrequencyPlan plan2(s2, p, e, SweepSpec{std::nullopt, false, false, 500.0});
  EXPECT_NEAR(plan2.frequencies()[0].g, 0.1, 1e-12);
  EXPECT_EQ(plan2.frequencies()[0].mainLevel, 120);
}

TEST(Compte, WaveDisplayGivesPhase) {
  Project p = MakeArray(2, MakeModel(40, 30));
  Solved(p);
  EngineState e;
  e.ModeOndes = true;
  for (double x : {300.0, 310.0, 777.0}) {
    // In wave mode Compte gives a phase in degrees within [0, 360) instead of a level; a point
    // behind the column still gives nothing.
    const auto phase = Compte(p, e, x, 900, std::nullopt, true, false, std::nullopt);
    ASSERT_TRUE(phase);
    EXPECT_GE(*phase, 0);
    EXPECT_LT(*phase, 360);
  }
  EXPECT_FALSE(Compte(p, e, -300, 900, std::nullopt, true, false, std::nullopt));
}

// The vector kernel and the threads must not move any level by more than 1e-9 dB.
TEST(Compte, VectorKernelAndThreadsMatchTheScalarLoop) {
  // Curved main elements (shape 7 with a sagitta), a tail with its own levels and FDiv, a splay on
  // every hinge and one element switched off are all tested together, so every such case passes
  // through both paths.
  Modele curved = MakeModel(35, 33, 120, 126, 1200);
  curved.Type = 7;
  curved.Sagitta = 2.5f;
  Project p = MakeArray(6, curved, -5);
  p.NbQueue = 2;
  p.NbTotal = 8;
  p.ModeleQueue = MakeModel(25, 20, 117, 121, 1500);
  for (int j = 2; j <= 9; ++j)
    p.Batterie[j].Splay = static_cast<float>(j);
  p.ElementsOff = " 3 ";
  Solved(p);

  // The fixed seed 7 gives the same 40 points on every run.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> xs(50, 4000), ys(-300, 1500);
  std::vector<PointXY> pts;
  for (int i = 0; i < 40; ++i)
    pts.push_back({xs(rng), ys(rng)});
  EngineState e;
  e.BandeLargeDebut = 1;
  e.BandeLargeFin = 20;
  const ArraySnapshot s(p);
  // The three sweeps are a noise band, the wide band from BandeLargeDebut to BandeLargeFin, and a
  // single band. For each, LevelsAt with ComputeOptions{true, 4} is checked point by point against
  // LevelAt with false.
  for (const SweepSpec &sweep : {SweepSpec{20, true, false, std::nullopt}, SweepSpec{std::nullopt, false, true, {}},
                                 SweepSpec{22, false, false, std::nullopt}}) {
    const FrequencyPlan plan(s, p, e, sweep);
    const auto fast = LevelsAt(s, plan, pts, ComputeOptions{true, 4});
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const auto exact = LevelAt(s, plan, pts[i].X, pts[i].Y, false);
      // A point must give no level on both paths or a level on both.
      ASSERT_EQ(fast[i].has_value(), exact.has_value());
      if (exact)
        EXPECT_NEAR(*fast[i], *exact, 1e-9) << pts[i].X << " " << pts[i].Y;
    }
  }
}

TEST(Couleur, LevelsAndPhases) {
  Project p;
  EngineState e;
  EXPECT_EQ(Couleur(p, e, 100.0), 0); // no reference level: black
  p.NiveauRef = 100;
  p.PasDb = 0.5;
  e.ModeCouleur = true;
  EXPECT_EQ(Couleur(p, e, std::nullopt), 0xFFFFFF);
  EXPECT_EQ(p.PasDb, 1); // raised for good
  struct Row {
    double d;
    int r, g, b;
  } rows[] = {{4, 255, 255, 0}, {10, 255, 128, 0}, {-4, 0, 255, 255}, {0, 0, 175, 0},
              {1.5, 0, 205, 0}, {-3.99, 0, 95, 0}, {20, 128, 64, 0}};
  // Colours are packed as r + 256·g + 65536·b, with red in the low byte; d is the distance from
  // NiveauRef in dB.
  for (const Row &r : rows)
    EXPECT_EQ(Couleur(p, e, 100 + r.d), r.r + 256 * r.g + 65536 * r.b) << r.d;
  p.PasDb = 2;
  EXPECT_EQ(Couleur(p, e, 108.0), 255 + 256 * 255); // d = 4 steps of 2 dB
  e.ModeCouleur = false;
  EXPECT_EQ(Couleur(p, e, 108.0), 0);

  e.ModeOndes = true;
  EXPECT_EQ(Couleur(p, e, 90.0), 256 * 244); // (1 + 1.002) / 2.05 * 250 = 244.1
  EXPECT_EQ(Couleur(p, e, 0.0), 0);          // a phase of 0 takes the level path
}

TEST(Couleur, SpectrumColours) {
  Project p;
  EngineState e;
  p.NiveauRef = 100;
  p.PasDb = 1;
  e.ModeSpectre = true;
  struct Row {
    double d;
    int r, g, b;
  } rows[] = {{10, 255, 205, 255}, {4.5, 255, 144, 255}, {4, 0, 0, 0},     {0, 0, 0, 0},
              {-3, 0, 0, 0},       {-5, 100, 0, 22},     {-50, 10, 0, 22}, {-1.2, 0, 0, 0}};
  for (const Row &r : rows)
    EXPECT_EQ(Couleur(p, e, 100 + r.d), r.r + 256 * r.g + 65536 * r.b) << r.d;
  // Over the colour map too: the spectrum takes over.
  e.ModeCouleur = true;
  EXPECT_EQ(Couleur(p, e, 110.0), 255 + 256 * 205 + 65536 * 255);
  EXPECT_EQ(Couleur(p, e, std::nullopt), 0xFFFFFF);
}

TEST(ColourScale, SamplesAndRange) {
  Project p = MakeArray(2, MakeModel(40, 30));
  p.TribuneActive[0] = true;
  p.TribuneActive[3] = true;
  p.Tribunes[0] = {500, 0, 1500, 0};
  p.Tribunes[3] = {500, 100, 1500, 300};
  p.HauteurOreilles = 150;
  const auto pts = ColourScaleSamples(p);
  // Each active plane gives 100 samples, so planes 0 and 3 give 200.
  ASSERT_EQ(pts.size(), 200u);
  EXPECT_DOUBLE_EQ(pts[0].Y, 150);
  // Plane 0 runs from X 500 to 1500 at height 0 and is sampled from its front edge in steps of 10,
  // each sample raised by HauteurOreilles 150. So pts[0].Y is 150, and pts[99].X is 500 + 99·10 =
  // 1490.
  EXPECT_NEAR(pts[99].X, 1490, 1e-9); // the rear edge itself is not sampled
  // Plane 3 starts at (500, 100), so its first sample sits at 100 + 150 = 250.
  EXPECT_NEAR(pts[100].Y, 250, 1e-9);

  EngineState e;
  struct Row {
    std::vector<std::optional<double>> levels;
    double max, min;
  } rows[] = {
      {{}, 120, 70},
      {{90.0, 90.0, std::nullopt}, 94.5, 82.5},
      {{90.0, 88.0}, 94.5, 82.5}, // 88 is not below the lowered minimum 87
      {{100.0, 80.0, 79.0}, 100, 77},
      {{100.0, 80.0, 76.0}, 100, 73},
  };
  for (const Row &r : rows) {
    // e is not reset between rows, so each row runs on whatever scale the row before left in it.
    ReduceColourScale(r.levels, e);
    EXPECT_DOUBLE_EQ(*e.ColourScaleMax, r.max);
    EXPECT_DOUBLE_EQ(*e.ColourScaleMin, r.min);
  }
}

// Each vector kernel the processor can run against the scalar sums, including a listening point on
// a sample point (left out of the sums) and counts that leave a remainder after the last full vector.
TEST(Compte, EachVectorKernelMatchesTheScalarSums) {
  // There are 37 sample points along a slanted line. Counts of 0, 3, 8 and 37 cover empty input,
  // less than one vector, exactly one 8-wide or two 4-wide vectors, and remainders of 1 (4-wide)
  // and 5 (8-wide). The point at py[2], pz[2] sits on a sample point.
  std::vector<double> py, pz;
  for (int i = 0; i < 37; ++i) {
    py.push_back(10 + 0.3 * i);
    pz.push_back(1000 - 1.1 * i);
  }
  using Kernel =
      void (*)(const double *, const double *, int, double, double, double, double, double &, double &, int &);
  std::vector<Kernel> kernels;
  // Only the kernels the processor reports are run; on a processor with neither kernel the loop
  // checks nothing.
  if (kernel::Avx2Available())
    kernels.push_back(kernel::SourceSumsAvx2);
  if (kernel::Avx512Available())
    kernels.push_back(kernel::SourceSumsAvx512);
  for (Kernel run : kernels)
    for (int count : {0, 3, 8, 37})
      for (const PointXY &at : {PointXY{py[2], pz[2]}, PointXY{900, 400}, PointXY{15, 990}}) {
        const SourceSums want = SourceSumsScalar(py.data(), pz.data(), count, at.X, at.Y, 1.47, 0.7);
        SourceSums got;
        run(py.data(), pz.data(), count, at.X, at.Y, 1.47, 0.7, got.S, got.C, got.n);
        EXPECT_EQ(got.n, want.n);
        // The tolerance is relative, scaled by 1 + |S|, so sums near zero are compared almost
        // absolutely.
        EXPECT_NEAR(got.S, want.S, 1e-13 * (1 + std::fabs(want.S)));
        EXPECT_NEAR(got.C, want.C, 1e-13 * (1 + std::fabs(want.C)));
      }
}
