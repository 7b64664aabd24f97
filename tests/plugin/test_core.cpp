#include <cmath>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "plugin/core.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;

TEST(PluginSampling, FloatSteppingDecidesThePointCount) {
  // n = 3: t reaches exactly 1, four points; n = 10: the tenth step passes 1, ten points.
  const std::vector<float> three = samplePositions(3);
  ASSERT_EQ(three.size(), 4u);
  EXPECT_EQ(three.back(), 1.0f);
  const std::vector<float> ten = samplePositions(10);
  ASSERT_EQ(ten.size(), 10u);
  EXPECT_EQ(ten.back(), 0.9000001f);

  struct Case {
    float piston, frequency;
    int want;
  };
  for (const Case &c :
       {Case{0.1f, 100, 3}, Case{0, 10000, 3}, Case{-1, 1000, 3}, Case{0.3f, 10000, 264}, Case{10, 10000, 8823}}) {
    EXPECT_EQ(pointsPerPiston(c.piston, c.frequency), c.want) << c.piston << " m at " << c.frequency << " Hz";
  }
}

// Hand-worked placements: splays add up element by element, the piston lies centred on the front
// face, the pose turns and lifts the plane into the room, and the tail starts at the base's last
// hinge turned by the base's splay and its turning angle.
TEST(PluginGeometry, ElementsPlacedFromSplaysAndPose) {
  auto expectPoint = [](const Vec3f &got, Vec3f want, const char *what) {
    EXPECT_NEAR(got.x, want.x, 1e-5) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5) << what;
  };
  PartData base;
  base.elemCount = 2;
  base.elemHeight = 1;
  base.pistonHeight = 0.5f;
  base.ea[1] = 90; // between elements 1 and 2
  base.ea[2] = 90; // turning angle to the tail
  Pose pose;
  pose.position = {10, 20, 30};
  pose.azimuth = 90; // the plane's y (backwards) becomes -X
  PartGeometry g;
  buildGeometry(base, pose, nullptr, nullptr, g, nullptr, 0, 0);
  expectPoint(g.start[0], {10, 20, 29.75f}, "element 1 start");
  expectPoint(g.end[0], {10, 20, 29.25f}, "element 1 end");
  expectPoint(g.start[1], {9.75f, 20, 29}, "element 2 start");
  expectPoint(g.end[1], {9.25f, 20, 29}, "element 2 end");
  expectPoint(g.endPoint, {9, 20, 29}, "last hinge");
  EXPECT_NEAR(g.sinIncE[0], 0, 1e-6);
  EXPECT_NEAR(g.cosIncE[0], 1, 1e-6);
  EXPECT_NEAR(g.sinIncE[1], -1, 1e-6);
  EXPECT_NEAR(g.cosIncE[1], 0, 1e-6);

  PartData tail;
  tail.elemCount = 1;
  tail.elemHeight = 1;
  tail.pistonHeight = 1;
  PartGeometry t;
  buildGeometry(tail, pose, &base, &g, t, nullptr, 0, 1);
  // Inclination 0 - 90 (splay) - 90 (turn): the tail points back up from the last hinge.
  expectPoint(t.start[0], {9, 20, 29}, "tail start");
  expectPoint(t.end[0], {9, 20, 30}, "tail end");
  EXPECT_NEAR(t.sinIncE[0], 0, 1e-6);
  EXPECT_NEAR(t.cosIncE[0], -1, 1e-6);

  // Inclined by 90 degrees at azimuth 0: the column swings forward to -Y.
  PartData one;
  one.elemCount = 1;
  one.elemHeight = 1;
  one.pistonHeight = 1;
  Pose up;
  up.inclination = 90;
  PartGeometry u;
  buildGeometry(one, up, nullptr, nullptr, u, nullptr, 0, 0);
  expectPoint(u.start[0], {0, 0, 0}, "inclined start");
  expectPoint(u.end[0], {0, -1, 0}, "inclined end");
}

TEST(PluginReader, SectionsInAnyOrderAndKAsAng) {
  const std::string text = "src _________________Lev 90 100 11 _________________Kxx 1 2 3 4 5 6 7 8 9 10 11 12 "
                           "13 14 15 16 17 18 19 20 21 22 23 999 _________________Dim 3 0.5 +0.25";
  PartData part;
  LogText log;
  std::string error;
  ASSERT_TRUE(readPartText(text, part, log, error)) << error;
  EXPECT_EQ(part.source, "src");
  EXPECT_EQ(part.elemCount, 3);
  EXPECT_FLOAT_EQ(part.pistonHeight, 0.25f);
  EXPECT_EQ(part.ea[1], 1.0f);
  EXPECT_EQ(part.ea[24], 999.0f);
  EXPECT_EQ(part.ea[25], 0.0f);
  EXPECT_FLOAT_EQ(part.pressA, static_cast<float>(std::exp((90 - 96) * 0.11515)));
}

