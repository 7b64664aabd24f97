#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../ease_fixture.h"
#include "easelink/relation.h"
#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/projectfile.h"
#include "engine/settings.h"
#include "mainwindow/form1.h"
#include "mainwindow/windows.h"
#include "room3d/form8.h"
#include "tests/room3d/window/room_start.h"

namespace orq {
namespace {

constexpr const char *kGolden = ORQ_TEST_DATA "/project/golden.LLA";

TEST(RoomEase, ExportAreasButtonReadsBothChosenFiles) {
  RoomStart run;
  Form8 &room = run.windows->roomView();
  const std::string far = run.temp("hall.far");
  const std::string fld = run.temp("hall.fld");
  ASSERT_TRUE(WriteFileAtomic(far, testing::AreaFile({testing::FloorArea("Stalls")})));
  ASSERT_TRUE(WriteFileAtomic(fld, testing::SpeakerFile({testing::SpeakerSpec{"main"},
                                                         testing::SpeakerSpec{"left", {2, 5, -1.5F, 0, 4, 30}}})));
  run.dialogs.files = {far, fld};
  room.controls().get<QPushButton>(QStringLiteral("Command27"))->click();
  EXPECT_EQ(run.app.scene.TapiPresent[1], -1);
  EXPECT_EQ(run.app.scene.EmePresent[0], 0);
  EXPECT_EQ(run.app.scene.EmePresent[1], -1);
  EXPECT_DOUBLE_EQ(run.app.scene.Eme[1].Pos.Y, 500);
  EXPECT_TRUE(run.dialogs.messages.empty()) << run.dialogs.lastMessage();
}

TEST(RoomEase, ImportPutsTheSetIntoTheRoomAndNamesItInTheCaption) {
  RoomStart run;
  Form8 &room = run.windows->roomView();
  std::array<std::string, kSetRows> paths;
  paths.fill(kGolden);
  ASSERT_TRUE(InFile(run.windows->form1().core(), kGolden));
  room.EaseImportToLLC(paths, 2, "Hall");
  EXPECT_TRUE(room.isVisible());
  EXPECT_TRUE(room.windowTitle().endsWith(QStringLiteral("] (3d) in EASE SET Hall")))
      << room.windowTitle().toStdString();
  EXPECT_EQ(run.app.scene.EmePresent[2], -1);
  EXPECT_DOUBLE_EQ(run.app.scene.Eme[2].Pos.X, 200);
  EXPECT_EQ(run.app.scene.EmePresent[3], 0);
  QCoreApplication::processEvents();
  EXPECT_GT(room.drawsDone(), 0);

  // "To LLC" of a project without room files: the area file is named, the areas stay, and the
  // arrays go as the loudspeaker reader clears them before it looks for its file.
  EaseRelation rel;
  const auto presentAreas = [&run] {
    std::vector<int> present;
    for (int n = 0; n <= kLastTapi; ++n)
      if (run.app.scene.TapiPresent[n] != 0)
        present.push_back(n);
    return present;
  };
  const std::vector<int> areasBefore = presentAreas();
  EXPECT_FALSE(areasBefore.empty());
  room.EaseToLLC(run.temp("none"), paths, rel);
  EXPECT_NE(run.dialogs.lastMessage().find("none.FaR"), std::string::npos) << run.dialogs.lastMessage();
  EXPECT_EQ(rel.FldCount, -1);
  EXPECT_EQ(presentAreas(), areasBefore);
  EXPECT_EQ(run.app.scene.EmePresent[2], 0);
}

} // namespace
} // namespace orq
