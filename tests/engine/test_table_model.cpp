/*
 * Tests how the parameter table and the Project stay in step. RenouvelerVariables reads the table
 * rows and the hinge and plane boxes back into the Project. RenouvelerTable and RenouvelerTable2
 * write them out, with an index choosing which part is refreshed (-1 all, 16 the module panel, 40
 * the hinge lists). RenouvelerVariablesMod reads the module panel into ModelePrincipal. The
 * Fixture bundles the project p, the table t, the units u, the context c and the scripted dialogs
 * dlg, and row(n) is the text of table row n. The last tests walk parameterRows and moduleFields,
 * so every row and box must show text that reads back to the value shown.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/paramrows.h"
#include "engine/params.h"
#include "engine/tablemodel.h"
#include "project_fixture.h"

using namespace orq;
using orq::testing::Fixture;

// Row 0 gives 3 main elements and row 23 gives 2 tail elements: 5 elements and 4 hinges. Boxes
// 0..3 are therefore visible, and box 2, the junction between main and tail, has a bold label.
TEST(TableModel, HingeTableWithTail) {
  Fixture fx;
  fx.withTail(2, 6);
  fx.row(0) = " 3";
  fx.row(23) = " 2";
  fx.t.VarCan[0].Text = " 4 dg";
  fx.t.VarCan[1].Text = " 5 dg";
  RenouvelerVariables(fx.c);
  RenouvelerTable(fx.c, -1);
  for (int i = 0; i < kHingeBoxes; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fx.t.VarCan[i].Visible, i <= 3);
    EXPECT_EQ(fx.t.Label2[i].Bold, i == 2);
  }
  EXPECT_EQ(fx.t.VarCan[0].Text, " 4 dg");
  EXPECT_EQ(fx.t.VarCan[1].Text, " 5 dg");
  // Main hinges list 0..10 in steps of 1, tail hinges 0..6 in steps of 2; the junction's list is hidden.
  EXPECT_EQ(fx.t.ListCan[0].Items.size(), 11u);
  // " 5 dg" at a step of 1 selects index 5.
  EXPECT_EQ(fx.t.ListCan[1].ListIndex, 5);
  EXPECT_FALSE(fx.t.ListCan[2].Visible);
  EXPECT_FALSE(fx.t.VarCan[2].Enabled);
  // A tail list of 0, 2, 4 and 6 has 4 items.
  ASSERT_EQ(fx.t.ListCan[3].Items.size(), 4u);
  EXPECT_EQ(fx.t.ListCan[3].Items[1], "2.0 dg");
  EXPECT_FALSE(fx.t.ListCan[4].Visible);
  // Element 1 has no hinge before it, so its splay is minus the default AngleDepart of 30.
  EXPECT_EQ(fx.p.Batterie[1].Splay, -30.0f); // minus AngleDepart
}

// With 4 elements there are 3 hinges. VarCan[0], [1] and [2] feed Batterie[2], [3] and [4].
TEST(TableModel, HingeRebuildKeepsManualAnglesWithFractionalStep) {
  Fixture fx;
  fx.p.ModelePrincipal.StepAS = 0.2f;
  fx.row(0) = " 4";
  fx.t.VarCan[0].Text = " .6 dg";
  fx.t.VarCan[1].Text = " 12 dg"; // above the maximum
  fx.t.VarCan[2].Text = "-1 dg";
  RenouvelerVariables(fx.c);
  RenouvelerTable2(fx.c, 40);
  const auto items = fx.t.ListCan[0].Items;
  // 0 to the default maximum of 10 in steps of 0.2 gives 10 / 0.2 + 1 = 51 items.
  ASSERT_EQ(items.size(), 51u);
  // ".6 dg" with the leading zero left out reads as 0.6, and 0.6 / 0.2 gives index 3.
  EXPECT_EQ(fx.t.ListCan[0].ListIndex, 3);
  // Shown as typed, stored clamped; a negative angle is stored as 0.
  EXPECT_EQ(fx.t.VarCan[1].Text, " 12 dg");
  EXPECT_EQ(fx.p.Batterie[3].Splay, 10.0f);
  // 12 is clamped to the maximum of 10, the last index 50.
  EXPECT_EQ(fx.t.ListCan[1].ListIndex, 50);
  EXPECT_EQ(fx.p.Batterie[4].Splay, 0.0f);
  // A second rebuild neither refills the lists nor touches the angles.
  fx.t.ListCan[0].Items[0] = "marker";
  // The marker survives, so this call only refills the lists when they are not already built.
  RenouvelerTable2(fx.c, 40);
  EXPECT_EQ(fx.t.ListCan[0].Items[0], "marker");
  EXPECT_EQ(fx.t.VarCan[0].Text, " .6 dg");
  EXPECT_FLOAT_EQ(fx.p.Batterie[2].Splay, 0.6f);
}

// The item count is floor(max / step) + 1, and it must reach the maximum exactly even when the
// step is not exact in binary (0.1, 0.3). For 0.7 and max 10: floor(14.28) = 14 steps, so 15 items
// ending at 14 × 0.7 = 9.8. For 1.5: 6 steps, 7 items ending at 9.0.
TEST(TableModel, HingeListsReachTheMaximum) {
  struct Case {
    float step;
    short max;
    std::size_t items;
    const char *last;
  };
  for (const Case &k : {Case{0.1f, 10, 101, "10.0 dg"}, Case{0.3f, 30, 101, "30.0 dg"}, Case{0.2f, 15, 76, "15.0 dg"},
                        Case{0.7f, 10, 15, "9.8 dg"}, Case{1.5f, 10, 7, "9.0 dg"}}) {
    SCOPED_TRACE(k.step);
    Fixture fx;
    fx.p.ModelePrincipal.StepAS = k.step;
    fx.p.ModelePrincipal.MaxAS = k.max;
    fx.row(0) = " 4";
    RenouvelerVariables(fx.c);
    RenouvelerTable2(fx.c, 40);
    ASSERT_EQ(fx.t.ListCan[0].Items.size(), k.items);
    EXPECT_EQ(fx.t.ListCan[0].Items.back(), k.last);
  }
}

// "2,5" in row 0 becomes 2 elements, since the count keeps only its whole part. The same text in
// row 3 becomes an AngleDepart of -2.5, sign inverted.
TEST(TableModel, ReadBackRules) {
  Fixture fx;
  fx.withTail(1, 10);
  fx.row(0) = "2,5";
  fx.row(3) = "2,5";
  // In the off list the comma and the letter become spaces, and the list is framed by single
  // spaces.
  fx.row(22) = "3,x-1  ";
  RenouvelerVariables(fx.c);
  EXPECT_EQ(fx.p.NbElements, 2);
  EXPECT_EQ(fx.p.AngleDepart, -2.5);
  EXPECT_EQ(fx.p.ElementsOff, " 3  -1 ");
  // The plane mask 5 is binary 101, bits 0 and 2, so planes 0 and 2 are active. The minus sign is
  // ignored.
  for (const char *mask : {"-5", " 5"}) {
    fx.row(7) = mask;
    RenouvelerVariables(fx.c);
    for (int i = 0; i <= 6; ++i)
      EXPECT_EQ(fx.p.TribuneActive[i], i == 0 || i == 2) << mask << " plane " << i;
  }
  // Counts from a file are held to the 25 boxes of the tables.
  struct Case {
    const char *n, *q;
    double wantN, wantQ;
  };
  // 10 + 25 is cut to a tail of 15 so the total stays 25. A count of 30 is held to 25. A count of
  // 0 becomes 1, and an unreadable tail count becomes 0.
  for (const Case &k : {Case{" 10", " 25", 10, 15}, Case{" 30", " 0", 25, 0}, Case{" 0", "None", 1, 0}}) {
    fx.row(0) = k.n;
    fx.row(23) = k.q;
    RenouvelerVariables(fx.c);
    EXPECT_EQ(fx.p.NbElements, k.wantN);
    EXPECT_EQ(fx.p.NbQueue, k.wantQ);
    EXPECT_EQ(fx.p.NbTotal, k.wantN + k.wantQ);
  }
  // 5 ft at 30.48 cm per foot is 152.4 cm.
  fx.row(8) = "5 ft";
  RenouvelerVariables(fx.c);
  EXPECT_DOUBLE_EQ(fx.p.HauteurOreilles, 152.4);
}

// An empty view width makes the read-back call the fit hook. The hook sets the width to 0 again
// and re-enters RenouvelerVariables, so the read-back must not call the fit a second time, or this
// would recurse without end.
TEST(TableModel, ViewFitOnEmptySceneEnds) {
  Fixture fx;
  fx.t.Picture1Visible = true;
  fx.p.LargeurVue = 0;
  int fits = 0;
  int redraws = 0;
  fx.c.hooks.MenuOptimum_Click = [&] {
    ++fits;
    fx.p.LargeurVue = 0; // an empty scene gives the fit nothing to measure
    RenouvelerVariables(fx.c);
  };
  fx.c.hooks.Clair = [&] { ++redraws; };
  RenouvelerVariables(fx.c);
  EXPECT_EQ(fits, 1);
  EXPECT_GT(fx.p.LargeurVue, 0);
  EXPECT_EQ(fx.t.Picture1Scale.Top, fx.t.Picture1Scale.Right - fx.t.Picture1Scale.Left); // ratio 0 taken as 1
  EXPECT_GE(redraws, 1);
}

// With inches as the size unit, the module panel is written only for index 16, so -1 leaves "kept"
// in box 3. 10 kg is shown as 22.0 lb, and the step of 0.25 is shown with one decimal as 0.2.
TEST(TableModel, ModulePanelOnlyForIndex16AndReadsBackChangedBoxesOnly) {
  Fixture fx;
  DefMesureB(fx.u, "in");
  fx.p.ModelePrincipal.Weight = 10;
  fx.p.ModelePrincipal.HFront = 40.01;
  fx.p.ModelePrincipal.StepAS = 0.25f;
  fx.t.VarMod[3].Text = "kept";
  RenouvelerTable(fx.c, -1);
  EXPECT_EQ(fx.t.VarMod[3].Text, "kept");
  RenouvelerTable(fx.c, 16);
  EXPECT_EQ(fx.t.VarMod[6].Text, " 22.0 lb");
  EXPECT_EQ(fx.t.VarMod[14].Text, "0.2 dg");
  const Modele before = fx.p.ModelePrincipal;
  // No box was typed into, so nothing is read back. The rounded texts (40.01, 0.25) would
  // otherwise degrade the model.
  RenouvelerVariablesMod(fx.c);
  EXPECT_EQ(fx.p.ModelePrincipal, before); // nothing typed, nothing degraded
  // A bare number is read in the size unit: 10 in = 25.4 cm.
  fx.t.VarMod[12].Text = "10";
  RenouvelerVariablesMod(fx.c);
  EXPECT_FLOAT_EQ(fx.p.ModelePrincipal.YfBB, 25.4f);
  fx.t.VarMod[12].Text = "10 cm";
  // "3/2" sets NSkip to 3 and LSkip to 2 in = 5.08 cm. Weight and StepAS keep their values because
  // their boxes were not changed.
  fx.t.VarMod[13].Text = "3/2";
  RenouvelerVariablesMod(fx.c);
  EXPECT_FLOAT_EQ(fx.p.ModelePrincipal.YfBB, 10);
  EXPECT_EQ(fx.p.ModelePrincipal.NSkip, 3);
  EXPECT_FLOAT_EQ(fx.p.ModelePrincipal.LSkip, 5.08f);
  EXPECT_EQ(fx.p.ModelePrincipal.Weight, 10.0f);
  EXPECT_FLOAT_EQ(fx.p.ModelePrincipal.StepAS, 0.25f);
}

TEST(TableModel, FirmNameRoundTripAndQuestionMark) {
  Fixture fx;
  // The firm name holds escaped bytes and must come back byte for byte.
  fx.t.VarMod[26].Text = "Zvuk Ltd\xC3\xA9";
  RenouvelerVariablesMod(fx.c);
  RenouvelerTable2(fx.c, 16);
  EXPECT_EQ(fx.t.VarMod[26].Text, "Zvuk Ltd\xC3\xA9");
  struct Case {
    const char *in, *out;
  };
  // With index 22, a '?' followed by more text blanks from the '?' to the end and keeps the
  // length. A '?' at the end is left alone.
  for (const Case &k : {Case{"Ab?cd", "Ab   "}, Case{"Abc?", "Abc?"}}) {
    fx.t.VarMod[26].Text = k.in;
    RenouvelerTable2(fx.c, 22);
    EXPECT_EQ(fx.t.VarMod[26].Text, k.out);
  }
}

TEST(TableModel, ModelNameRowHoldsNoZeroCharacters) {
  Fixture fx;
  RenouvelerTable(fx.c, -1);
  // Row 16 shows the model name with no zero characters in it.
  EXPECT_EQ(fx.row(16), "TestBox");
  fx.t.TabStrip1Visible = false;
  // PointHaut.Y changes, but row 4 keeps its earlier text because the tab strip is hidden.
  fx.p.PointHaut.Y = 500;
  RenouvelerTable(fx.c, 4);
  EXPECT_EQ(fx.row(4), "1 m"); // the refresh does nothing while the tab strip is hidden
}

// Each row's text form and its read-back must agree: what a row shows reads back as the value shown.
TEST(TableModel, EveryRowReadsBackWhatItShows) {
  // Every field is set away from its default so that a row reading back a default would show up.
  // Each row is written with Refresh::Full and then read into a fresh Project. The read must give
  // no message, and text rows compare their text while numeric rows compare their values.
  Fixture fx;
  fx.withTail(1, 10);
  Project &p = fx.p;
  p.NbElements = 7;
  p.NbQueue = 3;
  p.AngleDepart = -12.5;
  p.PointHaut = {150, 700};
  p.HauteurOreilles = 120;
  p.PointRef = {2500, 110};
  for (int i = 0; i <= 6; ++i)
    p.TribuneActive[i] = i == 1 || i == 4;
  p.Precision = 8;
  p.PasDb = 3;
  p.PasGrille = 5;
  p.VerDispersion = 20;
  p.Articulation = 0.25f;
  p.ElementsOff = " 3 5 ";
  p.GainQueue = -6;

  std::vector<int> readRows;
  for (const ParRow &row : parameterRows()) {
    SCOPED_TRACE(row.row);
    writeParRow(fx.t, p, fx.u, row, Refresh::Full);
    if (row.readAs == ReadAs::Nothing)
      continue;
    readRows.push_back(row.row);
    Project back;
    EXPECT_EQ(readParRow(back, fx.u, row, fx.row(row.row)), "");
    if (row.form == RowForm::Text)
      EXPECT_EQ(row.text(back), row.text(p));
    else
      EXPECT_DOUBLE_EQ(row.value(back, fx.u), row.value(p, fx.u)) << fx.row(row.row);
  }
  // The rows that are read back; every other row is display only.
  EXPECT_EQ(readRows, (std::vector<int>{0, 3, 4, 5, 7, 8, 9, 10, 12, 13, 15, 20, 21, 22, 23, 25}));
}

// A module box read back and written again shows the same text, in any size unit.
TEST(TableModel, EveryModuleBoxReadsBackWhatItShows) {
  // Each read box is shown in each size unit, read into an empty Modele and shown again; both
  // texts must be equal.
  Fixture fx;
  Modele m = fx.p.ModelePrincipal;
  m.HBack = 30.5;
  m.Width = 45.72f;
  m.YCG = 3.88f;
  m.YoBB = -0.9f;
  m.StepBB = 1.47f;
  m.NBB = 20;
  m.YfBB = 2.5f;
  m.NSkip = 10;
  m.LSkip = 2.94f;
  m.StepAS = 0.5f;
  m.SplLF = 125.5;
  m.SplHF = 121;
  m.FDiv = 1300;
  m.Sagitta = 1.25f;
  m.ZTop = 4;
  m.WeightBB = 60.5f;
  m.TailAngle = 2.5f;
  SetFirmName(m, "Zvuk Ltd");
  for (const char *unit : {"cm", "in", "ft"}) {
    DefMesureB(fx.u, unit);
    for (const ModField &f : moduleFields()) {
      if (!modFieldIsRead(f))
        continue;
      SCOPED_TRACE(std::string(unit) + " box " + std::to_string(f.box));
      const std::string shown = modFieldText(f, m, fx.u);
      Modele back{};
      EXPECT_EQ(readModField(back, fx.u, f, shown), "");
      EXPECT_EQ(modFieldText(f, back, fx.u), shown);
    }
  }
}

// Each box with an unknown unit gives one OK message, titled "ORQ", that names the current unit.
// The number is then taken in that unit: 5 m = 500 cm and 3 m = 300 cm.
TEST(TableModel, ReadBackTellsOfAnUnknownUnitOnceForEachBox) {
  Fixture fx;
  fx.dlg.messages.clear();
  fx.row(8) = "5 km";
  fx.t.VarTri[2].Text = "3 zz";
  RenouvelerVariables(fx.c);
  ASSERT_EQ(fx.dlg.messages.size(), 2u);
  for (const auto &m : fx.dlg.messages) {
    EXPECT_EQ(m.text, "Incorrect unit of measurements. Value we shall interpret as m");
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_EQ(m.title, "ORQ");
  }
  EXPECT_DOUBLE_EQ(fx.p.HauteurOreilles, 500);
  EXPECT_DOUBLE_EQ(fx.p.Tribunes[0].Xb, 300);

  fx.dlg.messages.clear();
  DefMesureB(fx.u, "in");
  RenouvelerTable(fx.c, 16);
  fx.t.VarMod[12].Text = "5 km";
  // "2/3 zz" gives one message for the box even though it holds two numbers. LSkip is 3 in = 7.62
  // cm, and YfBB is 5 in = 12.7 cm.
  fx.t.VarMod[13].Text = "2/3 zz";
  RenouvelerVariablesMod(fx.c);
  ASSERT_EQ(fx.dlg.messages.size(), 2u);
  EXPECT_EQ(fx.dlg.lastMessage(), "Incorrect unit of measurements. Value we shall interpret as in");
  EXPECT_FLOAT_EQ(fx.p.ModelePrincipal.YfBB, 12.7f);
  EXPECT_FLOAT_EQ(fx.p.ModelePrincipal.LSkip, 7.62f);
}
