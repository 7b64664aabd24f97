/*
 * Tests that ReadEaseLoudspeakers keeps only the entries whose model is kArrayModelName and
 * records their labels in an EaseRelation. WriteSpeakers and FiveEntries build the speaker files
 * it reads. The first test covers a missing file, the entry limits and a cut-off file. The second
 * passes a RelationPlacement, so the matched entries also become arrays in the room.
 */
#include "easelink/relation.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/project_fixture.h"
#include "room3d/ease_fixture.h"
#include "room3d/room_fixture.h"

namespace orq {
namespace {

using testing::SpeakerSpec;

// A failed write is a non-fatal failure, and the path is still returned.
std::string WriteSpeakers(const std::string &name, const std::vector<SpeakerSpec> &entries) {
  const std::string path = testing::TempPath(name);
  EXPECT_TRUE(WriteFileAtomic(path, testing::SpeakerFile(entries)));
  return path;
}

// E2 and E4 differ from each other in case and by a trailing space; the tests expect neither to
// match.
std::vector<SpeakerSpec> FiveEntries() {
  std::vector<SpeakerSpec> e(5);
  for (std::size_t i = 0; i < e.size(); ++i)
    e[i].label = "E" + std::to_string(i + 1);
  e[2].model = kArrayModelName;
  e[2].s = {2, 5, -1.5F, 0, 10, 20};
  e[4].model = kArrayModelName;
  e[1].model = "zaza zivo source";
  e[3].model = "Zaza Zivo Source ";
  return e;
}

TEST(EaseRelation, ListsTheEntriesOfOurModel) {
  EaseRelation rel;
  ASSERT_TRUE(ReadEaseLoudspeakers(WriteSpeakers("five.fld", FiveEntries()), rel, nullptr));
  // FldNames counts from 1, so the two matches E3 and E5 fill indices 1 and 2 and index 3 stays
  // empty.
  EXPECT_EQ(rel.FldCount, 2);
  EXPECT_EQ(rel.FldNames[1], "E3");
  EXPECT_EQ(rel.FldNames[2], "E5");
  EXPECT_EQ(rel.FldNames[3], "");

  ASSERT_TRUE(ReadEaseLoudspeakers(testing::TempPath("none.fld"), rel, nullptr));
  // A missing file still reads successfully, with FldCount -1 and the names cleared.
  EXPECT_EQ(rel.FldCount, -1);
  EXPECT_EQ(rel.FldNames[1], "");

  // Only the first 17 entries are looked at, and the first 15 matches count.
  std::vector<SpeakerSpec> many(20, SpeakerSpec{"x", {}, kArrayModelName});
  ASSERT_TRUE(ReadEaseLoudspeakers(WriteSpeakers("many.fld", many), rel, nullptr));
  EXPECT_EQ(rel.FldCount, 15);

  // A last entry cut before its model name is not taken.
  std::string cut =
      testing::SpeakerFile({SpeakerSpec{"a", {}, kArrayModelName}, SpeakerSpec{"b", {}, kArrayModelName}});
  const std::string cutPath = testing::TempPath("cut.fld");
  // The offset assumes a 30-byte header followed by two entries of equal size.
  const std::size_t secondStart = 30 + (cut.size() - 30) / 2;
  struct Cut {
    std::size_t length;
    int count;
  };
  // The second entry: label 3 bytes, image 7, 8, s1..s6 24, model 2 + 16.
  for (const Cut c : {Cut{cut.size() - 500, 2}, Cut{secondStart + 3 + 7 + 8 + 24 + 2 + 15, 1},
                      Cut{secondStart + 3 + 7 + 8 + 24 + 2 + 16, 2}}) {
    // Cutting one byte short of the second model name leaves one entry. Keeping the whole name, or
    // everything but the last 500 bytes, keeps both.
    ASSERT_TRUE(WriteFileAtomic(cutPath, cut.substr(0, c.length)));
    ASSERT_TRUE(ReadEaseLoudspeakers(cutPath, rel, nullptr));
    EXPECT_EQ(rel.FldCount, c.count) << c.length;
  }
}

TEST(EaseRelation, PlacesRowArraysAtTheMatchingPoses) {
  testing::Fixture fx;
  testing::Room room;
  room.placeArray(4, testing::BoxArray(4, 2, {0, 0, 800}));
  std::array<std::string, 16> paths;
  paths.fill(ORQ_TEST_DATA "/project/golden.LLA");
  const RelationPlacement place{room.r, fx.c, paths};
  EaseRelation rel;
  const Status st = ReadEaseLoudspeakers(WriteSpeakers("placed.fld", FiveEntries()), rel, &place);
  ASSERT_TRUE(st) << st.message();
  EXPECT_EQ(room.s.EmePresent[1], -1);
  EXPECT_EQ(room.s.EmePresent[2], -1);
  EXPECT_EQ(room.s.EmePresent[4], 0);
  // E3's s values {2, 5, -1.5, ..., 20} land in slot 1 as X -150, Y 500, Z 200 and Hor 20.
  EXPECT_DOUBLE_EQ(room.s.Eme[1].Pos.X, -150);
  EXPECT_DOUBLE_EQ(room.s.Eme[1].Pos.Y, 500);
  EXPECT_DOUBLE_EQ(room.s.Eme[1].Pos.Z, 200);
  EXPECT_EQ(room.s.Eme[1].Hor, 20);
  EXPECT_GT(room.s.Eme[1].ModuleCount, 0);
  // The main project ends as the path of slot 2, the last one placed.
  EXPECT_EQ(fx.f.ViaFichierLLA, paths[2]);
}

} // namespace
} // namespace orq
