/*
 * Checks how project parameters become row texts and limits and how they are read back. It covers
 * Val parsing and FormatFixed rounding, and length rows converted to the chosen space unit. It
 * also covers angle, grid and articulation texts, tail and dispersion rows whose limits depend on
 * other rows, the range check, HoldCounts clamping of module and tail counts, and the label
 * captions.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/labels.h"
#include "engine/params.h"
#include "project_fixture.h"

using namespace orq;
using orq::testing::Fixture;

TEST(Params, ValStopsAtCommaParseNumberDoesNot) {
  // Val reads the leading number and stops at the first character outside it: "2,5" gives 2, a
  // leading space and a trailing unit are ignored, and text with no number gives 0.
  EXPECT_EQ(Val("2,5"), 2);
  EXPECT_EQ(Val(" 12.5 dg"), 12.5);
  EXPECT_EQ(Val("None"), 0);
  EXPECT_EQ(FormatFixed(7.25, 1), "7.2"); // nearest binary value
  // Rounding -0.04 to one place prints without a minus sign.
  EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
  EXPECT_EQ(FormatFixed(2000, 0), "2000");
}

TEST(Params, RowTextsAndLimits) {
  Fixture fx;
  // Length rows: text in the space unit, limits divided by its factor.
  fx.p.PointHaut.Y = 100;
  RenouvelerTable2(fx.c, 4);
  EXPECT_EQ(fx.row(4), "1 m");
  EXPECT_EQ(fx.t.LimiteBasse[4], -3);
  EXPECT_EQ(fx.t.LimiteHaute[4], 300);
  DefMesureA(fx.u, "ft");
  RenouvelerTable2(fx.c, 4);
  EXPECT_EQ(fx.row(4), "3.28 ft");
  EXPECT_DOUBLE_EQ(fx.t.LimiteBasse[4], -9.84);
  EXPECT_DOUBLE_EQ(fx.t.LimiteHaute[4], 984.25);

  struct Case {
    double angle;
    const char *text;
  };
  // The angle row shows the negated angle: 30 shows "-30 dg" and -12.5 shows " 12.5 dg". Row 31
  // shows the same text.
  for (const Case &k : {Case{30, "-30 dg"}, Case{-12.5, " 12.5 dg"}}) {
    fx.p.AngleDepart = k.angle;
    RenouvelerTable(fx.c, 3);
    EXPECT_EQ(fx.row(3), k.text);
    EXPECT_EQ(fx.row(31), k.text);
  }
  // A grid step of zero or below shows "Auto".
  for (const double grid : {0.0, -5.0}) {
    fx.p.PasGrille = grid;
    RenouvelerTable(fx.c, 15);
    EXPECT_EQ(fx.row(15), "Auto");
  }
  // The same Articulation of 0.5 shows as " .5" in row 21 and as " 50%" in row 33.
  fx.p.Articulation = 0.5f;
  RenouvelerTable(fx.c, 21);
  EXPECT_EQ(fx.row(21), " .5");
  EXPECT_EQ(fx.row(33), " 50%");
}

TEST(Params, TailRowsAndDispersionLimit) {
  Fixture fx;
  EXPECT_EQ(fx.row(23), "None"); // no tail model: the row is hidden and NbQueue 0
  EXPECT_EQ(fx.row(24), "None");
  EXPECT_EQ(fx.row(25), "None");
  fx.withTail(1, 5);
  fx.p.NbQueue = 0;
  RenouvelerTable(fx.c, 23);
  EXPECT_EQ(fx.row(23), "None");
  EXPECT_EQ(fx.t.VarPar[23].BackColor, kColourWhite);
  fx.p.NbElements = 10;
  fx.p.NbQueue = 3;
  RenouvelerTable(fx.c, 23);
  EXPECT_EQ(fx.row(23), " 3");
  EXPECT_EQ(fx.t.LimiteHaute[23], 15);

  // The rows are typed as text, read back by RenouvelerVariables, and only then turned into
  // limits.
  fx.row(20) = " 20 dg";
  fx.row(0) = " 10";
  RenouvelerVariables(fx.c);
  RenouvelerTable(fx.c, -1);
  EXPECT_EQ(fx.t.LimiteHaute[20], 90); // (10 - 1) x MaxAS
  RenouvelerTable2(fx.c, 20);
  EXPECT_EQ(fx.t.LimiteHaute[20], 180);
  EXPECT_TRUE(fx.t.VarPar[20].Visible);
  // A negative dispersion hides both the row's value box and its label.
  fx.p.VerDispersion = -21;
  RenouvelerTable2(fx.c, 20);
  EXPECT_FALSE(fx.t.VarPar[20].Visible);
  EXPECT_FALSE(fx.t.Label1[20].Visible);
}

TEST(Params, RangeCheckIgnoresSuffixAndRowsWithoutLimits) {
  Fixture fx;
  // Row 4 is read without its unit suffix: 5 is within 300, 301 is not. Row 0 refuses 26, and rows
  // 16 and 11 have no limits, so they accept anything.
  EXPECT_TRUE(RowValueInRange(fx.t, 4, "5 ft")); // read as 5 in the row's unit
  EXPECT_FALSE(RowValueInRange(fx.t, 4, "301"));
  EXPECT_FALSE(RowValueInRange(fx.t, 0, "26"));
  EXPECT_TRUE(RowValueInRange(fx.t, 16, "anything"));
  EXPECT_TRUE(RowValueInRange(fx.t, 11, "99"));
}

TEST(Params, HoldCounts) {
  struct Case {
    double n, q, wantN, wantQ;
  };
  // Modules are kept to a whole count from 1 to 25, NaN giving 1. The tail is cut so the total
  // stays at most 25, so 10 and 25 gives 10 and 15; a negative or NaN tail gives 0.
  for (const Case &k : {Case{20, 5, 20, 5}, Case{25, 5, 25, 0}, Case{30, 0, 25, 0}, Case{0, -2, 1, 0},
                        Case{2.5, 1.4, 2, 1}, Case{10, 25, 10, 15}, Case{NAN, NAN, 1, 0}}) {
    Project p;
    p.NbElements = k.n;
    p.NbQueue = k.q;
    HoldCounts(p);
    EXPECT_EQ(p.NbElements, k.wantN) << k.n;
    EXPECT_EQ(p.NbQueue, k.wantQ) << k.q;
    EXPECT_EQ(p.NbTotal, k.wantN + k.wantQ);
  }
}

TEST(Params, LabelCaptionsAreTheFileLabels) {
  for (int i = 0; i < 26; ++i)
    EXPECT_EQ(LabelCaption(LabelFamily::Label2, i), "Hinge " + PlainNumber(static_cast<double>(i + 1)));
  EXPECT_EQ(LabelShown(LabelFamily::Label1, 20), "Ver. Dispersion");
  EXPECT_EQ(LabelShown(LabelFamily::Label3, 3), "Zb");
  // An index outside 0 to 25 gives an empty caption.
  EXPECT_EQ(LabelCaption(LabelFamily::Label1, 26), "");
  EXPECT_EQ(LabelCaption(LabelFamily::Label3, -1), "");
}
