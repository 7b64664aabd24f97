/*
 * Checks the area and loudspeaker file readers against byte streams built by the test fixture,
 * then the scene imports Ease2Tapi and Ease2Eme built on them. Parsing is checked for entry sizes,
 * text decoding and files cut short, and the imports for which scene slots they fill, clear or
 * leave alone and for the note they return when entries do not fit. The last test compares the
 * optional debug listing, line by line, with the groups the fixture wrote.
 */
#include "room3d/core/easefiles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ease_fixture.h"
#include "engine/compat.h"
#include "room_fixture.h"

namespace orq {
namespace {

using testing::AreaFile;
using testing::FloorArea;
using testing::Room;
using testing::SpeakerFile;
using testing::SpeakerSpec;

// Returns the path even when writing failed; the failure is only a non-fatal expectation, so the
// test goes on and the import itself then reports the file.
std::string WriteTemp(const std::string &name, const std::string &bytes) {
  const std::string path = testing::TempPath(name);
  EXPECT_TRUE(WriteFileAtomic(path, bytes));
  return path;
}

TEST(EaseFiles, EntriesTakeTheirFixedBytesAndStrings) {
  // 84 fixed bytes and 4 strings per area; 526 fixed bytes and 5 strings per loudspeaker, 80 more
  // after a block switch that is not 0.
  EXPECT_EQ(AreaFile({{"", {}}}).size(), kEaseHeaderBytes + 84 + 4 * 2 + std::string("secondseveneight").size());
  // Each of the five strings costs a 2-byte length plus its text; the default label is empty, so
  // only the other four texts add bytes.
  const std::size_t strings = 5 * 2 + std::string("imageOther Boxgroupimage group").size();
  EXPECT_EQ(SpeakerFile({SpeakerSpec{}}).size(), kEaseHeaderBytes + 526 + strings);
  SpeakerSpec withBlock;
  withBlock.blockSwitch = 1;
  EXPECT_EQ(SpeakerFile({withBlock}).size(), kEaseHeaderBytes + 526 + 80 + strings);

  // Reading this entry after one whose block switch is 1 shows the parser skips the 40 extra Int16
  // values; shifted by those 80 bytes, the label, model and s[5] would not match.
  SpeakerSpec second{"B", {2, 5, -1.5F, 9, 12, 30}, "Zaza Zivo Source"};
  const auto read = ParseEaseLoudspeakerFile(SpeakerFile({withBlock, second}), "x.fld");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2U);
  EXPECT_EQ((*read)[1].Label, "B");
  EXPECT_EQ((*read)[1].Model, "Zaza Zivo Source");
  EXPECT_EQ((*read)[1].s[5], 30);
}

TEST(EaseFiles, TextsNotValidUtf8ReadAsWindows1252) {
  // A name holding byte 0xE9 alone is not valid UTF-8, so it is decoded as Windows-1252 and comes
  // back as the UTF-8 pair C3 A9; a name that is already valid UTF-8 is kept byte for byte rather
  // than converted a second time.
  const auto read = ParseEaseAreaFile(AreaFile({FloorArea("Balcon \xE9t\xE9")}), "x.far");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 1U);
  EXPECT_EQ((*read)[0].Name, "Balcon \xC3\xA9t\xC3\xA9");
  const auto utf8 = ParseEaseAreaFile(AreaFile({FloorArea("\xC3\xA9")}), "x.far");
  EXPECT_EQ((*utf8)[0].Name, "\xC3\xA9");
}

