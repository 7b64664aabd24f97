/*
 * Drives the areas panel through its handlers on a PanelRoom: selecting an area fills the Text1
 * and Text4 boxes, buttons step through the present areas, and typing into a box then
 * double-clicking stores the value. The rectangle boxes build either an area or a preview. The
 * handlers read and write the shared room, selection and panel state, so each test selects an area
 * first and then checks both the stored record and the boxes shown.
 */
#include "room3d/core/areaspanel.h"

#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "room3d/core/optionspanel.h"

namespace orq {
namespace {

using testing::FlatArea;
using testing::PanelRoom;

// Two areas sit in slots 0 and 3 with empty slots between them, so stepping must skip the gaps.
// box and area reach a Text1 box and the selected record.
struct AreaRoom : PanelRoom {
  AreaRoom() {
    placeArea(0, FlatArea(0, 500, 200));
    placeArea(3, FlatArea(600, 900, 400, 50));
    ui.areas.visible = true;
    SelectTapi(c, 0);
  }
  std::string &box(int i) { return ui.areas.Text1[static_cast<std::size_t>(i)]; }
  TapiRecord &area() { return s.Tapi[sel.CurrentTapi]; }
};

TEST(AreasPanel, SelectingFillsTheBoxesAndPreviousNextWrap) {
  AreaRoom ar;
  EXPECT_EQ(ar.box(0), "1 m");
  EXPECT_EQ(ar.box(5), "0 m");
  EXPECT_EQ(ar.box(6), "5 m");
  EXPECT_EQ(ar.ui.areas.Label7, "A 1");
  EXPECT_EQ(ar.ui.areas.Text4[5], "5 m");
  // Index 2 steps forward and index 0 steps back: forward from 3 wraps to 0, and back from 0 wraps
  // to 3.
  Command9_Click(ar.c, 2);
  EXPECT_EQ(ar.sel.CurrentTapi, 3);
  // Box 8 shows corner a's floor height, 50 cm for the area in slot 3.
  EXPECT_EQ(ar.box(8), "0.50 m");
  Command9_Click(ar.c, 2);
  EXPECT_EQ(ar.sel.CurrentTapi, 0);
  Command9_Click(ar.c, 0);
  EXPECT_EQ(ar.sel.CurrentTapi, 3);

  // With no area at all the selection stays -1.
  PanelRoom empty;
  Command9_Click(empty.c, 2);
  EXPECT_EQ(empty.sel.CurrentTapi, -1);
}

TEST(AreasPanel, CamberListAndBoxesAreStoredAsTypedAndShownWithinTheirRanges) {
  AreaRoom ar;
  List1_Click(ar.c, 1); // "arc"
  EXPECT_EQ(ar.area().Tip, 7);
  Tapi2Text1(ar.c);
  // Box 24 shows the camber type as Tip - 6: Tip 7 shows 1, and typing 2 stores 8.
  EXPECT_EQ(ar.box(24), "1");
  ar.box(24) = "2";
  Text1_DblClick(ar.c, 24);
  EXPECT_EQ(ar.area().Tip, 8);
  ar.box(23) = "5";
  Text1_DblClick(ar.c, 23);
  EXPECT_EQ(ar.area().Excentr, 5);
  // Excentr is stored as typed, 5, while the box shows it held to 2.
  EXPECT_EQ(ar.box(23), "2");
}

TEST(AreasPanel, CommonHeightSetsEveryEarHeightAndActsAgainAtEachRefresh) {
  AreaRoom ar;
  ar.area().Pt[3].Z = 100;
  Check9_Click(ar.c, 1);
  EXPECT_TRUE(Text1Visible(ar.ui.areas, 25));
  // Ticking the common height shows box 25, disables box 12 and leaves box 16 enabled.
  EXPECT_FALSE(Text1Enabled(ar.ui.areas, 12));
  EXPECT_TRUE(Text1Enabled(ar.ui.areas, 16));
  ar.box(25) = "150cm";
  Text1_DblClick(ar.c, 25);
  EXPECT_EQ(ar.area().Height, 150);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(ar.box(15 + k), "1.50 m");
    EXPECT_EQ(ar.area().PtEar[static_cast<std::size_t>(k)].Z, ar.area().Pt[static_cast<std::size_t>(k)].Z + 150);
  }
  // Corner c's floor is at 100 cm, so its ear sits at 100 + 150 = 250, shown in box 14. Box 25 is
  // emptied once used.
  EXPECT_EQ(ar.box(14), "2.50 m");
  EXPECT_EQ(ar.box(25), "");
  // A floor height typed while "Heigth" is ticked carries the ear height along.
  ar.box(8) = "0.2";
  Text1_DblClick(ar.c, 8);
  // A floor of 0.2 m is 20 cm, so corner a's ear becomes 20 + 150 = 170.
  EXPECT_EQ(ar.area().PtEar[1].Z, 170);
  EXPECT_EQ(ar.box(12), "1.70 m");
  // Selecting the area again applies the stored height once more, ticked or not.
  Check9_Click(ar.c, 0);
  ar.area().PtEar[2].Z = 0;
  SelectTapi(ar.c, 0);
  EXPECT_EQ(ar.area().PtEar[2].Z, 150);
}

TEST(AreasPanel, HiddenPanelStoresNothingButShowsTheBoxAgain) {
  AreaRoom ar;
  ar.ui.areas.visible = false;
  ar.box(0) = "7";
  Text1_DblClick(ar.c, 0);
  // The hidden panel ignores the typed 7, and the box goes back to the stored X of 100 cm.
  EXPECT_EQ(ar.area().Pt[1].X, 100);
  EXPECT_EQ(ar.box(0), "1 m");
  ar.ui.areas.visible = true;
  Text1_GotFocus(ar.c, 4);
  ar.box(4) = "3";
  // Escape after focus puts back the stored Y, shown as 0 m.
  Text1_Escape(ar.c, 4);
  EXPECT_EQ(ar.box(4), "0 m");
  ar.box(4) = "-2";
  Text1_DblClick(ar.c, 4);
  // A corner's Y moves its ear corner too: -2 m is -200 cm for both.
  EXPECT_EQ(ar.area().Pt[1].Y, -200);
  EXPECT_EQ(ar.area().PtEar[1].Y, -200);
  EXPECT_EQ(ar.area().Pt[0].Y, -100) << "derived again";
}

TEST(AreasPanel, MakeWithUnchangedBoxesKeepsTheArea) {
  for (const char *hor : {"90", "30", "0", "250"}) {
    AreaRoom ar;
    DefMesureA(ar.u, "cm");
    // Each bearing is made once from these boxes, read back into them with Tapi2Text4 and made
    // again. The corners must come back within 0.02 cm and Hor within 1e-6.
    ar.ui.areas.Text4 = {hor, "10", "120", "-300", "50", "800", "600", "400"};
    Command16_Click(ar.c);
    const TapiRecord before = ar.area();
    Tapi2Text4(ar.c);
    EXPECT_EQ(ar.ui.areas.Text4[0], std::string(" ") + hor + " dg");
    Command16_Click(ar.c);
    for (int k = 1; k <= 4; ++k) {
      const auto uk = static_cast<std::size_t>(k);
      EXPECT_NEAR(ar.area().Pt[uk].X, before.Pt[uk].X, 0.02) << hor << " corner " << k;
      EXPECT_NEAR(ar.area().Pt[uk].Y, before.Pt[uk].Y, 0.02) << hor << " corner " << k;
      EXPECT_NEAR(ar.area().Pt[uk].Z, before.Pt[uk].Z, 0.02) << hor << " corner " << k;
    }
    EXPECT_NEAR(ar.area().Hor, before.Hor, 1e-6);
  }
}

TEST(AreasPanel, VisiBuildsAPreviewAndEscPutsBackTheDefaults) {
  AreaRoom ar;
  ar.ui.areas.Text4 = {"90", "0", "0", "5", "0", "10", "8", "8"};
  const std::optional<TapiRecord> v = Command24_Click(ar.c);
  ASSERT_TRUE(v);
  // Half of the 8 m width puts a at X 400, and c lies 10 m on from Y 500, at 1500.
  EXPECT_EQ(v->Pt[1].X, 400);
  EXPECT_NEAR(v->Pt[3].Y, 1500, 1e-9);
  EXPECT_EQ(ar.area().Pt[1].X, 100) << "the area keeps its corners";
  // Escape puts back each box's default: 1 m for box 5 and 9 dg for the bearing box.
  Text4_Escape(ar.c, 5);
  EXPECT_EQ(ar.ui.areas.Text4[5], "1 m");
  Text4_Escape(ar.c, 0);
  EXPECT_EQ(ar.ui.areas.Text4[0], " 9 dg");

  PanelRoom none;
  // With no area selected there is no preview.
  EXPECT_FALSE(Command24_Click(none.c));
}

TEST(AreasPanel, TrapezeFlagFollowsTheSelectedArea) {
  AreaRoom ar;
  ar.s.Tapi[3].Options[4] = 1;
  SelectTapi(ar.c, 3);
  // The selected area's fourth option is copied to the options panel's check box and to
  // Par.Options, and it shows the base. Area 0 has the option unset, so selecting it hides the
  // base.
  EXPECT_EQ(ar.ui.options.Check5[4], 1);
  EXPECT_TRUE(ar.ui.areas.baseVisible);
  EXPECT_EQ(ar.s.Par.Options[4], 1);
  SelectTapi(ar.c, 0);
  EXPECT_FALSE(ar.ui.areas.baseVisible);
}

} // namespace
} // namespace orq
