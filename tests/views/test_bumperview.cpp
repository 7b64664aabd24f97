#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "engine/modelfile.h"
#include "engine/units.h"
#include "view_fixture.h"
#include "views/core/bumperview.h"

namespace orq {
namespace {

using testing::StyledRecorder;
using testing::ViewModel;

constexpr Colour kMagenta = RGB(255, 0, 255);
constexpr Colour kRed = RGB(255, 0, 0);

Modele barModel() {
  Modele m = ViewModel("Canon");
  m.YoBB = 12;
  m.ZoBB = 6;
  m.StepBB = 10;
  m.NBB = 5;
  m.NSkip = 2;
  m.LSkip = 15;
  m.YfBB = 4;
  StampModelRecord(m, "01-01-2026");
  return m;
}

long countWith(const RecordingCanvas &c, const std::string &part) {
  return std::count_if(c.calls.begin(), c.calls.end(),
                       [&part](const std::string &s) { return s.find(part) != std::string::npos; });
}

std::vector<std::string> printed(const RecordingCanvas &c) {
  std::vector<std::string> out;
  for (const std::string &s : c.calls) {
    if (s.rfind("Print", 0) == 0) {
      out.push_back(s.substr(s.find(", ", s.find(", ") + 2) + 2));
    }
  }
  return out;
}

TEST(BumperView, HighlightsByRow) {
  struct Case {
    int row;
    long magenta; // calls drawn in magenta
    int width;    // the width left behind
  };
  const Modele m = barModel();
  Suspension s;
  s.PointSuspension = 14;
  s.PositionTrou = 10;
  for (const Case c :
       {Case{-1, 0, 1}, Case{0, 0, 1},  Case{1, 1, 2},  Case{2, 1, 2},  Case{3, 1, 2},  Case{4, 1, 2},
        Case{5, 1, 2},  Case{6, 2, 2},  Case{7, 1, 2},  Case{8, 1, 2},  Case{9, 1, 2},  Case{10, 1, 2},
        Case{11, 1, 2}, Case{12, 1, 2}, Case{13, 3, 2}, Case{14, 0, 2}, Case{18, 0, 2}, Case{19, 1, 2},
        Case{20, 0, 2}, Case{21, 1, 2}, Case{22, 0, 2}, Case{23, 1, 2}, Case{24, 0, 2}, Case{30, 0, 2}}) {
    RecordingCanvas pic;
    DessinCanon(pic, m, Units{}, s, c.row);
    EXPECT_EQ(countWith(pic, ", " + std::to_string(kMagenta)), c.magenta) << "row " << c.row;
    EXPECT_EQ(pic.DrawWidth, c.width) << "row " << c.row;
    EXPECT_EQ(pic.Fill, FillStyle::Transparent);
    EXPECT_EQ(pic.ForeColor, kBlack);
  }
  // Without holes the hole rows draw nothing.
  Modele bare = barModel();
  bare.NBB = 0;
  for (int row : {11, 13}) {
    RecordingCanvas pic;
    DessinCanon(pic, bare, Units{}, s, row);
    EXPECT_EQ(countWith(pic, ", " + std::to_string(kMagenta)), 0) << row;
  }
}

TEST(BumperView, BarHolesLeaderAndLabel) {
  const Modele m = barModel();
  for (const float state : {0.0F, 1.0F, 2.0F}) {
    Suspension s;
    s.PointSuspension = 14;
    s.PositionTrou = 10;
    s.EtatSuspension = state;
    RecordingCanvas pic;
    DessinCanon(pic, m, Units{}, s, -1);
    const std::vector<std::string> p = printed(pic);
    EXPECT_EQ(std::count(p.begin(), p.end(), state == 0 ? "Optimal suspension point" : "Optimal suspension point*"), 1);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(std::count(p.begin(), p.end(), " " + std::to_string(k) + " "), 1) << k;
    }
    // The chosen hole, second on the bar: x = -(12 + 10), on the hole line 20 + 6 up.
    EXPECT_EQ(countWith(pic, "Circle -22, 26, 3.33333"), 2);
  }
  Modele bare = barModel();
  bare.NBB = 0;
  RecordingCanvas pic;
  DessinCanon(pic, bare, Units{}, Suspension{}, -1);
  const std::vector<std::string> p = printed(pic);
  EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const std::string &t) { return t.find("Optimal") == 0; }), 0);
  EXPECT_EQ(countWith(pic, "BF"), 0);
  EXPECT_EQ(std::count(p.begin(), p.end(), "CG"), 1);
}

