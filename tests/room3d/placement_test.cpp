/*
 * Checks where the room places an array's modules, how their axes meet the listening areas, and
 * how arrays pass between model files, the project and the scene. Each test builds a Room from the
 * fixtures and places the areas before the array, so that the search run by placeArray already
 * sees them. It then reads points, axis directions and sections back from the scene. The file
 * tests keep model files in a temporary folder through FileRoom and go through LLA2Eme, Canon2Eme
 * and Eme2Canon. Many checks are exact equalities, so they pass only while every build rounds in
 * the same places.
 */
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/fronts.h"
#include "engine/modelfile.h"
#include "project_fixture.h"
#include "room3d/core/placement.h"
#include "room_fixture.h"

namespace orq {
namespace {

using testing::BoxArray;
using testing::FlatArea;
using testing::Room;

// Each coordinate must match within 1e-9, so only rounding noise passes.
void expectPoint(const Coord3d &p, double x, double y, double z) {
  EXPECT_NEAR(p.X, x, 1e-9);
  EXPECT_NEAR(p.Y, y, 1e-9);
  EXPECT_NEAR(p.Z, z, 1e-9);
}

TEST(Placement, StraightArrayFacingPlusYHasTheGoldenPoints) {
  Room room;
  room.placeArray(0, BoxArray(3, 0, {0, 0, 500}));
  const EmeRecord &e = room.s.Eme[0];
  expectPoint(e.RoomPoints[0][0], 0, 0, 462);
  expectPoint(e.RoomPoints[0][2], 50, 0, 500);
  expectPoint(e.RoomPoints[0][6], -50, -50, 495);
  EXPECT_NEAR(e.RoomPoints[0][10].X, 0, 1e-9);
  // 6553.39990234375 is 6553.4 rounded to a float (ulp 2^-11 at this size), and it is compared
  // exactly, so a change in where that rounding happens shows here.
  EXPECT_EQ(e.RoomPoints[0][10].Y, 6553.39990234375);
  EXPECT_EQ(e.RoomPoints[0][10].Z, 500);
  for (int i = 0; i < 3; ++i) {
    // Without splay, each module's point 5 sits 40 lower than the one before, which is BoxModel's
    // front height: 500, 460, 420.
    EXPECT_NEAR(e.RoomPoints[static_cast<std::size_t>(i)][5].Z, 500 - 40 * i, 1e-9);
    EXPECT_NEAR(e.RoomPoints[static_cast<std::size_t>(i)][7].Y, -50, 1e-9); // back face behind
    // RadLength counts modules from 1, so module i's entry is at i + 1, and each entry holds
    // BoxModel's Piston of 36.
    EXPECT_EQ(e.RadLength[static_cast<std::size_t>(i + 1)], 36);
  }
}

TEST(Placement, SplayedModuleAxisIsAUnitVectorAlongItsFarPoint) {
  Room room;
  room.placeArray(0, BoxArray(3, 10, {0, 0, 500}, 180, -4));
  const EmeRecord &e = room.s.Eme[0];
  for (std::size_t i = 0; i < 3; ++i) {
    const double a1 = e.AxisDir1[i];
    const double a2 = e.AxisDir2[i];
    // AxisDir1 is compared with the z part and AxisDir2 with the y part of the direction from the
    // middle of points 2 and 5 to point 10.
    EXPECT_NEAR(std::hypot(a1, a2), 1, 1e-6) << i;
    const Coord3d &p2 = e.RoomPoints[i][2];
    const Coord3d &p5 = e.RoomPoints[i][5];
    const Coord3d &p10 = e.RoomPoints[i][10];
    const double dy = p10.Y - (p2.Y + p5.Y) / 2;
    const double dz = p10.Z - (p2.Z + p5.Z) / 2;
    const double len = std::hypot(dy, dz);
    EXPECT_NEAR(dy / len, a2, 1e-6) << i;
    EXPECT_NEAR(dz / len, a1, 1e-6) << i;
  }
  // The z part is negated before asin, and the factor turns radians into degrees.
  EXPECT_NEAR(std::asin(-e.AxisDir1[2]) * 57.29577951308232, 24, 1e-4); // 2 x 10 degrees + 4 of tilt
}

TEST(Placement, FarAxisPointIsTakenInDoublesWith6553Point4) {
  Room room;
  room.placeArray(0, BoxArray(3, 7.3F, {0, 0, 500}, 180, -4));
  const EmeRecord &e = room.s.Eme[0];
  float theta = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    // theta adds up in float from module 1 on, as Splay is stored, so with 7.3 the three modules
    // sit at 0, 7.3 and 14.6 degrees.
    if (i > 0)
      theta += e.Splay[i];
    const double rad = theta * 0.0174532925199433;
    // The hinge (y, z) of module i is its point 2.
    const Coord3d &hinge = e.LocalPoints[i][2];
    // EXPECT_EQ holds only if the product with 6553.4 is taken in doubles from the float angle.
    EXPECT_EQ(e.LocalPoints[i][10].Y, hinge.Y - 6553.4 * std::cos(rad)) << i;
    EXPECT_EQ(e.LocalPoints[i][10].Z, hinge.Z - 6553.4 * std::sin(rad)) << i;
  }
  // In the room the tilt brings the unrounded length into the height.
  const Coord3d &L = e.LocalPoints[0][10];
  // Module 0 has no splay, so its axis pair stands for the tilt's sine and cosine; the room point
  // is the local point turned in the y-z plane and raised by the array's 500.
  const double sinV = e.AxisDir1[0];
  const double cosV = e.AxisDir2[0];
  EXPECT_EQ(e.RoomPoints[0][10].Z, L.Z * cosV - L.Y * sinV + 500);
}

// The section search on an area whose edges are not parallel to the aiming plane, where dx and dy
// rounded to Singles give other last bits than the unrounded differences. The values are the
// search's arithmetic as an unoptimised build computes it; the optimised build must agree.
TEST(Placement, SectionSearchRoundsItsEdgeDifferencesToSinglesInEveryBuild) {
  Room room;
  room.sel.CurrentEme = 0;
  TapiRecord t = FlatArea(250.3, 3127.9, 2411.7, 7.3);
  t.Pt[1].X += 37.1;
  t.Pt[3].Y += 51.9;
  t.Pt[4].Z += 12.4;
  room.placeArea(0, t);
  // The position, splay, azimuth and tilt all have fractions, so every step of the search carries
  // rounding.
  room.placeArray(0, BoxArray(3, 6.5F, {31.7, -12.9, 412.3}, 153.7F, -5.5F));
  const EmeRecord &e = room.s.Eme[0];
  ASSERT_EQ(room.sel.SectionCount, 1);
  // Hexadecimal literals pin every bit, which a tolerance would blur.
  EXPECT_EQ(e.Sections[0].Xa, 0x1.25c846p+8);
  EXPECT_EQ(e.Sections[0].Ya, 0x1.d333333333333p+2);
  EXPECT_EQ(e.Sections[0].Xb, 0x1.4dfd4p+11);
  EXPECT_EQ(e.Sections[0].Yb, 0x1.07ca813f7bff5p+4);
  const Coord3d &end1 = e.RoomPoints[1][10];
  EXPECT_EQ(end1.X, 0x1.83e68d91925aap+9);
  EXPECT_EQ(end1.Y, 0x1.752b24cd6d1ep+10);
  EXPECT_EQ(end1.Z, 0x1.94ea102df3c76p+3);
  const Coord3d &end2 = e.RoomPoints[2][10];
  EXPECT_EQ(end2.X, 0x1.c3f0b3e3827f6p+8);
  EXPECT_EQ(end2.Y, 0x1.a2b218f5358cdp+9);
  EXPECT_EQ(end2.Z, 0x1.3a8e3c79a92eap+3);
}

TEST(Placement, AreaUnderTheArrayGivesANegativeNearDistance) {
  Room room;
  room.sel.CurrentEme = 0;
  room.placeArea(0, FlatArea(-300, 4000, 800));
  room.placeArray(0, BoxArray(2, 10, {0, 0, 500}));
  ASSERT_EQ(room.sel.SectionCount, 1);
  const Tribune &t = room.s.Eme[0].Sections[0];
  // The area starts 300 behind the array's foot, so the near distance comes out negative; a flat
  // floor keeps both heights at 0.
  EXPECT_NEAR(t.Xa, -300, 1e-3);
  EXPECT_NEAR(t.Xb, 4000, 1e-3);
  EXPECT_EQ(t.Ya, 0);
  EXPECT_EQ(t.Yb, 0);
  // The splayed module's axis ends on the floor where it meets it.
  const Coord3d &end = room.s.Eme[0].RoomPoints[1][10];
  EXPECT_NEAR(end.Z, 0, 1e-6);
  const Coord3d &m = room.s.Eme[0].RoomPoints[1][1];
  // Module 1 leaves point 1 at height m.Z at 10 degrees down, so it reaches the floor m.Z / tan 10
  // further along y.
  EXPECT_NEAR((end.Y - m.Y) / m.Z, 1 / std::tan(10 * 0.0174532925199433), 1e-3);
}

TEST(Placement, EightAreasLeaveSevenSectionsNearestFirst) {
  Room room;
  room.sel.CurrentEme = 0;
  for (int k = 0; k < 7; ++k)
    room.placeArea(k, FlatArea(1000 + 300 * k, 1200 + 300 * k, 400));
  room.placeArea(7, FlatArea(600, 800, 400)); // the nearest, found last
  room.placeArray(0, BoxArray(1, 0, {0, 0, 500}));
  EXPECT_EQ(room.sel.SectionCount, 7);
  EXPECT_NEAR(room.s.Eme[0].Sections[0].Xa, 600, 1e-3);
  // Slot 1's area starts at 1000 + 300 = 1300, the second nearest after slot 7's 600.
  EXPECT_NEAR(room.s.Eme[0].Sections[1].Xa, 1300, 1e-3);

  Room far;
  far.sel.CurrentEme = 0;
  for (int k = 0; k < 8; ++k)
    far.placeArea(k, FlatArea(1000 + 300 * k, 1200 + 300 * k, 400));
  far.placeArray(0, BoxArray(1, 0, {0, 0, 500}));
  EXPECT_EQ(far.sel.SectionCount, 7);
  EXPECT_NEAR(far.s.Eme[0].Sections[6].Xa, 2800, 1e-3); // the eighth, farthest, is dropped
}

TEST(Placement, FractionalAndFullTurnAzimuthsKeepTheSection) {
  struct Case {
    float hor;
    double y0, y1;
  };
  // Azimuths 0, 359.7 and 360 face -y and 180.4 faces +y, so each case puts its area on the faced
  // side; Xa and Xb are expected as 1000 and 4000 whatever the sign of y.
  for (const Case c :
       {Case{180.4F, 1000, 4000}, Case{359.7F, -1000, -4000}, Case{0.0F, -1000, -4000}, Case{360.0F, -1000, -4000}}) {
    Room room;
    room.sel.CurrentEme = 0;
    room.placeArea(0, FlatArea(c.y0, c.y1, 800));
    room.placeArray(0, BoxArray(2, 10, {0, 0, 500}, c.hor));
    ASSERT_EQ(room.sel.SectionCount, 1) << c.hor;
    const Tribune &t = room.s.Eme[0].Sections[0];
    // A tolerance of 1 allows for the fraction of a degree off the y axis.
    EXPECT_NEAR(t.Xa, 1000, 1) << c.hor;
    EXPECT_NEAR(t.Xb, 4000, 1) << c.hor;
    const Coord3d &end = room.s.Eme[0].RoomPoints[1][10];
    EXPECT_NEAR(end.Z, 0, 1e-6) << c.hor;
  }
}

TEST(Placement, VerticalAxisEndsStraightBelowAndParallelSectionIsNoHit) {
  Room room;
  room.sel.CurrentEme = 0;
  room.placeArea(0, FlatArea(-300, 2000, 800, 50));
  room.placeArray(0, BoxArray(1, 0, {0, 0, 500}));
  EmeRecord &e = room.s.Eme[0];
  // The axis is forced straight down: z part -1, y part 0.
  e.AxisDir1[0] = -1;
  e.AxisDir2[0] = 0;
  AxeEmeSurTapi(room.r, 0, 0);
  const Coord3d &m = e.RoomPoints[0][1];
  const Coord3d &end = e.RoomPoints[0][10];
  EXPECT_NEAR(end.X, m.X, 1e-6);
  EXPECT_NEAR(end.Y, m.Y, 1e-3);
  // The far point drops under point 1 to the area's height of 50.
  EXPECT_EQ(end.Z, 50);

  // An axis going down at the slope the section rises never meets it: k + m = 0.
  Room slope;
  slope.sel.CurrentEme = 0;
  TapiRecord ramp = FlatArea(0, 1000, 800);
  ramp.Pt[3].Z = ramp.Pt[4].Z = -1000; // falls 1 cm per cm
  slope.placeArea(0, ramp);
  slope.placeArray(0, BoxArray(1, 0, {0, 0, 500}));
  EmeRecord &s = slope.s.Eme[0];
  s.AxisDir1[0] = -std::sqrt(0.5F);
  s.AxisDir2[0] = std::sqrt(0.5F);
  const Coord3d before = s.RoomPoints[0][10];
  AxeEmeSurTapi(slope.r, 0, 0);
  // Exact equality: a parallel axis must leave the far point exactly as it was.
  EXPECT_EQ(s.RoomPoints[0][10].Z, before.Z);
}

TEST(Placement, EveryArraySearchesItsOwnAxesAndOnlyTheSelectedKeepsSections) {
  Room room;
  room.r.showAxy = true;
  room.sel.CurrentEme = 0;
  room.placeArea(0, FlatArea(-300, 5000, 4000));
  room.placeArray(0, BoxArray(1, 0, {0, 0, 500}));
  room.placeArray(1, BoxArray(2, 20, {1500, 0, 800}));
  EXPECT_EQ(room.sel.SectionCount, 1);
  EXPECT_NEAR(room.s.Eme[0].Sections[0].Xa, -300, 1e-3);
  // Array 1 is not selected, but its splayed module's axis still ends on the floor, under its own
  // x of 1500.
  EXPECT_NEAR(room.s.Eme[1].RoomPoints[1][10].Z, 0, 1e-6); // array 1's own axis ends on the floor
  EXPECT_NEAR(room.s.Eme[1].RoomPoints[1][10].X, 1500, 1e-6);
  EXPECT_EQ(room.s.Eme[1].Sections[0].Xb, 0); // nothing stored for array 1

  // With no array selected, a new placement of array 0 must leave the record at slot -1 as it was.
  room.sel.CurrentEme = -1;
  const EmeRecord before = room.s.Eme[-1];
  EmeDansLespace(room.r, 0);
  EXPECT_EQ(EncodeModele(room.s.Eme[-1].Model1), EncodeModele(before.Model1));
  EXPECT_EQ(room.s.Eme[-1].RoomPoints[0][10].Z, before.RoomPoints[0][10].Z);
}

// Points f.ViaExe at a model folder under the process's temporary folder; writeModel stores an
// encoded model under a file name with its Name set.
struct FileRoom : testing::Fixture {
  Room room;
  std::string dir;
  FileRoom() {
    dir = testing::TempPath("models") + "/";
    std::filesystem::create_directories(dir);
    f.ViaExe = dir;
  }
  void writeModel(const std::string &file, Modele m, const std::string &name) {
    testing::SetName(m.Name, name);
    ASSERT_TRUE(WriteFileAtomic(dir + file, EncodeModele(m)));
  }
};

TEST(PlacementFiles, ModelFileOfAnyCaseIsOneModule) {
  FileRoom fr;
  Modele m = testing::BoxModel();
  fr.writeModel("XUP.LSPK", m, "XUP");
  ASSERT_TRUE(LLA2Eme(fr.c, fr.room.s, 3, fr.dir + "XUP.LSPK"));
  const EmeRecord &e = fr.room.s.Eme[3];
  EXPECT_EQ(e.ModuleCount, 1);
  EXPECT_EQ(e.Model1Count, 1);
  EXPECT_EQ(e.Model1.HFront, 40);
  // The upper-case file loads, and Source keeps the path with the extension in lower case.
  EXPECT_EQ(SceneText(e.Source), fr.dir + "XUP.lspk");
  EXPECT_EQ(SceneText(e.Name), "3");
  // The name holds the slot number 3 behind a leading space.
  EXPECT_EQ(e.Name[0], ' ');
  EXPECT_EQ(e.ModuleOn[1], -1);
  // Loading also sets the project's total to that one module.
  EXPECT_EQ(fr.p.NbTotal, 1);
}

TEST(PlacementFiles, CurvedModelIsSplitIntoTwentyFourModules) {
  FileRoom fr;
  Modele m = testing::BoxModel();
  m.Type = 7;
  m.Sagitta = 4;
  fr.writeModel("Arc.lspk", m, "Arc");
  ASSERT_TRUE(LLA2Eme(fr.c, fr.room.s, 0, fr.dir + "Arc.lspk"));
  const EmeRecord &e = fr.room.s.Eme[0];
  EXPECT_EQ(e.ModuleCount, 24);
  EXPECT_EQ(e.Model1Count, 24);
  // Type 7 with sagitta 4 becomes 24 modules, each with 1/24 of the 30 cm back height, and its
  // front height set to the piston.
  EXPECT_NEAR(e.Model1.HBack, 30.0 / 24, 1e-12);
  EXPECT_EQ(e.Model1.HFront, e.Model1.Piston);
  EXPECT_EQ(e.Model2, ModeleVide);
  EXPECT_EQ(e.ModuleOn[1], 0); // the fit switches element 1 off
  EXPECT_EQ(e.ModuleOn[2], -1);
  // Splay[1] of the array takes the project's Batterie[2] splay.
  EXPECT_EQ(e.Splay[1], fr.p.Batterie[2].Splay);
}

TEST(PlacementFiles, MoreThanTwentySixModulesAreRefused) {
  FileRoom fr;
  // Thirty modules exceed the limit that Canon2Eme checks.
  fr.p.NbTotal = 30;
  fr.p.NbElements = 30;
  fr.room.s.Eme[1].ModuleCount = 5;
  // A file that does not read places nothing: not the project in memory in its stead.
  const Status missing = LLA2Eme(fr.c, fr.room.s, 1, fr.dir + "missing.LLA");
  EXPECT_FALSE(missing);
  EXPECT_EQ(fr.room.s.Eme[1].ModuleCount, 5);
  // The project in memory goes to slot 0 whatever its file holds now, and is held to 26 modules.
  fr.f.ViaFichierLLA = fr.dir + "missing.LLA";
  const Status st = Canon2Eme(fr.room.r, fr.c);
  EXPECT_FALSE(st);
  EXPECT_NE(st.message().find("at most 26 modules"), std::string::npos);
  EXPECT_EQ(fr.room.s.Eme[0].ModuleCount, 0);
}

TEST(PlacementFiles, ArrayBackIntoTheProjectActivatesItsSectionPlanes) {
  FileRoom fr;
  EngineState eng;
  fr.room.sel.CurrentEme = 0;
  fr.room.placeArea(0, FlatArea(1000, 2000, 800));
  fr.room.placeArea(1, FlatArea(2500, 3000, 800, 200));
  EmeRecord arr = BoxArray(4, 3, {0, 0, 600}, 180, -2);
  arr.Model1Count = 3;
  SetSceneText(arr.Source, "  /p/show.LLA ");
  fr.room.placeArray(0, arr);
  ASSERT_EQ(fr.room.sel.SectionCount, 2);
  fr.room.s.Par.EarLevel = 110;
  Eme2Canon(fr.room.r, fr.p, fr.f, eng);
  // Source is trimmed of spaces and gets a trailing '*' as the project's LLA path.
  EXPECT_EQ(fr.f.ViaFichierLLA, "/p/show.LLA*");
  // Three modules of model 1 and one more make NbElements 3, NbQueue 1 and NbTotal 4; the tilt of
  // -2 becomes AngleDepart 2.
  EXPECT_EQ(fr.p.NbElements, 3);
  EXPECT_EQ(fr.p.NbQueue, 1);
  EXPECT_EQ(fr.p.NbTotal, 4);
  EXPECT_EQ(fr.p.AngleDepart, 2);
  EXPECT_EQ(fr.p.HauteurOreilles, 110);
  EXPECT_EQ(fr.p.Batterie[2].Splay, 3);
  // Only the two stored sections are marked active; flags 2 to 6 stay off.
  for (int i = 0; i <= 6; ++i)
    EXPECT_EQ(fr.p.TribuneActive[i], i < 2) << i;
  EXPECT_NEAR(fr.p.Tribunes[1].Xa, 2500, 1); // measured from the first module's segment
  EXPECT_EQ(fr.p.Tribunes[1].Ya, 200);
}

TEST(PlacementFiles, ProjectBecomesTheOnlyArrayFacingPlusY) {
  FileRoom fr;
  const std::string path = fr.dir + "show.LLA";
  std::filesystem::copy_file(std::string(ORQ_TEST_DATA) + "/project/golden.LLA", path,
                             std::filesystem::copy_options::overwrite_existing);
  fr.f.ViaFichierLLA = path;
  fr.p.AngleDepart = 3;
  fr.p.PointHaut = {125, 800};
  fr.room.s.EmePresent[5] = -1;
  fr.room.s.Eme[0].OffFlag = 1;
  EXPECT_EQ(fr.room.sel.CurrentEme, -1); // a new window has no selection
  EXPECT_EQ(fr.room.sel.CurrentTapi, -1);
  ASSERT_TRUE(Canon2Eme(fr.room.r, fr.c));
  // Slot 0 becomes present and slot 5 loses its presence; OffFlag is cleared.
  EXPECT_EQ(fr.room.s.EmePresent[0], -1);
  EXPECT_EQ(fr.room.s.EmePresent[5], 0);
  const EmeRecord &e = fr.room.s.Eme[0];
  EXPECT_EQ(e.OffFlag, 0);
  EXPECT_EQ(e.Hor, 180);
  // Tilt becomes -AngleDepart, and Pos takes PointHaut as y and z, with x 0.
  EXPECT_EQ(e.Ver, -3);
  expectPoint(e.Pos, 0, 125, 800);
  EXPECT_EQ(e.ModuleCount, 4);
  EXPECT_EQ(SceneText(e.Source), path);
  EXPECT_EQ(SceneText(e.Name), "0");
  EXPECT_GT(e.RoomPoints[3][10].Y, 6000); // facing +y
}

} // namespace
} // namespace orq
