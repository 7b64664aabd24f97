/*
 * Tests the array drawing (DessinBatterie) through recording canvases, and the search for the
 * suspension hole on a bar (FindSuspensionHole). The drawing tests read back the recorded call
 * strings. prints() pulls out the text of each Print call. countWith counts calls that contain a
 * fragment such as a colour number followed by a width and style. Drawing tests start from
 * ViewProject and check that the canvas's fill and width settings are as they were before drawing.
 * Suspension tests feed hole positions straight into a Modele and read the hole, state and
 * position written back into the Suspension.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/module1.h"
#include "view_fixture.h"
#include "views/core/arrayview.h"

namespace orq {
namespace {

using testing::StyledRecorder;
using testing::ViewProject;

// Colours are matched as their decimal numbers inside the recorded calls, via std::to_string.
constexpr Colour kYellow = RGB(255, 255, 0);
constexpr Colour kAxis = RGB(122, 70, 19);

// Keeps what follows the second ", " of each call starting with Print, so "Print 10, 20, Box12"
// gives "Box12"; separators inside the text itself are kept.
std::vector<std::string> prints(const RecordingCanvas &c) {
  std::vector<std::string> out;
  for (const std::string &s : c.calls) {
    if (s.rfind("Print", 0) == 0) {
      out.push_back(s.substr(s.find(", ", s.find(", ") + 2) + 2));
    }
  }
  return out;
}

// Counts every recorded call containing part anywhere in its string, not just at a fixed field.
long countWith(const RecordingCanvas &c, const std::string &part) {
  return std::count_if(c.calls.begin(), c.calls.end(),
                       [&part](const std::string &s) { return s.find(part) != std::string::npos; });
}

TEST(ArrayView, PlainFormAxesFrontsAndTheModelNameLast) {
  Project p = ViewProject();
  p.ElementsOff = " 2 ";
  const Units u;
  Suspension s;
  StyledRecorder pic;
  pic.Fill = FillStyle::Cross;
  pic.FillColor = 77;
  DessinBatterie(pic, p, u, {}, s);
  // Element 2 is switched off: a dotted axis, a yellow radiating section and thick yellow front.
  EXPECT_EQ(countWith(pic, std::to_string(kAxis) + " w1 s1"), 2);
  EXPECT_EQ(countWith(pic, std::to_string(kAxis) + " w1 s2"), 1);
  EXPECT_EQ(countWith(pic, std::to_string(kYellow) + " w3 s0"), 32);
  EXPECT_EQ(countWith(pic, std::to_string(kYellow) + " w1 s0"), 2); // section and first segment
  // The plain form prints only the model name, and it is the very last call, placed at the project
  // centre written as trimmed PlainNumber values.
  EXPECT_EQ(prints(pic), std::vector<std::string>{"Box12"});
  EXPECT_EQ(pic.calls.back(),
            "Print " + TrimBlanks(PlainNumber(p.Centre.Y)) + ", " + TrimBlanks(PlainNumber(p.Centre.Z)) + ", Box12");
  // Fill style, fill colour and draw width set before drawing are found unchanged afterwards.
  EXPECT_EQ(pic.Fill, FillStyle::Cross);
  EXPECT_EQ(pic.FillColor, 77);
  EXPECT_EQ(pic.DrawWidth, 1);

  // With Axis off no call uses the axis colour, whether dotted or solid.
  StyledRecorder noAxis;
  BatterieOptions o;
  o.Axis = false;
  DessinBatterie(noAxis, p, u, o, s);
  EXPECT_EQ(countWith(noAxis, std::to_string(kAxis)), 0);
}

TEST(ArrayView, SplayLabelsAndTheTailPointer) {
  Project p = ViewProject();
  const Units u;
  Suspension s;
  BatterieOptions o;
  o.EnDetail = true;
  o.InnerWidthTwips = 16000;
  RecordingCanvas pic;
  DessinBatterie(pic, p, u, o, s);
  // The top element's splay is minus the top angle; the 0 hinge gets no label.
  std::vector<std::string> texts = prints(pic);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "-2.0 dg"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "3.0 dg"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), " 1 "), 1); // hinge numbers
  EXPECT_EQ(std::count(texts.begin(), texts.end(), " 2 "), 1);
  EXPECT_EQ(countWith(pic, "Circle"), 6); // hinges and centres of gravity, radius 2
  EXPECT_EQ(countWith(pic, ", 2, 12632256"), 3);

  // In EASE mode the top element's splay label is dropped while the 3.0 dg label stays.
  o.ModeEASE = true;
  RecordingCanvas ease;
  DessinBatterie(ease, p, u, o, s);
  texts = prints(ease);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "-2.0 dg"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "3.0 dg"), 1);

  // A tail of one element: the yellow pointer with the tail model's name.
  p.NbTotal = 4;
  p.NbQueue = 1;
  p.ModeleQueue = testing::ViewModel("Tail8");
  testing::SetText(p.ModelePrincipal.TailName, " Tail8  ");
  EngineState e;
  e.OptimaEnCours = true;
  // SAPR recomputes the array with the tail, so Batterie[4] holds the tail element; its name is
  // printed at that element's piston top offset by -200 in Y and -15 in Z.
  SAPR(p, e, std::nullopt, true);
  RecordingCanvas tail;
  DessinBatterie(tail, p, u, {}, s);
  const auto it = std::find(tail.calls.begin(), tail.calls.end(),
                            "Print " + TrimBlanks(PlainNumber(p.Batterie[4].PistonTopY - 200)) + ", " +
                                TrimBlanks(PlainNumber(p.Batterie[4].PistonTopZ - 15)) + ", Tail8");
  ASSERT_NE(it, tail.calls.end());
  // The call just before that Print is drawn in yellow: the pointer to the label.
  EXPECT_NE((it - 1)->find(std::to_string(kYellow)), std::string::npos);
}

TEST(ArrayView, AnElementWithoutRadiatingHeightEndsTheDrawing) {
  Project p = ViewProject();
  // Zero radiating height on element 2 stops the drawing before the model name, yet the fill style
  // still comes back.
  p.Batterie[2].Piston = 0;
  Suspension s;
  RecordingCanvas pic;
  pic.Fill = FillStyle::Cross;
  DessinBatterie(pic, p, Units{}, {}, s);
  EXPECT_TRUE(prints(pic).empty()); // no name
  EXPECT_EQ(pic.Fill, FillStyle::Cross);
}

TEST(Suspension, NearestHoleOnABarOfFourHoles) {
  Modele m;
  m.NBB = 4;
  m.HolePos = {0, 10, 20, 30, 40};
  struct Case {
    double at;
    int hole;
    float state;
  };
  // Holes 1 to 4 sit at HolePos[0..3]. 12 is nearer 10 and gives hole 2, while 15, halfway between
  // 10 and 20, gives hole 3, so a tie goes to the later hole. -5 before the first hole gives state
  // 1 and 45 past HolePos[4] gives state 2.
  for (const Case c : {Case{-5, 1, 1}, Case{0, 1, 0}, Case{12, 2, 0}, Case{15, 3, 0}, Case{20, 3, 0}, Case{35, 4, 0},
                       Case{40, 4, 0}, Case{45, 4, 2}}) {
    Suspension s;
    s.PointSuspension = c.at;
    FindSuspensionHole(m, s);
    EXPECT_EQ(s.TrouSuspension, c.hole) << c.at;
    EXPECT_EQ(s.EtatSuspension, c.state) << c.at;
    EXPECT_EQ(s.PositionTrou, m.HolePos[static_cast<std::size_t>(c.hole - 1)]) << c.at;
  }
}

TEST(Suspension, DamagedHoleCountsAndPositionsStayInBounds) {
  Modele m;
  // Every position is 5 except HolePos[50], which is 500.
  m.HolePos.fill(5);
  m.HolePos[50] = 500;
  Suspension kept;
  kept.TrouSuspension = 7;
  kept.PointSuspension = 3;
  m.NBB = 0;
  Suspension s = kept;
  FindSuspensionHole(m, s);
  EXPECT_EQ(s.TrouSuspension, 7); // no holes: the results stay
  // A count of 60 is held to 50 holes, so a point at 600 lands on hole 50.
  m.NBB = 60;
  s.PointSuspension = 600;
  FindSuspensionHole(m, s);
  EXPECT_EQ(s.TrouSuspension, 50);
  // A negative count acts like no holes and leaves the earlier results alone.
  m.NBB = -1;
  s = kept;
  FindSuspensionHole(m, s);
  EXPECT_EQ(s.TrouSuspension, 7);
  // Positions that fall: the search stops at once, and the hole is held to the first.
  m.NBB = 3;
  m.HolePos = {100, 50, 20, 10};
  s.PointSuspension = 0;
  FindSuspensionHole(m, s);
  EXPECT_EQ(s.TrouCourant, 0);
  EXPECT_EQ(s.TrouSuspension, 1);
  EXPECT_EQ(s.PositionTrou, 100);
}

TEST(Suspension, TheDetailedDrawingFindsItOnlyWithBarHoles) {
  Project p = ViewProject();
  Suspension s;
  // With the project's model as it comes, the detailed drawing leaves the preset hole 9 unchanged.
  s.TrouSuspension = 9;
  BatterieOptions o;
  o.EnDetail = true;
  RecordingCanvas pic;
  DessinBatterie(pic, p, Units{}, o, s);
  EXPECT_EQ(s.TrouSuspension, 9);
  // Four bar holes make the detailed drawing run the search. On the same canvas this adds one
  // circle beyond the 6 of each of the two drawings.
  p.ModelePrincipal.NBB = 4;
  p.ModelePrincipal.HolePos = {0, 10, 20, 30, 40};
  p.ModelePrincipal.YoBB = 10;
  DessinBatterie(pic, p, Units{}, o, s);
  EXPECT_GE(s.TrouSuspension, 1);
  EXPECT_LE(s.TrouSuspension, 4);
  EXPECT_EQ(countWith(pic, "Circle"), 6 + 6 + 1);
}

} // namespace
} // namespace orq
