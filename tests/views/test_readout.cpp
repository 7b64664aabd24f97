/*
 * Tests Timer1Readout, which turns a project, an engine state, units and a ReadoutInput (cursor
 * position, markers A and B, the level tool, debug paths) into seven optional label texts,
 * menu-enable flags, a flag to hide B, and a cursor kind. Each test sets the input field by field
 * and checks which labels are filled and which are left empty.
 */
#include <gtest/gtest.h>

#include "view_fixture.h"
#include "views/core/readout.h"

namespace orq {
namespace {

// With no cursor move, only labels 0 to 2 (the units and the model) and label 6 (the version) are
// set.
TEST(Readout, BeforeAMoveOnlyUnitsModelAndVersion) {
  const Project p = testing::ViewProject();
  ReadoutInput in;
  in.revision = 16;
  const Readout r = Timer1Readout(p, EngineState{}, Units{}, in);
  EXPECT_EQ(r.labels[0], "m");
  EXPECT_EQ(r.labels[1], "cm");
  EXPECT_EQ(r.labels[2], "Box12");
  EXPECT_EQ(r.labels[6], "v. 16");
  for (int i : {3, 4, 5}) {
    EXPECT_FALSE(r.labels[static_cast<std::size_t>(i)]) << i;
  }
}

TEST(Readout, MarkersGiveDistanceAndAngleAndCollapse) {
  const Project p = testing::ViewProject(); // LargeurVue 2000: B within 14.29 cm collapses
  ReadoutInput in;
  in.CurseurY = 250;
  in.CurseurZ = 100;
  in.aShown = true;
  in.bShown = true;
  in.A = {250, 100};
  struct Case {
    PointYZ B;
    std::string label5;
  };
  // B is always 300 cm from A, once above it, once to its right and once to its left. Each gives
  // "3 m", with angles of 90, 0 and 180 degrees. A zero angle is printed without its leading zero.
  for (const Case &c : {Case{{250, 400}, "|a-b|=3 m     a^b=90.0 dg"}, Case{{550, 100}, "|a-b|=3 m     a^b=.0 dg"},
                        Case{{-50, 100}, "|a-b|=3 m     a^b=180.0 dg"}}) {
    in.B = c.B;
    const Readout r = Timer1Readout(p, EngineState{}, Units{}, in);
    EXPECT_EQ(r.labels[5], c.label5);
    EXPECT_EQ(r.labels[3], "(.)a    y=2.50 m,          z=1 m");
    EXPECT_TRUE(r.lineMenuEnabled);
    EXPECT_FALSE(r.pointMenuEnabled);
  }
  EXPECT_EQ(Timer1Readout(p, EngineState{}, Units{}, in).labels[4], "(.) b    y=-0.50 m,          z=1 m");
  // This B is sqrt(10² + 5²) ≈ 11.2 cm from A, inside the 14.29 cm limit. B is hidden, the line
  // menu is disabled and label 5 is dropped.
  in.B = {260, 105};
  const Readout collapsed = Timer1Readout(p, EngineState{}, Units{}, in);
  EXPECT_TRUE(collapsed.hideB);
  EXPECT_FALSE(collapsed.lineMenuEnabled);
  EXPECT_FALSE(collapsed.labels[5]);
}

// In the level tool, label 4 stays empty until the project has a reference level. Wave mode
// replaces the levels with a phase in degrees. A cursor behind the array reports that it is out of
// range and gets the no-drop cursor.
TEST(Readout, LevelToolShowsLevelsPhaseOrOutOfRange) {
  Project p = testing::ViewProject();
  EngineState e;
  ReadoutInput in;
  in.splMode = true;
  in.CurseurY = 1500;
  in.CurseurZ = 150;
  EXPECT_FALSE(Timer1Readout(p, e, Units{}, in).labels[4]); // no reference level yet
  p.NiveauRef = 90;
  Readout r = Timer1Readout(p, e, Units{}, in);
  ASSERT_TRUE(r.labels[4]);
  EXPECT_EQ(r.labels[4]->rfind("SPL relative to ref.  ", 0), 0u);
  EXPECT_EQ(r.labels[5]->rfind("Max continuous SPL  ", 0), 0u);
  EXPECT_EQ(r.cursor, ReadoutCursor::Own);
  e.ModeOndes = true;
  r = Timer1Readout(p, e, Units{}, in);
  EXPECT_EQ(r.labels[4], "");
  EXPECT_EQ(r.labels[5]->rfind("Phase ", 0), 0u);
  EXPECT_EQ(r.labels[5]->substr(r.labels[5]->size() - 3), " dg");
  e.ModeOndes = false;
  in.CurseurY = -500; // behind the array
  r = Timer1Readout(p, e, Units{}, in);
  EXPECT_EQ(r.labels[4], "Out of simulation range");
  EXPECT_FALSE(r.labels[5]);
  EXPECT_EQ(r.cursor, ReadoutCursor::NoDrop);
}

// In debug draw mode, the help path and report path are shown lowercased in labels 3 and 4. This
// happens only after a cursor move, and only while A is hidden.
TEST(Readout, DebugShowsHelpAndReportPathsInDrawModeWithoutA) {
  const Project p = testing::ViewProject();
  ReadoutInput in;
  in.debug = true;
  in.helpPath = "C:\\Orq\\Help\\QM58.hlp";
  in.reportPath = "D:\\Reports\\Hall";
  EXPECT_FALSE(Timer1Readout(p, EngineState{}, Units{}, in).labels[3]); // no move yet: the tick ends early
  in.CurseurY = 250;
  Readout r = Timer1Readout(p, EngineState{}, Units{}, in);
  EXPECT_EQ(r.labels[3], "c:\\orq\\help\\qm58.hlp");
  EXPECT_EQ(r.labels[4], "d:\\reports\\hall");
  in.aShown = true; // with A the position stays
  r = Timer1Readout(p, EngineState{}, Units{}, in);
  EXPECT_EQ(r.labels[3]->rfind("(.)a ", 0), 0u);
  EXPECT_FALSE(r.labels[4]);
  in.aShown = false;
  in.debug = false;
  EXPECT_EQ(Timer1Readout(p, EngineState{}, Units{}, in).labels[3]->rfind("   y=", 0), 0u);
}

} // namespace
} // namespace orq
