#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "canvas/recordingcanvas.h"
#include "room3d/core/form8layout.h"
#include "room3d/core/scenedraw.h"
#include "room3d/core/viewcontrol.h"
#include "room_fixture.h"

namespace orq {
namespace {

TEST(RoomView, PresetsTurnTheViewOnAtEveryPress) {
  struct Case {
    int index;
    float start;
    std::vector<float> azimuths;
    float elevation;
  };
  const Case cases[] = {
      {2, 70, {0, 90, 180, 270, 0}, 0},    // "Plan"
      {3, 0, {30, 120, 210, 300, 30}, 30}, // "Perspektive"
      {0, 0, {90, 270, 90}, 90},           // "Side"
      {1, 70, {0, 180, 0}, 90},            // "End"
  };
  for (const Case &c : cases) {
    float az = c.start;
    float el = 50;
    for (float want : c.azimuths) {
      const ViewAngles v = VuePreset(c.index, az, el);
      EXPECT_EQ(v.Azimuth, want) << c.index;
      EXPECT_EQ(v.Elevation, c.elevation) << c.index;
      az = v.Azimuth;
      el = v.Elevation;
    }
  }
  // An azimuth half a degree off a quarter turn is taken whole with halves to even.
  EXPECT_EQ(VuePreset(2, 90.5F, 0).Azimuth, 180.0F);
  EXPECT_EQ(VuePreset(3, 30.5F, 30).Azimuth, 120.0F);
  EXPECT_EQ(AzimuthScrollValue(70), 290);
  EXPECT_EQ(ElevationScrollValue(50), 40);
  EXPECT_EQ(ZoomScrollValue(1000), 10000);
  EXPECT_EQ(ZoomScrollValue(1.0e30F), kZoomScrollMax);
}

TEST(RoomView, DragFollowsTheMouseAndAReleaseCausesNoJump) {
  ParRecord Par;
  Par.Zoom = 1000;
  PanDrag drag;
  drag.Move(Par, 100, 100, 826, 530); // the first move only records
  EXPECT_EQ(Par.PanX, 0);
  drag.Move(Par, 100 + 82.6, 100 + 53, 826, 530);
  // 82.6 px of 826 is a tenth of the 3000 cm shown across; 53 px of 530 a tenth of 2000 cm.
  EXPECT_NEAR(Par.PanX, -300, 1e-3);
  EXPECT_NEAR(Par.PanY, 200, 1e-3);
  drag.Release();
  drag.Move(Par, 400, 400, 826, 530);
  EXPECT_NEAR(Par.PanX, -300, 1e-3);
  EXPECT_NEAR(Par.PanY, 200, 1e-3);
}

TEST(RoomView, StatusTexts) {
  EXPECT_EQ(ZoomText(1000), "M = 1 : 80");
  EXPECT_EQ(ZoomText(15000), "M = 1 :1 200");
  EXPECT_EQ(AzimuthText(70), "J =  70\u00B0");
  EXPECT_EQ(ElevationText(-5), "Y = -5\u00B0");
  EXPECT_EQ(PixelText(3, 4), "x=  3\n   ---  y=  4");
}

struct Picture {
  RecordingCanvas pic{826, 530};
  ParRecord Par;
  ProjectionCache cache;
  RoomPicture room{pic, Par, cache};
  Picture() {
    Par.Zoom = 1000;
    Par.Azimuth = 70;
    Par.Elevation = 50;
    Par.LongAxes = 1000;
  }
  long count(const std::string &prefix) const {
    return std::count_if(pic.calls.begin(), pic.calls.end(),
                         [&](const std::string &c) { return c.rfind(prefix, 0) == 0; });
  }
};

TEST(RoomPicture, PointsFarOffThePictureAreSkippedAndKeepThePosition) {
  Picture p;
  p.room.Point3d(10, {0, 0, 0});
  EXPECT_EQ(p.pic.calls.back(), "PSet 413, 265, 65280");
  // At azimuth 0 and elevation 0, x runs across: 1001 px left of the picture is x = -(413 + 1001) / 826 * 3000.
  p.Par.Azimuth = 0;
  p.Par.Elevation = 0;
  p.room.Point3d(-12, {-(413.0 + 1001) / 826 * 3000, 0, 0});
  EXPECT_EQ(p.pic.calls.size(), 1U);
  EXPECT_EQ(p.pic.CurrentX, 413);
  EXPECT_EQ(p.pic.CurrentY, 265);
  p.room.Point3d(-12, {-(413.0 + 999) / 826 * 3000, 0, 0}, true);
  EXPECT_EQ(p.pic.calls.back(), "Line 413, 265, -999, 265, 255");
  EXPECT_EQ(p.pic.Style, DrawStyle::Solid); // the dotting is set back
}

TEST(RoomPicture, FacesFillTheirProjectedQuadrilateralOrReportHidden) {
  Picture p;
  p.Par.Azimuth = 0;
  p.Par.Elevation = 0; // plan: x across, y down the picture
  EmeRecord e;
  auto &m = e.RoomPoints[0];
  // A square seen from above, corners 2, 5, 6, 7 counter-clockwise on the screen.
  m[2] = {0, 0, 0};
  m[5] = {0, -300, 0};
  m[6] = {300, -300, 0};
  m[7] = {300, 0, 0};
  bool hidden = true;
  DessinFace3d(e, 0, 2, 5, 6, 7, p.room, SpeakerStyle::Blank, hidden);
  EXPECT_FALSE(hidden);
  EXPECT_EQ(p.count("Polygon 413 265, 413 344, 496 344, 496 265, 16777215"), 1);
  // Reversed, the face is turned away; edge-on (three corners in a line) too.
  p.pic.calls.clear();
  DessinFace3d(e, 0, 7, 6, 5, 2, p.room, SpeakerStyle::Blank, hidden);
  EXPECT_TRUE(hidden);
  m[5] = {150, 0, 0};
  hidden = false;
  DessinFace3d(e, 0, 2, 5, 7, 6, p.room, SpeakerStyle::Blank, hidden);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(p.pic.calls.empty());
  // "Mark" draws no face and leaves the flag alone.
  hidden = false;
  DessinFace3d(e, 0, 7, 6, 5, 2, p.room, SpeakerStyle::Mark, hidden);
  EXPECT_FALSE(hidden);
  // A corner far off the picture is still a corner of the filled polygon, which the picture clips.
  m[5] = {0, -300, 0};
  m[6] = {1.0e7, -300, 0};
  p.pic.calls.clear();
  DessinFace3d(e, 0, 2, 5, 6, 7, p.room, SpeakerStyle::Blank, hidden);
  EXPECT_EQ(p.count("Polygon 413 265, 413 344, 2753746 344,"), 1);
}

TEST(RoomPicture, GreyFollowsTheShownAreaWhateverTheZoom) {
  EXPECT_EQ(FaceGrey(-2000, 1000), 232 * 65793); // 25 (3.3 + 6), truncated
  EXPECT_EQ(FaceGrey(-20, 10000), 232 * 65793);  // 25 (1.3 + 8)
  EXPECT_EQ(FaceGrey(-1, 1) & 0xFF, 5);
  EXPECT_EQ(FaceGrey(-1000000000000LL, 3200), 254 * 65793);
}

TEST(SceneDrawing, AllArraysBehindTheOriginPutTheVerticalAxisLast) {
  testing::Room room;
  Picture p;
  room.s.Par = p.Par;
  for (int n = 0; n <= kLastEme; ++n) {
    room.placeArray(n, testing::BoxArray(2, 2, {n * 10.0, 3000, -500}));
  }
  SceneDrawState st;
  SceneDrawOptions o;
  RoomPicture picture(p.pic, room.s.Par, p.cache);
  DessinEme3d(room.r, picture, o, st);
  EXPECT_EQ(st.OrdreEme[17], 17);
  EXPECT_EQ(p.pic.calls.back().rfind("Print", 0), 0U);
  EXPECT_NE(p.pic.calls.back().find(", z"), std::string::npos);
  for (int n = 0; n <= kLastEme; ++n) {
    EXPECT_LT(st.ProfondeurEme[static_cast<std::size_t>(n)], 0);
    EXPECT_TRUE(st.arrayMarkers[static_cast<std::size_t>(n)].has_value());
  }
  // Nearer arrays come later: the order is by depth.
  for (std::size_t k = 1; k < 17; ++k) {
    EXPECT_LE(st.ProfondeurEme[static_cast<std::size_t>(st.OrdreEme[k - 1])],
              st.ProfondeurEme[static_cast<std::size_t>(st.OrdreEme[k])]);
  }
}

TEST(SceneDrawing, PlanShowsTheFirstModuleOnlyAndMarkShowsNoFace) {
  testing::Room room;
  Picture p;
  p.Par.Elevation = 0;
  room.s.Par = p.Par;
  room.placeArray(0, testing::BoxArray(4, 3, {0, 0, 500}));
  room.placeArray(1, testing::BoxArray(4, 3, {400, 0, 500}));
  room.s.Eme[0].OffFlag = 1;
  SceneDrawState st;
  SceneDrawOptions o;
  RoomPicture picture(p.pic, room.s.Par, p.cache);
  DessinEme3d(room.r, picture, o, st);
  EXPECT_EQ(p.count("Polygon"), 2); // the top of each array; its bottom faces away
  EXPECT_EQ(p.pic.Style, DrawStyle::Solid);
  p.pic.calls.clear();
  room.s.Par.Elevation = 30;
  o.style = SpeakerStyle::Mark;
  DessinEme3d(room.r, picture, o, st);
  EXPECT_EQ(p.count("Polygon"), 0);
  EXPECT_EQ(p.count("Print"), 3); // two marks and the z axis
}

TEST(SceneDrawing, AreasGetAGridOnlyWhenCamberedOrShaded) {
  testing::Room room;
  Picture p;
  room.s.Par = p.Par;
  room.s.Par.EarLevel = 120;
  room.placeArea(0, testing::FlatArea(500, 2000, 1000));
  SceneDrawState st;
  SceneDrawOptions o;
  RoomPicture picture(p.pic, room.s.Par, p.cache);
  DessinTapi3d(room.s, picture, o, st);
  EXPECT_EQ(st.NombreTapi, 1);
  EXPECT_EQ(p.count("Line"), 12); // two outlines and four posts
  EXPECT_EQ(room.s.Tapi[0].EarLevel, 0);
  p.pic.calls.clear();
  room.s.Tapi[0].Excentr = 1;
  DessinTapi3d(room.s, picture, o, st);
  EXPECT_GT(p.count("Line"), 400);
  EXPECT_EQ(room.s.Tapi[0].EarLevel, 120);
}

TEST(SceneDrawing, SnapCircleFollowsTheRadiusAndSaturates) {
  ParRecord Par;
  Par.Zoom = 1000;
  Par.RadiusTogether = 100;
  EXPECT_EQ(SnapCircleSize(Par, 900, 600), (std::array<int, 2>{60, 60}));
  Par.RadiusTogether = -5;
  EXPECT_FALSE(SnapCircleSize(Par, 900, 600));
  Par.RadiusTogether = 32000;
  Par.Zoom = 10;
  EXPECT_EQ(SnapCircleSize(Par, 900, 600), (std::array<int, 2>{32767, 32767}));
}

TEST(SceneDrawing, RedrawReplacesAnUnusableZoomAndAxisLength) {
  testing::Room room;
  Picture p;
  room.s.Par.Zoom = 0;
  room.s.Par.LongAxes = 0;
  room.s.Par.Azimuth = 70;
  room.s.Par.Elevation = 50;
  SceneDrawState st;
  RoomPicture picture(p.pic, room.s.Par, p.cache);
  DessinTotale(room.r, picture, {}, st);
  EXPECT_EQ(room.s.Par.Zoom, 1000);
  EXPECT_EQ(room.s.Par.LongAxes, 1000);
  EXPECT_EQ(p.pic.calls.front(), "Cls");
  EXPECT_EQ(st.refMarker, (std::array<std::int32_t, 2>{413, 265}));
}

} // namespace
} // namespace orq

