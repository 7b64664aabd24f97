#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/optimisation.h"
#include "engine/projectcommands.h"
#include "project_fixture.h"

namespace orq {
namespace {

using testing::Fixture;

// One drawing call of the deviation graph.
struct GraphCall {
  std::string op; // "rescale", "point", "line"
  double x = 0, y = 0;
  long colour = 0;
};

// The tab over the project fixture: 8 automatic-splay modules of a 1-degree, 10-degree model,
// with levels along the planes that follow the top hinge's angle, so that every "Articulation"
// that moves the splay moves the dispersion.
struct OptimFixture : Fixture {
  EngineState e;
  Optimisation o;
  OptimisationCore oc{c, e, o};
  std::vector<GraphCall> graph;
  std::vector<std::pair<float, double>> samples; // Articulation and dispersion of each sampling
  std::vector<bool> wideSamples;
  bool planesGiveLevels = true;

  OptimFixture() {
    p.NbElements = 8;
    p.VerDispersion = 30;
    p.Articulation = 0.5F;
    p.AngleDepart = -2;
    RenouvelerTable(c, -1);
    RenouvelerVariables(c);
    OptimisationHooks &h = o.hooks;
    h.Rescale = [this](double l, double r) { graph.push_back({"rescale", l, r, 0}); };
    h.Point = [this](double x, double y, long colour) { graph.push_back({"point", x, y, colour}); };
    h.LineTo = [this](double x, double y, long colour) { graph.push_back({"line", x, y, colour}); };
    h.BlizSonTribun = [this](bool wide) {
      wideSamples.push_back(wide);
      e.PlaneLevels = planesGiveLevels ? 11 : 0;
      e.Stats.SplDispersion = planesGiveLevels ? 2 + std::fabs(p.Batterie[2].Splay - 3.0) : 0;
      samples.emplace_back(p.Articulation, e.Stats.SplDispersion);
    };
  }
  // The value row r shows, as the tab reads it.
  double shown(int r) { return std::stod(row(r)); }
};

TEST(OptimisationSteps, StepsHoldWrapAndRefreshTheirRow) {
  struct Case {
    const char *what;
    std::function<void(OptimFixture &)> setup;
    std::vector<std::pair<int, int>> clicks; // (30 or 40, index)
    int row;
    std::function<double(OptimFixture &)> expected;
  };
  const std::vector<Case> cases = {
      {"Apply at 25 modules stays at 25",
       [](OptimFixture &f) { f.p.NbElements = 25; },
       {{30, 0}},
       0,
       [](OptimFixture &) { return 25.0; }},
      {"index 2 at 0 wraps to the largest dispersion",
       [](OptimFixture &f) { f.p.VerDispersion = 0; },
       {{40, 2}},
       20,
       [](OptimFixture &f) { return static_cast<double>(f.t.VerDispersionMax); }},
      {"index 6 at the largest dispersion wraps to 0",
       [](OptimFixture &f) { f.p.VerDispersion = 70; },
       {{40, 6}},
       20,
       [](OptimFixture &) { return 0.0; }},
      // The row's own refresh set its upper limit to 180 after the first step.
      {"the wrap holds after an earlier step",
       [](OptimFixture &f) { f.p.VerDispersion = 69; },
       {{40, 6}, {40, 6}},
       20,
       [](OptimFixture &) { return 0.0; }},
      {"inclination 89.5 up to 90, then stays",
       [](OptimFixture &f) { f.p.AngleDepart = -89.5; },
       {{40, 1}, {40, 1}},
       3,
       [](OptimFixture &) { return 90.0; }},
      {"Articulation held to 1",
       [](OptimFixture &f) { f.p.Articulation = 0.995F; },
       {{40, 3}, {40, 3}},
       21,
       [](OptimFixture &) { return 1.0; }},
      {"Articulation held to 0 by the coarse step of the search",
       [](OptimFixture &f) {
         f.p.Articulation = 0.05F;
         f.o.FacteurPas = 9;
       },
       {{30, 7}},
       21,
       [](OptimFixture &) { return 0.0; }},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    OptimFixture f;
    k.setup(f);
    RenouvelerTable(f.c, -1);
    RenouvelerVariables(f.c);
    for (auto [button, index] : k.clicks)
      button == 30 ? Command30_Click(f.oc, index) : Command40_Click(f.oc, index);
    EXPECT_DOUBLE_EQ(f.shown(k.row), k.expected(f));
    // Every step refreshes and plots, even when it changed nothing.
    EXPECT_EQ(f.samples.size(), k.clicks.size());
    EXPECT_EQ(f.graph.back().op == "point" || f.graph.back().op == "line", true);
    EXPECT_FALSE(f.e.OptimaEnCours);
  }
}

TEST(OptimisationSteps, MoreModulesShowTheHeldTail) {
  OptimFixture f;
  f.withTail(1, 10);
  f.p.NbElements = 20;
  f.p.NbQueue = 5;
  RenouvelerTable(f.c, -1);
  RenouvelerVariables(f.c);
  Command40_Click(f.oc, 0);
  EXPECT_EQ(f.p.NbElements, 21);
  EXPECT_EQ(f.p.NbQueue, 4);
  EXPECT_EQ(f.row(23), " 4");
  EXPECT_EQ(f.p.NbTotal, 25);
}

// Nothing shows between the read-back of the boxes and the final redraw: a trial redraws and
// samples the planes once.
TEST(OptimisationSteps, ATrialRedrawsOnce) {
  OptimFixture f;
  f.t.Picture1Visible = true;
  int redraws = 0;
  f.c.hooks.Clair = [&] { ++redraws; };
  Command30_Click(f.oc, 3);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(f.samples.size(), 1u);
}

TEST(OptimisationSteps, TraceJoinsRepeatedStepsOnly) {
  OptimFixture f;
  f.p.Articulation = 0.5F;
  RenouvelerTable(f.c, -1);
  Command40_Click(f.oc, 3); // a new row: rescaled to 0..1, a point
  Command40_Click(f.oc, 3); // the same button: a segment
  Command40_Click(f.oc, 7); // the opposite button: a point
  ASSERT_EQ(f.graph.size(), 4u);
  EXPECT_EQ(f.graph[0].op, "rescale");
  EXPECT_EQ(f.graph[0].x, 0);
  EXPECT_EQ(f.graph[0].y, 1);
  EXPECT_EQ(f.graph[1].op, "point");
  EXPECT_FLOAT_EQ(static_cast<float>(f.graph[1].x), 0.51F);
  EXPECT_EQ(f.graph[2].op, "line");
  EXPECT_FLOAT_EQ(static_cast<float>(f.graph[2].x), 0.52F);
  EXPECT_EQ(f.graph[2].colour, kColourBlack);
  EXPECT_EQ(f.graph[3].op, "point");

  // At a limit the value stays: a point, not a segment.
  f.p.NbElements = 25;
  RenouvelerTable(f.c, -1);
  f.graph.clear();
  Command40_Click(f.oc, 0);
  Command40_Click(f.oc, 0);
  ASSERT_EQ(f.graph.size(), 3u);
  EXPECT_EQ(f.graph[0].op, "rescale");
  EXPECT_EQ(f.graph[2].op, "point");

  // The first "Apply" has no earlier step: the graph is scaled for its row first.
  OptimFixture g;
  Command30_Click(g.oc, 0);
  ASSERT_EQ(g.graph.size(), 2u);
  EXPECT_EQ(g.graph[0].op, "rescale");
  EXPECT_EQ(g.graph[0].y, 25);

  // "Apply" lowering "Articulation" draws light grey; its own trace starts with a point.
  f.graph.clear();
  Command30_Click(f.oc, 7);
  Command30_Click(f.oc, 7);
  ASSERT_EQ(f.graph.size(), 3u);
  EXPECT_EQ(f.graph[1].op, "point");
  EXPECT_EQ(f.graph[2].op, "line");
  EXPECT_EQ(f.graph[2].colour, kColourLightGrey);
}

// The Articulation the search should choose: the first trial of least dispersion among those
// that sampled levels (samples 1..114; sample 0 is the start's refresh).
float bestOfTrials(const OptimFixture &f, std::size_t trials) {
  float bestA = 0;
  double best = 3200;
  for (std::size_t k = 1; k <= trials; ++k)
    if (f.samples[k].second < best) {
      best = f.samples[k].second;
      bestA = f.samples[k].first;
    }
  return bestA;
}

TEST(OptimisationSearch, FindsTheFirstLeastDispersion) {
  OptimFixture f;
  std::vector<std::pair<bool, bool>> states; // Start enabled, Stop shown, seen between trials
  f.o.hooks.DoEvents = [&] { states.emplace_back(f.o.StartEnabled, f.o.StopVisible); };
  Command10_Click(f.oc, 0);
  // The start's refresh, 13 coarse and 101 fine trials, the final refresh.
  ASSERT_EQ(f.samples.size(), 116u);
  EXPECT_EQ(states.size(), 114u);
  EXPECT_EQ(states.front(), std::make_pair(false, true));
  EXPECT_FLOAT_EQ(f.samples[1].first, 0.9F);
  EXPECT_FLOAT_EQ(f.samples[13].first, 0.0F);
  EXPECT_FLOAT_EQ(f.samples[114].first, 1.0F);
  EXPECT_FLOAT_EQ(f.p.Articulation, bestOfTrials(f, 114));
  EXPECT_NEAR(f.shown(21), f.p.Articulation, 1e-6);
  EXPECT_TRUE(f.o.StartEnabled);
  EXPECT_FALSE(f.o.StopVisible);
  EXPECT_FALSE(f.t.SearchRunning);
  // The coarse half traced light grey, the fine half black.
  int grey = 0, black = 0;
  for (const GraphCall &g : f.graph)
    if (g.op == "line")
      ++(g.colour == kColourLightGrey ? grey : black);
  EXPECT_GT(grey, 0);
  EXPECT_GT(black, 0);
}

TEST(OptimisationSearch, SplayOffChoosesTheFirstCoarseTrial) {
  OptimFixture f;
  f.p.VerDispersion = -31;
  RenouvelerTable(f.c, -1);
  Command10_Click(f.oc, 0);
  EXPECT_FLOAT_EQ(f.p.Articulation, 0.9F);
}

TEST(OptimisationSearch, StopKeepsTheBestSoFarAndRefreshes) {
  OptimFixture f;
  int events = 0;
  f.o.hooks.DoEvents = [&] {
    if (++events == 4) {
      Command10_Click(f.oc, 1); // "Stop" before the fourth trial
      Command10_Click(f.oc, 0); // a "Start" meanwhile does not withdraw it
    }
  };
  Command10_Click(f.oc, 0);
  // The start's refresh, three trials, the final refresh.
  ASSERT_EQ(f.samples.size(), 5u);
  EXPECT_FLOAT_EQ(f.p.Articulation, bestOfTrials(f, 3));
  EXPECT_FLOAT_EQ(f.samples.back().first, f.p.Articulation);
  EXPECT_TRUE(f.o.StartEnabled);
}

TEST(OptimisationSearch, NoLevelsLeaveTheArticulationAsItWas) {
  OptimFixture f;
  f.planesGiveLevels = false;
  f.p.Articulation = 0.42F;
  RenouvelerTable(f.c, -1);
  Command10_Click(f.oc, 0);
  EXPECT_FLOAT_EQ(f.p.Articulation, 0.42F);
  EXPECT_EQ(f.row(21), " .42");
}

TEST(OptimisationSearch, ProjectCommandsAreRefusedWhileItRuns) {
  OptimFixture f;
  const double modules = f.p.NbElements;
  f.o.hooks.DoEvents = [&] {
    if (f.samples.size() == 5) {
      f.dlg.files.emplace_back("/tmp/other.LLA");
      MenuOuvrir_Click(f.c);
      MenuNouveau_Click(f.c);
      Command10_Click(f.oc, 0); // "Start" again does not nest a second search
    }
  };
  Command10_Click(f.oc, 0);
  EXPECT_TRUE(f.dlg.fileSetups.empty());
  EXPECT_TRUE(f.dlg.messages.empty());
  EXPECT_EQ(f.samples.size(), 116u);
  EXPECT_EQ(f.p.NbElements, modules);
}

TEST(OptimisationVariants, SaveBrowseClearShowTheirButtons) {
  OptimFixture f;
  using V = std::array<bool, 5>;
  EXPECT_EQ(f.o.Command11Visible, (V{false, true, false, false, false}));
  Command11_Click(f.oc, 1);
  EXPECT_EQ(f.o.Command11Visible, (V{true, true, false, false, true}));
  Command11_Click(f.oc, 1);
  EXPECT_EQ(f.o.Command11Visible, (V{true, true, true, true, true}));
  EXPECT_EQ(f.o.VarianteCourante, 2);
  Command11_Click(f.oc, 2);
  Command11_Click(f.oc, 2);
  EXPECT_EQ(f.o.VarianteCourante, 1);
  Command11_Click(f.oc, 3);
  Command11_Click(f.oc, 3);
  EXPECT_EQ(f.o.VarianteCourante, 2);
  Command11_Click(f.oc, 4);
  EXPECT_EQ(f.o.Command11Visible, (V{false, true, false, false, false}));
  EXPECT_EQ(f.o.Label6, "");
  EXPECT_EQ(f.o.NbVariantes, 0);
}

TEST(OptimisationVariants, Label6ShowsTheVariant) {
  OptimFixture f;
  f.p.Articulation = 0.5F;
  Command11_Click(f.oc, 1);
  EXPECT_EQ(f.o.Label6, "Var. # 1\r\n__________\r\n 8\r\n 2\r\n 30\r\n0.50");
  const Variante &v = f.o.Variantes[1];
  EXPECT_EQ(v.NomModele, "TestBox");
  EXPECT_EQ(v.NbElements, 8);
}

TEST(OptimisationVariants, RecallRestoresAllThreeValues) {
  OptimFixture f;
  f.p.Articulation = 0.3F;
  f.p.VerDispersion = 25;
  f.p.AngleDepart = -4;
  f.p.NbElements = 6;
  RenouvelerTable(f.c, -1);
  RenouvelerVariables(f.c);
  Command11_Click(f.oc, 1);
  std::string loaded;
  f.o.hooks.LoadModel = [&](const std::string &name) { loaded = name; };

  f.p.Articulation = 0.8F;
  f.p.VerDispersion = 40;
  f.p.AngleDepart = 5;
  f.p.NbElements = 9;
  RenouvelerTable(f.c, -1);
  RenouvelerVariables(f.c);
  Command11_Click(f.oc, 0);
  EXPECT_EQ(loaded, "TestBox");
  EXPECT_FLOAT_EQ(f.p.Articulation, 0.3F);
  EXPECT_FLOAT_EQ(f.p.VerDispersion, 25);
  EXPECT_DOUBLE_EQ(f.p.AngleDepart, -4);
  EXPECT_EQ(f.p.NbElements, 6);
  EXPECT_EQ(f.row(21), " .3");
  EXPECT_EQ(f.row(20), " 25 dg");
}

TEST(OptimisationVariants, TheMemoryHoldsAHundred) {
  OptimFixture f;
  for (int k = 0; k < kMaxVariantes; ++k)
    Command11_Click(f.oc, 1);
  Command11_Click(f.oc, 2);
  ASSERT_TRUE(f.dlg.messages.empty());
  Command11_Click(f.oc, 1);
  EXPECT_EQ(f.o.NbVariantes, kMaxVariantes);
  EXPECT_EQ(f.o.VarianteCourante, kMaxVariantes - 1);
  EXPECT_NE(f.dlg.lastMessage().find("100"), std::string::npos);
}

TEST(OptimisationTab, WideBandSwitch) {
  OptimFixture f;
  f.o.Check7 = true;
  Check7_Click(f.oc);
  EXPECT_FALSE(f.o.Check5Enabled);
  EXPECT_EQ(f.wideSamples, std::vector<bool>{true});
  // A step unticks it first: back to the 8 kHz band.
  Command40_Click(f.oc, 0);
  EXPECT_FALSE(f.o.Check7);
  EXPECT_TRUE(f.o.Check5Enabled);
  EXPECT_EQ(f.wideSamples, (std::vector<bool>{true, false, false}));
}

TEST(OptimisationTab, Remedies) {
  OptimFixture f;
  f.t.SuggestedPieces = 30;
  Command14_Click(f.oc, 0);
  EXPECT_EQ(f.p.NbElements, 25);
  f.t.AchievableDispersion = 12.0F;
  f.t.RemedyHint[0] = "Add elements";
  Command14_Click(f.oc, 1);
  EXPECT_FLOAT_EQ(f.p.VerDispersion, 12);
  Command14_MouseDown(f.oc, 0);
  EXPECT_EQ(f.dlg.lastMessage(), "It is necessary Add elements");
  EXPECT_EQ(f.dlg.messages.back().icon, MsgIcon::Exclamation);
}

} // namespace
} // namespace orq