TEST(BumperView, FrameDepthZeroAndTheForwardBar) {
  // A shallow box with a long bar: the view spans 1.5 V behind the front and 0.5 V before it.
  Modele m = barModel();
  m.Depth = 0;
  m.YoBB = 10;
  m.YfBB = -20;
  RecordingCanvas pic;
  DessinCanon(pic, m, Units{}, Suspension{}, -1);
  const float V = std::max(30.0F, 10 + m.HolePos[5] / 1.4F);
  EXPECT_FLOAT_EQ(static_cast<float>(pic.ScaleLeft()), -1.5F * V);
  EXPECT_FLOAT_EQ(static_cast<float>(pic.ScaleTop()), V);
  // Depth 0 is drawn 30 deep: the rear bottom corner at x = -30.
  EXPECT_EQ(countWith(pic, "Line 0, -20, -30, -15"), 1);
  // T - Yo = 0 lies before the bar's front edge -20: the red lengthened bar.
  EXPECT_EQ(countWith(pic, ", " + std::to_string(kRed) + ", B"), 1);

  // A tall box: the view is centred on the front panel.
  Modele tall = barModel();
  tall.HFront = 400;
  tall.HBack = 300;
  tall.Piston = 380;
  RecordingCanvas t;
  DessinCanon(t, tall, Units{}, Suspension{}, -1);
  EXPECT_FLOAT_EQ(static_cast<float>(t.ScaleLeft()), -400 / 1.1F);
  EXPECT_FLOAT_EQ(static_cast<float>(t.ScaleWidth()), 2 * 400 / 1.1F);
}

// A recorder whose texts are as wide as the Array window's 6.75-point serif font makes them, a
// little wider: six pixels a character on a picture of the module picture's size.
class FontRecorder : public RecordingCanvas {
public:
  FontRecorder() : RecordingCanvas(385, 425) {}
  double TextWidth(std::string_view text) const override {
    return 6.0 * static_cast<double>(text.size()) * UnitsPerPixelX();
  }
  double TextHeight(std::string_view) const override { return 12.0 * UnitsPerPixelY(); }
};

// Each printed text with its left and right edges in the picture's scale.
struct PrintedBox {
  std::string text;
  double left;
  double right;
};

std::vector<PrintedBox> printedBoxes(const FontRecorder &c) {
  std::vector<PrintedBox> out;
  for (const std::string &s : c.calls) {
    if (s.rfind("Print ", 0) != 0) {
      continue;
    }
    const std::size_t comma1 = s.find(", ");
    const std::size_t comma2 = s.find(", ", comma1 + 2);
    const double x = std::stod(s.substr(6, comma1 - 6));
    const std::string text = s.substr(comma2 + 2);
    out.push_back({text, x, x + c.TextWidth(text)});
  }
  return out;
}

// The dimensions of the radiating height, the front height and the bar's top show whole: a module
// deeper than high leaves the front height a twelfth of the picture, a tall one a third; long
// values and every size unit fit.
TEST(BumperView, DimensionLabelsLieWhollyInsideThePicture) {
  struct Case {
    const char *what;
    float H, P, D, Zt;
    const char *unit;
  };
  const Case cases[] = {
      {"deeper than high", 25.07F, 22.86F, 37.59F, 0, "cm"},
      {"deeper than high, long values", 125.07F, 122.86F, 337.59F, 0, "cm"},
      {"deeper than high, in inches", 25.07F, 22.86F, 37.59F, 0, "in"},
      {"deeper than high, in feet", 125.07F, 122.86F, 337.59F, 0, "ft"},
      {"taller than deep", 125.07F, 122.86F, 37.59F, 0, "cm"},
      {"with the bar's top", 25.07F, 22.86F, 37.59F, 12.34F, "in"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Modele m = barModel();
    m.HFront = c.H;
    m.HBack = c.H * 0.7;
    m.Piston = c.P;
    m.Depth = c.D;
    m.ZTop = c.Zt;
    StampModelRecord(m, "01-01-2026");
    Units u;
    DefMesureB(u, c.unit);
    FontRecorder pic;
    DessinCanon(pic, m, u, Suspension{}, -1);
    const double left = pic.ScaleLeft();
    const double right = pic.ScaleLeft() + pic.ScaleWidth();
    std::vector<std::string> wanted = {FormatSize(u, c.H), FormatSize(u, c.P)};
    if (c.Zt != 0) {
      wanted.push_back(FormatSize(u, c.Zt));
    }
    for (const std::string &label : wanted) {
      const std::vector<PrintedBox> boxes = printedBoxes(pic);
      const auto box =
          std::find_if(boxes.begin(), boxes.end(), [&label](const PrintedBox &b) { return b.text == label; });
      ASSERT_NE(box, boxes.end()) << label;
      EXPECT_GE(box->left, left) << label;
      EXPECT_LE(box->right, right) << label;
    }
  }
}

TEST(BumperView, DamagedHoleCountsAreHeld) {
  for (const int nbb : {60, -1}) {
    Modele m = barModel();
    m.NBB = static_cast<std::int16_t>(nbb);
    m.NSkip = 60;
    StampModelRecord(m, "01-01-2026");
    for (int row : {-1, 11, 13}) {
      StyledRecorder pic;
      DessinCanon(pic, m, Units{}, Suspension{}, row);
      const std::vector<std::string> p = printed(pic);
      EXPECT_EQ(std::count(p.begin(), p.end(), " 50 "), nbb > 0 ? 1 : 0);
      EXPECT_EQ(std::count(p.begin(), p.end(), " 51 "), 0);
    }
  }
}

} // namespace
} // namespace orq