namespace orq {
namespace {

TEST(RoomLayout, PictureIsThreeWideForTwoHighAndFitsTheWindow) {
  struct Case {
    int W, H;
    TwipRect picture;
  };
  // A wide window: the height decides; a narrow one: the width does.
  const Case cases[] = {{30000, 12000, {915, 660, 16537, 11025}}, {12000, 12000, {915, 660, 10470, 6980}}};
  for (const Case &c : cases) {
    Form8LayoutInput in;
    in.W = c.W;
    in.H = c.H;
    const Form8LayoutResult r = Form8Layout(in);
    EXPECT_EQ(r.Picture1, c.picture) << c.W;
    EXPECT_EQ(r.VScroll2.left, r.Picture1.right());
    EXPECT_EQ(r.VScroll22.height, r.Picture1.height);
    EXPECT_EQ(r.Picture2.height, r.Picture1.height + in.scrollSize);
    EXPECT_EQ(r.Frame12.right(), r.VScroll2.right());
    EXPECT_EQ(r.HScroll2.top, r.Picture1.bottom());
    EXPECT_EQ(r.Command14.right(), c.W - in.Marge / 2);
  }
}

// The tool bar's right end: on a wide window everything keeps its designed place; on a narrow one
// the gaps close up from the left, then the EASE button gives up what its caption does not need,
// and the read-out label ends before the close button.
TEST(RoomLayout, ToolBarClosesUpSoTheReadOutLabelEndsBeforeTheCloseButton) {
  struct Case {
    int W;
    int exportLeft, exportWidth;
    TwipRect Label2;
  };
  const Case cases[] = {{10000, 1300, 2700, {4090, 30, 1500, 540}},
                        {6000, 1170, 2700, {3960, 30, 1500, 540}},
                        {5500, 1090, 2400, {3520, 30, 1440, 540}}};
  for (const Case &c : cases) {
    Form8LayoutInput in;
    in.W = c.W;
    in.H = 10000;
    in.toolBar = {{60, 60, 1000, 480}, {1300, 60, 2700, 480}};
    in.command27Least = 2400;
    in.Label2 = {4090, 30, 1500, 540};
    const Form8LayoutResult r = Form8Layout(in);
    ASSERT_EQ(r.toolBar.size(), 2U);
    EXPECT_EQ(r.toolBar[0], in.toolBar[0]) << c.W;
    EXPECT_EQ(r.toolBar[1], (TwipRect{c.exportLeft, 60, c.exportWidth, 480})) << c.W;
    EXPECT_EQ(r.Label2, c.Label2) << c.W;
    EXPECT_LE(r.Label2.right(), r.Command14.left) << c.W;
  }
}

} // namespace
} // namespace orq
