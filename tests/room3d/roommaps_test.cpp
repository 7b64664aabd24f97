#include <QGuiApplication>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "canvas/canvas.h"
#include "canvas/recordingcanvas.h"
#include "engine/compat.h"
#include "room3d/core/areasurface.h"
#include "room3d/core/levels.h"
#include "room3d/core/roommaps.h"
#include "room_fixture.h"

namespace orq {
namespace {

using testing::BoxArray;
using testing::FlatArea;
using testing::Room;

long countPrefix(const std::vector<std::string> &calls, const std::string &prefix) {
  return std::count_if(calls.begin(), calls.end(), [&](const std::string &c) { return c.rfind(prefix, 0) == 0; });
}

// One array in front of two areas, seen from above at a scale that shows them whole.
struct MapRoom {
  Room room;
  ProjectionCache cache;
  SceneDrawOptions draw;
  SceneDrawState drawState;
  std::optional<double> ref;
  ComputeOptions compute;
  RecordingCanvas scale{40, 300};
  int begins = 0;
  int rowsAsked = 0;
  int stopAfter = -1; // rows let through before the stop
  RoomMapHooks hooks;

  MapRoom() {
    room.placeArray(0, BoxArray(4, 4, {0, 0, 800}));
    room.placeArea(0, FlatArea(300, 1500, 1200));
    room.placeArea(3, FlatArea(1600, 2200, 800, 100));
    ParRecord &Par = room.s.Par;
    Par.Zoom = 3000;
    Par.Azimuth = 0;
    Par.Elevation = 0;
    Par.LongAxes = 1000;
    Par.Band = 11;
    Par.Carefulness = 0;
    Par.EarLevel = 120;
    Par.RefPoint = {0, 900, 120};
    hooks.begin = [this] { ++begins; };
    hooks.row = [this](const std::string &) { return stopAfter < 0 || rowsAsked++ < stopAfter; };
  }
  RoomMapResult areas(PictureBox &pic) {
    RoomPicture picture(pic, room.s.Par, cache);
    RoomMapTarget t{room.s, picture, scale, draw, drawState, ref, compute, 0};
    return CarteTapi3d(t, hooks);
  }
  RoomMapResult planes(PictureBox &pic) {
    RoomPicture picture(pic, room.s.Par, cache);
    RoomMapTarget t{room.s, picture, scale, draw, drawState, ref, compute, 0};
    return CartePlans3d(t, hooks);
  }
};

// The axes' labels need fonts, so the picture tests run under an offscreen application.
void needFonts() {
  static int argc = 1;
  static char name[] = "room3d_tests";
  static char *argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

long pixelsNot(const QImage &img, QRgb background) {
  long n = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      n += img.pixel(x, y) != background ? 1 : 0;
    }
  }
  return n;
}

TEST(RoomMaps, GridDivisionsFollowTheCarefulness) {
  EXPECT_EQ(MapDivisions(0, false), 6);
  EXPECT_EQ(MapDivisions(1, false), 46);
  EXPECT_EQ(MapDivisions(2, false), 646);
  EXPECT_EQ(MapDivisions(0, true), 3);
  EXPECT_EQ(MapDivisions(1, true), 23);
  EXPECT_EQ(MapDivisions(2, true), 323);
}

TEST(RoomMaps, NoAreaReturnsBeforeTheStopWindowAndDrawsNothing) {
  MapRoom m;
  m.room.s.TapiPresent.fill(0);
  RecordingCanvas pic(826, 530);
  const RoomMapResult r = m.areas(pic);
  EXPECT_FALSE(r.ran);
  EXPECT_EQ(m.begins, 0);
  EXPECT_TRUE(pic.calls.empty());
  EXPECT_TRUE(m.scale.calls.empty());
  EXPECT_FALSE(m.ref.has_value());
}

TEST(RoomMaps, OneAndAllThreadsDrawTheSameImage) {
  needFonts();
  for (int carefulness : {0, 1}) {
    for (bool planes : {false, true}) {
      Canvas one(826, 530);
      Canvas all(826, 530);
      MapRoom a;
      a.room.s.Par.Carefulness = static_cast<std::int16_t>(carefulness);
      a.compute.MaxThreads = 1;
      MapRoom b;
      b.room.s.Par.Carefulness = static_cast<std::int16_t>(carefulness);
      b.compute.MaxThreads = 8;
      const RoomMapResult ra = planes ? a.planes(one) : a.areas(one);
      const RoomMapResult rb = planes ? b.planes(all) : b.areas(all);
      EXPECT_EQ(ra.rowsDrawn, ra.rows);
      EXPECT_EQ(rb.rowsDrawn, rb.rows);
      EXPECT_EQ(ra.lowest, rb.lowest);
      EXPECT_EQ(ra.highest, rb.highest);
      // Rough planes are 48 single points; everything else is filled.
      EXPECT_GT(pixelsNot(one.Image(), one.Image().pixel(0, 0)), carefulness == 0 && planes ? 48 : 5000)
          << carefulness << planes;
      EXPECT_TRUE(one.Image() == all.Image()) << carefulness << planes;
      EXPECT_EQ(a.scale.calls, b.scale.calls);
    }
  }
}

TEST(RoomMaps, AStopAfterKRowsKeepsThoseRowsAndTheirScale) {
  needFonts();
  MapRoom full;
  Canvas whole(826, 530);
  const RoomMapResult all = full.areas(whole);
  ASSERT_EQ(all.rows, 2 * 7);

  // Rows 0 and 1 of the first area: their levels alone set the scale.
  MapRoom m;
  m.stopAfter = 2;
  m.compute.MaxThreads = 4;
  Canvas pic(826, 530);
  const RoomMapResult r = m.areas(pic);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.rowsDrawn, 2);
  const RoomSound sound = BuildRoomSound(m.room.s, m.room.s.Par.Band, 0);
  int lowest = 130;
  int highest = 0;
  for (int row = 0; row < 2; ++row) {
    const AreaRow ab = RangeeTapi3d(m.room.s.Tapi[0], static_cast<float>(row) / 6);
    for (int s = 0; s <= 6; ++s) {
      float U = static_cast<float>(s) / 6;
      const double L = LevelAt3d(sound, PointTapi3d(m.room.s.Tapi[0], U, ab.A, ab.B)).value_or(0);
      lowest = std::min(lowest, L < lowest ? static_cast<int>(CLng(L)) : lowest);
      highest = std::max(highest, L > highest ? static_cast<int>(CLng(L)) : highest);
    }
  }
  EXPECT_EQ(r.lowest, lowest);
  EXPECT_EQ(r.highest, highest);
  EXPECT_EQ(countPrefix(m.scale.calls, "Line"), highest - lowest + 1);
  EXPECT_LT(countPrefix(m.scale.calls, "Line"), countPrefix(full.scale.calls, "Line"));
  const QRgb bg = pic.Image().pixel(0, 0);
  EXPECT_GT(pixelsNot(pic.Image(), bg), 0);
  EXPECT_LT(pixelsNot(pic.Image(), bg), pixelsNot(whole.Image(), bg));

