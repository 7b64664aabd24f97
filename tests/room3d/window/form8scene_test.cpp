// The room window's scene files as the user meets them: Open of a damaged scene, the damaged backup
// scene at the three-dimensional start, and the question about an existing scene at the conversion.
#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "engine/compat.h"
#include "engine/language.h"
#include "engine/module1.h"
#include "room3d/core/scenecommands.h"
#include "room3d/core/scenefile.h"
#include "room3d/form8.h"
#include "tests/room3d/window/room_start.h"
#include "ui/canvaswidget.h"

namespace orq {
namespace {

namespace fs = std::filesystem;

// Every file under a folder with its bytes.
std::map<std::string, std::string> FolderBytes(const std::string &dir) {
  std::map<std::string, std::string> out;
  for (const auto &e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file())
      out[e.path().string()] = *ReadFileBytes(e.path().string());
  return out;
}

// The scene's records as a file would hold them, with a fixed path and date.
std::string SceneImage(const Scene &s) {
  auto copy = std::make_unique<Scene>(s);
  return SceneBytes(*copy, "x", "01-01-2000");
}

// What the user has before a command: the scene, its target, the caption, the picture, the files.
struct Seen {
  std::string scene;
  std::string target;
  QString caption;
  QImage picture;
  std::map<std::string, std::string> files;
};

Seen Look(RoomStart &run, const std::string &dir) {
  QCoreApplication::processEvents();
  return {SceneImage(run.app.scene), run.app.scene.ViaFichierLLC, run.room().windowTitle(),
          run.room().picture1().canvas().Image().copy(), FolderBytes(dir)};
}

void ExpectSame(const Seen &a, const Seen &b) {
  EXPECT_TRUE(a.scene == b.scene);
  EXPECT_EQ(a.target, b.target);
  EXPECT_EQ(a.caption, b.caption);
  EXPECT_TRUE(a.picture == b.picture);
  EXPECT_TRUE(a.files == b.files);
}

// A good header, the first area record of a scene file, then an unknown tag.
std::string PoorBytes(const std::string &good) { return good.substr(0, kSceneHeaderSize + 1 + kTapiImageSize) + "X"; }

TEST(RoomSceneFiles, OpeningADamagedSceneChangesNothingAndSaveWritesTheGoodScene) {
  RoomStart run;
  Form8 &room = run.room();
  // Four areas and one array.
  Scene &s = run.app.scene;
  ASSERT_EQ(s.TapiPresent[0], -1);
  for (int a = 1; a < 4; ++a) {
    s.Tapi[a] = s.Tapi[0];
    s.TapiPresent[a] = -1;
  }
  const std::string good = run.temp("good.llc");
  run.dialogs.files.push_back(good);
  room.Command20_Click();
  ASSERT_EQ(run.app.scene.ViaFichierLLC, good);
  // The picture of the four areas, settled.
  for (int i = 0; i < 2; ++i) {
    room.DessinTotale();
    QCoreApplication::processEvents();
  }
  const std::string goodBytes = *ReadFileBytes(good);
  ASSERT_EQ(ParseScene(goodBytes).areas.size(), 4U);
  ASSERT_EQ(ParseScene(goodBytes).arrays.size(), 1U);
  const std::string poor = run.temp("poor.llc");
  ASSERT_TRUE(WriteFileAtomic(poor, PoorBytes(goodBytes)));

  const Seen before = Look(run, run.cwd.path().toStdString());
  run.dialogs.files.push_back(poor);
  room.Command7_Click();
  ASSERT_EQ(run.dialogs.messages.size(), 1U);
  EXPECT_NE(run.dialogs.lastMessage().find(" Poor file\r\n" + poor), std::string::npos);
  ExpectSame(before, Look(run, run.cwd.path().toStdString()));

  // "Save" writes the scene shown, which is the good one.
  auto shown = std::make_unique<Scene>(run.app.scene);
  const std::string expected = SceneBytes(*shown, good);
  room.MenuSave_Click();
  const ParsedScene back = ParseScene(*ReadFileBytes(good));
  EXPECT_TRUE(back.whole());
  EXPECT_EQ(back.areas.size(), ParseScene(goodBytes).areas.size());
  EXPECT_EQ(back.arrays.size(), 1U);
  EXPECT_TRUE(*ReadFileBytes(good) == expected);
}

// The file menu's entries, as the user picks them.
void Pick(Form8 &room, const char *entry) { room.controls().get<QAction>(QString::fromLatin1(entry))->trigger(); }

TEST(RoomSceneFiles, MessagesSayWhatHappenedToAFileCutInsideARecord) {
  RoomStart run;
  Form8 &room = run.room();
  const std::string path = run.temp("hall.llc");
  run.dialogs.files.push_back(path);
  Pick(room, "MenuSaveAs");
  ASSERT_EQ(run.app.scene.ViaFichierLLC, path);
  const std::string good = *ReadFileBytes(path);
  const std::string cut = good.substr(0, good.size() - 10);
  ASSERT_GT(ParseScene(cut).cutShort, 0U);

  // Open of a file cut inside a record: only why it was not opened, and nothing changes.
  const std::string other = run.temp("other.llc");
  ASSERT_TRUE(WriteFileAtomic(other, cut));
  for (int i = 0; i < 2; ++i) {
    room.DessinTotale();
    QCoreApplication::processEvents();
  }
  const Seen before = Look(run, run.cwd.path().toStdString());
  run.dialogs.messages.clear();
  run.dialogs.files.push_back(other);
  Pick(room, "MenuOpen");
  ASSERT_EQ(run.dialogs.messages.size(), 1U);
  EXPECT_TRUE(run.dialogs.lastMessage().ends_with("==The file " + other +
                                                  " ends inside a record.\r\nThe file was not opened; the scene "
                                                  "shown is unchanged."))
      << run.dialogs.lastMessage();
  ExpectSame(before, Look(run, run.cwd.path().toStdString()));

  // The opened file is cut short on disk; Save keeps it, under the extension's own letter case.
  ASSERT_TRUE(WriteFileAtomic(path, cut));
  run.dialogs.messages.clear();
  Pick(room, "MenuSave");
  const std::string copy = run.temp("hall.damaged.llc");
  ASSERT_EQ(run.dialogs.messages.size(), 1U);
  // The English interface shows the English wording alone, however long the folder's path.
  EXPECT_EQ(PickLanguage(run.dialogs.lastMessage()),
            "The file " + path + " did not read whole as a scene; it is kept as " + copy + ".");
  EXPECT_TRUE(*ReadFileBytes(copy) == cut);
  EXPECT_TRUE(ParseScene(*ReadFileBytes(path)).whole());
}

TEST(RoomSceneFiles, ADamagedBackupSceneIsShownAndKeptBeforeCloseReplacesIt) {
  QTemporaryDir exeDir;
  QTemporaryDir cwd;
  const std::string exe = exeDir.path().toStdString() + "/";
  const std::string insurance = exe + kInsuranceName;
  std::string damaged;
  {
    RoomStart first(exe, cwd.path().toStdString());
    first.room().Command14_Click();
    damaged = PoorBytes(*ReadFileBytes(insurance));
    ASSERT_TRUE(WriteFileAtomic(insurance, damaged));
  }
  const std::string copy = exe + "insurance.damaged.LLC";
  {
    RoomStart run(exe, cwd.path().toStdString());
    ASSERT_EQ(run.dialogs.messages.size(), 1U);
    const std::string &m = run.dialogs.messages[0].text;
    EXPECT_NE(m.find(" Poor file\r\n" + insurance), std::string::npos) << m;
    EXPECT_NE(m.find("The file is kept as " + copy + "."), std::string::npos) << m;
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_TRUE(*ReadFileBytes(copy) == damaged);
    // The readable area is shown.
    EXPECT_EQ(run.app.scene.TapiPresent[0], -1);
    EXPECT_EQ(run.app.scene.EmePresent[0], 0);
    EXPECT_EQ(run.room().windowTitle(), QStringLiteral("ORQ  insurance.LLC"));
    run.room().Command14_Click();
    EXPECT_EQ(run.dialogs.messages.size(), 1U);
  }
  EXPECT_TRUE(ParseScene(*ReadFileBytes(insurance)).whole());
  EXPECT_TRUE(*ReadFileBytes(copy) == damaged);
  EXPECT_FALSE(fs::exists(exe + "insurance.damaged-2.LLC"));
}

TEST(RoomSceneFiles, NoToReplacingAnExistingSceneOpensItUnderItsOwnCaption) {
  QTemporaryDir exeDir;
  QTemporaryDir cwd;
  const std::string exe = exeDir.path().toStdString() + "/";
  {
    RoomStart first(exe, cwd.path().toStdString());
    first.room().Command14_Click();
  }
  // Started on the backup scene, this run has converted nothing yet.
  RoomStart run(exe, cwd.path().toStdString());
  run.app.modes.Mode3D = false;
  const std::string target = run.app.folders.ViaSource + FileBaseName(run.app.folders.Fichier) + ".LLC";
  // An earlier scene of the user's at the conversion's target: one area only.
  run.app.scene.EmePresent.fill(0);
  ASSERT_TRUE(OutFile3d(run.app.scene, target));
  const std::string earlier = *ReadFileBytes(target);
  run.dialogs.answers.push_back(MsgAnswer::No);
  run.windows->showRoomView();
  ASSERT_EQ(run.dialogs.messages.size(), 1U);
  EXPECT_NE(run.dialogs.messages[0].text.find("exists. Replace it"), std::string::npos);
  EXPECT_EQ(run.room().windowTitle(), QString::fromStdString("ORQ [" + target + "] (3d) Loaded"));
  EXPECT_EQ(run.app.scene.ViaFichierLLC, target);
  EXPECT_EQ(run.app.scene.EmePresent[0], 0); // the scene's, not the project's array
  EXPECT_TRUE(*ReadFileBytes(target) == earlier);
}

// A scene named with an upper-case extension stays that file: "Save as" over it, an Open or a
// "Save as" given up, and then "Save" all write it, never a lower-case twin beside it.
TEST(RoomSceneFiles, ASceneNamedInUpperCaseIsTheFileSaveWrites) {
  RoomStart run;
  Form8 &room = run.room();
  const std::string hall = run.temp("Hall.LLC");
  const std::string twin = run.temp("Hall.llc");
  run.dialogs.files.push_back(hall);
  Pick(room, "MenuSaveAs");
  EXPECT_EQ(room.windowTitle().toStdString(), "ORQ [" + hall + "]  (3D) Saved");
  ASSERT_TRUE(FileExists(hall));
  EXPECT_FALSE(FileExists(twin));
  for (const char *givenUp : {"MenuOpen", "MenuSaveAs"}) {
    Pick(room, givenUp); // no file chosen
    run.app.scene.Par.LongAxes = static_cast<std::int16_t>(run.app.scene.Par.LongAxes + 100);
    Pick(room, "MenuSave");
    EXPECT_FALSE(FileExists(twin)) << givenUp;
    const ParsedScene back = ParseScene(*ReadFileBytes(hall));
    ASSERT_TRUE(back.whole()) << givenUp;
    ASSERT_TRUE(back.par.has_value()) << givenUp;
    EXPECT_EQ(back.par->LongAxes, run.app.scene.Par.LongAxes) << givenUp;
  }
}

} // namespace
} // namespace orq
