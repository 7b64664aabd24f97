/*
 * Drives the room view's tool-bar, options-panel and timer handlers on a ToolRoom scene through
 * their free functions, then checks the panel flags, selection and scene parameters they leave.
 * Every test builds its own ToolRoom, so no state carries from one test to the next.
 */
#include "room3d/core/toolbar.h"

#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "room3d/core/optionspanel.h"

namespace orq {
namespace {

using testing::BoxArray;
using testing::FlatArea;
using testing::PanelRoom;

// Only array slot 5 and area slots 4 and 8 are filled, so the selection checks can tell "lowest
// filled slot" apart from "slot 0".
struct ToolRoom : PanelRoom {
  ToolRoom() {
    placeArray(5, BoxArray(2, 0, {0, 0, 500}));
    placeArea(4, FlatArea(0, 500, 200));
    placeArea(8, FlatArea(600, 900, 200));
  }
};

TEST(ToolBar, ButtonsActAsARadioGroupAndSelectTheLowestSlot) {
  ToolRoom tr;
  // Pressing button 3 opens the loudspeaker panel, selects slot 5 as the lowest filled array slot
  // and brings up the close-all button.
  Check1_Click(tr.c, 3, 1);
  EXPECT_TRUE(tr.ui.speaker.visible);
  EXPECT_EQ(tr.sel.CurrentEme, 5);
  EXPECT_TRUE(tr.ui.speaker.option3Visible[5]);
  EXPECT_TRUE(tr.ui.closeAllVisible);
  // Button 4 acts as a radio button: it releases 3, sets the array selection back to -1 and
  // selects area 4.
  Check1_Click(tr.c, 4, 1);
  EXPECT_FALSE(tr.ui.speaker.visible);
  EXPECT_EQ(tr.ui.Check1[3], 0);
  EXPECT_EQ(tr.sel.CurrentEme, -1);
  EXPECT_TRUE(tr.ui.areas.visible);
  EXPECT_EQ(tr.sel.CurrentTapi, 4);
  EXPECT_TRUE(tr.ui.areas.option4Visible[8]);
  // Releasing the only pressed button hides its panel, its markers and the close-all button.
  Check1_Click(tr.c, 4, 0);
  EXPECT_FALSE(tr.ui.areas.visible);
  EXPECT_EQ(tr.sel.CurrentTapi, -1);
  EXPECT_FALSE(tr.ui.areas.option4Visible[8]);
  EXPECT_FALSE(tr.ui.closeAllVisible);
}

TEST(ToolBar, CloseAllReleasesEveryButtonAndTheNextPressOpensOnlyItsPanel) {
  ToolRoom tr;
  Check1_Click(tr.c, 7, 1);
  EXPECT_TRUE(tr.ui.options.visible);
  Command3_Click(tr.c);
  EXPECT_FALSE(tr.ui.options.visible);
  EXPECT_EQ(tr.ui.Check1[7], 0);
  EXPECT_FALSE(tr.ui.closeAllVisible);
  Check1_Click(tr.c, 0, 1);
  EXPECT_TRUE(tr.ui.stack.visible);
  EXPECT_FALSE(tr.ui.options.visible);
  EXPECT_FALSE(tr.ui.speaker.visible);
  EXPECT_FALSE(tr.ui.areas.visible);
}

TEST(ToolBar, OptionsShowTheSceneValuesAndTheSnapRadiusIsStoredWhole) {
  ToolRoom tr;
  // EarLevel and LongAxes hold centimetres, and the panel shows metres: 120 becomes "1.20 m" and
  // 500 becomes "5 m".
  tr.s.Par.EarLevel = 120;
  tr.s.Par.LongAxes = 500;
  tr.s.Par.Options[3] = 1;
  Check1_Click(tr.c, 7, 1);
  EXPECT_EQ(tr.ui.options.Text2[0], "1.20 m");
  EXPECT_EQ(tr.ui.options.Text2[1], "5 m");
  EXPECT_EQ(tr.ui.options.Check5[3], 1);
  // 37.6 cm is rounded to 38 and written back to the field as 0.38 m.
  tr.ui.options.Text2[2] = "37.6cm";
  Text2_DblClick(tr.c, 2);
  EXPECT_EQ(tr.s.Par.RadiusTogether, 38);
  EXPECT_EQ(tr.ui.options.Text2[2], "0.38 m");
  // 1000 m is 100000 cm, which is past the int16 range, so it is clamped to 32767; -1000 m is
  // clamped to -32768.
  tr.ui.options.Text2[1] = "1000 m";
  Text2_DblClick(tr.c, 1);
  EXPECT_EQ(tr.s.Par.LongAxes, 32767) << "held to 16 bits";
  tr.ui.options.Text2[1] = "-1000 m";
  Text2_DblClick(tr.c, 1);
  EXPECT_EQ(tr.s.Par.LongAxes, -32768);
}

TEST(ToolBar, EaseColourHidesTheReferenceAndRelief) {
  ToolRoom tr;
  Check5_Click(tr.c, 7, 1);
  Check5_Click(tr.c, 2, 1);
  EXPECT_EQ(tr.s.Par.EaseColour, -1);
  EXPECT_FALSE(tr.ui.options.frame8Visible);
  EXPECT_FALSE(tr.ui.options.image1Visible);
  EXPECT_FALSE(tr.ui.options.reliefVisible);
  // Relief comes back on the untick only while box 7 is still ticked.
  Check5_Click(tr.c, 2, 0);
  EXPECT_TRUE(tr.ui.options.reliefVisible);
  EXPECT_TRUE(tr.ui.options.frame8Visible);
  Check5_Click(tr.c, 7, 0);
  Check5_Click(tr.c, 2, 0);
  EXPECT_FALSE(tr.ui.options.reliefVisible);
}

TEST(ToolBar, SnapCirclesNeedTheAreasPanelTheOptionAndAPositiveRadius) {
  // Only a positive radius shows the circles, so zero counts as no radius.
  for (int radius : {50, 0, -20}) {
    ToolRoom tr;
    tr.s.Par.Options[8] = 1;
    tr.s.Par.RadiusTogether = static_cast<std::int16_t>(radius);
    Check1_Click(tr.c, 4, 1);
    EXPECT_EQ(tr.ui.snapCirclesVisible, radius > 0) << radius;
  }
}

TEST(ToolBar, OriginButtonAndTimer) {
  ToolRoom tr;
  tr.s.Par.PanX = 30;
  tr.s.Par.PanY = -40;
  tr.s.Par.Zoom = 1500;
  Command1_Click(tr.c);
  EXPECT_EQ(tr.s.Par.PanX, 0);
  EXPECT_EQ(tr.s.Par.PanY, 0);
  EXPECT_EQ(tr.s.Par.Zoom, 1500);
  tr.s.Par.Elevation = 90;
  tr.s.Par.Azimuth = 90;
  Timer1_Timer(tr.c);
  EXPECT_TRUE(tr.ui.speaker.check3Visible);
  EXPECT_FALSE(tr.ui.areas.check4Visible);
  tr.s.Par.Azimuth = 45;
  Timer1_Timer(tr.c);
  EXPECT_FALSE(tr.ui.speaker.check3Visible);
}

} // namespace
} // namespace orq
