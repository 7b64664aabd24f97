/*
 * Tests the reference-point panel: HScroll5_Change sets slider 0 (along) or 1 (across) as a
 * percentage and moves RefPoint onto the reference area at ear level. Command6_Click steps that
 * area through the present slots with wrap-around.
 */
#include "room3d/core/refpoint.h"

#include <gtest/gtest.h>

#include "panel_fixture.h"

namespace orq {
namespace {

using testing::FlatArea;
using testing::PanelRoom;

// At 0 along and 100 across the point is corner a, and the label shows centimetres as metres: 200
// → 2 m, 2000 → 20 m, 120 → 1.20 m.
TEST(ReferencePoint, SlidersRunAcrossAndAlongTheAreaAtEarLevel) {
  PanelRoom pr;
  pr.s.Par.EarLevel = 120;
  pr.placeArea(0, FlatArea(1000, 2000, 400)); // a = (200, 1000), b = (-200, 1000)
  HScroll5_Change(pr.c, 0, 0);                // the front edge
  HScroll5_Change(pr.c, 1, 100);              // corner a's side
  EXPECT_EQ(pr.s.Par.RefPoint.X, 200);
  EXPECT_EQ(pr.s.Par.RefPoint.Y, 1000);
  EXPECT_EQ(pr.s.Par.RefPoint.Z, 120);
  HScroll5_Change(pr.c, 0, 100);
  EXPECT_EQ(pr.s.Par.RefPoint.Y, 2000);
  EXPECT_EQ(pr.ui.reference.Label9, "x=2 m     y=20 m     z=1.20 m  ");
}

// Slot 0 is skipped as absent; slot 5 is labelled one-based, and 50 along lands halfway at y 1500.
TEST(ReferencePoint, AnAbsentReferenceAreaGivesWayToTheNextPresentOne) {
  PanelRoom pr;
  pr.s.Tapi[0] = FlatArea(0, 100, 100); // left over in slot 0, not present
  pr.placeArea(5, FlatArea(1000, 2000, 400));
  HScroll5_Change(pr.c, 0, 50);
  EXPECT_EQ(pr.sel.RefTapi, 5);
  EXPECT_EQ(pr.ui.reference.Label3, "A 6");
  EXPECT_EQ(pr.s.Par.RefPoint.Y, 1500);

  PanelRoom none;
  none.s.Par.RefPoint = {1, 2, 3};
  HScroll5_Change(none.c, 1, 10);
  EXPECT_EQ(none.s.Par.RefPoint.X, 1) << "no area: the point stays";
  Command6_Click(none.c, 2);
  EXPECT_EQ(none.sel.RefTapi, 0);
}

// 2 steps forward and 0 back, both wrapping; at slot 7 the point sits at y 700, halfway between
// 500 and 900.
TEST(ReferencePoint, ChangeAreaStepsThroughThePresentAreasWithWrapAround) {
  PanelRoom pr;
  pr.placeArea(2, FlatArea(0, 100, 100));
  pr.placeArea(7, FlatArea(500, 900, 100));
  pr.sel.RefTapi = 2;
  Command6_Click(pr.c, 2);
  EXPECT_EQ(pr.sel.RefTapi, 7);
  EXPECT_EQ(pr.ui.reference.Label3, "A 8");
  EXPECT_EQ(pr.s.Par.RefPoint.Y, 700);
  Command6_Click(pr.c, 2);
  EXPECT_EQ(pr.sel.RefTapi, 2);
  Command6_Click(pr.c, 0);
  EXPECT_EQ(pr.sel.RefTapi, 7);
}

} // namespace
} // namespace orq