TEST(PluginReader, MissingLevStillGivesAPressureToDivideBy) {
  PartData part;
  LogText log;
  std::string error;
  ASSERT_TRUE(readPartText("only-a-source", part, log, error));
  EXPECT_GT(part.pressA, 0.0f);
  EXPECT_GT(part.pressB, 0.0f);
}

TEST(PluginLog, PlaceholdersAndLineEnds) {
  LogText log;
  log.put(" N= %i  x= %f g= %g s= %s %z\n", {7, 0.5f, 1234567.0, "abc"});
  EXPECT_EQ(log.text(), " N= 7  x= 0.500000 g= 1.23457e+06 s= abc %z\n");
  EXPECT_EQ(log.fileText(), " N= 7  x= 0.500000 g= 1.23457e+06 s= abc %z\r\n");
  EXPECT_EQ(logCut(std::string(300, 'a')).size(), 255u);
}

TEST(PluginFiles, NamesFolderAndCase) {
  EXPECT_EQ(slotFileName(0, 0, false), "HXQ-S1.Datt");
  EXPECT_EQ(slotFileName(9, 1, false), "HXQ=SA.Datt");
  EXPECT_EQ(slotFileName(14, 0, true), "HXQ-SF.log");

  const fs::path dir = fs::temp_directory_path() / ("kestrune-core-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ::setenv("EASE_HXQ_DIR", dir.c_str(), 1);
  EXPECT_EQ(exchangeFolder(), dir);
  ::unsetenv("EASE_HXQ_DIR");
  ::unsetenv("WINEPREFIX");
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(exchangeFolder(), fs::path("/home/someone/ease-hxq"));

  EXPECT_FALSE(findFile(dir, "HXQ-S1.Datt"));
  std::ofstream(dir / "hxq-s1.DATT") << "x";
  std::ofstream(dir / "HXQ-S1.datt") << "x";
  EXPECT_EQ(findFile(dir, "HXQ-S1.Datt")->filename(), "HXQ-S1.datt"); // first in byte order
  std::ofstream(dir / "HXQ-S1.Datt") << "x";
  EXPECT_EQ(findFile(dir, "HXQ-S1.Datt")->filename(), "HXQ-S1.Datt"); // the exact name first

  // Written whole; a read-only target is refused and kept.
  const fs::path log = dir / "HXQ-S1.log";
  ASSERT_TRUE(writeWholeFile(log, "first"));
  fs::permissions(log, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(writeWholeFile(log, "second"));
  std::string back;
  ASSERT_TRUE(readWholeFile(log, back, 100));
  EXPECT_EQ(back, "first");
  EXPECT_FALSE(readWholeFile(log, back, 3)); // longer than allowed
  fs::remove_all(dir);
}

// A log whose name is a symbolic link is written through it: the link's target gets the text and
// the link stays a link, also along a chain of relative links or when the target is missing yet;
// a loop of links is refused.
TEST(PluginFiles, WritesThroughSymbolicLinks) {
  const fs::path dir = fs::temp_directory_path() / ("kestrune-links-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "real");
  std::ofstream(dir / "real" / "a.log") << "old";
  fs::create_symlink("real/a.log", dir / "mid.log");
  fs::create_symlink("mid.log", dir / "HXQ-S1.log");
  fs::create_symlink(dir / "real" / "none.log", dir / "HXQ-S2.log");
  fs::create_symlink("loopB.log", dir / "loopA.log");
  fs::create_symlink("loopA.log", dir / "loopB.log");
  std::string back;

  ASSERT_TRUE(writeWholeFile(dir / "HXQ-S1.log", "new"));
  ASSERT_TRUE(readWholeFile(dir / "real" / "a.log", back, 100));
  EXPECT_EQ(back, "new");
  ASSERT_TRUE(writeWholeFile(dir / "HXQ-S2.log", "made"));
  ASSERT_TRUE(readWholeFile(dir / "real" / "none.log", back, 100));
  EXPECT_EQ(back, "made");
  EXPECT_FALSE(writeWholeFile(dir / "loopA.log", "x"));
  for (const char *link : {"mid.log", "HXQ-S1.log", "HXQ-S2.log", "loopA.log", "loopB.log"})
    EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
  std::error_code ec;
  EXPECT_EQ(fs::read_symlink(dir / "HXQ-S1.log", ec), fs::path("mid.log"));
  fs::remove_all(dir);
}

} // namespace
} // namespace kestrune