  // Stopped before the first row: no scale entries, the run still ends normally.
  MapRoom none;
  none.stopAfter = 0;
  RecordingCanvas rec(826, 530);
  const RoomMapResult r0 = none.areas(rec);
  EXPECT_TRUE(r0.ran);
  EXPECT_EQ(r0.rowsDrawn, 0);
  EXPECT_EQ(countPrefix(none.scale.calls, "Line"), 0);
}

TEST(RoomMaps, BlackMapPointsArePointsNotLines) {
  // A reference where no source reaches leaves every relative colour black (0).
  MapRoom m;
  m.room.s.Par.RefPoint = {1e300, 0, 0};
  m.room.s.Par.Carefulness = 1;
  RecordingCanvas pic(826, 530);
  m.areas(pic);
  EXPECT_FALSE(m.ref.has_value());
  // The areas' outlines come first; from the first map point on, every call is a black point.
  const auto first = std::find_if(pic.calls.begin(), pic.calls.end(),
                                  [](const std::string &c) { return c.rfind("PSet", 0) == 0 && c.ends_with(", 0"); });
  ASSERT_NE(first, pic.calls.end());
  EXPECT_GT(std::distance(first, pic.calls.end()), 1000);
  EXPECT_TRUE(std::all_of(first, pic.calls.end(), [](const std::string &c) { return c.rfind("PSet", 0) == 0; }));
}

TEST(RoomMaps, CellFillsFollowThePictureNotTheZoom) {
  // Areas panned far off the picture: no cell is filled at any zoom.
  MapRoom off;
  off.room.s.Par.Carefulness = 1;
  off.room.s.Par.PanX = 1.0e6F;
  RecordingCanvas pic(826, 530);
  const RoomMapResult r = off.areas(pic);
  EXPECT_EQ(r.rowsDrawn, r.rows);
  EXPECT_EQ(countPrefix(pic.calls, "PSet"), 0);

  // Close up, one cell covers the picture: its fill stays near twice its size in pixels per side
  // and polls the stop inside, which ends the run within that cell.
  MapRoom near;
  near.room.s.Par.Zoom = 20;
  near.room.s.Par.PanY = 900;
  int polls = 0;
  near.hooks.keepGoing = [&] { return ++polls < 50; };
  RecordingCanvas close(826, 530);
  const RoomMapResult rc = near.areas(close);
  EXPECT_TRUE(rc.stopped);
  EXPECT_EQ(polls, 50);
  EXPECT_LT(countPrefix(close.calls, "PSet"), 50L * 4 * (826 + 530) * 2 + 1000);
}

TEST(RoomMaps, RoughPlanesDrawOnePointPerGridPoint) {
  MapRoom m;
  m.room.s.Par.LongAxes = 800;
  m.room.s.Par.PanY = 0;
  m.room.s.Par.Zoom = 4000;
  m.room.s.Par.Azimuth = 30;
  m.room.s.Par.Elevation = 30;
  RecordingCanvas pic(826, 530);
  const RoomMapResult r = m.planes(pic);
  EXPECT_EQ(r.rows, 3 * 4);
  // 48 grid points (4 x 4 on three planes) beside what a run stopped at once draws.
  MapRoom stopped;
  stopped.room.s.Par = m.room.s.Par;
  stopped.stopAfter = 0;
  RecordingCanvas none(826, 530);
  stopped.planes(none);
  EXPECT_EQ(countPrefix(pic.calls, "PSet") - countPrefix(none.calls, "PSet"), 48);
  // The relative scale is drawn first, 25 boxes either side of the reference.
  EXPECT_EQ(countPrefix(m.scale.calls, "Line"), 25);

  MapRoom relief;
  relief.room.s.Par = m.room.s.Par;
  relief.room.s.Par.Options[6] = 1;
  RecordingCanvas pic2(826, 530);
  EXPECT_EQ(relief.planes(pic2).rows, 2 * 4);
}

} // namespace
} // namespace orq
