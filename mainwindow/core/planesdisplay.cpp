/*
 * Formats the plane statistics into list lines and a caption, and derives the plot's level range
 * from them.
 */
#include "mainwindow/core/planesdisplay.h"

#include "engine/compat.h"
#include "engine/module1.h"
#include "engine/units.h"

namespace orq {

std::vector<std::string> PlaneStatsLines(const PlaneStats &s) {
  return {"Max" + FormatDb(s.SplMax, false),
          "Average " + FormatDb(s.SplAverage, false),
          "Min " + FormatDb(s.SplMin, false),
          "",
          "Dispersion  +/-" + FormatDb(s.SplDispersion, false),
          "Peak values" + FormatDb(s.SplPeakAbove, true),
          "\t" + FormatDb(-s.SplPeakBelow, true)};
}

std::string DispersionCaption(double SplDispersion) {
  return "SPL dispersion at HF= +/-" + PlainNumber(Round(SplDispersion, 2));
}

PlaneLevelRange PlaneLevelRangeOf(const PlaneStats &s) {
  PlaneLevelRange r;
  // Top goes past the maximum to the next decade and Bottom truncates the minimum to its decade:
  // SplMax 97.3 gives 100, and SplMin 72.8 gives 70.
  r.Top = (Fix(s.SplMax / 10) + 1) * 10;
  r.Bottom = Fix(s.SplMin / 10) * 10;
  r.GridStep = s.SplDispersion > 10 ? 10 : 5;
  return r;
}

} // namespace orq
