#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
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
#include "room3d/form8panels.h"
#include "tests/room3d/window/room_start.h"
#include "ui/canvaswidget.h"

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

  // With the main window's debug menu checked the listing of both files shows in Picture3, over
  // the scene's picture until it is clicked.
  auto *listing = room.controls().get<QWidget>(QStringLiteral("Picture3"));
  EXPECT_TRUE(listing->isHidden());
  run.windows->form1().controls().get<QAction>(QStringLiteral("MenuDebug"))->setChecked(true);
  run.dialogs.files = {far, fld};
  room.controls().get<QPushButton>(QStringLiteral("Command27"))->click();
  EXPECT_TRUE(listing->isVisible());
  EXPECT_EQ(listing->geometry(), room.picture1().geometry());
  room.grab().save(QString::fromUtf8(ORQ_TEST_OUTPUT) + QStringLiteral("/orq-room-ease-listing.png"));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(listing, &press);
  EXPECT_TRUE(listing->isHidden());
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
  // "add" ran on the room window's own panel: the markers of the new arrays show, the last selected.
  EXPECT_TRUE(room.panels().ui.speaker.option3Visible[2]);
  EXPECT_EQ(room.selection().CurrentEme, 2);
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

TEST(RoomEase, TransfersShowTheRoomViewWhoseCloseBringsTheMainWindowBack) {
  RoomStart run;
  run.app.modes.Mode3D = false;
  const std::string project = run.temp("a.LLA");
  ASSERT_TRUE(WriteFileAtomic(project, *ReadFileBytes(kGolden)));
  ASSERT_TRUE(InFile(run.windows->form1().core(), project));
  ::setenv("EASE_HXQ_DIR", run.temp("ex").c_str(), 1);
  run.windows->showEase();
  ::unsetenv("EASE_HXQ_DIR");
  QPointer<Form9> ease = run.windows->easeWindow();
  ASSERT_FALSE(ease.isNull());
  ASSERT_TRUE(ease->isVisible());
  Form8 &room = run.windows->roomView();
  // "Import to LLC" shows the room view beside the EASE window; "To LLC" takes the EASE window's
  // place. Either way the room view's unload gives the main window back.
  struct Transfer {
    const char *button;
    bool easeStays;
  };
  for (const Transfer t : {Transfer{"Command19", true}, Transfer{"Command1", false}}) {
    ease->show();
    run.windows->form1().hide();
    ease->controls().get<QPushButton>(QString::fromLatin1(t.button))->click();
    EXPECT_TRUE(room.isVisible()) << t.button;
    EXPECT_EQ(ease->isVisible(), t.easeStays) << t.button;
    room.close();
    EXPECT_TRUE(run.windows->form1().isVisible()) << t.button;
  }
  ease->close();
  QCoreApplication::processEvents();
}

} // namespace
} // namespace orq
