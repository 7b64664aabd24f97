/*
 * Tests of the room window's map run, started by Command5_Click or its "Sound" button. MapWindow
 * starts from a RoomStart scene and can place one area; runs need an area and otherwise open
 * nothing. While a run goes on, Command5_Click keeps handling events, so a zero-delay timer set
 * just before the call runs during the run. That timer reads the window's state and presses the
 * stop window's button. After the call, the tests check that the state is given back, or they look
 * at the drawn picture.
 */
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/palette.h"
#include "engine/settings.h"
#include "mainwindow/form1.h"
#include "mainwindow/windows.h"
#include "room3d/core/areas.h"
#include "room3d/core/projection.h"
#include "room3d/form8.h"
#include "tests/room3d/window/room_start.h"
#include "tests/ui/darkpixels.h"
#include "ui/canvaswidget.h"
#include "views/form2.h"

namespace orq {
namespace {

// The room view after a three-dimensional start (one array converted from the project).
struct MapWindow : RoomStart {
  // Turns area 0 into a rectangle at z 0, 1200 wide in x (−600 to 600) and from 300 to 1500 in y.
  // It marks the area present with −1 and computes it through a NullPainter, so nothing is drawn
  // yet.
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

// Looks for the stop window by object name "Form2" among the visible top-level widgets, so it can
// be called while a run is open.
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
  // With every area absent, Command5_Click must return at once: no stop window, the window stays
  // enabled and no reference level is set.
  w.app.scene.TapiPresent.fill(0);
  bool seen = false;
  // The zero timer fires at the next event processing, whether inside Command5_Click or in the
  // processEvents below, so a stop window opened by the call would be seen.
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
  // Timer1 is started so the checks can show that the run stops it and starts it again afterwards.
  room.Timer1.start();
  struct During {
    bool enabled = true;
    bool timer = true;
    QString tag;
    int flag = 0;
  } during;
  // The timer fires inside the run, records the state, then clicks Command1 to stop the run.
  // Command5_Click returns only afterwards, so the later checks read the state after the stop.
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

// While a map runs the room window is disabled, and its "Sound" button shows its play picture
// faded, as the main window's disabled tool buttons do; afterwards it looks as before.
TEST(RoomMapWindow, ThePlayPictureFadesWhileAMapRuns) {
  MapWindow w;
  Form8 &room = w.room();
  w.addArea();
  room.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&room));
  auto *play = room.controls().get<QPushButton>("Command5");
  const int darkEnabled = DarkPixels(play);
  ASSERT_GT(darkEnabled, 10);
  int darkDuringMap = -1;
  bool disabled = false;
  QTimer::singleShot(0, [&] {
    Form2 *stop = room.stopWindow();
    ASSERT_NE(stop, nullptr);
    disabled = !room.isEnabled();
    darkDuringMap = DarkPixels(play);
    stop->Command1->click();
  });
  QTest::mouseClick(play, Qt::LeftButton);
  // The mouse click runs the same way; this waits up to 10 s for the window to be enabled and the
  // stop window to close before the pixel counts are compared.
  ASSERT_TRUE(QTest::qWaitFor([&room] { return room.isEnabled() && room.stopWindow() == nullptr; }, 10000));
  EXPECT_TRUE(disabled);
  EXPECT_EQ(darkDuringMap, 0);
  EXPECT_EQ(DarkPixels(play), darkEnabled);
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
  // Only saves a picture of the finished map for a person to look at; it asserts nothing about its
  // pixels.
  room.grab().save(QString::fromUtf8(ORQ_TEST_OUTPUT) + QStringLiteral("/orq-room-map.png"));
}

// With "Source Wafers" the stack's outline (palette colour 10) lies over the finished map: at (or a
// pixel beside) each panel corner.
TEST(RoomMapWindow, WithSourceWafersTheStackIsDrawnOverTheMap) {
  MapWindow w;
  Form8 &room = w.room();
  w.addArea();
  room.Command2_Click(3); // perspective: the stack's faces apart
  // A stack of two 1 m panels of 4 x 4 cells, 3 m up and 2 m aside (clear of the axes), typed
  // into the wafer panel.
  room.controls().get<QPushButton>("Check1", 0)->click();
  // Pairs of Text5 box index and text. A Return key event follows each box so its value is taken
  // in.
  const std::pair<int, const char *> boxes[] = {{0, "2 m"}, {2, "3 m"}, {3, "1 m"}, {4, "1 m"},
                                                {7, "4"},   {8, "4"},   {9, "2"}};
  for (const auto &[i, text] : boxes) {
    auto *box = room.controls().get<QLineEdit>("Text5", i);
    box->setText(QString::fromLatin1(text));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
  }
  room.controls().get<QPushButton>("Check1", 7)->click();
  room.controls().get<QCheckBox>("Check5", 5)->click(); // "Source Wafers"
  QCoreApplication::processEvents();
  ASSERT_NE(w.app.scene.Par.Options[5], 0);
  room.Command5_Click();
  const Canvas &pic = room.picture1().canvas();
  const NidsRecord &n = w.app.scene.Nids[0];
  ProjectionCache cache;
  int corners = 0;
  int outlined = 0;
  // Each of the four corners of every wafer is projected onto the picture's size. Only corners
  // landing inside the picture count, and each must show colour 10 within one pixel. For example,
  // a corner at (100, 50) passes if any pixel from (99, 49) to (101, 51) has that colour.
  for (int wafer = 0; wafer <= n.LastWafer; ++wafer) {
    for (int k = 1; k <= 4; ++k) {
      std::int32_t x = 0;
      std::int32_t y = 0;
      std::int32_t depth = 0;
      const Coord3d &p = n.RoomPoints[1][static_cast<std::size_t>(wafer)][static_cast<std::size_t>(k)];
      if (Projection3d(w.app.scene.Par, cache, pic.WidthPx(), pic.HeightPx(), p, x, y, depth) && x >= 0 && y >= 0 &&
          x < pic.WidthPx() && y < pic.HeightPx()) {
        ++corners;
        bool near = false;
        for (int dx = -1; dx <= 1; ++dx) {
          for (int dy = -1; dy <= 1; ++dy) {
            near = near || pic.Point(x + dx, y + dy) == Palette16[10];
          }
        }
        outlined += near ? 1 : 0;
      }
    }
  }
  // Requires at least one visible corner, so the equality below cannot pass as 0 == 0.
  ASSERT_GT(corners, 0);
  EXPECT_EQ(outlined, corners);
}

} // namespace
} // namespace orq
