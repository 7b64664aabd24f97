/*
 * Exercises the area commands on a PanelRoom: Command26_Click adds a copy of the selected area
 * beyond one of its edges, Command17_Click snaps the selected area's corners onto near corners of
 * other areas, and Command10_Click deletes it. Each test places areas with placeArea, selects one
 * with SelectTapi, then reads the stored records, the selection and the panel's boxes. The
 * selection has to be made before a command, since the command acts on the area it names.
 */
#include "room3d/core/areaadd.h"

#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "room3d/core/areaspanel.h"

namespace orq {
namespace {

using testing::FlatArea;
using testing::PanelRoom;

// a = (100, 0, 0), b = (-100, 0, 0), c = (-100, 500, 100), d = (100, 500, 100)
TapiRecord Slope() {
  // Raising c and d to Z = 100 makes the area slope, and ear heights of Z + 120 + k differ at
  // every corner, so a test can tell which old corner a new ear height came from.
  TapiRecord t = FlatArea(0, 500, 200);
  t.Pt[3].Z = t.Pt[4].Z = 100;
  for (std::size_t k = 1; k <= 4; ++k)
    t.PtEar[k] = {t.Pt[k].X, t.Pt[k].Y, t.Pt[k].Z + 120 + static_cast<double>(k)};
  return t;
}

void ExpectCorner(const Coord3d &p, Coord3d expected, const std::string &what) {
  EXPECT_NEAR(p.X, expected.X, 1e-9) << what;
  EXPECT_NEAR(p.Y, expected.Y, 1e-9) << what;
  EXPECT_NEAR(p.Z, expected.Z, 1e-9) << what;
}

TEST(AreaAdd, PlusMirrorsTheAreaAcrossEachEdge) {
  struct Case {
    int edge;
    std::array<Coord3d, 4> corners;
  };
  // Edge 0 is d-a, 1 is a-b, 2 is b-c and 3 is c-d. The copy continues the slope beyond that edge,
  // so for edge 3 the new a and b are the old d and c, and the far corners reach Y 1000 and Z 200.
  const std::vector<Case> cases = {
      {0, {{{300, 0, 0}, {100, 0, 0}, {100, 500, 100}, {300, 500, 100}}}},
      {1, {{{100, -500, -100}, {-100, -500, -100}, {-100, 0, 0}, {100, 0, 0}}}},
      {2, {{{-100, 0, 0}, {-300, 0, 0}, {-300, 500, 100}, {-100, 500, 100}}}},
      {3, {{{100, 500, 100}, {-100, 500, 100}, {-100, 1000, 200}, {100, 1000, 200}}}},
  };
  for (const Case &k : cases) {
    PanelRoom pr;
    pr.placeArea(0, Slope());
    SelectTapi(pr.c, 0);
    Command26_Click(pr.c, k.edge);
    ASSERT_EQ(pr.sel.CurrentTapi, 1);
    const TapiRecord &t = pr.s.Tapi[1];
    for (std::size_t c = 1; c <= 4; ++c) {
      ExpectCorner(t.Pt[c], k.corners[c - 1], "edge " + std::to_string(k.edge) + " corner " + std::to_string(c));
      // Without snapping the ear heights are copied letter by letter.
      EXPECT_EQ(t.PtEar[c].Z, pr.s.Tapi[0].PtEar[c].Z);
      EXPECT_EQ(t.PtEar[c].X, t.Pt[c].X);
    }
    EXPECT_EQ(SceneText(t.Name), "+A1");
    // The derived Pt[6].Y lies halfway between a and c: for edge 3 that is (500 + 1000) / 2 = 750.
    EXPECT_NEAR(t.Pt[6].Y, (k.corners[0].Y + k.corners[2].Y) / 2, 1e-9) << "derived";
  }
}

TEST(AreaAdd, PlusTakesTheFirstFreeSlotAfterTheCurrentOneAndNamesItInHex) {
  struct Case {
    int used;    // slots 0..used-1 present
    int current; // with slot 255 present too when current is 255
    int expected;
    const char *name;
  };
  // Slot 26 is named in hex as 1A, and from slot 255 the first free slot found is slot 0.
  for (const Case &k : {Case{5, 3, 5, "+A5"}, Case{26, 25, 26, "+A1A"}, Case{0, 255, 0, "+A0"}}) {
    PanelRoom pr;
    for (int i = 0; i < k.used; ++i)
      pr.placeArea(i, FlatArea(0, 500, 200));
    pr.placeArea(k.current, FlatArea(0, 500, 200));
    SelectTapi(pr.c, k.current);
    Command26_Click(pr.c, 3);
    EXPECT_EQ(pr.sel.CurrentTapi, k.expected);
    EXPECT_EQ(SceneText(pr.s.Tapi[k.expected].Name), k.name);
  }
  // With every slot present there is no free slot, so nothing is added and the selection stays at
  // 7.
  PanelRoom full;
  for (int i = 0; i <= kLastTapi; ++i)
    full.s.TapiPresent[i] = -1;
  full.sel.CurrentTapi = 7;
  Command26_Click(full.c, 1);
  EXPECT_EQ(full.sel.CurrentTapi, 7);
}

TEST(AreaAdd, PlusWithASnapRadiusTakesTheOldAreasEarHeightsOnTheSharedEdge) {
  PanelRoom pr;
  pr.s.Par.RadiusTogether = 10;
  pr.placeArea(0, Slope());
  SelectTapi(pr.c, 0);
  Command26_Click(pr.c, 3); // new a = old d, new b = old c
  const TapiRecord &t = pr.s.Tapi[1];
  // Old d's ear height is 100 + 120 + 4 = 224, so new a gets 224 rather than the 121 of old a that
  // a letter-by-letter copy would give.
  EXPECT_EQ(t.PtEar[1].Z, pr.s.Tapi[0].PtEar[4].Z);
  EXPECT_EQ(t.PtEar[2].Z, pr.s.Tapi[0].PtEar[3].Z);
  EXPECT_EQ(t.PtEar[3].Z, pr.s.Tapi[0].PtEar[3].Z) << "far corners keep the letter's ear height";
}

// An area whose corners lie far away except corner k at p.
TapiRecord OneCornerNear(std::size_t k, Coord3d p, double ear) {
  TapiRecord t = FlatArea(9000, 9500, 200);
  t.Pt[k] = p;
  t.PtEar[k] = {p.X, p.Y, ear};
  return t;
}

// Distances count in plan, so area 4's corner 300 cm higher still lies 49.5 cm away. Of two
// equally near corners, slot 4 wins over slot 9, and a corner exactly at the radius is not taken.
TEST(AreaAdd, FastenSnapsOnlyStrictlyWithinTheRadiusAndPrefersTheLowerSlot) {
  PanelRoom pr;
  pr.s.Par.RadiusTogether = 50;
  pr.placeArea(0, FlatArea(0, 500, 200));                   // a = (100, 0, 0), b = (-100, 0, 0)
  pr.placeArea(4, OneCornerNear(2, {149.5, 0, 300}, 420));  // 49.5 cm from a in plan, 300 higher
  pr.placeArea(9, OneCornerNear(3, {100, 49.5, 600}, 700)); // as near, in a higher slot
  pr.placeArea(12, OneCornerNear(1, {-150, 0, 0}, 0));      // exactly 50 cm from b
  SelectTapi(pr.c, 0);
  Command17_Click(pr.c);
  const TapiRecord &t = pr.s.Tapi[0];
  ExpectCorner(t.Pt[1], {149.5, 0, 300}, "a snaps to area 4");
  EXPECT_EQ(t.PtEar[1].Z, 420);
  ExpectCorner(t.Pt[2], {-100, 0, 0}, "b stays at exactly the radius");
  EXPECT_NE(t.Pt[0].X, 0) << "derived again";
  // Box 0 shows the snapped X of 149.5 cm as 1.50 m.
  EXPECT_EQ(pr.ui.areas.Text1[0], "1.50 m");

  pr.s.Par.RadiusTogether = -5;
  const TapiRecord before = pr.s.Tapi[0];
  Command17_Click(pr.c);
  ExpectCorner(pr.s.Tapi[0].Pt[2], before.Pt[2], "a negative radius snaps nothing");
}

TEST(AreaAdd, DelMovesToTheNextAreaAndKeepsTheLast) {
  struct Case {
    std::vector<int> present;
    int removed;
    int expected;
  };
  // Deleting 7 moves to the next present slot, 9. With nothing after 7 the selection wraps to 2. A
  // sole area is kept: its present flag stays -1 and its marker stays visible.
  for (const Case &k : {Case{{2, 7, 9}, 7, 9}, Case{{2, 7}, 7, 2}, Case{{5}, 5, 5}}) {
    PanelRoom pr;
    for (int i : k.present)
      pr.placeArea(i, FlatArea(0, 500, 200));
    SelectTapi(pr.c, k.removed);
    Command10_Click(pr.c);
    EXPECT_EQ(pr.sel.CurrentTapi, k.expected);
    EXPECT_EQ(pr.s.TapiPresent[k.removed], k.removed == k.expected ? -1 : 0);
    EXPECT_EQ(pr.ui.areas.option4Visible[static_cast<std::size_t>(k.removed)], k.removed == k.expected);
  }
}

} // namespace
} // namespace orq