TEST(EaseFiles, ShortFilesFailOrStopAtTheCut) {
  // The fixture's header() writes 4 + 3 * 2 + 2 + 9 * 2 = 30 bytes: 29 bytes fail, while exactly
  // 30 give a file with no entries.
  EXPECT_FALSE(ParseEaseAreaFile(std::string(29, 'x'), "x.far"));
  const auto none = ParseEaseAreaFile(std::string(30, 'x'), "x.far");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());

  // A cut anywhere inside an area leaves it out.
  const std::string areas = AreaFile({FloorArea("a"), FloorArea("b")});
  // Dropping the last byte leaves area "b" incomplete, so only "a" is returned and the cut is not
  // an error.
  EXPECT_EQ(ParseEaseAreaFile(areas.substr(0, areas.size() - 1), "x.far")->size(), 1U);

  // A loudspeaker cut before the end of s6 is left out; cut after s6 it keeps its pose; cut after
  // the model name it keeps the model too.
  const std::string one = SpeakerFile({SpeakerSpec{"L", {1, 2, 3, 4, 5, 6}, "M"}});
  // Offset just past s6: header, label "L" (2 + 1 bytes), "image" (2 + 5), four Int16 (8) and six
  // floats (24).
  const std::size_t labelToS6 = kEaseHeaderBytes + 3 + 7 + 8 + 24;
  struct Cut {
    std::size_t length;
    std::size_t entries;
    bool hasModel;
  };
  // At labelToS6 + 2 only the model's length prefix is there, so the entry is kept without a
  // model; labelToS6 + 3 adds its one byte "M"; one byte short of the whole file still keeps the
  // entry with its model.
  for (const Cut cut : {Cut{labelToS6 - 1, 0, false}, Cut{labelToS6, 1, false}, Cut{labelToS6 + 2, 1, false},
                        Cut{labelToS6 + 3, 1, true}, Cut{one.size() - 1, 1, true}}) {
    const auto read = ParseEaseLoudspeakerFile(one.substr(0, cut.length), "x.fld");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), cut.entries) << cut.length;
    if (cut.entries > 0) {
      EXPECT_EQ((*read)[0].s[5], 6);
      EXPECT_EQ((*read)[0].HasModel, cut.hasModel) << cut.length;
    }
  }
}

TEST(EaseFiles, AreasReplaceTheSceneFromSlotOne) {
  Room room;
  // Slots 0 and 7 are filled first so the test can see that every old area is cleared and the
  // file's areas go in from slot 1, leaving slot 0 empty.
  room.placeArea(0, testing::FlatArea(100, 900, 800));
  room.placeArea(7, testing::FlatArea(100, 900, 800));
  const std::string longName(40, 'n');
  const std::string path =
      WriteTemp("three.far", AreaFile({FloorArea("Parterre"), FloorArea("tiny", 0.03F), FloorArea(longName)}));
  // An empty note means every area found a slot.
  const auto note = Ease2Tapi(room.r, path);
  ASSERT_TRUE(note) << note.message();
  EXPECT_EQ(*note, "");
  EXPECT_EQ(room.s.TapiPresent[0], 0);
  EXPECT_EQ(room.s.TapiPresent[1], -1);
  EXPECT_EQ(room.s.TapiPresent[2], 0); // 3 cm deep: read, not present
  EXPECT_EQ(room.s.TapiPresent[3], -1);
  EXPECT_EQ(room.s.TapiPresent[7], 0);
  // Area names get the "e " prefix, and the 40-character name is cut to 28 characters after it.
  EXPECT_EQ(SceneText(room.s.Tapi[1].Name), "e Parterre");
  EXPECT_EQ(SceneText(room.s.Tapi[3].Name), "e " + std::string(28, 'n'));
  // Corners go from metres to centimetres: Pt[3] is the third corner (5, 13, 0) m, giving Y =
  // 1300, Pt[1] the first (-5, 5, 0), giving X = -500, and Length is the 8 m depth.
  EXPECT_DOUBLE_EQ(room.s.Tapi[1].Pt[3].Y, 1300);
  EXPECT_DOUBLE_EQ(room.s.Tapi[1].Pt[1].X, -500);
  EXPECT_NEAR(room.s.Tapi[1].Length, 800, 1e-9);
}

TEST(EaseFiles, AreasPastSlot255AreLeftOutWithANote) {
  Room room;
  // 257 areas starting at slot 1 fill slots 1 to 255, so 2 are left out and counted in the note;
  // slot 255 holds an "a", and "last" is one of those left out.
  std::vector<testing::AreaSpec> areas(257, FloorArea("a"));
  areas.back().name = "last";
  const auto note = Ease2Tapi(room.r, WriteTemp("many.far", AreaFile(areas)));
  ASSERT_TRUE(note);
  EXPECT_NE(note->find("2 areas"), std::string::npos) << *note;
  EXPECT_EQ(room.s.TapiPresent[255], -1);
  EXPECT_EQ(SceneText(room.s.Tapi[255].Name), "e a");
}

