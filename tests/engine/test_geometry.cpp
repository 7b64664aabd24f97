#include <cmath>

#include <gtest/gtest.h>

#include "array_fixture.h"
#include "engine/acoustics.h"
#include "engine/geometry.h"

using namespace orq;
using namespace orq::testing;

TEST(Sapr, HingesSectionsAndBottomPoint) {
  Project p = MakeArray(3, MakeModel(40, 30));
  p.Batterie[2].Splay = 10;
  p.Batterie[3].Splay = 5;
  EngineState e = Solved(p);
  const auto &b = p.Batterie;
  // Element 1 vertical: its section is centred on its 40 cm front.
  EXPECT_DOUBLE_EQ(b[1].PistonTopZ, 995);
  EXPECT_DOUBLE_EQ(b[1].PistonBottomZ, 965);
  EXPECT_DOUBLE_EQ(b[1].PistonTopY, 0);
  EXPECT_DOUBLE_EQ(b[2].Y, 0);
  EXPECT_DOUBLE_EQ(b[2].Z, 960);
  EXPECT_DOUBLE_EQ(b[2].Inclination, 10);
  EXPECT_DOUBLE_EQ(b[3].Inclination, 15);
  // Element 2 leans back 10 degrees: its next hinge lies 40 sin 10 behind.
  EXPECT_NEAR(b[3].Y, -40 * std::sin(10 * M_PI / 180), 1e-12);
  EXPECT_NEAR(b[3].Z, 960 - 40 * std::cos(10 * M_PI / 180), 1e-12);
  EXPECT_EQ(b[2].Piston, 30.0f);
  EXPECT_EQ(b[2].Height, 40.0f);
  EXPECT_DOUBLE_EQ(p.PointBas.Y, b[4].Y);
  EXPECT_DOUBLE_EQ(p.PointBas.Z, b[4].Z);
  // Three elements: the centre is the middle of element 2.
  EXPECT_DOUBLE_EQ(p.Centre.Y, (b[2].Y + b[3].Y) / 2);
  EXPECT_DOUBLE_EQ(p.Centre.Z, (b[2].Z + b[3].Z) / 2);
  const double chord = std::hypot(p.PointBas.Y, p.PointBas.Z - 1000);
  EXPECT_DOUBLE_EQ(p.DemiCorde, 0.5 * chord);

  Project two = MakeArray(2, MakeModel(40, 30));
  Solved(two);
  EXPECT_DOUBLE_EQ(two.Centre.Z, two.Batterie[2].Z); // the hinge between the two
}

TEST(Sapr, ArrayOfNoHeightHasDefaultHalfChord) {
  Project p = MakeArray(2, MakeModel(0, 0));
  Solved(p);
  EXPECT_EQ(p.DemiCorde, 200);
}

TEST(Sapr, KeyDecidesWhenToSolveAgain) {
  Project p = MakeArray(3, MakeModel(40, 30));
  EngineState e;
  e.OptimaEnCours = true;
  p.Batterie[2].Splay = 0.1f;
  p.Batterie[3].Splay = 2.0f;
  EXPECT_TRUE(SAPR(p, e));
  EXPECT_FALSE(SAPR(p, e)); // unchanged

  p.Batterie[2].Splay = 0.14f; // below the 0.1 degree resolution
  EXPECT_FALSE(SAPR(p, e));

  // Splays whose digits run together the same way are still different inputs.
  p.Batterie[2].Splay = 1.7f;
  p.Batterie[3].Splay = 0.4f;
  EXPECT_TRUE(SAPR(p, e));
  EXPECT_DOUBLE_EQ(p.Batterie[2].Inclination, 1.7f);

  EXPECT_TRUE(SAPR(p, e, std::nullopt, true)); // forced

  // A vertical top element on request; the stored angle comes back on the next plain call.
  p.AngleDepart = 12;
  EXPECT_TRUE(SAPR(p, e));
  EXPECT_TRUE(SAPR(p, e, 0.0));
  EXPECT_EQ(p.Batterie[1].Inclination, 0);
  EXPECT_TRUE(SAPR(p, e));
  EXPECT_EQ(p.Batterie[1].Inclination, 12);
}

TEST(Sapr, TailModelSizesEnterTheKey) {
  Project p = MakeArray(2, MakeModel(40, 30));
  p.NbQueue = 1;
  p.NbTotal = 3;
  p.ModeleQueue = MakeModel(20, 15);
  EngineState e = Solved(p);
  e.OptimaEnCours = true;
  EXPECT_EQ(p.Batterie[3].Height, 20.0f);
  p.ModeleQueue.HFront = 25;
  EXPECT_TRUE(SAPR(p, e));
  EXPECT_EQ(p.Batterie[3].Height, 25.0f);
}

