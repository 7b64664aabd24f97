// Small hand-made arrays for the geometry and acoustics tests.
#pragma once

#include "engine/engine_state.h"
#include "engine/geometry.h"
#include "engine/state.h"

namespace orq::testing {

inline Modele MakeModel(double hFront, double piston, double splLF = 120, double splHF = 120, double fDiv = 1000) {
  Modele m;
  m.HFront = hFront;
  m.HBack = hFront;
  m.Piston = piston;
  m.SplLF = splLF;
  m.SplHF = splHF;
  m.FDiv = fDiv;
  return m;
}

// n main elements hanging straight down from (0, 1000), the fronts facing +Y; no tail.
inline Project MakeArray(int n, const Modele &main, double angle = 0) {
  Project p;
  p.NbElements = n;
  p.NbQueue = 0;
  p.NbTotal = n;
  p.AngleDepart = angle;
  p.PointHaut = {0, 1000};
  p.ElementsOff = "  ";
  p.HauteurOreilles = 0;
  p.PasDb = 1;
  p.ModelePrincipal = main;
  p.BandeCourante = 0;
  return p;
}

inline EngineState Solved(Project &p) {
  EngineState e;
  e.OptimaEnCours = true; // keep the solver from sampling planes the test does not set up
  SAPR(p, e);
  e.OptimaEnCours = false;
  return e;
}

} // namespace orq::testing
