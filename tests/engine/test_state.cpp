/*
 * Tests the project state helpers. IniVar resets the listed defaults, keeps every other field and
 * fills the folders from the working and program paths. ElementNotListed matches element numbers
 * as text against the off list. PlaneFlags is indexed from -1 to 6.
 */
#include <gtest/gtest.h>

#include "engine/state.h"

using namespace orq;

// Fields outside the default set keep their values: NbTotal, the other TribuneActive flags,
// Tribunes[0].Xa and GainQueue. TribuneActive[0] and Tribunes[0].Xb are overwritten. ViaSource and
// ViaRapport get a trailing slash added, and ViaHelp is taken as given.
TEST(State, IniVarSetsDefaultsAndKeepsTheRest) {
  Project p;
  Folders f;
  p.NbTotal = 7;
  p.TribuneActive[3] = true;
  p.Tribunes[0].Xa = 42;
  p.GainQueue = -6;
  IniVar(p, f, "/home/u/work", "/opt/orq/");
  EXPECT_EQ(p.NbElements, 2);
  EXPECT_EQ(p.NbQueue, 0);
  EXPECT_EQ(p.NbTotal, 7); // until the table is read back
  EXPECT_EQ(p.AngleDepart, 30);
  EXPECT_EQ(p.PointHaut, (PointYZ{100, 300}));
  EXPECT_TRUE(p.TribuneActive[0]);
  EXPECT_TRUE(p.TribuneActive[3]);
  EXPECT_EQ(p.HauteurOreilles, 150);
  EXPECT_EQ(p.PointRef, (PointYZ{500, 150}));
  EXPECT_EQ(p.Precision, 6);
  EXPECT_EQ(p.PasDb, 1);
  EXPECT_EQ(p.LargeurVue, 100);
  EXPECT_EQ(p.VerDispersion, -1);
  EXPECT_EQ(p.ElementsOff, "  ");
  EXPECT_EQ(p.Tribunes[0].Xb, 1000);
  EXPECT_EQ(p.Tribunes[0].Xa, 42);
  EXPECT_EQ(p.GainQueue, -6);
  EXPECT_EQ(f.ViaSource, "/home/u/work/");
  EXPECT_EQ(f.ViaRapport, "/home/u/work/");
  EXPECT_EQ(f.ViaHelp, "/opt/orq/");
  EXPECT_EQ(ModeleVide, Modele{});
}

// With NbTotal 5, "-1" names element 5 and "-2" names element 4. Element numbers are matched as
// whole tokens, so "11" matches none of 1..5 and "03" does not match 3.
TEST(State, ElementNotListed) {
  Project p;
  p.NbTotal = 5;
  struct Row {
    const char *off;
    std::array<bool, 6> on; // elements 1..5 (index 0 unused)
  };
  const Row rows[] = {
      {" 3-1 ", {true, true, true, false, true, false}},  // 3 and the bottom element
      {"  11  ", {true, true, true, true, true, true}},   // no such element
      {" -1-2 ", {true, true, true, true, false, false}}, // the two bottom elements
      {" 03 ", {true, true, true, true, true, true}},     // "03" is not the text of 3
      {"  ", {true, true, true, true, true, true}},       // empty list
      {" 1 5 ", {true, false, true, true, true, false}},
  };
  for (const auto &r : rows) {
    p.ElementsOff = r.off;
    // The row's array is indexed by the element number, so index 0 is never read.
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(ElementNotListed(p, n), r.on[static_cast<std::size_t>(n)]) << "'" << r.off << "' element " << n;
  }
}

// Both ends of the range are written and read back, and the untouched index 0 stays false.
TEST(State, PlaneFlagsAddressMinusOneToSix) {
  PlaneFlags f;
  f[-1] = true;
  f[6] = true;
  EXPECT_TRUE(f[-1]);
  EXPECT_FALSE(f[0]);
  EXPECT_TRUE(f[6]);
}
