#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

#include "view_fixture.h"
#include "views/core/polarwindow.h"

namespace orq {
namespace {

using testing::ViewProject;

struct CurvePoint {
  double x = 0;
  double y = 0;
};

// The points of the level curve: every point and line end drawn after the radius label.
std::vector<CurvePoint> curvePoints(const RecordingCanvas &c) {
  std::vector<CurvePoint> pts;
  bool afterLabel = false;
  for (const std::string &s : c.calls) {
    if (s.rfind("Print", 0) == 0) {
      afterLabel = true;
      continue;
    }
    if (!afterLabel) {
      continue;
    }
    std::istringstream in(s);
    std::string name;
    char comma = 0;
    double a = 0;
    double b = 0;
    double x2 = 0;
    double y2 = 0;
    in >> name >> a >> comma >> b;
    if (name == "Line") {
      in >> comma >> x2 >> comma >> y2;
      pts.push_back({x2, y2});
    } else if (name == "PSet") {
      pts.push_back({a, b});
    }
  }
  return pts;
}

// A picture box as the window scales it.
struct PolarCanvas : RecordingCanvas {
  PolarCanvas() : RecordingCanvas(240, 240) { Scale(0, 0, 19.98635, 19.96619); }
};

TEST(PolarWindow, ScrollStepsFollowTheSpaceUnit) {
  struct Case {
    const char *unit;
    int small;
    int large;
  };
  for (const Case &c : {Case{"m", 100, 10}, Case{"ms", 33, 33}, Case{"ft", 30, 30}, Case{"yd", 91, 91},
                        Case{"cm", 1, 1}, Case{"in", 3, 2}}) {
    Units u;
    DefMesureA(u, c.unit);
    const PolarScrollSteps s = PolarSteps(u);
    EXPECT_EQ(s.small, c.small) << c.unit;
    EXPECT_EQ(s.large, c.large) << c.unit;
  }
}

TEST(PolarWindow, GridLabelAndCurveWithTheMaximumOnTheOuterRing) {
  Project p = ViewProject();
  p.BandeCourante = 11;
  EngineState e;
  Units u;
  PolarCanvas c;
  int events = 0;
  DessinDiagramme(c, 250, p, e, u, [&events] { ++events; });
  EXPECT_EQ(events, 362);
  EXPECT_EQ(c.calls[0], "Cls");
  const double R = 19.96619 / 2;
  const std::string grey = std::to_string(RGB(192, 192, 192));
  const auto label =
      std::find_if(c.calls.begin(), c.calls.end(), [](const std::string &s) { return s.rfind("Print", 0) == 0; });
  ASSERT_NE(label, c.calls.end());
  EXPECT_TRUE(label->ends_with(",  2 m")) << *label; // 250 cm is 2.5 m, rounded to even
  // Five dotted half-rings of 181 points and seven spokes.
  EXPECT_EQ(std::count_if(c.calls.begin(), label,
                          [&](const std::string &s) { return s.rfind("PSet", 0) == 0 && s.ends_with(grey); }),
            5 * 181);
  EXPECT_EQ(std::count_if(c.calls.begin(), label, [&](const std::string &s) { return s.rfind("Line 0, ", 0) == 0; }),
            7);

  const std::vector<CurvePoint> pts = curvePoints(c);
  ASSERT_GT(pts.size(), 150u);
  double farthest = 0;
  for (const CurvePoint &q : pts) {
    const double d = std::hypot(q.x, q.y - R);
    EXPECT_LE(d, R + 1e-9);
    farthest = std::max(farthest, d);
  }
  EXPECT_NEAR(farthest, R, 1e-9);
}

TEST(PolarWindow, DirectionsMoreThan50DbUnderTheMaximumAreNotDrawnMirrored) {
  // Loud enough that every direction passes 60 dB, with nulls over 50 dB under the maximum.
  Project p = ViewProject();
  p.ModelePrincipal.SplLF = 145;
  p.ModelePrincipal.SplHF = 145;
  p.BandeCourante = 16;
  EngineState e;
  Units u;
  PolarCanvas c;
  DessinDiagramme(c, 1000, p, e, u);
  // 183 directions in front of the array have a level, every one over 60 dB; those more than
  // 50 dB under the maximum break the curve instead of landing across the centre.
  const double R = 19.96619 / 2;
  const std::vector<CurvePoint> pts = curvePoints(c);
  ASSERT_GT(pts.size(), 20u);
  EXPECT_LT(pts.size(), 183u);
  for (const CurvePoint &q : pts) {
    EXPECT_LE(std::hypot(q.x, q.y - R), R + 1e-9);
  }
}

TEST(PolarWindow, ARadiusAskedForMidDrawingIsDrawnOnceAfterItAndTheLastWins) {
  const Project p = ViewProject();
  EngineState e;
  Units u;
  PolarCanvas c;
  PolarRedraw redraw;
  std::vector<double> drawn;
  int events = 0;
  std::function<void(double)> draw;
  draw = [&](double Ri) {
    drawn.push_back(Ri);
    DessinDiagramme(c, Ri, p, e, u, [&] {
      if (++events == 10) {
        EXPECT_FALSE(redraw.request(200, draw));
        EXPECT_FALSE(redraw.request(300, draw));
      }
    });
  };
  EXPECT_FALSE(redraw.request(100, draw));
  EXPECT_EQ(drawn, (std::vector<double>{100, 300}));
  EXPECT_FALSE(redraw.drawing());

  // An unload asked for mid-drawing waits for the drawing, then the window goes.
  drawn.clear();
  events = 0;
  bool allowed = true;
  const bool unloadAfter = redraw.request(100, [&](double Ri) {
    drawn.push_back(Ri);
    DessinDiagramme(c, Ri, p, e, u, [&] {
      if (++events == 5) {
        allowed = redraw.unload();
        redraw.request(400, draw);
      }
    });
  });
  EXPECT_FALSE(allowed);
  EXPECT_TRUE(unloadAfter);
  EXPECT_EQ(drawn, (std::vector<double>{100}));
  EXPECT_TRUE(redraw.unload());
}

} // namespace
} // namespace orq