TEST(EaseFiles, UnreadableFilesLeaveTheSceneAndNameTheFile) {
  Room room;
  room.placeArea(4, testing::FlatArea(100, 900, 800));
  room.placeArray(2, testing::BoxArray(4, 2, {0, 0, 800}));
  const std::string missing = testing::TempPath("missing.far");
  // Twelve bytes is shorter than the 30-byte header, so this file fails as the missing one does;
  // each message must name its file, and the placed area and array stay present.
  const std::string stub = WriteTemp("stub.fld", std::string(12, 'x'));
  for (const auto &result : {Ease2Tapi(room.r, missing), Ease2Eme(room.r, stub)}) {
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.message().find(missing) != std::string::npos || result.message().find(stub) != std::string::npos)
        << result.message();
  }
  EXPECT_EQ(room.s.TapiPresent[4], -1);
  EXPECT_EQ(room.s.EmePresent[2], -1);
}

TEST(EaseFiles, LoudspeakersSetPosesFromEntryTwoOn) {
  Room room;
  room.placeArray(0, testing::BoxArray(4, 2, {0, 0, 800}));
  room.placeArray(5, testing::BoxArray(4, 2, {0, 0, 800}));
  room.placeArray(1, testing::BoxArray(4, 2, {0, 0, 800}));
  const std::string longLabel(40, 'L');
  // The first entry goes to slot 0 without making it present, each later entry fills the next slot
  // from 1, and slots past the last entry are cleared.
  const std::vector<SpeakerSpec> entries = {
      SpeakerSpec{"first", {1, 1, 1, 0, 7, 8}}, SpeakerSpec{"Left", {2, 5, -1.5F, 99, 12.5F, -30}},
      SpeakerSpec{longLabel, {3, 0, 0, 0, 0, 0}, "Zaza Zivo Source", 1}, SpeakerSpec{"Fill", {1, 2, 3, 0, 0, 0}}};
  const auto note = Ease2Eme(room.r, WriteTemp("four.fld", SpeakerFile(entries)));
  ASSERT_TRUE(note) << note.message();
  EXPECT_EQ(room.s.EmePresent[0], 0);
  // Pos.Z = 100 is the first entry's s[0] of 1 m in centimetres; Ver takes s[4].
  EXPECT_DOUBLE_EQ(room.s.Eme[0].Pos.Z, 100);
  EXPECT_EQ(room.s.Eme[0].Ver, 7);
  for (int n : {1, 2, 3})
    EXPECT_EQ(room.s.EmePresent[n], -1) << n;
  EXPECT_EQ(room.s.EmePresent[4], 0);
  EXPECT_EQ(room.s.EmePresent[5], 0);
  const EmeRecord &left = room.s.Eme[1];
  // From s = {2, 5, -1.5, 99, 12.5, -30}: Pos.X takes s[2], Pos.Y s[1] and Pos.Z s[0], each metres
  // times 100; Ver takes s[4] and Hor s[5].
  EXPECT_DOUBLE_EQ(left.Pos.X, -150);
  EXPECT_DOUBLE_EQ(left.Pos.Y, 500);
  EXPECT_DOUBLE_EQ(left.Pos.Z, 200);
  EXPECT_EQ(left.Ver, 12.5F);
  EXPECT_EQ(left.Hor, -30);
  EXPECT_EQ(SceneText(left.Name), "Left");
  EXPECT_EQ(left.ModuleCount, 4); // the slot keeps its modules, placed at the new pose
  // SinVer is the sine of Ver in degrees, turned into radians with pi / 180.
  EXPECT_NEAR(left.SinVer, std::sin(12.5 * 0.0174532925199433), 1e-6);
  EXPECT_NEAR(left.RoomPoints[0][0].Z, 200, 60); // placed at the new pose, no longer 8 m up
  // Loudspeaker labels are cut to 32 characters and get no prefix, unlike area names.
  EXPECT_EQ(SceneText(room.s.Eme[2].Name), std::string(32, 'L'));
}

TEST(EaseFiles, OneEntryClearsAllArraysAndTwentyFillSixteenSlots) {
  Room room;
  room.placeArray(3, testing::BoxArray(4, 2, {0, 0, 800}));
  // With only the first entry, which never makes a slot present, every slot ends up empty.
  ASSERT_TRUE(Ease2Eme(room.r, WriteTemp("one.fld", SpeakerFile({SpeakerSpec{"only"}}))));
  for (int n = 0; n <= kLastEme; ++n)
    EXPECT_EQ(room.s.EmePresent[n], 0) << n;

  // Twenty entries: the 19 after the first fill slots 1 to 16, and the other 3 are counted in the
  // note.
  const auto note = Ease2Eme(room.r, WriteTemp("twenty.fld", SpeakerFile(std::vector<SpeakerSpec>(20))));
  ASSERT_TRUE(note);
  EXPECT_NE(note->find("3 loudspeakers"), std::string::npos) << *note;
  EXPECT_EQ(room.s.EmePresent[16], -1);
  EXPECT_EQ(room.s.EmePresent[-1], 0);
}

