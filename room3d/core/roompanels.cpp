/*
 * Helpers shared by the panel steps: length parsing that shows a unit warning yet still returns
 * the value, 16-bit saturation with NaN as 0, and angle text.
 */
#include "room3d/core/roompanels.h"

#include <algorithm>
#include <cmath>

#include "engine/compat.h"

namespace orq {

double PanelLength(PanelContext &c, const std::string &text) {
  const LengthReading r = ParseLength(c.u, text);
  if (!r.warning.empty())
    c.dlg.MsgBox(r.warning);
  return r.value;
}

std::int16_t SaturateInt16(double v) {
  if (std::isnan(v))
    return 0;
  return static_cast<std::int16_t>(std::clamp<long long>(CLng(v), INT16_MIN, INT16_MAX));
}

std::string PanelAngleText(double degrees) { return PlainNumber(Fix(degrees * 10) / 10) + " dg"; }

} // namespace orq