TEST(Sapr, CountsBeyondTheTableStayInsideIt) {
  Project p = MakeArray(25, MakeModel(40, 30));
  p.NbQueue = 40; // from a damaged project
  p.NbTotal = 65;
  p.ModeleQueue = MakeModel(20, 15);
  const Modele main = p.ModelePrincipal;
  const Modele tail = p.ModeleQueue;
  EngineState e = Solved(p);
  EXPECT_EQ(p.NbQueue, 5);  // held to 30 - NbElements
  EXPECT_EQ(p.NbTotal, 65); // not recomputed here
  EXPECT_EQ(p.ModelePrincipal, main);
  EXPECT_EQ(p.ModeleQueue, tail);
  EXPECT_EQ(SolvedElementCount(p), 29);
  EXPECT_DOUBLE_EQ(p.PointBas.Z, p.Batterie[30].Z);

  // The tail count is held even when the inputs are unchanged and the solver returns early.
  p.NbQueue = -3;
  e.OptimaEnCours = true;
  SAPR(p, e);
  p.NbQueue = -3;
  EXPECT_FALSE(SAPR(p, e));
  EXPECT_EQ(p.NbQueue, 0);
}

TEST(Sapr, LevelRangeFollowsOnlyANewSolution) {
  Project p = MakeArray(2, MakeModel(40, 30));
  p.TribuneActive[0] = true;
  p.Tribunes[0] = {500, 0, 1500, 0};
  p.HauteurOreilles = 150;
  EngineState e;
  e.OptimaEnCours = true;
  SAPR(p, e);
  EXPECT_FALSE(e.ColourScaleMax);
  e.OptimaEnCours = false;
  EXPECT_FALSE(SAPR(p, e));
  EXPECT_FALSE(e.ColourScaleMax);
  EXPECT_TRUE(SAPR(p, e, std::nullopt, true));
  ASSERT_TRUE(e.ColourScaleMax);
  EXPECT_GE(*e.ColourScaleMax - *e.ColourScaleMin, 12);
}

// Every radiating section lies on its element's front between the two hinges, centred, as long as
// the radiating length, whatever the tilt; its ends come from single-precision sums of the sizes.
TEST(Sapr, SectionsCentredOnTiltedFronts) {
  Modele main = MakeModel(42.3, 35.71);
  Project p = MakeArray(3, main, -3);
  p.NbQueue = 1;
  p.NbTotal = 4;
  p.ModeleQueue = MakeModel(21.9, 13.3);
  p.PointHaut = {150, 1200};
  for (int j = 2; j <= 5; ++j)
    p.Batterie[j].Splay = 2.5f * static_cast<float>(j) + 0.3f;
  Solved(p);
  const auto &b = p.Batterie;
  for (int j = 1; j <= 4; ++j) {
    const Element &el = b[j];
    const double hy = b[j + 1].Y - el.Y, hz = b[j + 1].Z - el.Z;
    const double ty = el.PistonTopY - el.Y, tz = el.PistonTopZ - el.Z;
    const double by = el.PistonBottomY - el.Y, bz = el.PistonBottomZ - el.Z;
    EXPECT_NEAR(std::hypot(hy, hz), el.Height, 1e-9) << j;
    EXPECT_NEAR(ty * hz - tz * hy, 0, 1e-9) << j; // on the front line
    EXPECT_NEAR(by * hz - bz * hy, 0, 1e-9) << j;
    EXPECT_GT(ty * hy + tz * hz, 0) << j; // below the hinge, towards the next one
    // Within what the single-precision sums of the sizes leave.
    EXPECT_NEAR(std::hypot(el.PistonBottomY - el.PistonTopY, el.PistonBottomZ - el.PistonTopZ), el.Piston, 1e-5) << j;
    EXPECT_NEAR((el.PistonTopY + el.PistonBottomY) / 2, (el.Y + b[j + 1].Y) / 2, 1e-5) << j;
    EXPECT_NEAR((el.PistonTopZ + el.PistonBottomZ) / 2, (el.Z + b[j + 1].Z) / 2, 1e-5) << j;
  }
  EXPECT_EQ(b[4].Piston, 13.3f); // the tail element
  // The top element is tilted by -3 degrees; its ends sit (H - P) / 2 and (H + P) / 2 down its front,
  // the sums taken in single precision as the sizes are held (42.3 + 35.71 is not exact in single).
  const double s = std::sin(-3 * 0.0174532925199433), c = std::cos(-3 * 0.0174532925199433);
  const float top = 42.3f - 35.71f, bottom = 35.71f + 42.3f;
  EXPECT_EQ(b[1].PistonTopY, 150 - top * 0.5 * s);
  EXPECT_EQ(b[1].PistonTopZ, 1200 - top * 0.5 * c);
  EXPECT_EQ(b[1].PistonBottomY, 150 - bottom * 0.5 * s);
  EXPECT_EQ(b[1].PistonBottomZ, 1200 - bottom * 0.5 * c);
}
