/*
 * Tests the Canvas drawing surface against its pixels, and RecordingCanvas against the calls it
 * logs. The tests cover scale mapping in both directions, where the current position ends after
 * each call, text colour and opaque backgrounds, line styles, boxes, ellipses, pies and arcs. They
 * also cover clearing over a background picture, a BMP round trip, resizing and a polygon with a
 * far-off corner. countColour counts exact pixel matches and is what the pixel checks rest on.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "canvas/canvas.h"
#include "canvas/recordingcanvas.h"

namespace orq {
namespace {

int countColour(const QImage &img, Colour c, QRect area = QRect()) {
  // A null rectangle means the whole image. The loops include bottom() and right(), so QRect(10,
  // 10, 60, 1) covers x from 10 to 69, which is 60 pixels.
  if (area.isNull()) {
    area = img.rect();
  }
  const QRgb want = ToQColor(c).rgb();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      n += img.pixel(x, y) == want ? 1 : 0;
    }
  }
  return n;
}

TEST(CanvasScale, TwoCornersMapEitherDirection) {
  Canvas c(200, 100);
  // The arguments are left, top, right and bottom. y = 25 lies 75 units below the top of 100, so
  // it maps to pixel 75.
  c.Scale(0, 100, 200, 0); // y grows upwards
  EXPECT_DOUBLE_EQ(c.ToPixelX(50), 50);
  EXPECT_DOUBLE_EQ(c.ToPixelY(100), 0);
  EXPECT_DOUBLE_EQ(c.ToPixelY(25), 75);
  EXPECT_DOUBLE_EQ(c.FromPixelY(75), 25);
  c.Scale(10, -5, -10, 5); // x grows to the left, 20 units over 200 px
  EXPECT_DOUBLE_EQ(c.ToPixelX(10), 0);
  EXPECT_DOUBLE_EQ(c.ToPixelX(-10), 200);
  // 20 units over 200 px gives 0.1 per pixel. ScaleWidth is right minus left, -10 - 10 = -20.
  EXPECT_DOUBLE_EQ(c.UnitsPerPixelX(), 0.1);
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), -20);
  // A scale without extent is refused; the previous one stays.
  c.Scale(1, 1, 1, 5);
  EXPECT_DOUBLE_EQ(c.ScaleLeft(), 10);
  c.ScaleReset();
  EXPECT_DOUBLE_EQ(c.ToPixelX(37), 37);
}

TEST(CanvasScale, DrawingFollowsTheScale) {
  Canvas c(100, 100);
  c.Scale(0, 10, 10, 0);
  // 10 px per unit. x = 2 maps to pixel 20, and y = 8 lies 2 units below the top of 10, so it maps
  // to pixel 20 as well.
  c.PSet(2, 8, RGB(255, 0, 0));
  EXPECT_EQ(QColor(c.Image().pixel(20, 20)), QColor(255, 0, 0));
  // (2.05, 7.95) falls in the same pixel (20, 20). (20, 5) lies off the 10-unit picture, and Point
  // returns -1 for it.
  EXPECT_EQ(c.Point(2.05, 7.95), RGB(255, 0, 0));
  EXPECT_EQ(c.Point(20, 5), -1);
}

TEST(CanvasPosition, EachCallLeavesTheCurrentPositionWhereItShould) {
  RecordingCanvas c(100, 100);
  c.charWidth = 2;
  c.lineHeight = 3;
  c.Scale(-10, 50, 90, -50); // y up: a new line goes down, that is to smaller y
  c.PSet(1, 2);
  EXPECT_EQ(std::pair(c.CurrentX, c.CurrentY), std::pair(1.0, 2.0));
  c.Line(0, 0, 5, 6);
  EXPECT_EQ(std::pair(c.CurrentX, c.CurrentY), std::pair(5.0, 6.0));
  c.LineTo(7, 8, RGB(1, 2, 3), LineShape::Box);
  EXPECT_EQ(std::pair(c.CurrentX, c.CurrentY), std::pair(7.0, 8.0));
  c.Circle(-3, 4, 2);
  EXPECT_EQ(std::pair(c.CurrentX, c.CurrentY), std::pair(-3.0, 4.0));
  c.Print("abc", false);
  // Printing without a line end moves x by three characters of width 2, from -3 to 3.
  EXPECT_EQ(std::pair(c.CurrentX, c.CurrentY), std::pair(3.0, 4.0));
  c.Print("de");
  // A line end sends x back to the scale's left edge (-10). y drops one line height, from 4 to 1,
  // because y grows upwards here.
  EXPECT_EQ(std::pair(c.CurrentX, c.CurrentY), std::pair(-10.0, 1.0));
  c.Cls();
  // Cls returns the position to the scale's top-left corner.
  EXPECT_EQ(std::pair(c.CurrentX, c.CurrentY), std::pair(-10.0, 50.0));
  // 197121 is RGB(1, 2, 3) read as 1 + 2·256 + 3·65536. Calls that give no colour log 0.
  const std::vector<std::string> want = {"PSet 1, 2, 0",
                                         "Line 0, 0, 5, 6, 0",
                                         "Line 5, 6, 7, 8, 197121, B",
                                         "Circle -3, 4, 2, 0",
                                         "Print -3, 4, abc",
                                         "Print 3, 4, de",
                                         "Cls"};
  EXPECT_EQ(c.calls, want);
}

TEST(CanvasPrint, PrintLabelPutsTheCaptionAtTheLabelWithoutLineAdvance) {
  RecordingCanvas c;
  PrintLabel(c, {12.5, 40, "-6 dB"});
  ASSERT_EQ(c.calls.size(), 1u);
  EXPECT_EQ(c.calls[0], "Print 12.5, 40, -6 dB");
  // x ends past the label's x while y stays, so the label caused no line advance.
  EXPECT_DOUBLE_EQ(c.CurrentX, 12.5 + 5);
  EXPECT_DOUBLE_EQ(c.CurrentY, 40);
}

TEST(CanvasPrint, TextIsDrawnInTheForeColourAndOpaqueTextPaintsItsBackground) {
  Canvas c(200, 60);
  c.ForeColor = RGB(0, 0, 255);
  c.FontSize = 14;
  c.CurrentX = 5;
  c.CurrentY = 5;
  c.Print("WWW");
  EXPECT_GT(countColour(c.Image(), RGB(0, 0, 255)), 10);
  EXPECT_GT(c.TextWidth("WWW"), c.TextWidth("W"));
  c.Cls();
  c.BackColor = RGB(0, 255, 0);
  // With opaque text, the back colour is painted behind the glyphs. The check counts those green
  // pixels.
  c.FontTransparent = false;
  c.CurrentX = 5;
  c.CurrentY = 5;
  c.Print("WWW");
  EXPECT_GT(countColour(c.Image(), RGB(0, 255, 0)), 10);
}

// One row of a horizontal line drawn with each style: how many of its 60 pixels are inked.
TEST(CanvasLineStyles, BrokenStylesLeaveGapsAndWideLinesAreSolid) {
  // solid expects all 60 pixels inked and nothing expects none. Any other case must leave gaps and
  // differ from the broken style before it.
  struct Case {
    DrawStyle style;
    int width;
    bool solid;
    bool nothing;
  };
  const Case cases[] = {{DrawStyle::Solid, 1, true, false},       {DrawStyle::Dash, 1, false, false},
                        {DrawStyle::Dot, 1, false, false},        {DrawStyle::DashDot, 1, false, false},
                        {DrawStyle::DashDotDot, 1, false, false}, {DrawStyle::Dash, 3, true, false},
                        {DrawStyle::Transparent, 1, false, true}};
  int previousBroken = -1;
  for (const Case &k : cases) {
    Canvas c(80, 20);
    c.Style = k.style;
    // A width-3 Dash line is expected to come out solid.
    c.DrawWidth = k.width;
    c.Line(10, 10, 70, 10, RGB(255, 0, 0));
    const int inked = countColour(c.Image(), RGB(255, 0, 0), QRect(10, 10, 60, 1));
    SCOPED_TRACE(static_cast<int>(k.style));
    if (k.solid) {
      EXPECT_EQ(inked, 60);
    } else if (k.nothing) {
      EXPECT_EQ(inked, 0);
    } else {
      EXPECT_GT(inked, 5);
      EXPECT_LT(inked, 60);
      EXPECT_NE(inked, previousBroken); // every broken style has its own pattern
      previousBroken = inked;
    }
  }
}

TEST(CanvasShapes, BoxesFilledBoxesCirclesAndPies) {
  Canvas c(100, 100);
  c.Line(10, 10, 30, 30, RGB(0, 0, 255), LineShape::Box);
  EXPECT_EQ(c.Point(10, 20), RGB(0, 0, 255));
  // The outline runs along x = 10 and x = 30, so (10, 20) lies on it and (20, 20) lies inside.
  EXPECT_EQ(c.Point(20, 20), kWhite); // transparent fill: the inside stays
  c.Fill = FillStyle::Solid;
  c.FillColor = RGB(0, 255, 0);
  c.Line(40, 10, 60, 30, RGB(0, 0, 255), LineShape::Box);
  EXPECT_EQ(c.Point(50, 20), RGB(0, 255, 0));
  c.Fill = FillStyle::Transparent;
  c.Line(70, 10, 80, 20, RGB(255, 0, 0), LineShape::FilledBox);
  // FilledBox fills 70..80 inclusive in the line colour even with a transparent fill, giving 11 ×
  // 11 red pixels.
  EXPECT_EQ(countColour(c.Image(), RGB(255, 0, 0)), 11 * 11);

  Canvas d(100, 100);
  d.Fill = FillStyle::Solid;
  d.FillColor = RGB(0, 255, 0);
  // The aspect ratio of 0.5 keeps the radius 20 across and halves it upright. (50, 35) is 15 above
  // the centre, beyond the 10-unit half-height.
  d.Circle(50, 50, 20, RGB(255, 0, 0), std::nullopt, std::nullopt, 0.5); // 40 wide, 20 high
  EXPECT_EQ(d.Point(50, 50), RGB(0, 255, 0));
  EXPECT_EQ(d.Point(50, 35), kWhite); // above the flattened ellipse
  EXPECT_EQ(d.Point(65, 50), RGB(0, 255, 0));
  d.Cls();
  // A pie from 0 to a quarter turn: the upper right quarter on screen.
  d.Circle(50, 50, 20, RGB(255, 0, 0), -1e-9, -3.14159265358979 / 2);
  EXPECT_EQ(d.Point(58, 42), RGB(0, 255, 0));
  EXPECT_EQ(d.Point(42, 58), kWhite);
  d.Cls();
  // An arc is never filled.
  d.Circle(50, 50, 20, RGB(255, 0, 0), 0.0, 3.14159265358979);
  EXPECT_EQ(d.Point(50, 45), kWhite);
  EXPECT_GT(countColour(d.Image(), RGB(255, 0, 0), QRect(0, 0, 100, 50)), 20);
  EXPECT_EQ(countColour(d.Image(), RGB(255, 0, 0), QRect(0, 52, 100, 48)), 0);
}

TEST(CanvasCls, ClearsToBackColourAndBackgroundPicture) {
  Canvas c(40, 40);
  QImage pic(10, 10, QImage::Format_RGB32);
  pic.fill(QColor(0, 0, 255));
  c.SetPicture(pic);
  c.BackColor = RGB(255, 255, 0);
  c.Line(0, 20, 39, 20, RGB(255, 0, 0));
  c.Cls();
  // The 10 × 10 background picture is laid at the top-left corner. The rest clears to the back
  // colour, and the red line is gone.
  EXPECT_EQ(c.Point(5, 5), RGB(0, 0, 255));
  EXPECT_EQ(c.Point(20, 20), RGB(255, 255, 0));
  c.SetPicture(QImage());
  c.Cls();
  EXPECT_EQ(c.Point(5, 5), RGB(255, 255, 0));
}

TEST(CanvasBmp, SavedPictureReadsBackPixelForPixelAndReadOnlyTargetIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // At 37 px, a 24-bit row takes 111 bytes and is padded to 112. The read-back therefore also
  // tests that padding.
  Canvas c(37, 23); // odd width: BMP rows are padded
  c.Line(0, 0, 36, 22, RGB(12, 34, 56));
  c.PSet(3, 20, RGB(200, 100, 50));
  const std::string path = dir.filePath("1.bmp").toStdString();
  ASSERT_TRUE(c.SavePicture(path).ok());
  QImage back(QString::fromStdString(path));
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.size(), c.Image().size());
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), c.Image());

  QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner);
  Canvas other(5, 5);
  // The read-only file should refuse a second save. The write permission is given back before the
  // check.
  const Status s = other.SavePicture(path);
  QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  if (!s.ok()) { // root may write anyway; when refused, the old picture stays
    EXPECT_EQ(QImage(QString::fromStdString(path)).size(), QSize(37, 23));
  }
}

TEST(CanvasResize, KeepsWhatIsDrawnAndFillsTheRestWithTheBackColour) {
  Canvas c(10, 10);
  c.PSet(2, 2, RGB(255, 0, 0));
  // Pixels drawn before the resize stay. New area takes the white back colour, and the scale
  // follows the new 20 px width.
  c.Resize(20, 5);
  EXPECT_EQ(c.Image().size(), QSize(20, 5));
  EXPECT_EQ(c.Point(2, 2), RGB(255, 0, 0));
  EXPECT_EQ(c.Point(15, 2), kWhite);
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 20);
}

} // namespace
} // namespace orq

namespace orq {
namespace {

TEST(CanvasPolygon, AFarCornerKeepsTheEdgesThatCrossThePicture) {
  // The corner (2e9, 1e9) lies far off; the edges towards it rise by half a pixel a pixel.
  Canvas c(100, 100);
  c.BackColor = kWhite;
  c.Cls();
  const Colour grey = RGB(128, 128, 128);
  c.FilledPolygon({{10, 10}, {60, 10}, {2.0e9, 1.0e9}, {10, 60}}, grey);
  // The edge from (60, 10) towards the far corner has a slope of about 0.5, so at x = 90 it lies
  // at y = 25. (90, 35) is below the edge and inside the polygon, while (90, 20) is above it and
  // outside.
  EXPECT_EQ(c.Point(90, 35), grey);   // below the right edge (y = 25 there)
  EXPECT_EQ(c.Point(90, 20), kWhite); // above it
  EXPECT_EQ(c.Point(30, 30), grey);
  EXPECT_EQ(c.Point(5, 5), kWhite);
  // Fewer than three points draw nothing.
  c.FilledPolygon({{0, 0}, {99, 99}}, grey);
  EXPECT_EQ(c.Point(5, 5), kWhite);
}

} // namespace
} // namespace orq
