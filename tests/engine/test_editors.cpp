#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/autosplay.h"
#include "engine/editors.h"
#include "engine/params.h"
#include "engine/unitcommands.h"
#include "project_fixture.h"

using namespace orq;
using orq::testing::Fixture;

namespace {

struct Editing : Fixture {
  EditorState e;
  int clair = 0;
  int metNuage = 0;
  std::vector<int> planesSwitchedOn;

  Editing() {
    c.hooks.Clair = [this] { ++clair; };
    c.hooks.MetNuage = [this] { ++metNuage; };
    e.CheckTriOn = [this](int plane) { planesSwitchedOn.push_back(plane); };
    e.Tooltip = [](EditorFamily, int Index) { return "help " + std::to_string(Index); };
    ConnectEditors(c, e);
  }
  std::string &text(EditorFamily family, int Index) {
    const auto s = static_cast<std::size_t>(Index);
    switch (family) {
    case EditorFamily::VarPar:
      return t.VarPar[s].Text;
    case EditorFamily::VarCan:
      return t.VarCan[s].Text;
    case EditorFamily::VarMod:
      return t.VarMod[s].Text;
    case EditorFamily::VarTri:
      break;
    }
    return t.VarTri[s].Text;
  }
  // The user enters the box, types over its text and leaves it.
  void type(EditorFamily family, int Index, const std::string &typed) {
    Editor_GotFocus(c, e, family, Index);
    text(family, Index) = typed;
    Editor_LostFocus(c, e, family, Index);
  }
  int key(EditorFamily family, int Index, char typed) {
    int k = static_cast<unsigned char>(typed);
    Editor_KeyPress(c, e, family, Index, k);
    return k;
  }
};

TEST(Editors, ParameterRowsAreCheckedNormalisedAndCommitted) {
  struct Case {
    int row;
    std::string typed;
    std::string message; // empty: no message
    std::string shown;   // the row's text afterwards; "old" for the text it had
  };
  const Case cases[] = {
      {0, "30", "Elements =30\r\n Outside of an allowable interval [ 1, 25]", "old"},
      {0, "0", "Elements =0\r\n Outside of an allowable interval [ 1, 25]", "old"},
      {0, "5", "", " 5"},
      {3, "91", "Inclination =91\r\n Outside of an allowable interval [-90, 90]", "old"},
      {3, "12,5", "", " 12.5 dg"},
      {4, "5 ft", "", "1.52 m"}, // checked as 5 (inside -3 to 300), read as 152.4 cm
      {4, "301 cm", "Y =301 cm\r\n Outside of an allowable interval [-3, 300]", "old"},
      {4, "", "", "0 m"}, // no number reads as 0, inside the limits
      {25, "6", "", "-6"},
      {25, "0", "", " 0"},
      {25, "-60", "Tail Gain =-60\r\n Outside of an allowable interval [-50, 0]", "old"},
      {22, "3;x5", "", " 3  5 "}, // no limits
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(std::to_string(k.row) + " " + k.typed);
    Editing fx;
    fx.withTail(1, 10);
    RenouvelerTable(fx.c, -1);
    const std::string old = fx.row(k.row);
    fx.type(EditorFamily::VarPar, k.row, k.typed);
    EXPECT_EQ(fx.dlg.lastMessage(), k.message);
    if (!k.message.empty()) {
      EXPECT_EQ(fx.dlg.messages.back().icon, MsgIcon::Information);
      EXPECT_EQ(fx.dlg.messages.back().title, "ORQ");
    }
    EXPECT_EQ(fx.row(k.row), k.shown == "old" ? old : k.shown);
    EXPECT_FALSE(fx.e.AncienTexte);
  }
}

TEST(Editors, TypedValuesReachTheProject) {
  Editing fx;
  fx.withTail(1, 10);
  RenouvelerTable(fx.c, -1);
  fx.type(EditorFamily::VarPar, 4, "5 ft");
  EXPECT_DOUBLE_EQ(fx.p.PointHaut.Y, 152.4);
  fx.type(EditorFamily::VarPar, 25, "6");
  EXPECT_DOUBLE_EQ(fx.p.GainQueue, -6);
  const double elements = fx.p.NbElements;
  fx.type(EditorFamily::VarPar, 0, "30");
  EXPECT_EQ(fx.p.NbElements, elements);
}

TEST(Editors, FocusShowsHelpAndTheRowsLimits) {
  Editing fx;
  struct Case {
    int row;
    const char *limits;
  };
  for (const Case k : {Case{0, "[ 1, 25]"}, Case{4, "[-3, 300]"}, Case{16, "*"}, Case{22, "*"}}) {
    VarPar_GotFocus(fx.c, fx.e, k.row);
    EXPECT_EQ(fx.e.LimitsText, k.limits) << k.row;
    EXPECT_EQ(fx.e.HelpText, "help " + std::to_string(k.row));
    EXPECT_EQ(fx.e.AncienTexte, fx.row(k.row));
  }
  // Another family leaves the limits of the last row as they were.
  VarTri_GotFocus(fx.c, fx.e, 5);
  EXPECT_EQ(fx.e.LimitsText, "*");
  EXPECT_EQ(fx.e.HelpText, "help 5");
}

TEST(Editors, KeysAreFilteredByFamily) {
  struct Case {
    EditorFamily family;
    int index;
    char typed;
    int passed;
  };
  const Case cases[] = {
      {EditorFamily::VarPar, 4, ',', '.'}, {EditorFamily::VarPar, 4, 'f', 'f'}, {EditorFamily::VarCan, 1, ',', '.'},
      {EditorFamily::VarCan, 1, 'a', 0},   {EditorFamily::VarCan, 1, '7', '7'}, {EditorFamily::VarCan, 1, '-', '-'},
      {EditorFamily::VarCan, 1, 8, 8},     {EditorFamily::VarTri, 5, 'x', 0},   {EditorFamily::VarTri, 5, ',', '.'},
      {EditorFamily::VarMod, 3, ',', ','}, {EditorFamily::VarMod, 3, 'i', 'i'},
  };
  for (const Case &k : cases) {
    Editing fx;
    Editor_GotFocus(fx.c, fx.e, k.family, k.index);
    EXPECT_EQ(fx.key(k.family, k.index, k.typed), k.passed) << static_cast<int>(k.family) << " " << k.typed;
  }
}

TEST(Editors, EscapeBringsTheRememberedTextBack) {
  for (const auto family : {EditorFamily::VarPar, EditorFamily::VarCan, EditorFamily::VarMod, EditorFamily::VarTri}) {
    SCOPED_TRACE(static_cast<int>(family));
    Editing fx;
    const int index = 5;
    Editor_GotFocus(fx.c, fx.e, family, index);
    const std::string old = fx.text(family, index);
    fx.text(family, index) = "12";
    const int passed = fx.key(family, index, 27);
    EXPECT_EQ(fx.text(family, index), old);
    // Hinge and plane boxes drop the Esc key itself.
    const bool numeric = family == EditorFamily::VarCan || family == EditorFamily::VarTri;
    EXPECT_EQ(passed, numeric ? 0 : 27);
  }
  // After a commit nothing is remembered: Esc leaves the text.
  Editing fx;
  fx.type(EditorFamily::VarTri, 5, "3");
  const std::string committed = fx.t.VarTri[5].Text;
  fx.t.VarTri[5].Text = "4";
  fx.key(EditorFamily::VarTri, 5, 27);
  EXPECT_EQ(fx.t.VarTri[5].Text, "4");
  EXPECT_EQ(committed, "3 m");
}

TEST(Editors, EnterCommits) {
  Editing fx;
  // A parameter row commits and goes on editing with the new text remembered.
  VarPar_GotFocus(fx.c, fx.e, 4);
  fx.row(4) = "2,5";
  EXPECT_EQ(fx.key(EditorFamily::VarPar, 4, 13), 13);
  EXPECT_DOUBLE_EQ(fx.p.PointHaut.Y, 250);
  EXPECT_EQ(fx.row(4), "2.50 m");
  EXPECT_EQ(fx.e.AncienTexte, "2.50 m");
  // A plane box commits and forgets.
  VarTri_GotFocus(fx.c, fx.e, 1);
  fx.t.VarTri[1].Text = "150 cm";
  fx.key(EditorFamily::VarTri, 1, 13);
  EXPECT_DOUBLE_EQ(fx.p.Tribunes[0].Ya, 150);
  EXPECT_EQ(fx.t.VarTri[1].Text, "1.50 m");
  EXPECT_FALSE(fx.e.AncienTexte);
}

TEST(Editors, LeavingWithoutTypingRecomputesNothingButTheFollowUps) {
  Editing fx;
  // Variables that differ from the boxes show whether anything was read back.
  fx.p.PointHaut.Y = 999;
  fx.p.Tribunes[0].Xb = 999;
  for (const int row : {4, 9, 10}) {
    Editor_GotFocus(fx.c, fx.e, EditorFamily::VarPar, row);
    Editor_LostFocus(fx.c, fx.e, EditorFamily::VarPar, row);
  }
  fx.type(EditorFamily::VarTri, 2, fx.t.VarTri[2].Text);
  EXPECT_DOUBLE_EQ(fx.p.PointHaut.Y, 999);
  EXPECT_DOUBLE_EQ(fx.p.Tribunes[0].Xb, 999);
  EXPECT_EQ(fx.metNuage, 2); // rows 9 and 10 still move the reference marker
  EXPECT_EQ(fx.clair, 0);
  // Rows 20 and 21 still run the automatic splay and the redraw.
  fx.type(EditorFamily::VarPar, 21, fx.row(21));
  EXPECT_EQ(fx.clair, 1);
}

TEST(Editors, ElementCountRecomputesTheSplayOnlyInTheAutomaticMode) {
  for (const bool automatic : {true, false}) {
    SCOPED_TRACE(automatic);
    Editing fx;
    fx.row(0) = " 6";
    RenouvelerVariables(fx.c);
    fx.p.VerDispersion = automatic ? 20 : -21;
    RenouvelerTable(fx.c, -1);
    for (int i = 0; i < 5; ++i)
      fx.t.VarCan[static_cast<std::size_t>(i)].Text = " 1 dg";
    RenouvelerVariables(fx.c);
    fx.type(EditorFamily::VarPar, 0, "8");
    EXPECT_EQ(fx.p.NbElements, 8);
    float sum = 0;
    for (int i = 0; i < 7; ++i)
      sum += fx.p.Batterie[static_cast<std::size_t>(i) + 2].Splay;
    EXPECT_EQ(sum, automatic ? 20.0f : 5.0f);
  }
}

TEST(Editors, ModuleShapeAndPlaneSwitch) {
  Editing fx;
  RenouvelerTable(fx.c, 16);
  fx.type(EditorFamily::VarMod, 20, "20");
  EXPECT_EQ(fx.t.Combo4, 16);
  EXPECT_EQ(fx.p.ModelePrincipal.Type, 16);
  EXPECT_EQ(fx.t.VarMod[20].Text, "16");
  EXPECT_TRUE(fx.t.MenuLaboratoireVisible); // a curved front
  // A typed module size is read in its own unit and shown again in the size unit.
  fx.type(EditorFamily::VarMod, 1, "1 m");
  EXPECT_DOUBLE_EQ(fx.p.ModelePrincipal.HFront, 100);
  EXPECT_EQ(fx.t.VarMod[1].Text, "100 cm");

  // A double click on a plane box commits it and switches its plane on.
  fx.t.VarTri[9].Text = "2";
  VarTri_DblClick(fx.c, fx.e, 9);
  EXPECT_EQ(fx.planesSwitchedOn, std::vector<int>{2});
  EXPECT_DOUBLE_EQ(fx.p.Tribunes[2].Ya, 200);
  EXPECT_EQ(fx.e.AncienTexte, "2 m");
}

TEST(Editors, HingePickCommitsAtOnce) {
  Editing fx;
  fx.row(0) = " 5";
  fx.p.VerDispersion = -1; // angles set by hand
  RenouvelerVariables(fx.c);
  RenouvelerTable(fx.c, -1);
  ASSERT_EQ(fx.t.ListCan[1].Items.size(), 11u);
  fx.t.ListCan[1].ListIndex = 3;
  ListCan_Click(fx.c, 1);
  EXPECT_EQ(fx.p.Batterie[3].Splay, 3.0f);
  EXPECT_EQ(fx.t.VarCan[1].Text, " 3 dg");
  // A typed angle above the maximum is held to it.
  fx.type(EditorFamily::VarCan, 2, "12.5");
  EXPECT_EQ(fx.p.Batterie[4].Splay, 10.0f);
  EXPECT_EQ(fx.t.VarCan[2].Text, " 10 dg");
}

TEST(Editors, RefusedValueWithNothingRememberedShowsTheProjectValue) {
  Editing fx;
  const double elements = fx.p.NbElements;
  fx.row(0) = "40";
  VarPar_LostFocus(fx.c, fx.e, 0); // no focus gained first
  EXPECT_EQ(fx.p.NbElements, elements);
  EXPECT_EQ(fx.row(0), CountText(elements));
}

// The limits judge what the user typed: a row left as it was shown raises no message, though its
// text lies outside them (the manual splay marker of "Ver. Dispersion" and its twin, an
// inclination a project file brought); the same text typed is refused.
TEST(Editors, ARowLeftAsShownIsNotJudgedByItsLimits) {
  Editing fx;
  fx.p.VerDispersion = -31; // angles set by hand, last target 30
  fx.p.AngleDepart = -95;   // an inclination of 95 degrees
  RenouvelerTable(fx.c, -1);
  for (const int row : {20, 32, 3, 31}) {
    SCOPED_TRACE(row);
    fx.dlg.messages.clear();
    const std::string shown = fx.row(row);
    ASSERT_NE(LimitsText(fx.t, row), "*");
    Editor_GotFocus(fx.c, fx.e, EditorFamily::VarPar, row);
    Editor_LostFocus(fx.c, fx.e, EditorFamily::VarPar, row);
    EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.lastMessage();
    EXPECT_EQ(fx.row(row), shown);
  }
  fx.type(EditorFamily::VarPar, 32, "-31");
  EXPECT_EQ(fx.dlg.lastMessage(), "Ver. Dispersion =-31\r\n Outside of an allowable interval [ 0, 180]");
}

TEST(UnitCommands, SpaceUnitFromTheMenuTicksShowsAndRewritesTheRows) {
  Fixture fx;
  int clair = 0;
  fx.c.hooks.Clair = [&clair] { ++clair; };
  fx.p.PointHaut.Y = 334;
  RenouvelerTable(fx.c, -1);
  const UnitMenuShown shown = MenuMM_Click(fx.c, 1);
  EXPECT_EQ(shown.ticked, 1);
  EXPECT_EQ(shown.button, "ms");
  EXPECT_EQ(fx.row(4), "10 ms");
  EXPECT_EQ(fx.t.LimiteHaute[4], 898.2);
  EXPECT_EQ(clair, 1);

  MemorySettingsStore store;
  Command6_Click(fx.c, &store, false);
  EXPECT_EQ(store.value("[Settings]", "Space units"), "ms");
  EXPECT_EQ(store.value("[Settings]", "Size units"), "cm");
  EXPECT_EQ(fx.row(14), " 1");

  const UnitMenuShown size = MenuMb_Click(fx.c, 1);
  EXPECT_EQ(size.ticked, 1);
  EXPECT_EQ(size.button, "in");
  EXPECT_EQ(fx.t.VarMod[1].Text, FormatSize(fx.u, fx.p.ModelePrincipal.HFront));
  EXPECT_EQ(fx.u.UniteTaille, "in");

  // A stored space unit the menu does not offer leaves ticks and button as they were.
  DefMesureA(fx.u, "cm");
  EXPECT_FALSE(SpaceUnitShown(fx.u).ticked);
  EXPECT_EQ(fx.u.UniteEspace, "cm");
  EXPECT_FALSE(MenuMM_Click(fx.c, 4).ticked);
  EXPECT_EQ(fx.u.UniteEspace, "cm");
}

} // namespace