std::string Repeated(const std::string &item, int count) {
  std::string s;
  for (int k = 0; k < count; ++k)
    s += item;
  return s;
}

TEST(EaseFiles, DebugListingShowsEveryGroupReadInFileOrder) {
  const std::string rule45(45, '_');
  const std::string rule20(20, '_');
  // The header's groups come out as text, separated by rules of 20 underscores; each entry then
  // starts with a rule of 45.
  const EaseListing header = {"EASE", rule20, "7 7 7", rule20, "xx", rule20, "1 1 1 1 1 1 1 1 1"};

  EaseListing areas;
  ASSERT_TRUE(ParseEaseAreaFile(AreaFile({FloorArea("Stalls")}), "x.far", &areas));
  EaseListing wantAreas = header;
  for (const char *line :
       {rule45.c_str(), "Nom = 6", "Stalls", "Nom = 6 second", "3 3 3 3", "Point No 1  x=-5  y= 5  z= 0",
        "Point No 2  x= 5  y= 5  z= 0", "Point No 3  x= 5  y= 13  z= 0", "Point No 4  x=-5  y= 13  z= 0", "Pas Longe 5",
        "Pas Large 6", "seven", "eight", "9 9 9 9 9 9 9 9 9 9 9 9"})
    wantAreas.emplace_back(line);
  EXPECT_EQ(areas, wantAreas);

  EaseListing speakers;
  ASSERT_TRUE(ParseEaseLoudspeakerFile(
      SpeakerFile({SpeakerSpec{"Left", {2, 5, -1.5F, 0, 4, 30}, "Zaza Zivo Source", 1}}), "x.fld", &speakers));
  EaseListing wantSpeakers = header;
  // The block switch of 1 brings in the bracketed block: the "1", then 6, four rows of 8 and 2
  // values, the 40 Int16 the fixture writes, before the 64 closing values.
  for (const std::string &line : {rule45,
                                  std::string("loudspeaker Label =   4 Left"),
                                  std::string("Image Label =   image"),
                                  std::string("2 2 2 2"),
                                  std::string(" x y z hor ver rot =     2  5 -1.5  0  4  30"),
                                  std::string("loudspeaker Model = Zaza Zivo Source"),
                                  std::string("10 11"),
                                  std::string("Group label =   group"),
                                  std::string("Image Group =   image group"),
                                  "dB 1m" + Repeated("  100", 22),
                                  "Watts" + Repeated("  1", 22),
                                  std::string("color 1 2 FF00"),
                                  "Dallau" + Repeated("  3", 22),
                                  "Phase" + Repeated("  4", 22),
                                  std::string("<"),
                                  std::string("======"),
                                  std::string("1"),
                                  std::string("========"),
                                  std::string(">>"),
                                  std::string("5 5 5 5 5 5"),
                                  Repeated("5 5 5 5 5 5 5 5 >> \t", 4),
                                  std::string("5 5"),
                                  std::string(">>"),
                                  Repeated("6 ", 63) + "6",
                                  std::string(">>")})
    wantSpeakers.push_back(line);
  EXPECT_EQ(speakers, wantSpeakers);

  // A cut ends the listing with the last group read whole; the header's bytes show as dots.
  const std::string one = SpeakerFile({SpeakerSpec{"L", {1, 2, 3, 4, 5, 6}, "M"}});
  EaseListing cut;
  // Cut three bytes past the model: Int16 10 is whole but 11 has one byte, so the "10 11" group is
  // never listed and the model line is last.
  ASSERT_TRUE(ParseEaseLoudspeakerFile(one.substr(0, kEaseHeaderBytes + 3 + 7 + 8 + 24 + 3 + 3), "x.fld", &cut));
  EXPECT_EQ(cut.back(), "loudspeaker Model = M");
  EaseListing binary;
  // The four leading unprintable bytes of the 30-byte header are listed as dots.
  ASSERT_TRUE(ParseEaseAreaFile(std::string("\x01\x02\x03\x04") + std::string(26, '\0'), "x.far", &binary));
  EXPECT_EQ(binary.front(), "....");
}

} // namespace
} // namespace orq
