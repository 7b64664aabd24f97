#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "engine/compat.h"
#include "engine/language.h"
#include "project_fixture.h"
#include "room3d/core/scenecommands.h"
#include "room3d/core/scenefile.h"
#include "room_fixture.h"

namespace orq {
namespace {

namespace fs = std::filesystem;

struct CommandRoom : testing::Fixture {
  testing::Room room;
  std::string dir;
  CommandRoom() {
    // One folder per test: the tests of this file may run at the same time.
    dir =
        testing::TempPath(std::string("commands-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) +
        "/";
    fs::remove_all(dir);
    fs::create_directories(dir);
    f.ViaExe = dir;
    f.ViaSource = dir;
    f.Fichier = "show.LLA";
    f.ViaFichierLLA = dir + "show.LLA";
    fs::copy_file(std::string(ORQ_TEST_DATA) + "/project/golden.LLA", f.ViaFichierLLA);
  }
  // A scene of one array and one area written to name.
  std::string writeScene(const std::string &name) {
    room.placeArray(0, testing::BoxArray(3, 2, {0, 0, 500}));
    room.placeArea(0, testing::FlatArea(500, 2000, 1000));
    EXPECT_TRUE(OutFile3d(room.s, dir + name));
    return dir + name;
  }
};

TEST(SceneCommands, SaveAsWritesTheChosenNameWithTheSceneExtension) {
  CommandRoom t;
  t.writeScene("first.llc");
  t.dlg.files.push_back(t.dir + "x.txt");
  const auto caption = SaveSceneAs(t.room.s, t.dlg);
  ASSERT_TRUE(caption);
  EXPECT_EQ(*caption, "ORQ [" + t.dir + "x.llc]  (3D) Saved");
  EXPECT_TRUE(HasSceneHeader(t.dir + "x.llc"));
  EXPECT_FALSE(fs::exists(t.dir + "x.txt"));
  EXPECT_EQ(t.room.s.ViaFichierLLC, t.dir + "x.llc");
  EXPECT_EQ(t.dlg.fileSetups.back().title, "Save a File");
}

TEST(SceneCommands, AFailedWriteSaysSoAndKeepsTheCaptionAndTarget) {
  CommandRoom t;
  t.room.s.ViaFichierLLC = t.dir + "kept.llc";
  t.dlg.files.push_back(t.dir + "no such folder/x.llc");
  EXPECT_FALSE(SaveSceneAs(t.room.s, t.dlg));
  EXPECT_EQ(t.room.s.ViaFichierLLC, t.dir + "kept.llc");
  EXPECT_NE(t.dlg.lastMessage().find("not saved"), std::string::npos);
  t.room.s.ViaFichierLLC = t.dir + "no such folder/y.llc";
  EXPECT_FALSE(SaveScene(t.room.s, t.dlg));
  EXPECT_EQ(t.dlg.messages.size(), 2U);
}

TEST(SceneCommands, OpenReadsASceneAndTurnsAwayAFileWithoutTheHeader) {
  CommandRoom t;
  const std::string scene = t.writeScene("a.llc");
  t.room.s.EmePresent[0] = 0;
  t.room.s.TapiPresent[0] = 0;
  t.dlg.files.push_back(scene);
  const auto caption = OpenScene(t.room.r, t.dlg);
  ASSERT_TRUE(caption);
  EXPECT_EQ(*caption, "ORQ [" + scene + "] (3d) Loaded");
  EXPECT_EQ(t.room.s.EmePresent[0], -1);
  EXPECT_EQ(t.room.s.TapiPresent[0], -1);

  // A file without FF FE: named in a message; scene and target stay.
  { std::ofstream(t.dir + "plain.llc") << "no scene here"; }
  t.room.s.ViaFichierLLC = t.dir + "Show.LLC";
  t.dlg.files.push_back(t.dir + "plain.llc");
  EXPECT_FALSE(OpenScene(t.room.r, t.dlg));
  EXPECT_NE(t.dlg.lastMessage().find(t.dir + "plain.llc"), std::string::npos);
  EXPECT_EQ(t.room.s.EmePresent[0], -1);
  EXPECT_EQ(t.room.s.TapiPresent[0], -1);
  EXPECT_EQ(t.room.s.ViaFichierLLC, t.dir + "Show.LLC");
}

TEST(SceneCommands, ConvertingOntoAnExistingSceneAsksFirst) {
  // Yes keeps the old scene as a copy and writes the project; No opens the existing scene.
  for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
    CommandRoom t;
    const std::string target = t.writeScene("show.LLC");
    const auto oldSize = fs::file_size(target);
    t.room.s.EmePresent[0] = 0;
    t.room.s.TapiPresent.fill(0);
    std::set<std::string> written;
    t.dlg.answers.push_back(answer);
    const SceneStart start = StartScene(t.room.r, t.c, StartModes{}, written);
    ASSERT_EQ(t.dlg.messages.size(), 1U);
    EXPECT_NE(t.dlg.messages[0].text.find("exists. Replace it with the project converted now?"), std::string::npos);
    EXPECT_EQ(t.room.s.ViaFichierLLC, target);
    if (answer == MsgAnswer::Yes) {
      EXPECT_EQ(start.caption, "ORQ   " + target + " Converted from [" + t.f.ViaFichierLLA + "] (3d)");
      ASSERT_TRUE(fs::exists(target + ".bak"));
      EXPECT_EQ(fs::file_size(target + ".bak"), oldSize);
      EXPECT_EQ(written.count(target), 1U);
      // The run's own conversion is replaced without asking.
      StartScene(t.room.r, t.c, StartModes{}, written);
      EXPECT_EQ(t.dlg.messages.size(), 1U);
    } else {
      EXPECT_EQ(start.caption, "ORQ [" + target + "] (3d) Loaded");
      EXPECT_FALSE(fs::exists(target + ".bak"));
      EXPECT_EQ(fs::file_size(target), oldSize);
      EXPECT_EQ(t.room.s.Eme[0].ModuleCount, 3); // the scene's array, not the project's
      EXPECT_TRUE(written.empty());
    }
  }
}

// Scene files that do not read whole: an unknown tag, a bad record, more arrays than the slots, a
// record cut short by the end of the file.
std::vector<std::string> DamagedScenes(const std::string &good) {
  const std::string arr = 'E' + EncodeEme(testing::BoxArray(1, 0, {0, 0, 300}));
  EmeRecord bad = testing::BoxArray(1, 0, {0, 0, 300});
  bad.ModuleCount = 27;
  std::string many = good;
  for (int i = 0; i < 17; ++i)
    many += arr;
  return {good + "X", good + 'E' + EncodeEme(bad), many, good + arr.substr(0, 200)};
}

TEST(SceneCommands, OpenOfAFileThatDoesNotReadWholeChangesNothing) {
  CommandRoom t;
  const std::string good = *ReadFileBytes(t.writeScene("good.llc"));
  t.room.s.ViaFichierLLC = t.dir + "good.llc";
  t.room.s.Eme[0].Pos.X = 77; // what the window shows differs from the file
  const std::vector<std::string> damaged = DamagedScenes(good);
  const auto name = [&](std::size_t i) { return t.dir + "damaged" + std::to_string(i) + ".llc"; };
  const std::string why[] = {
      " Poor file\r\n" + name(0),
      " Poor file\r\n" + name(1),
      "The file " + name(2) + " holds more records than a scene takes (at most 17 arrays and 256 areas).",
      "The file " + name(3) + " ends inside a record.",
  };
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    const std::string path = name(i);
    ASSERT_TRUE(WriteFileAtomic(path, damaged[i]));
    auto before = std::make_unique<Scene>(t.room.s);
    const std::string image = SceneBytes(*before, "x", "01-01-2000");
    t.dlg.files.push_back(path);
    EXPECT_FALSE(OpenScene(t.room.r, t.dlg)) << i;
    // The message says only why the file was not opened: nothing of it was read into the scene.
    // What the English interface shows of it holds no Russian, however long the folder's path.
    const std::string shown = PickLanguage(t.dlg.lastMessage());
    EXPECT_TRUE(shown.ends_with(why[i] + "\r\nThe file was not opened; the scene shown is unchanged.")) << shown;
    EXPECT_EQ(shown.find('\xD0'), std::string::npos) << shown;
    auto after = std::make_unique<Scene>(t.room.s);
    EXPECT_TRUE(SceneBytes(*after, "x", "01-01-2000") == image) << i;
    EXPECT_EQ(t.room.s.ViaFichierLLC, t.dir + "good.llc");
    EXPECT_TRUE(*ReadFileBytes(path) == damaged[i]);
  }
  // A lone tag byte at the end holds nothing: the file opens.
  ASSERT_TRUE(WriteFileAtomic(t.dir + "lone.llc", good + "T"));
  t.dlg.files.push_back(t.dir + "lone.llc");
  EXPECT_TRUE(OpenScene(t.room.r, t.dlg));
  EXPECT_EQ(t.room.s.Eme[0].Pos.X, 0);
}

TEST(SceneCommands, NoSaveWritesOverAFileThatHoldsMoreThanTheSceneWithoutKeepingIt) {
  CommandRoom t;
  const std::string good = *ReadFileBytes(t.writeScene("good.llc"));
  const std::vector<std::string> damaged = DamagedScenes(good);
  const std::string path = t.dir + "scene.llc";
  t.room.s.ViaFichierLLC = path;
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    ASSERT_TRUE(WriteFileAtomic(path, damaged[i]));
    const std::string copy = t.dir + "scene.damaged" + (i == 0 ? std::string() : "-" + std::to_string(i + 1)) + ".llc";
    ASSERT_TRUE(SaveScene(t.room.s, t.dlg)) << i;
    EXPECT_EQ(PickLanguage(t.dlg.lastMessage()),
              "The file " + path + " did not read whole as a scene; it is kept as " + copy + ".");
    EXPECT_TRUE(*ReadFileBytes(copy) == damaged[i]) << i;
    EXPECT_TRUE(ParseScene(*ReadFileBytes(path)).whole());
  }
  // A whole scene is replaced without a copy; so is one whose copy is already there.
  const std::size_t shown = t.dlg.messages.size();
  EXPECT_TRUE(SaveScene(t.room.s, t.dlg));
  ASSERT_TRUE(WriteFileAtomic(path, damaged[0]));
  EXPECT_TRUE(SaveScene(t.room.s, t.dlg));
  EXPECT_EQ(t.dlg.messages.size(), shown);
  EXPECT_FALSE(fs::exists(t.dir + "scene.damaged-5.llc"));
  // "Save as" onto a damaged file keeps it as well.
  ASSERT_TRUE(WriteFileAtomic(t.dir + "other.llc", damaged[2]));
  t.dlg.files.push_back(t.dir + "other.llc");
  EXPECT_TRUE(SaveSceneAs(t.room.s, t.dlg));
  EXPECT_TRUE(*ReadFileBytes(t.dir + "other.damaged.llc") == damaged[2]);
}

TEST(SceneCommands, NoToReplacingADamagedSceneKeepsTheConvertedProjectAndTheFile) {
  CommandRoom t;
  const std::string target = t.dir + "show.LLC";
  const std::string damaged = DamagedScenes(*ReadFileBytes(t.writeScene("show.LLC")))[0];
  ASSERT_TRUE(WriteFileAtomic(target, damaged));
  t.room.s.EmePresent.fill(0);
  t.room.s.TapiPresent.fill(0);
  std::set<std::string> written;
  t.dlg.answers.push_back(MsgAnswer::No);
  const SceneStart start = StartScene(t.room.r, t.c, StartModes{}, written);
  EXPECT_EQ(start.caption, "ORQ   " + target + " Converted from [" + t.f.ViaFichierLLA + "] (3d)");
  EXPECT_NE(t.dlg.lastMessage().find(" Poor file\r\n" + target), std::string::npos);
  EXPECT_EQ(t.room.s.EmePresent[0], -1); // the project's array
  EXPECT_NE(t.room.s.Eme[0].ModuleCount, 3);
  EXPECT_TRUE(*ReadFileBytes(target) == damaged);
}

TEST(SceneCommands, ThreeDimensionalModeReadsAndWritesTheBackupScene) {
  CommandRoom t;
  t.writeScene(kInsuranceName);
  StartModes modes;
  modes.Mode3D = true;
  t.room.s.EmePresent[0] = 0;
  t.room.sel.CurrentEme = 0;
  std::set<std::string> written;
  const SceneStart start = StartScene(t.room.r, t.c, modes, written);
  EXPECT_TRUE(start.fromInsurance);
  EXPECT_EQ(start.caption, "ORQ  insurance.LLC");
  EXPECT_EQ(t.room.sel.CurrentEme, -1);
  EXPECT_EQ(t.room.s.EmePresent[0], -1);

  EXPECT_EQ(CloseRoom(t.room.s, t.f, modes, t.dlg), CloseOutcome::End);
  EXPECT_EQ(CloseRoom(t.room.s, t.f, StartModes{}, t.dlg), CloseOutcome::Unload);
  // A failed write of the backup scene asks whether to end anyway.
  t.f.ViaExe = t.dir + "gone/";
  t.dlg.answers.push_back(MsgAnswer::No);
  EXPECT_EQ(CloseRoom(t.room.s, t.f, modes, t.dlg), CloseOutcome::Stay);
  EXPECT_NE(t.dlg.lastMessage().find("End the program anyway?"), std::string::npos);
  t.dlg.answers.push_back(MsgAnswer::Yes);
  EXPECT_EQ(CloseRoom(t.room.s, t.f, modes, t.dlg), CloseOutcome::End);
}

} // namespace
} // namespace orq

