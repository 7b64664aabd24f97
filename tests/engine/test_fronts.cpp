/*
 * Tests for fitting a curved model's profile with 24 equal chords and for splitting that model
 * into 25 flat elements. curvedProject builds the array and profileLength measures the true curve
 * for comparison. FitFrontSegments returns the chord length and 25 split angles and resets
 * ElementsOff. SplitCurvedModel applies them to the project and engine state.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "array_fixture.h"
#include "engine/acoustics.h"
#include "engine/fronts.h"

using namespace orq;
using namespace orq::testing;

namespace {

// The piston defaults to 40 cm, so a sagitta of 4 gives the ratio 0.1 used below. ZTop 10 lets the
// split test see the top drop by one chord. ElementsOff " 2 " is a marker that is either reset to
// " 1 " or left alone.
Project curvedProject(int type, float sagitta, double piston = 40) {
  Modele m = MakeModel(42, piston);
  m.Type = static_cast<std::uint8_t>(type);
  m.Sagitta = sagitta;
  m.ZTop = 10;
  Project p = MakeArray(4, m);
  p.ElementsOff = " 2 ";
  return p;
}

// Length of the profile in cm, summed over fine steps.
double profileLength(const Project &p) {
  const Modele &m = p.ModelePrincipal;
  double len = 0;
  // The profile runs over t from 0 to 1 across the piston width, with height ProfileShape times
  // sagitta. Summing 20000 straight steps gives the arc length in cm, well inside the test
  // margins.
  double t0 = 0, z0 = ProfileShape(m.Type, 0) * m.Sagitta;
  for (int i = 1; i <= 20000; ++i) {
    const double t = i / 20000.0;
    const double z = ProfileShape(m.Type, static_cast<float>(t)) * m.Sagitta;
    len += std::hypot((t - t0) * m.Piston, z - z0);
    t0 = t;
    z0 = z;
  }
  return len;
}

} // namespace

TEST(FitFrontSegments, FlatOrLengthlessModelWritesNothing) {
  // Type 0 is flat, and a zero piston gives no length. Both keep the sentinels -1 and 7 and the
  // off list.
  for (Project p : {curvedProject(0, 3), curvedProject(3, 3, 0)}) {
    float length = -1;
    std::array<float, 25> angles;
    angles.fill(7);
    EXPECT_FALSE(FitFrontSegments(p, length, angles));
    EXPECT_EQ(length, -1);
    EXPECT_EQ(angles[5], 7);
    EXPECT_EQ(p.ElementsOff, " 2 ");
  }
}

TEST(FitFrontSegments, ChordsOfEqualLengthAlongTheProfile) {
  for (int type : {1, 3, 7, 11, 15, 19}) {
    Project p = curvedProject(type, 4);
    float length = 0;
    std::array<float, 25> angles{};
    ASSERT_TRUE(FitFrontSegments(p, length, angles));
    EXPECT_EQ(p.ElementsOff, " 1 ");
    // The 24 chords together are a little shorter than the curve they span.
    const double curve = profileLength(p);
    // Chords cut across the bends, so 24 of them may not exceed the arc (0.1 percent slack for the
    // numeric sum) and may fall short by at most 2 percent.
    EXPECT_LE(24 * length, curve * 1.001) << type;
    EXPECT_GE(24 * length, curve * 0.98) << type;
    if (type == 1) // a straight profile: no bend after the first chord
      for (int j = 2; j <= 24; ++j)
        EXPECT_NEAR(angles[j], 0, 1e-6) << j;
  }
}

TEST(FitFrontSegments, ProfilesThatStartOffTheFace) {
  // Up-Line and Up-Line-Flat start one sagitta in front of (or behind) the face, so the chord from
  // the spacer to the first point is steep and the first split angle large.
  struct Row {
    int type;
    double angle0, angle1;
  } rows[] = {{17, -atan(24 * 0.1) * 180 / M_PI, 0}, {21, atan(24 * 0.1) * 180 / M_PI, 0}};
  for (const Row &r : rows) {
    Project p = curvedProject(r.type, 4, 40); // sagitta / piston = 0.1
    float length = 0;
    std::array<float, 25> angles{};
    ASSERT_TRUE(FitFrontSegments(p, length, angles));
    const double d = length / 40.0;
    // d is one chord in piston widths. The first angle is that chord from the spacer rising one
    // sagitta (0.1 piston) to the first point, signed by the type.
    const double a0 = std::atan2(r.type == 17 ? 0.1 : -0.1, d) * 180 / M_PI;
    EXPECT_NEAR(angles[0], -a0, 1e-4);
    const double a1 = std::atan(r.type == 17 ? 0.1 : 0.2) * 180 / M_PI;
    EXPECT_NEAR(angles[1], a0 - a1, 1e-2) << r.type;
  }
}

TEST(SplitCurvedModel, MakesTwentyFiveFlatElements) {
  Project p = curvedProject(7, 3);
  p.AngleDepart = 20;
  EngineState e;
  e.OptimaEnCours = true;
  float length = 0;
  std::array<float, 25> angles{};
  // The fit runs on a copy, so the expected length and angles are known before SplitCurvedModel
  // changes p.
  Project probe = p;
  FitFrontSegments(probe, length, angles);

  ASSERT_TRUE(SplitCurvedModel(p, e));
  EXPECT_EQ(p.NbElements, 25);
  EXPECT_EQ(p.NbQueue, 0);
  EXPECT_EQ(p.NbTotal, 25);
  EXPECT_EQ(p.ElementsOff, " 1 ");
  const Modele &m = p.ModelePrincipal;
  EXPECT_EQ(m.Piston, length);
  EXPECT_EQ(m.HFront, length);
  EXPECT_EQ(m.HBack, length);
  EXPECT_EQ(m.ZTop, 10 - length);
  EXPECT_EQ(m.Sagitta, 0);
  EXPECT_EQ(m.Type, 0);
  for (int i = 1; i <= 24; ++i)
    EXPECT_EQ(p.Batterie[i + 1].Splay, angles[i]);
  EXPECT_EQ(p.Batterie[1].Inclination, 0); // solved with a vertical top element
  EXPECT_TRUE(e.ProjectSaveDisabled);
  EXPECT_FALSE(ModelSaveAllowed(e));
  e.SplitModelCurrent = false; // another model loaded
  EXPECT_TRUE(ModelSaveAllowed(e));
}

TEST(SplitCurvedModel, NothingWithoutSagittaOrCurve) {
  // A zero sagitta or a flat type is refused, and the project and save state stay as they were.
  for (Project p : {curvedProject(7, 0), curvedProject(0, 3)}) {
    const Project before = p;
    EngineState e;
    EXPECT_FALSE(SplitCurvedModel(p, e));
    EXPECT_EQ(p.NbElements, before.NbElements);
    EXPECT_EQ(p.ModelePrincipal, before.ModelePrincipal);
    EXPECT_EQ(p.ElementsOff, before.ElementsOff);
    EXPECT_FALSE(e.ProjectSaveDisabled);
    EXPECT_TRUE(ModelSaveAllowed(e));
  }
}
