/*
 * Sets the picture box to the view's horizontal range and the stats' level range, draws labelled
 * grey grid lines, then traces the plane samples as a coloured polyline.
 */
#include "mainwindow/planesplot.h"

#include <cmath>
#include <string>

#include "engine/palette.h"
#include "mainwindow/core/planesdisplay.h"

namespace orq {

void DrawPlaneLevels(PictureBox &pic, const std::vector<PlaneSample> &samples, const PlaneStats &stats,
                     double GaucheVue, double LargeurVue, bool fastCalc) {
  const PlaneLevelRange r = PlaneLevelRangeOf(stats);
  // Entry 0 is never plotted, so n counts the drawn samples; an empty vector gives 0 and no curve.
  const std::size_t n = samples.empty() ? 0 : samples.size() - 1;
  pic.Scale(GaucheVue, r.Top, GaucheVue + LargeurVue, r.Bottom);
  pic.Cls();
  pic.Style = DrawStyle::Solid;
  pic.DrawWidth = 1;
  for (double level = r.Top; level >= r.Bottom; level -= r.GridStep) {
    pic.Line(GaucheVue, level, GaucheVue + LargeurVue, level, RGB(192, 192, 192));
    pic.CurrentX = static_cast<double>(n) / 10;
    pic.CurrentY = level;
    pic.Print("  " + std::to_string(std::lround(level)));
  }
  pic.DrawWidth = fastCalc ? 3 : 1;
  for (std::size_t k = 1; k <= n; ++k) {
    const PlaneSample &s = samples[k];
    // The colour comes from the previous entry's tag, one-based into CouleursTribunes; a tag of 0
    // or beyond the palette plots a black point instead of a segment.
    const std::uint8_t tag = samples[k - 1].Tag;
    if (tag != 0 && tag <= CouleursTribunes.size()) {
      pic.LineTo(s.X, s.Level, CouleursTribunes[tag - 1U]);
    } else {
      pic.PSet(s.X, s.Level, kBlack);
    }
  }
}

} // namespace orq