namespace orq {
namespace {

void WriteText(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

// True when text holds a letter of the Cyrillic block (its UTF-8 lead bytes D0 to D3).
bool HasCyrillic(const std::string &text) {
  return std::any_of(text.begin(), text.end(), [](char ch) {
    const auto b = static_cast<unsigned char>(ch);
    return b >= 0xD0 && b <= 0xD3;
  });
}

std::size_t Occurrences(const std::string &text, const std::string &part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

// Messages joined at run time from a message that is a pair itself, or from a path that holds "=="
// or runs long, and one more line or a question: the English interface shows each in English
// alone, from its first words, with its last line once.
TEST(SceneCommands, JoinedMessagesShowOneLanguage) {
  struct Case {
    const char *what;
    std::function<void(CommandRoom &)> run;
    std::string firstWords;
    std::string lastLine;
  };
  StartModes mode3D;
  mode3D.Mode3D = true;
  const std::vector<Case> cases = {
      {"close with a folder where the backup scene goes",
       [&](CommandRoom &t) {
         fs::create_directory(t.dir + kInsuranceName);
         t.dlg.answers.push_back(MsgAnswer::No);
         EXPECT_EQ(CloseRoom(t.room.s, t.f, mode3D, t.dlg), CloseOutcome::Stay);
       },
       "The scene was not saved over ", "End the program anyway?"},
      {"open of a damaged scene in a folder named with \"==\"",
       [](CommandRoom &t) {
         const std::string good = *ReadFileBytes(t.writeScene("good.llc"));
         fs::create_directories(t.dir + "a==b");
         WriteText(t.dir + "a==b/damaged.llc", DamagedScenes(good)[0]);
         t.dlg.files.push_back(t.dir + "a==b/damaged.llc");
         EXPECT_FALSE(OpenScene(t.room.r, t.dlg));
       },
       " Poor file", "The file was not opened; the scene shown is unchanged."},
      {"conversion onto a file that is no scene, kept",
       [](CommandRoom &t) {
         WriteText(t.dir + "show.LLC", "plain text");
         std::set<std::string> written;
         t.dlg.answers.push_back(MsgAnswer::No);
         (void)StartScene(t.room.r, t.c, StartModes{}, written);
       },
       "The file is not a scene file", "The converted project is shown; the file is left as it is."},
      {"a backup scene that is no scene",
       [&](CommandRoom &t) {
         WriteText(t.dir + kInsuranceName, "plain text");
         std::set<std::string> written;
         (void)StartScene(t.room.r, t.c, mode3D, written);
       },
       "The file is not a scene file", "The file is kept as "},
      {"a missing file in a folder named with \"==\"",
       [](CommandRoom &t) {
         t.dlg.files.push_back(t.dir + "a==b/x.llc");
         EXPECT_FALSE(OpenScene(t.room.r, t.dlg));
       },
       "The file was not found:", "a==b/x.llc"},
      {"a missing file of a long name",
       [](CommandRoom &t) {
         t.dlg.files.push_back(t.dir + std::string(200, 'x') + ".llc");
         EXPECT_FALSE(OpenScene(t.room.r, t.dlg));
       },
       "The file was not found:", "xxx.llc"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    CommandRoom t;
    k.run(t);
    ASSERT_FALSE(t.dlg.messages.empty());
    const std::string shown = PickLanguage(t.dlg.messages.back().text);
    EXPECT_FALSE(HasCyrillic(shown)) << shown;
    EXPECT_TRUE(shown.starts_with(k.firstWords)) << shown;
    EXPECT_EQ(Occurrences(shown, k.lastLine), 1u) << shown;
  }
}

} // namespace
} // namespace orq
