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

} // namespace
} // namespace kestrune
