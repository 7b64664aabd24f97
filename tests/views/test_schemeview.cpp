/*
 * Tests DessinModele, which draws a model onto four pictures (the scheme and its top, left and
 * bottom strips), with a row index choosing which dimension to mark (-1 marks none). Scheme owns
 * the four RecordingCanvas objects and the SchemePictures that refers to them. Its all() joins
 * their calls with "--" separators, so two drawings compare as single lists. barModel, printed and
 * numbers give the tests a model with bar holes and a way to read printed texts and call
 * arguments. SchemePointsOf is also checked to give finite points when the counts are out of
 * range.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "view_fixture.h"
#include "views/core/schemeview.h"

namespace orq {
namespace {

using testing::ViewModel;

// A model with a bumper bar of five holes 10 cm apart, stamped as the Modules tab stamps it.
Modele barModel() {
  Modele m = ViewModel("Scheme");
  m.YoBB = 12;
  m.ZoBB = 6;
  m.StepBB = 10;
  m.NBB = 5;
  m.YfBB = 4;
  m.StepAS = 1;
  m.MaxAS = 10;
  m.Weight = 30;
  m.WeightBB = 12;
  // Stamping comes after every field is set, as each model in these tests does.
  StampModelRecord(m, "01-01-2026");
  return m;
}

struct Scheme {
  RecordingCanvas scheme{400, 300};
  RecordingCanvas top{400, 30};
  RecordingCanvas left{60, 300};
  RecordingCanvas bottom{400, 30};
  // pics is declared after the four canvases, so they are built before it refers to them.
  SchemePictures pics{scheme, top, left, bottom};
  std::vector<std::string> all() const {
    std::vector<std::string> v = scheme.calls;
    for (const RecordingCanvas *c : {&top, &left, &bottom}) {
      v.push_back("--");
      v.insert(v.end(), c->calls.begin(), c->calls.end());
    }
    return v;
  }
};

std::vector<std::string> draw(const Modele &m, int index, Units u = {}) {
  Scheme s;
  DessinModele(s.pics, m, u, 0.2F, index);
  return s.all();
}

// The numbers of a recorded call: "Line 1, 2, 3, 4, 0" gives {1, 2, 3, 4, 0}.
std::vector<double> numbers(const std::string &call) {
  std::vector<double> out;
  // stod skips the blank after each comma. A field that is not a number would throw.
  std::istringstream in(call.substr(call.find(' ') + 1));
  std::string item;
  while (std::getline(in, item, ',')) {
    out.push_back(std::stod(item));
  }
  return out;
}

std::vector<std::string> printed(const RecordingCanvas &c) {
  std::vector<std::string> out;
  for (const std::string &s : c.calls) {
    if (s.rfind("Print", 0) == 0) {
      // The printed text follows the second ", " of a "Print x, y, text" call.
      out.push_back(s.substr(s.find(", ", s.find(", ") + 2) + 2));
    }
  }
  return out;
}

TEST(SchemeView, OnlyTheRowsWithADimensionDrawOne) {
  const Modele m = barModel();
  const std::vector<std::string> plain = draw(m, -1);
  // Each of these rows changes the drawing compared with row -1.
  for (int row : {1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 19, 21}) {
    EXPECT_NE(draw(m, row), plain) << "row " << row;
  }
  for (int row : {0, 3, 6, 13, 16, 17, 18, 20, 22, 23, 24, 25, 26}) {
    const std::vector<std::string> d = draw(m, row);
    if (row == 6 || row == 22) {
      // The weight rows add a weight mark, not a dimension: the strips stay as without a row.
      EXPECT_NE(d, plain) << "row " << row;
      const auto strips = [](const std::vector<std::string> &v) { return std::find(v.begin(), v.end(), "--"); };
      // Comparing from the first "--" onward covers only the strips, so the scheme picture may
      // differ while the strips match.
      EXPECT_TRUE(std::equal(strips(d), d.end(), strips(plain), plain.end())) << "row " << row;
    } else {
      EXPECT_EQ(d, plain) << "row " << row;
    }
  }
  // Conditional rows whose condition fails: no centre of gravity ahead, no holes, no skip.
  Modele bare = ViewModel("Bare");
  bare.YCG = -5;
  StampModelRecord(bare, "01-01-2026");
  const std::vector<std::string> barePlain = draw(bare, -1);
  for (int row : {7, 8, 9, 10, 11, 13, 22}) {
    EXPECT_EQ(draw(bare, row), barePlain) << "row " << row;
  }
}

TEST(SchemeView, DimensionsGoToTheirStrips) {
  const Modele m = barModel();
  Units u;
  Scheme s;
  DessinModele(s.pics, m, u, 0.2F, 1);
  // Row 1 prints a single size on the left strip, and row 4 prints one as the last text on the top
  // strip.
  EXPECT_EQ(printed(s.left), std::vector<std::string>{FormatSize(u, 40)});
  Scheme h;
  DessinModele(h.pics, m, u, 0.2F, 4);
  EXPECT_EQ(printed(h.top).back(), FormatSize(u, 50));
  // The name strip carries the 16 stored characters after a blank.
  EXPECT_EQ(printed(h.top).front(), " Scheme          ");
  Scheme n;
  DessinModele(n.pics, m, u, 0.2F, 11);
  // Row 11 ends the top strip with " 5", and barModel has NBB 5.
  EXPECT_EQ(printed(n.top).back(), " 5");
}

TEST(SchemeView, HolesAreNumberedOnTheBar) {
  Scheme s;
  Units u;
  DessinModele(s.pics, barModel(), u, 0.2F, -1);
  const std::vector<std::string> p = printed(s.scheme);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_NE(std::find(p.begin(), p.end(), " " + std::to_string(k) + " "), p.end()) << k;
  }
  Scheme none;
  Modele flat = ViewModel("NoBar");
  StampModelRecord(flat, "01-01-2026");
  DessinModele(none.pics, flat, u, 0.2F, -1);
  // Without a bar, the scheme prints just one empty text.
  EXPECT_EQ(printed(none.scheme), std::vector<std::string>{""}); // only the small weight mark
}

struct BarCase {
  const char *unit;
  double size; // centimetres of box depth and height
  double step;
  int subMarkHeight; // the top of the finest sub-unit marks
  int subMarks;
};

// Each case sizes the box in centimetres and reads the bottom scale bar in the chosen unit.
TEST(SchemeView, ScaleBarStepsAndSubUnitMarks) {
  for (const BarCase c :
       {BarCase{"cm", 50, 10, 100, 11}, BarCase{"in", 50, 10, 120, 17}, BarCase{"ft", 500, 10, 100, 13},
        BarCase{"cm", 4, 1, 100, 11}, BarCase{"in", 4, 1, 120, 17}}) {
    Modele m = ViewModel("Bar");
    m.HFront = m.HBack = m.Depth = c.size;
    m.Piston = c.size / 2;
    m.YCG = static_cast<float>(c.size / 2);
    StampModelRecord(m, "01-01-2026");
    Units u;
    DefMesureB(u, c.unit);
    Scheme s;
    DessinModele(s.pics, m, u, 0.2F, -1);
    // The picture's width in the chosen unit.
    const double w = s.scheme.ScaleWidth() / u.FacteurTaille;
    ASSERT_TRUE(w < 150) << c.unit << c.size;
    // The step is 10 exactly when the width is at least 15, and 1 otherwise.
    ASSERT_EQ(w >= 15, c.step == 10) << c.unit << c.size << " w " << w;
    const std::vector<std::string> labels = printed(s.bottom);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels[0], " 0 " + std::string(c.unit));
    EXPECT_EQ(labels[1], PlainNumber(c.step) + " " + c.unit);
    // The labels after "0" cover round(0.9 × w), cut down to whole steps. For example, w = 100
    // gives 90 / 10 = 9 labels after "0".
    EXPECT_EQ(static_cast<double>(labels.size() - 1) * c.step, std::floor(std::nearbyint(0.9 * w) / c.step) * c.step);
    int sub = 0;
    int tenths = 0;
    for (const std::string &call : s.bottom.calls) {
      if (call.rfind("Line", 0) != 0)
        continue;
      const std::vector<double> v = numbers(call);
      // v[3] is the line's y2. Sub-unit marks are the lines whose top reaches subMarkHeight.
      sub += v[3] == c.subMarkHeight ? 1 : 0;
      // Marks every tenth of the first step reach the top; they are absent for a step of 1 except in cm.
      tenths += (v[3] == 0 && v[0] > 0 && v[0] < c.step) ? 1 : 0;
    }
    EXPECT_EQ(sub, c.subMarks) << c.unit << c.size;
    const bool tenthMarks = c.step > 1 || std::string(c.unit) == "cm";
    EXPECT_EQ(tenths > 0, tenthMarks) << c.unit << c.size;
  }
}

TEST(SchemeView, DamagedCountsAndAVerticalMaximumSplayFinish) {
  Modele m = barModel();
  // Each pair sets out-of-range hole and skip counts. Every scheme point must stay finite, and
  // drawing every row from -1 to 26 must finish.
  for (const auto &[nbb, nskip] : {std::pair{60, 0}, std::pair{5, 60}, std::pair{-1, 0}, std::pair{60, 60}}) {
    Modele d = m;
    d.NBB = static_cast<std::int16_t>(nbb);
    d.NSkip = static_cast<std::int16_t>(nskip);
    StampModelRecord(d, "01-01-2026");
    const SchemePoints pt = SchemePointsOf(d);
    for (std::size_t i = 0; i < pt.X.size(); ++i) {
      EXPECT_TRUE(std::isfinite(pt.X[i]) && std::isfinite(pt.Y[i])) << nbb << " " << nskip << " point " << i;
    }
    for (int row = -1; row <= 26; ++row) {
      draw(d, row);
    }
    EXPECT_EQ(d.NBB, nbb); // the stored counts are left as they are
  }
  Modele v = m;
  v.HBack = v.HFront;
  v.MaxAS = 90;
  const SchemePoints pt = SchemePointsOf(v);
  // At a 90 degree maximum splay, point 21 is level with point 8, and the bottom strip stays under
  // 1000 calls.
  EXPECT_EQ(pt.Y[21], pt.Y[8]);
  Units u;
  Scheme s;
  DessinModele(s.pics, v, u, 0.2F, 15);
  EXPECT_LT(s.bottom.calls.size(), 1000U);
  // 89 degrees still draws its mark far below.
  v.MaxAS = 89;
  EXPECT_GT(SchemePointsOf(v).Y[21], SchemePointsOf(v).Y[8]);
}

TEST(SchemeView, CurvedFrontDrawsItsProfileAndArrow) {
  Modele m = barModel();
  // Type 3 with a sagitta of 2 draws the curved profile in many lines, and the top strip ends with
  // the sagitta's size.
  m.Type = 3;
  m.Sagitta = 2;
  Units u;
  Scheme s;
  DessinModele(s.pics, m, u, 0.2F, 19);
  const long thick = std::count_if(s.scheme.calls.begin(), s.scheme.calls.end(),
                                   [](const std::string &c) { return c.rfind("Line", 0) == 0; });
  EXPECT_GT(thick, 626);
  EXPECT_EQ(printed(s.top).back(), FormatSize(u, 2));
  // A flat front draws the hatched band instead and no profile.
  Scheme f;
  DessinModele(f.pics, barModel(), u, 0.2F, -1);
  EXPECT_LT(f.scheme.calls.size(), 100U);
}

TEST(SchemeView, TinySizeFactorIsSetToOne) {
  Units u;
  // DessinModele takes the units by reference and resets a zero size factor to 1.
  u.FacteurTaille = 0;
  Scheme s;
  DessinModele(s.pics, barModel(), u, 0.2F, -1);
  EXPECT_EQ(u.FacteurTaille, 1);
}

} // namespace
} // namespace orq
