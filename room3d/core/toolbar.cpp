/*
 * Runs the room window's tool bar as a radio group over buttons 0, 3, 4 and 7; each button opens
 * or closes one panel and fills it from the scene. Check1_Click records the new state, releases
 * the previously pressed button through setButton, then runs the panel's step. setButton calls
 * back into Check1_Click only when the state changes, which stops the release from recursing.
 * LastToolButton carries the state from one press to the next.
 */
#include "room3d/core/toolbar.h"

#include "engine/compat.h"
#include "engine/module1.h"
#include "room3d/core/areaspanel.h"
#include "room3d/core/loudspeakerpanel.h"
#include "room3d/core/optionspanel.h"
#include "room3d/core/stackpanel.h"

namespace orq {

namespace {

// Sets a tool-bar button from code: a change runs its step, as a click would.
void setButton(PanelContext &c, int Index, int value) {
  // Without this test, releasing a button that is already up would run its step again.
  if (c.ui.Check1[static_cast<std::size_t>(Index)] != value)
    Check1_Click(c, Index, value);
}

void loudspeakers(PanelContext &c, bool down) {
  LoudspeakerPanel &sp = c.ui.speaker;
  const ParRecord &Par = c.r.s.Par;
  sp.Check3 = 0; // dragging is allowed anew each time
  sp.visible = down;
  // Here dragging is offered only at elevation 0 or azimuth 0; Timer1_Timer later applies its own,
  // wider test.
  sp.check3Visible = Par.Elevation == 0 || Par.Azimuth == 0;
  c.r.sel.CurrentEme = -1;
  if (sp.visible)
    Command19_Click(c, 2);
  // Only present loudspeakers have their markers shown or hidden; absent ones keep theirs.
  for (int n = 0; n <= kLastEme; ++n)
    if (c.r.s.EmePresent[n] != 0)
      sp.option3Visible[static_cast<std::size_t>(n)] = sp.visible;
}

void wafers(PanelContext &c, bool down) {
  StackPanel &st = c.ui.stack;
  st.visible = down;
  for (int i = 0; i < kText5Count; ++i)
    Nids2Text5(c, i);
  // With box 13 emptied, its commit blanks the angle boxes, so no wafer shows as selected. While
  // the panel is closing, the commit does nothing.
  st.Text5[13].clear();
  Text5_DblClick(c, 13);
  // Box 9 has just been filled with LastWafer + 1, the wafer count.
  st.VScroll1Max = SaturateInt16(ParseNumber(st.Text5[9]));
}

void areas(PanelContext &c, bool down) {
  AreasPanel &a = c.ui.areas;
  Scene &s = c.r.s;
  a.Check4 = 0;
  a.visible = down;
  c.r.sel.CurrentTapi = -1;
  if (a.visible)
    Command9_Click(c, 2);
  for (int n = 0; n <= kLastTapi; ++n) {
    if (s.TapiPresent[n] == 0)
      continue;
    a.option4Visible[static_cast<std::size_t>(n)] = a.visible;
    // The ear-level outline goes back over the floor corners in plan; its heights stay.
    TapiRecord &t = s.Tapi[n];
    for (std::size_t k = 1; k <= 4; ++k) {
      t.PtEar[k].X = t.Pt[k].X;
      t.PtEar[k].Y = t.Pt[k].Y;
    }
  }
  a.check4Visible = s.Par.Elevation == 0;
  // Check4 is set to 0 again after Command9_Click has run.
  a.Check4 = 0;
}

void options(PanelContext &c, bool down) {
  OptionsPanel &op = c.ui.options;
  const ParRecord &Par = c.r.s.Par;
  op.visible = down;
  op.Text2[0] = FormatSpace(c.u, Par.EarLevel);
  op.Text2[1] = FormatSpace(c.u, Par.LongAxes);
  op.Text2[2] = FormatSpace(c.u, Par.RadiusTogether);
  for (int i = 0; i < kCheck5Count; ++i) {
    const int v = Par.Options[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
    // Check5_Click runs only where a box disagrees with Par.Options, so boxes that already match
    // take no step.
    if (v != op.Check5[static_cast<std::size_t>(i)])
      Check5_Click(c, i, v);
  }
}

} // namespace

void Check1_Click(PanelContext &c, int Index, int value) {
  if (Index != 0 && Index != 3 && Index != 4 && Index != 7)
    return;
  RoomPanels &ui = c.ui;
  ui.Check1[static_cast<std::size_t>(Index)] = value;
  // The release runs Check1_Click for the old button with value 0, closing its panel before this
  // one opens. In that nested call LastToolButton still names the old button, so nothing further
  // is released.
  if (ui.LastToolButton && *ui.LastToolButton != Index)
    setButton(c, *ui.LastToolButton, 0);
  const bool down = value != 0;
  if (Index == 3)
    loudspeakers(c, down);
  else if (Index == 0)
    wafers(c, down);
  else if (Index == 4)
    areas(c, down);
  else
    options(c, down);
  // A negative snap radius draws no circles.
  ui.snapCirclesVisible = ui.Check1[4] != 0 && c.r.s.Par.Options[8] != 0 && c.r.s.Par.RadiusTogether > 0;
  ui.LastToolButton = Index;
  ui.closeAllVisible = down;
}

void Command3_Click(PanelContext &c) {
  RoomPanels &ui = c.ui;
  if (ui.speaker.option3Selected == 0)
    ui.speaker.option3Selected = -1;
  ui.speaker.visible = false;
  ui.stack.visible = false;
  ui.areas.visible = false;
  ui.options.visible = false;
  // Only buttons that are down take a step; each release goes through Check1_Click with value 0.
  for (int i : {3, 0, 4, 7})
    setButton(c, i, 0);
  ui.closeAllVisible = false;
}

void Command1_Click(PanelContext &c) {
  c.r.s.Par.PanX = 0;
  c.r.s.Par.PanY = 0;
}

void MenuEdBat_Click(PanelContext &c) {
  c.ui.speaker.visible = true;
  c.ui.speaker.option3Visible[0] = true;
}

void Timer1_Timer(PanelContext &c) {
  const ParRecord &Par = c.r.s.Par;
  // This test is wider than the one made when the panel opens: it allows the plan view at azimuth
  // 0 or 90, and any view at elevation 0.
  c.ui.speaker.check3Visible = (Par.Elevation == 90 && (Par.Azimuth == 0 || Par.Azimuth == 90)) || Par.Elevation == 0;
  c.ui.areas.check4Visible = Par.Elevation == 0;
}

} // namespace orq
