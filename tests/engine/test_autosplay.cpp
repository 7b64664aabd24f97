/*
 * Tests of the automatic splay. AutoVeer spreads a target vertical dispersion over the hinge
 * angles in steps of the model, and shows remedy hints when the target is out of reach;
 * VerifierCharnieres brings a typed hinge angle into range. Each case builds a fresh Fixture,
 * types the element count into row 0 and runs RenouvelerVariables before setting VerDispersion and
 * Articulation and calling AutoVeer. A negative VerDispersion means the angles are set by hand,
 * and Option6_Click switches between the two modes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/autosplay.h"
#include "project_fixture.h"

using namespace orq;
using orq::testing::Fixture;

namespace {

// Main hinge angles from the top (elements 2..n).
std::vector<float> mainAngles(const Project &p) {
  std::vector<float> v;
  for (int j = 2; j <= p.NbElements; ++j)
    v.push_back(p.Batterie[j].Splay);
  return v;
}

} // namespace

TEST(AutoSplay, Distributions) {
  struct Case {
    const char *name;
    int modules;
    float articulation, step, target;
    std::vector<float> want;
    bool remedies;
  };
  // The fixture's MaxAS is 10, so 13 modules (12 hinges) reach at most 120 degrees. "even" spreads
  // 30 as 2 and 3 in turn; 150 is beyond reach, so every hinge gets 10 and the remedies show.
  // "half steps" gets 40 for a target of 41 and raises no remedy.
  const std::vector<Case> cases = {
      {"even", 13, 1, 1, 30, {2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3}, false},
      {"fewer steps than hinges", 13, 1, 1, 5, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, false},
      {"piled at the bottom", 13, 0, 1, 25, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 10, 10}, false},
      {"beyond reach", 13, 1, 1, 150, std::vector<float>(12, 10), true},
      {"rounding surplus", 6, 0.9f, 1, 3, {0, 1, 1, 1, 0}, false},
      {"half steps within 2 degrees", 5, 1, 0.5f, 41, {10, 10, 10, 10}, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    Fixture fx;
    fx.p.ModelePrincipal.StepAS = k.step;
    // The leading space matches the way the table writes non-negative numbers.
    fx.row(0) = " " + std::to_string(k.modules);
    RenouvelerVariables(fx.c);
    fx.p.VerDispersion = k.target;
    fx.p.Articulation = k.articulation;
    AutoVeer(fx.c);
    EXPECT_EQ(mainAngles(fx.p), k.want);
    EXPECT_EQ(fx.t.RemedyVisible[0], k.remedies);
    EXPECT_EQ(fx.t.RemedyVisible[1], k.remedies);
    // VarCan[0] shows the first hinge's angle in whole degrees, followed by " dg".
    EXPECT_EQ(fx.t.VarCan[0].Text, " " + std::to_string(static_cast<int>(k.want[0])) + " dg");
  }
}

TEST(AutoSplay, RemedyHints) {
  Fixture fx;
  fx.row(0) = " 13";
  RenouvelerVariables(fx.c);
  fx.p.VerDispersion = 150;
  fx.p.Articulation = 1;
  AutoVeer(fx.c);
  // The achievable dispersion is 12 hinges × 10 degrees = 120.
  EXPECT_EQ(fx.t.AchievableDispersion, 120.0f);
  EXPECT_EQ(fx.t.SuggestedPieces, 4);
  EXPECT_EQ(fx.t.RemedyHint[0], "Add elements to increase Vertical 4 pieces");
  // The double space comes from the number text, which carries a sign space before 120.
  EXPECT_EQ(fx.t.RemedyHint[1], "To reduce Vertical angle up to  120 dg");
  // With half-degree steps the count still names whole modules of 10 degrees.
  fx.p.ModelePrincipal.StepAS = 0.5f;
  AutoVeer(fx.c);
  EXPECT_EQ(fx.t.SuggestedPieces, 4);
  // Switched off (a negative target): nothing changes, the remedies go.
  fx.p.Batterie[5].Splay = 7;
  // As the switch test below shows, manual mode keeps a target t as -(t + 1), so -151 keeps 150.
  fx.p.VerDispersion = -151;
  AutoVeer(fx.c);
  EXPECT_FALSE(fx.t.RemedyVisible[0]);
  EXPECT_EQ(fx.p.Batterie[5].Splay, 7);
}

TEST(AutoSplay, TailAnglesAreServedFirst) {
  Fixture fx;
  fx.withTail(1, 10);
  fx.row(0) = " 5";
  fx.row(23) = " 2";
  fx.t.VarCan[4].Text = " 4 dg"; // junction (element 6)
  fx.t.VarCan[5].Text = " 6 dg"; // tail hinge (element 7)
  RenouvelerVariables(fx.c);
  fx.p.VerDispersion = 18;
  fx.p.Articulation = 1;
  AutoVeer(fx.c);
  // The junction's 4 and the tail hinge's 6 are served first: 18 - 4 - 6 = 8 remains for the four
  // main hinges of five elements, 2 each.
  EXPECT_EQ(mainAngles(fx.p), (std::vector<float>{2, 2, 2, 2}));
}

TEST(AutoSplay, HingeCheck) {
  struct Case {
    float step;
    const char *typed, *want;
  };
  // A typed angle is taken down to a multiple of the step and held between 0 and MaxAS 10. With
  // steps of 0.5, 7.3 gives 7, 12 gives 10 and -1 gives 0; 9.1 stays with steps of 0.7, being 13
  // steps exactly. A step of 0 leaves the angle as typed.
  const Case cases[] = {{0.5f, " 7.3 dg", " 7 dg"},   {0.5f, " 12 dg", " 10 dg"},   {0.5f, "-1 dg", "0 dg"},
                        {0.5f, " 7.5 dg", " 7.5 dg"}, {0.5f, "-1.3", "0 dg"},       {0.2f, " 2.6 dg", " 2.6 dg"},
                        {0.2f, " 4.2 dg", " 4.2 dg"}, {0.2f, " 4.3 dg", " 4.2 dg"}, {0, " 3.3 dg", " 3.3 dg"},
                        {0.2f, " 9.4 dg", " 9.4 dg"}, {0.1f, " 8.4 dg", " 8.4 dg"}, {0.1f, " 8.45 dg", " 8.4 dg"},
                        {0.7f, " 9.1 dg", " 9.1 dg"}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.typed);
    Fixture fx;
    fx.p.ModelePrincipal.StepAS = k.step;
    fx.row(0) = " 4";
    RenouvelerVariables(fx.c);
    fx.t.VarCan[1].Text = k.typed;
    VerifierCharnieres(fx.c, 1);
    EXPECT_EQ(fx.t.VarCan[1].Text, k.want);
  }
}

TEST(AutoSplay, HingeCheckJunctionTakesTailAngle) {
  Fixture fx;
  fx.withTail(1, 10);
  fx.p.ModelePrincipal.TailAngle = 3;
  fx.row(0) = " 3";
  fx.row(23) = " 1";
  RenouvelerVariables(fx.c);
  fx.t.VarCan[2].Text = " 9 dg";
  int redraws = 0;
  // The Clair hook counts redraws, so the test can check that exactly one follows the check.
  fx.c.hooks.Clair = [&] { ++redraws; };
  VerifierCharnieres(fx.c, 0);
  // With three main elements, VarCan[2] is the junction: the typed 9 gives way to the main model's
  // TailAngle of 3, the box is locked, and element 4 takes the angle.
  EXPECT_EQ(fx.t.VarCan[2].Text, " 3 dg");
  EXPECT_FALSE(fx.t.VarCan[2].Enabled);
  EXPECT_EQ(fx.p.Batterie[4].Splay, 3.0f);
  EXPECT_EQ(redraws, 1);
}

TEST(AutoSplay, SwitchKeepsTheTarget) {
  Fixture fx;
  fx.t.Picture1Visible = true;
  fx.p.LargeurVue = 500;
  fx.row(0) = " 13";
  RenouvelerVariables(fx.c);
  fx.p.VerDispersion = 30;
  fx.p.Articulation = 1;
  Option6_Click(fx.c, 1); // manual
  // The target 30 is kept as -(30 + 1). Switching back restores 30 and runs the splay again, which
  // gives 2 on the first hinge as in the "even" case.
  EXPECT_EQ(fx.p.VerDispersion, -31);
  EXPECT_TRUE(fx.t.Command33Visible);
  EXPECT_FALSE(fx.t.VarPar[20].Visible);
  EXPECT_TRUE(fx.t.VarCan[3].Enabled);
  Option6_Click(fx.c, 0); // automatic again
  EXPECT_EQ(fx.p.VerDispersion, 30);
  EXPECT_FALSE(fx.t.Command33Visible);
  EXPECT_EQ(mainAngles(fx.p)[0], 2);
}
