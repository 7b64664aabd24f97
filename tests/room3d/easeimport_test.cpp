/*
 * Drives Command27_Click, which asks through scripted dialogs for an area file and then a
 * loudspeaker file and imports each into the scene. The fixture room writes both files and places
 * an area in slot 9, so the tests can see which parts of the scene a chosen, cancelled or short
 * file replaces.
 */
#include "room3d/core/easeimport.h"

#include <gtest/gtest.h>

#include "ease_fixture.h"
#include "engine/compat.h"
#include "engine/module1.h"
#include "room_fixture.h"

namespace orq {
namespace {

using testing::AreaFile;
using testing::FloorArea;
using testing::SpeakerFile;
using testing::SpeakerSpec;

// The test room plus the scripted dialogs, folders and remembered paths that the command reads and
// updates.
struct ExportRoom : testing::Room {
  ScriptedDialogs dlg;
  Folders f;
  EaseFilePaths paths;
  std::string far = testing::TempPath("export.far");
  std::string fld = testing::TempPath("export.fld");

  ExportRoom() {
    EXPECT_TRUE(WriteFileAtomic(far, AreaFile({FloorArea("Stalls"), FloorArea("Balcony", 4)})));
    EXPECT_TRUE(WriteFileAtomic(
        fld, SpeakerFile({SpeakerSpec{"main", {1, 2, 3, 0, 4, 5}}, SpeakerSpec{"left", {2, 5, -1.5F, 0, 10, 20}}})));
    placeArea(9, testing::FlatArea(500, 1500, 1000));
  }
};

TEST(EaseExport, ReadsTheChosenAreaAndLoudspeakerFiles) {
  ExportRoom room;
  room.dlg.files = {room.far, room.fld};
  EXPECT_TRUE(Command27_Click(room.r, room.dlg, room.f, room.paths));
  ASSERT_EQ(room.dlg.fileSetups.size(), 2U);
  EXPECT_EQ(room.dlg.fileSetups[0].title, "Open a File");
  EXPECT_NE(room.dlg.fileSetups[0].typeText.find("Audience Areas EASE (*.FAR)"), std::string::npos);
  EXPECT_NE(room.dlg.fileSetups[1].typeText.find("Loudspeaker EASE (*.FLD)"), std::string::npos);
  EXPECT_EQ(room.paths.EaseAreaPath, room.far);
  EXPECT_EQ(room.paths.EaseSpeakerPath, room.fld);
  // ViaEASE keeps the folder of the loudspeaker file, the second one chosen.
  EXPECT_EQ(room.f.ViaEASE, FileFolder(room.fld));
  EXPECT_EQ(room.s.TapiPresent[1], -1);
  EXPECT_EQ(room.s.TapiPresent[2], -1);
  EXPECT_EQ(room.s.TapiPresent[9], 0);
  EXPECT_EQ(room.s.EmePresent[1], -1);
  // Slot 1 holds the file's second entry, "left", whose s[2] of -1.5 m gives -150 cm.
  EXPECT_DOUBLE_EQ(room.s.Eme[1].Pos.X, -150);
  EXPECT_TRUE(room.dlg.messages.empty());

  // The next time the dialogs propose the files chosen last.
  room.dlg.files = {"", ""};
  // With both dialogs cancelled the command returns false, and the first dialog proposes only the
  // file name of the path chosen before, not the full path.
  EXPECT_FALSE(Command27_Click(room.r, room.dlg, room.f, room.paths));
  EXPECT_EQ(room.dlg.fileSetups[2].proposed, "export.far");
}

TEST(EaseExport, ACancelledOrUnreadableFileLeavesItsPartOfTheScene) {
  ExportRoom room;
  const std::string shortFile = testing::TempPath("short.far");
  ASSERT_TRUE(WriteFileAtomic(shortFile, "EASE"));
  // Areas cancelled: the loudspeakers are still read; a file shorter than its header is named.
  room.dlg.files = {"", room.fld};
  // Cancelling the area dialog still counts as success once the loudspeakers are read, and area
  // slot 9 is left as it was.
  EXPECT_TRUE(Command27_Click(room.r, room.dlg, room.f, room.paths));
  EXPECT_EQ(room.s.TapiPresent[9], -1);
  EXPECT_EQ(room.s.EmePresent[1], -1);
  room.dlg.files = {shortFile, ""};
  EXPECT_FALSE(Command27_Click(room.r, room.dlg, room.f, room.paths));
  EXPECT_EQ(room.s.TapiPresent[9], -1);
  EXPECT_NE(room.dlg.lastMessage().find("short.far"), std::string::npos);
}

} // namespace
} // namespace orq
