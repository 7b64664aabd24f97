/*
 * Drives the stack panel the way a user would. StackRoom fills stack 0, opens the panel with
 * Check1_Click, and commits one text box at a time by writing to Text5 and firing Text5_DblClick.
 * The tests then read the boxes, the selected wafer and the stack record. They check display
 * formats, conversion of metres and degrees, clamping of whole numbers, and what happens when the
 * panel is hidden or Command31_Click applies every box at once.
 */
#include "room3d/core/stackpanel.h"

#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "room3d/core/toolbar.h"

namespace orq {
namespace {

using testing::PanelRoom;

struct StackRoom : PanelRoom {
  StackRoom() {
    NidsRecord &n = s.Nids[0];
    n.Base = {0, 100, 800};
    n.Width = 60;
    n.Height = 40;
    n.CellsWidth = 3;
    n.CellsHeight = 2;
    n.LastWafer = 3;
    n.Splay[2] = 4.56F;
    n.LeftLeaf[2] = 30;
    n.RightLeaf[2] = -12.25F;
    n.LeafOn[2] = -1;
    n.LMax = 110;
    SetSceneText(n.Name, "Stack");
    // Opening the panel fills the boxes from this record, so every field has to be set before this
    // call.
    Check1_Click(c, 0, 1);
  }
  std::string &box(int i) { return ui.stack.Text5[static_cast<std::size_t>(i)]; }
  void commit(int i, const std::string &text) {
    box(i) = text;
    Text5_DblClick(c, i);
  }
  NidsRecord &stack() { return s.Nids[0]; }
};

TEST(StackPanel, OpeningThePanelShowsTheStack) {
  StackRoom st;
  EXPECT_TRUE(st.ui.stack.visible);
  // Lengths are shown in metres: Base.Z 800 shows as 8 m and Width 60 as 0.60 m.
  EXPECT_EQ(st.box(2), "8 m");
  EXPECT_EQ(st.box(3), "0.60 m");
  EXPECT_EQ(st.box(7), "3");
  // A LastWafer of 3 is shown as 4 and also sets the scrollbar maximum to 4.
  EXPECT_EQ(st.box(9), "4");
  EXPECT_EQ(st.box(17), "110");
  EXPECT_EQ(st.box(18), "Stack");
  EXPECT_EQ(st.box(12), "") << "no wafer named in box 13";
  EXPECT_EQ(st.ui.stack.VScroll1Max, 4);
}

TEST(StackPanel, WaferNumberShowsItsAnglesAndLeafSwitch) {
  StackRoom st;
  st.commit(13, "3");
  // The typed wafer number counts from 1, while the selection counts from 0.
  EXPECT_EQ(st.sel.CurrentWafer, 2);
  // Angles are cut to one decimal, so 4.56 shows as 4.5 and -12.25 as -12.2.
  EXPECT_EQ(st.box(12), " 4.5 dg");
  EXPECT_EQ(st.box(10), " 30 dg");
  EXPECT_EQ(st.box(11), "-12.2 dg");
  EXPECT_EQ(st.ui.stack.Check6, 1);
  st.commit(13, "2");
  // A wafer with its leaf off shows an empty leaf angle and a cleared Check6.
  EXPECT_EQ(st.box(10), "");
  EXPECT_EQ(st.ui.stack.Check6, 0);
  EXPECT_EQ(st.stack().LeafOn[1], 0);
  Check6_Click(st.c, 1);
  EXPECT_EQ(st.stack().LeafOn[1], -1);
  st.commit(13, "99");
  EXPECT_EQ(st.sel.CurrentWafer, 19) << "wafer numbers run 1 to 20";
}

TEST(StackPanel, CommitsStoreRecomputeAndHoldWholeNumbers) {
  StackRoom st;
  st.commit(2, "5");
  // The typed 5 m is stored as 500, and the room points are derived again.
  EXPECT_EQ(st.stack().Base.Z, 500);
  EXPECT_EQ(st.stack().RoomPoints[1][0][1].Z, 500) << "placed in the room again";
  st.commit(13, "2");
  st.commit(12, "10.7 dg");
  // Angles are stored as whole numbers, so 10.7 becomes 10.
  EXPECT_EQ(st.stack().Splay[1], 10);
  struct Case {
    int box;
    const char *typed;
    std::int16_t NidsRecord::*member;
    int expected;
  };
  // Cell counts are held to 100, and margins to the int16 range.
  for (const Case &k : {Case{7, "500", &NidsRecord::CellsWidth, 100}, Case{8, "70000", &NidsRecord::CellsHeight, 100},
                        Case{5, "1000000cm", &NidsRecord::MarginWidth, 32767},
                        Case{6, "-1000000cm", &NidsRecord::MarginHeight, -32768}}) {
    st.commit(k.box, k.typed);
    EXPECT_EQ(st.stack().*k.member, k.expected) << k.typed;
  }
  st.commit(9, "90000");
  // The scrollbar takes the typed count up to 32767, while LastWafer stays at 25.
  EXPECT_EQ(st.ui.stack.VScroll1Max, 32767);
  EXPECT_EQ(st.stack().LastWafer, 25) << "held to 26 wafers by the geometry";
  st.commit(18, "Left wall");
  EXPECT_EQ(SceneText(st.stack().Name), "Left wall");
}

TEST(StackPanel, HiddenPanelCommitsNothingAndApplyCommitsEveryBox) {
  StackRoom st;
  st.stack().Splay[0] = 7;
  Command31_Click(st.c); // right after opening: no wafer shown, angle boxes empty
  EXPECT_EQ(st.stack().Splay[0], 7) << "empty angle boxes keep the angles";
  // Width stays 60 because box 3 still shows 0.60 m.
  EXPECT_EQ(st.stack().Width, 60);
  st.ui.stack.visible = false;
  st.commit(3, "2");
  EXPECT_EQ(st.stack().Width, 60);
  st.ui.stack.visible = true;
  st.box(3) = "2";
  st.box(17) = "99.5";
  st.box(13) = "3";
  Command31_Click(st.c);
  // Apply reads every box: 2 m becomes 200, 99.5 is cut to 99, and box 13 selects wafer 3, whose
  // leaf angle then shows.
  EXPECT_EQ(st.stack().Width, 200);
  EXPECT_EQ(st.stack().LMax, 99);
  EXPECT_EQ(st.box(10), " 30 dg");
}

} // namespace
} // namespace orq
