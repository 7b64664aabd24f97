// The plane statistics as the optimisation tab shows them: the list, the title, the plot's range
// and grid, and the curve of the samples.
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include "canvas/recordingcanvas.h"
#include "engine/palette.h"
#include "mainwindow/core/planesdisplay.h"
#include "mainwindow/planesplot.h"
#include "tests/mainwindow/startup_fixture.h"

namespace orq {
namespace {

TEST(PlanesDisplay, TitleListAndRange) {
  // The caption keeps two decimals: 1.234 shows as 1.23.
  EXPECT_EQ(DispersionCaption(1.234), "SPL dispersion at HF= +/- 1.23");
  PlaneStats s{98.5, 95.25, 90, 2.5, 3.25, 5.25};
  // The six values are maximum, average, minimum, dispersion and the two peaks. The lines come out
  // in that order, with a blank line between levels and dispersion and the negative peak on its
  // own tab-indented line.
  const std::vector<std::string> lines = PlaneStatsLines(s);
  const std::vector<std::string> want = {
      "Max\t98.50 dB",         "Average \t95.25 dB", "Min \t90.00 dB", "", "Dispersion  +/-\t2.50 dB",
      "Peak values\t+3.25 dB", "\t\t-5.25 dB"};
  EXPECT_EQ(lines, want);

  // Equal levels: the decade above the level, no dispersion.
  PlaneLevelRange r = PlaneLevelRangeOf({93.4, 93.4, 93.4, 0, 0, 0});
  EXPECT_EQ(r.Top, 100);
  EXPECT_EQ(r.Bottom, 90);
  EXPECT_EQ(r.GridStep, 5);
  // The grid step goes from 5 to 10 only once the fourth value passes 10: exactly 10 keeps 5, and
  // 10.01 gives 10.
  EXPECT_EQ(PlaneLevelRangeOf({110, 90, 60, 10, 0, 0}).GridStep, 5);
  EXPECT_EQ(PlaneLevelRangeOf({110, 90, 60, 10.01, 0, 0}).GridStep, 10);
}

TEST(PlanesDisplay, EachPlaneStartsWithABlackPointAndAGapBreaksTheCurve) {
  RecordingCanvas pic;
  // Entry 0 is the run mark; plane 0 gives two samples, then plane 2 starts a new run.
  std::vector<PlaneSample> samples{{0, 0, 0}, {95, 100, 1}, {94, 200, 0}, {93, 300, 3}, {92, 400, 3}};
  const PlaneStats s{95, 93.5, 92, 1, 1.5, 1.5};
  DrawPlaneLevels(pic, samples, s, 0, 1000, true);
  std::vector<std::string> curve;
  int gridLines = 0;
  for (const std::string &call : pic.calls) {
    // Grid lines are told apart from the curve by starting at x 0 and carrying the colour
    // 12632256.
    if (call.starts_with("Line 0, ") && call.find("12632256") != std::string::npos) {
      ++gridLines;
    }
    // The curve's calls are the points and the lines that start at a sample position of 100, 200
    // or 300, so the axis and grid lines are not counted.
    if (call.starts_with("PSet") || call.starts_with("Line 1") || call.starts_with("Line 2") ||
        call.starts_with("Line 3")) {
      curve.push_back(call);
    }
  }
  EXPECT_EQ(gridLines, 3); // 100, 95, 90
  ASSERT_EQ(curve.size(), 4u);
  EXPECT_TRUE(curve[0].starts_with("PSet 100, 95")) << curve[0];
  EXPECT_TRUE(curve[1].starts_with("Line 100, 95, 200, 94")) << curve[1];
  // Each run's segment takes its plane's colour from CouleursTribunes, plane 0 here and plane 2
  // below. No line joins 200 to 300; the second run restarts with a point.
  EXPECT_NE(curve[1].find(std::to_string(CouleursTribunes[0])), std::string::npos) << curve[1];
  EXPECT_TRUE(curve[2].starts_with("PSet 300, 93")) << curve[2];
  EXPECT_TRUE(curve[3].starts_with("Line 300, 93, 400, 92")) << curve[3];
  EXPECT_NE(curve[3].find(std::to_string(CouleursTribunes[2])), std::string::npos) << curve[3];
}

using PlanesWindow = StartUp;

TEST_F(PlanesWindow, TheDisplayRunsOnlyWhileThePlotsOwnFlagIsOn) {
  form->Form_Load(env(), 15000, 12000);
  form->MenuContinue_Click();
  auto *label = static_cast<QLabel *>(form->widget("Label8"));
  auto *list = static_cast<QListWidget *>(form->widget("List2"));
  // This call fills the statistics and shows the wide-band title and the seven-line list, with
  // Picture4 hidden.
  form->BlizSonTribun(true, false);
  EXPECT_EQ(label->text(), "Wide band continuous SPL");
  ASSERT_EQ(list->count(), 7);
  EXPECT_EQ(list->item(0)->text().toStdString(), PlaneStatsLines(app.engine.Stats)[0]);
  EXPECT_FALSE(list->isHidden());
  EXPECT_TRUE(form->widget("Picture4")->isHidden());
  EXPECT_GT(app.engine.Stats.SplMax, 0);

  // Check5 switches the title to the dispersion caption built from the sampled statistics and
  // hides the list.
  form->Check5_Click();
  EXPECT_EQ(label->text().toStdString(), DispersionCaption(app.engine.Stats.SplDispersion));
  EXPECT_TRUE(list->isHidden());

  // Always sampling, never shown while the plot's flag is off.
  form->widget("PictureBliz")->hide();
  // The statistics are reset before each call, so a nonzero SplMax proves that this call sampled.
  app.engine.Stats = PlaneStats{};
  form->BlizSonTribun(true, true);
  EXPECT_GT(app.engine.Stats.SplMax, 0);
  EXPECT_TRUE(list->isHidden());
  app.engine.Stats = PlaneStats{};
  // With a false first argument nothing is sampled, so SplMax stays at zero.
  form->BlizSonTribun(false, false);
  EXPECT_EQ(app.engine.Stats.SplMax, 0);
}

TEST_F(PlanesWindow, TheStatisticsShowBesideTheOtherControlsOfTheTabWithTheirTitleWhole) {
  form->Form_Load(env(), 15000, 12000);
  form->MenuContinue_Click();
  std::vector<std::pair<std::string, QRect>> others;
  // Each entry gives a name and an inclusive index range; -1 to -1 stands for a single control
  // that has no index.
  for (const auto &[name, first, last] :
       {std::tuple{"Command33", -1, -1}, std::tuple{"Picture4", -1, -1}, std::tuple{"Label6", -1, -1},
        std::tuple{"Check5", -1, -1}, std::tuple{"Check7", -1, -1}, std::tuple{"Command10", 0, 1},
        std::tuple{"Command11", 0, 4}, std::tuple{"Command14", 0, 1}, std::tuple{"VarPar", 30, 33}}) {
    for (int i = first; i <= last; ++i) {
      others.emplace_back(std::string(name) + "(" + std::to_string(i) + ")", form->widget(name, i)->geometry());
    }
  }
  // Each of the three statistics controls must clear every other listed control of the tab.
  for (const char *own : {"PictureBliz", "Label8", "List2"}) {
    const QRect at = form->widget(own)->geometry();
    for (const auto &[name, rect] : others) {
      EXPECT_FALSE(at.intersects(rect)) << own << " and " << name;
    }
  }
  const auto *label = static_cast<QLabel *>(form->widget("Label8"));
  // A negative dispersion with three decimals gives a long caption. It is checked with the
  // wide-band title against the label's width.
  for (const std::string &title : {DispersionCaption(-12.345), std::string("Wide band continuous SPL")}) {
    EXPECT_LE(label->fontMetrics().horizontalAdvance(QString::fromStdString(title)), label->width()) << title;
  }
}

} // namespace
} // namespace orq
