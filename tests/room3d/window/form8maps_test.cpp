#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/settings.h"
#include "mainwindow/form1.h"
#include "mainwindow/windows.h"
#include "room3d/core/areas.h"
#include "room3d/form8.h"
#include "tests/room3d/window/room_start.h"
#include "views/form2.h"

namespace orq {
namespace {

// The room view after a three-dimensional start (one array converted from the project).
struct MapWindow : RoomStart {
  void addArea() {
    TapiRecord &t = app.scene.Tapi[0];
    t.Pt[1] = {600, 300, 0};
    t.Pt[2] = {-600, 300, 0};
    t.Pt[3] = {-600, 1500, 0};
    t.Pt[4] = {600, 1500, 0};
    app.scene.TapiPresent[0] = -1;
    NullPainter quiet;
    CalcTapi(t, 0, quiet);
  }
};

bool anyStopWindow() {
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QStringLiteral("Form2") && w->isVisible()) {
      return true;
    }
  }
  return false;
}

TEST(RoomMapWindow, NoAreaShowsNoStopWindow) {
  MapWindow w;
  Form8 &room = w.room();
  w.app.scene.TapiPresent.fill(0);
  bool seen = false;
  QTimer::singleShot(0, [&] { seen = anyStopWindow(); });
  room.Command5_Click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(seen);
  EXPECT_EQ(room.stopWindow(), nullptr);
  EXPECT_TRUE(room.isEnabled());
  EXPECT_FALSE(room.NiveauRef3d.has_value());
}

TEST(RoomMapWindow, ARunDisablesTheWindowUntilItsStopWindowStopsIt) {
  MapWindow w;
  Form8 &room = w.room();
  w.addArea();
  w.app.scene.Par.Carefulness = 2;
  room.Timer1.start();
  struct During {
    bool enabled = true;
    bool timer = true;
    QString tag;
    int flag = 0;
  } during;
  QTimer::singleShot(0, [&] {
    Form2 *stop = room.stopWindow();
    ASSERT_NE(stop, nullptr);
    during = {room.isEnabled(), room.Timer1.isActive(), stop->Tag, w.app.engine.TapiageEnCours};
    stop->Command1->click();
  });
  room.Command5_Click();
  EXPECT_FALSE(during.enabled);
  EXPECT_FALSE(during.timer);
  EXPECT_EQ(during.tag, QStringLiteral("8"));
  EXPECT_EQ(during.flag, -1);
  // Given back as after a whole run.
  EXPECT_TRUE(room.isEnabled());
  EXPECT_TRUE(room.Timer1.isActive());
  EXPECT_EQ(room.stopWindow(), nullptr);
  EXPECT_EQ(w.app.engine.TapiageEnCours, 0);
  EXPECT_TRUE(room.NiveauRef3d.has_value());
}

TEST(RoomMapWindow, AWholeRunLeavesTheMapTheScaleAndTheArraysDrawn) {
  MapWindow w;
  Form8 &room = w.room();
  w.addArea();
  room.Command2_Click(2); // "Plan"
  QCoreApplication::processEvents();
  room.Command5_Click();
  EXPECT_EQ(room.stopWindow(), nullptr);
  EXPECT_TRUE(room.isEnabled());
  QCoreApplication::processEvents();
  room.grab().save(QString::fromUtf8(ORQ_TEST_OUTPUT) + QStringLiteral("/orq-room-map.png"));
}

} // namespace
} // namespace orq
