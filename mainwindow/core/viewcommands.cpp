/*
 * Carries out the View menu's fit and redraw commands and the scroll bars' reaction on a
 * Form1Core, calling its optional hooks and skipping any that are unset.
 */
#include "mainwindow/core/viewcommands.h"

#include <algorithm>

#include "engine/compat.h"
#include "mainwindow/core/viewfit.h"

namespace orq {

std::optional<SliderPositions> MenuOptimum_Click(Form1Core &c) {
  if (!c.t.Picture1Visible) {
    return std::nullopt;
  }
  const ViewFit fit = FitSectionView(c.p, c.t.ProportionVue);
  c.p.LargeurVue = fit.LargeurVue;
  c.p.GaucheVue = fit.GaucheVue;
  RenouvelerVariables(c);
  SliderPositions s;
  s.horizontal = static_cast<int>(CLng(c.p.GaucheVue));
  // The width is held to SliderV's 200 to 32767 range before the narrowing cast; the left edge
  // needs no clamp here because FitSectionView already keeps it within -300 to 32000.
  s.vertical = static_cast<int>(std::clamp<long>(c.p.LargeurVue, kMinViewWidth, kMaxViewWidth));
  return s;
}

void Slider_Change(Form1Core &c) {
  RenouvelerVariables(c);
  if (c.hooks.MetNuage) {
    c.hooks.MetNuage();
  }
  if (c.hooks.DessinBandeTribunes) {
    c.hooks.DessinBandeTribunes();
  }
}

void ControleSon(EngineState &e) {
  if (!e.ModeLigne && !e.ModeCouleur) {
    e.ModeCouleur = true;
  }
}

bool Clair(Form1Core &c, const EngineState &e, const std::function<void()> &drawSection) {
  if (!c.t.Picture1Visible) {
    return false;
  }
  if (c.hooks.SAPR) {
    c.hooks.SAPR();
  }
  if (drawSection) {
    drawSection();
  }
  if (!e.OptimaEnCours && c.hooks.MetNuage) {
    c.hooks.MetNuage();
  }
  c.t.MenuLaboratoireVisible = c.p.ModelePrincipal.Type != 0;
  return true;
}

} // namespace orq
