/*
 * Tests the plane band plot, the sound profile plot and the frequency response plot by drawing
 * each on a RecordingCanvas and reading back the call strings it records, such as "Line x1, y1,
 * x2, y2, colour", "PSet x, y, colour" and "Print x, y, text". planeProject builds the one-plane
 * project that the band and profile tests start from. levelLines and printedBoxes turn recorded
 * calls back into numbers: the heights of the level lines, and the pixel boxes of printed labels.
 * The response tests check the grid range, the one marked band segment, and that every label lies
 * inside the picture without touching another.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "engine/palette.h"
#include "view_fixture.h"
#include "views/core/plots.h"

namespace orq {
namespace {

using testing::ViewProject;

// One active plane running from 500 to 2500, inside a view that starts at 0 and is 3000 wide, so
// the whole plane is visible. Band 11 is the band the band test's caption reads as 1000 Hz.
Project planeProject() {
  Project p = ViewProject();
  p.HauteurOreilles = 120;
  p.TribuneActive[0] = true;
  p.Tribunes[0] = {500, 0, 2500, 100};
  p.PointRef = {1500, 150};
  p.BandeCourante = 11;
  p.GaucheVue = 0;
  p.LargeurVue = 3000;
  return p;
}

// The heights of the lines of one colour that run across the picture.
std::vector<double> levelLines(const RecordingCanvas &c, Colour colour) {
  std::vector<double> ys;
  for (const std::string &s : c.calls) {
    if (s.rfind("Line 0, ", 0) == 0 && s.find(", " + std::to_string(colour)) != std::string::npos) {
      ys.push_back(std::stod(s.substr(8)));
    }
  }
  // Sorted upward, so the difference between neighbours gives the line spacing.
  std::sort(ys.begin(), ys.end());
  return ys;
}

TEST(BandPlot, OneCurvePerActivePlaneFromADarkBluePointWithLevelLinesAroundTheReference) {
  const Project p = planeProject();
  EngineState e;
  e.ColourScaleMax = 110;
  e.ColourScaleMin = 80;
  RecordingCanvas c;
  const std::optional<std::string> caption = DessinBandeTribunes(c, true, true, p, e);
  ASSERT_TRUE(caption);
  EXPECT_EQ(*caption, " 1000 Hz");
  EXPECT_EQ(c.calls[0], "Cls");
  // The curve starts at the first PSet. Counting from there, each call in the plane's colour is
  // one step of the curve: (2500 - 500) / 12.5 = 160.
  const auto first =
      std::find_if(c.calls.begin(), c.calls.end(), [](const std::string &s) { return s.rfind("PSet", 0) == 0; });
  ASSERT_NE(first, c.calls.end());
  EXPECT_NE(first->find(", " + std::to_string(RGB(0, 0, 128))), std::string::npos);
  EXPECT_EQ(std::count_if(
                first, c.calls.end(),
                [](const std::string &s) { return s.find(std::to_string(CouleursTribunes[0])) != std::string::npos; }),
            160); // x from 500 to 2500 in steps of 12.5 cm
  // With a 30 dB range (80 to 110), the light grey level lines are 5 dB apart.
  const std::vector<double> wide = levelLines(c, RGB(240, 240, 240));
  ASSERT_GE(wide.size(), 3u);
  EXPECT_NEAR(wide[1] - wide[0], 5, 1e-9);

  // A plane half outside the view: only its visible part, from a dark blue point.
  Project half = p;
  // The view now starts at the plane's midpoint, so only 1500 to 2500 is drawn. That is 1000 /
  // 12.5 = 80 steps, and they begin with a PSet at x 1500.
  half.GaucheVue = 1500;
  RecordingCanvas part;
  DessinBandeTribunes(part, true, true, half, e);
  const auto start = std::find_if(part.calls.begin(), part.calls.end(),
                                  [](const std::string &s) { return s.rfind("PSet 1500, ", 0) == 0; });
  ASSERT_NE(start, part.calls.end());
  EXPECT_EQ(std::count_if(
                start, part.calls.end(),
                [](const std::string &s) { return s.find(std::to_string(CouleursTribunes[0])) != std::string::npos; }),
            80);

  e.ColourScaleMax = 100;
  e.ColourScaleMin = 96;
  RecordingCanvas narrow;
  DessinBandeTribunes(narrow, true, true, p, e);
  const std::vector<double> lines = levelLines(narrow, RGB(240, 240, 240));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NEAR(lines[1] - lines[0], 1, 1e-9);
}

// A hidden plot records no calls at all. A plot without a range, or with the second flag off,
// clears the picture and stops there. Each case returns an empty caption.
TEST(BandPlot, HiddenOrWithoutARangeItStaysEmpty) {
  const Project p = planeProject();
  EngineState e;
  RecordingCanvas c;
  EXPECT_FALSE(DessinBandeTribunes(c, false, true, p, e));
  EXPECT_TRUE(c.calls.empty());
  EXPECT_FALSE(DessinBandeTribunes(c, true, true, p, e)); // no level range
  EXPECT_EQ(c.calls, std::vector<std::string>{"Cls"});
  e.ColourScaleMax = 100;
  e.ColourScaleMin = 80;
  c.calls.clear();
  EXPECT_FALSE(DessinBandeTribunes(c, true, false, p, e)); // "Plots" hidden
  EXPECT_EQ(c.calls, std::vector<std::string>{"Cls"});
}

// The default Units give metres, so the distance labels contain " m". A plane 800 long is labelled
// every 100, and one 1500 long every 1000. The first label stands one step before the plane's
// start, and none goes past its end.
TEST(ProfilePlot, DistanceLinesFollowThePlaneLengthAndShortPlanesDrawNothing) {
  Project p = planeProject();
  const EngineState e;
  const Units u; // metres
  struct Case {
    double length;
    double step;
  };
  for (const Case c : {Case{800, 100}, Case{1500, 1000}}) {
    p.Tribunes[0] = {500, 0, 500 + c.length, 0};
    RecordingCanvas pic;
    ASSERT_TRUE(DessinProfilSon(0, pic, 11, p, e, u)) << c.length;
    std::vector<double> xs;
    for (const std::string &s : pic.calls) {
      if (s.rfind("Print", 0) == 0 && s.find(" m") != std::string::npos) {
        // "Print " is 6 characters long, so stod reads the label's x.
        xs.push_back(std::stod(s.substr(6)));
      }
    }
    ASSERT_GE(xs.size(), 2u);
    EXPECT_DOUBLE_EQ(xs[0], -c.step);
    EXPECT_DOUBLE_EQ(xs[1] - xs[0], c.step);
    EXPECT_LE(xs.back(), c.length);
  }
  // A plane only 10 long draws nothing and returns false.
  p.Tribunes[0] = {500, 0, 510, 0};
  RecordingCanvas shortPlane;
  EXPECT_FALSE(DessinProfilSon(0, shortPlane, 11, p, e, u));
  EXPECT_TRUE(shortPlane.calls.empty());
  p.Tribunes[0] = {500, 0, 1500, 0};
  p.TribuneActive[0] = false;
  // An inactive plane, and the plane at index 9, both return false and leave the canvas untouched.
  EXPECT_FALSE(DessinProfilSon(0, shortPlane, 11, p, e, u));
  EXPECT_FALSE(DessinProfilSon(9, shortPlane, 11, p, e, u));
  EXPECT_TRUE(shortPlane.calls.empty());
}

TEST(ResponsePlot, RangesGridAndTheMarkedBand) {
  const Project p = planeProject();
  const EngineState e;
  const ResponseTable wide = FrequencyResponseAt(p, e, 1800, 150, true);
  ASSERT_TRUE(wide.A);
  RecordingCanvas pic;
  ASSERT_TRUE(DrawResponse(pic, wide, true, 11));
  // Red lines starting at x 109 mark band 11. Exactly one such line is expected.
  const long red = std::count_if(pic.calls.begin(), pic.calls.end(), [](const std::string &s) {
    return s.rfind("Line 109, ", 0) == 0 && s.find(", " + std::to_string(RGB(255, 0, 0))) != std::string::npos;
  });
  EXPECT_EQ(red, 1); // the segment ending at step 110
  // DrawWidth is back to 1 after drawing.
  EXPECT_EQ(pic.DrawWidth, 1);

  // A flat table whose top (A) and bottom (B) are 1 dB apart, drawn as relative.
  ResponseTable narrow;
  narrow.value.fill(100.5);
  narrow.A = 101.5;
  narrow.B = 100.5;
  RecordingCanvas flat;
  ASSERT_TRUE(DrawResponse(flat, narrow, false, 0));
  // A range of 1 dB keeps its own top and bottom and gets lines every 1 dB, labelled relative.
  for (const char *line : {"Line 0, 101.5, 211, 101.5, 8421504", "Line 0, 100.5, 211, 100.5, 8421504"}) {
    EXPECT_NE(std::find(flat.calls.begin(), flat.calls.end(), line), flat.calls.end()) << line;
  }
  EXPECT_EQ(std::count_if(flat.calls.begin(), flat.calls.end(),
                          [](const std::string &c) { return c.starts_with("Print ") && c.ends_with(", -8"); }),
            1);

  // A point behind the array gives a table that DrawResponse refuses: it returns false and records
  // nothing.
  const ResponseTable behind = FrequencyResponseAt(p, e, -500, 800, true);
  RecordingCanvas none;
  EXPECT_FALSE(DrawResponse(none, behind, true, 11));
  EXPECT_TRUE(none.calls.empty());
  EXPECT_EQ(ResponseCaptionsAt(Units{}, 250, 100).status, "(.)a   y=2.50 m,  z=1 m");
}

// A printed text's box in the picture's pixels, with the recording canvas's text sizes.
struct TextBox {
  std::string text;
  double left, top, right, bottom;
  // The comparisons are strict, so boxes that only share an edge do not count as overlapping.
  bool overlaps(const TextBox &o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// Parses each "Print x, y, text" call. Only the first two ", " separators split it, so a text
// containing a comma stays whole. x and y are converted to pixels, and the box size comes from the
// canvas's TextWidth and TextHeight.
std::vector<TextBox> printedBoxes(const RecordingCanvas &c) {
  std::vector<TextBox> boxes;
  for (const std::string &call : c.calls) {
    if (!call.starts_with("Print ")) {
      continue;
    }
    const std::size_t comma1 = call.find(", ");
    const std::size_t comma2 = call.find(", ", comma1 + 2);
    const double x = c.ToPixelX(std::stod(call.substr(6, comma1 - 6)));
    const double y = c.ToPixelY(std::stod(call.substr(comma1 + 2, comma2 - comma1 - 2)));
    const std::string text = call.substr(comma2 + 2);
    boxes.push_back({text, x, y, x + c.TextWidth(text), y + c.TextHeight(text)});
  }
  return boxes;
}

TEST(ResponsePlot, EveryLabelStandsWholeApartFromTheOthersAndOffItsLine) {
  const Project p = planeProject();
  const EngineState e;
  ResponseTable narrow;
  narrow.value.fill(100.5);
  narrow.A = 101.5;
  narrow.B = 96.5;
  // The values cycle from 110 down to 41 every 70 entries.
  ResponseTable deep; // 70 dB deep: more level lines than the picture has room to label
  for (std::size_t o = 0; o < deep.value.size(); ++o) {
    deep.value[o] = 110 - (o % 70);
  }
  deep.A = 115;
  deep.B = 40;
  struct Case {
    const char *name;
    ResponseTable table;
    bool absolute;
  };
  const Case cases[] = {{"absolute response", FrequencyResponseAt(p, e, 1800, 150, true), true},
                        {"relative 5 dB with 1 dB lines", narrow, false},
                        {"absolute 75 dB with 5 dB lines", deep, true}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    // Fixed character and line sizes make the boxes match the response panel's text.
    RecordingCanvas pic(878, 142); // the response panel's picture
    pic.charWidth = 7;
    pic.lineHeight = 13;
    ASSERT_TRUE(DrawResponse(pic, k.table, k.absolute, 11));
    const std::vector<TextBox> boxes = printedBoxes(pic);
    // The 22 band labels, plus at least as many other labels.
    ASSERT_GE(boxes.size(), 22U + 22U);
    for (const TextBox &b : boxes) {
      EXPECT_GE(b.left, 0) << b.text;
      EXPECT_GE(b.top, 0) << b.text;
      EXPECT_LE(b.right, pic.WidthPx()) << b.text;
      EXPECT_LE(b.bottom, pic.HeightPx()) << b.text;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << boxes[i].text << " / " << boxes[j].text;
      }
    }
    // The band labels in a row above the top line, each right of its own line and clear of the next.
    std::vector<TextBox> bands;
    for (const TextBox &b : boxes) {
      // Band labels are the boxes that end at or above the top line (the pixel row of A) and start
      // at or right of the x 0 axis.
      if (b.bottom <= pic.ToPixelY(*k.table.A) && b.left >= pic.ToPixelX(0)) {
        bands.push_back(b);
      }
    }
    ASSERT_EQ(bands.size(), 22U);
    EXPECT_EQ(bands.front().text, "80");
    EXPECT_EQ(bands.back().text, "10000");
    for (int n = 0; n < 22; ++n) {
      const TextBox &b = bands[static_cast<std::size_t>(n)];
      // Band n has its line at x 10 * n. Its label starts right of that line and ends before the
      // next band's line.
      EXPECT_GT(b.left, pic.ToPixelX(10 * n)) << b.text;
      if (n < 21) {
        EXPECT_LT(b.right, pic.ToPixelX((10 * n) + 10)) << b.text;
      }
    }
    // The level labels stand left of the axis.
    int levels = 0;
    for (const TextBox &b : boxes) {
      // Level labels are the boxes that end at or left of the x 0 axis.
      if (b.right <= pic.ToPixelX(0)) {
        ++levels;
      }
    }
    EXPECT_GE(levels, 4);
  }
}

} // namespace
} // namespace orq
