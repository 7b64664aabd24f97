/*
 * Turns the options panel's controls into scene settings: option boxes write 0 or 1 to both the
 * current area and the scene parameters, and three boxes commit typed lengths on a double-click.
 */
#include "room3d/core/optionspanel.h"

namespace orq {

void Check5_Click(PanelContext &c, int Index, int value) {
  if (Index < 0 || Index >= kCheck5Count)
    return;
  OptionsPanel &op = c.ui.options;
  ParRecord &Par = c.r.s.Par;
  op.Check5[static_cast<std::size_t>(Index)] = value;
  const std::uint8_t on = value != 0 ? 1 : 0;
  c.r.s.Tapi[c.r.sel.CurrentTapi].Options[static_cast<std::size_t>(Index)] = on;
  Par.Options[static_cast<std::size_t>(Index)] = on;
  if (Index == 4)
    c.ui.areas.baseVisible = Par.Options[4] != 0;
  if (Index == 2) {
    // The EASE flag is stored as -1 or 0; the frame and image show only without it, and Relief
    // also needs option 7.
    Par.EaseColour = static_cast<std::int16_t>(Par.Options[2] != 0 ? -1 : 0);
    op.frame8Visible = Par.EaseColour == 0;
    op.image1Visible = Par.EaseColour == 0;
    op.reliefVisible = Par.Options[7] != 0 && Par.EaseColour == 0;
  }
}

void Text2_DblClick(PanelContext &c, int Index) {
  if (Index < 0 || Index > 2)
    return;
  ParRecord &Par = c.r.s.Par;
  std::string &box = c.ui.options.Text2[static_cast<std::size_t>(Index)];
  const auto x = static_cast<float>(PanelLength(c, box));
  if (Index == 0)
    Par.EarLevel = x;
  else if (Index == 1)
    Par.LongAxes = SaturateInt16(x);
  else
    Par.RadiusTogether = SaturateInt16(x);
  // The box is rewritten from the parsed length, in the space unit.
  box = FormatSpace(c.u, x);
}

} // namespace orq
