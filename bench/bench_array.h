// The array every speed figure is measured on: 16 elements of the first built-in model (inches
// times 2.54) with a 35 cm radiating section, splays of 0.5° more at each hinge, and three active
// listening planes.
#pragma once

#include "engine/state.h"

namespace orq::bench {

inline Project benchArray() {
  Project p;
  Modele &m = p.ModelePrincipal;
  // The first row of the built-in model table (inches times 2.54), with a 35 cm radiating section.
  m.HFront = 7.5 * 2.54;
  m.HBack = 5.16 * 2.54;
  m.Width = static_cast<float>(16.5 * 2.54);
  m.Depth = static_cast<float>(13.4 * 2.54);
  m.Piston = 35;
  m.SplLF = 114;
  m.SplHF = 118;
  m.FDiv = 1500;
  p.NbElements = 16;
  p.NbQueue = 0;
  p.NbTotal = 16;
  p.AngleDepart = -2;
  p.PointHaut = {100, 1200};
  p.ElementsOff = "  ";
  p.HauteurOreilles = 120;
  p.PasDb = 1;
  p.PointRef = {2500, 150};
  p.BandeCourante = 20; // 8 kHz
  for (int j = 2; j <= 17; ++j)
    p.Batterie[static_cast<std::size_t>(j)].Splay = static_cast<float>((j - 1) * 0.5);
  p.TribuneActive[0] = true;
  p.TribuneActive[1] = true;
  p.TribuneActive[2] = true;
  p.Tribunes[0] = {500, 0, 2500, 100};
  p.Tribunes[1] = {2600, 300, 4000, 700};
  p.Tribunes[2] = {1500, 800, 3500, 1300};
  return p;
}

} // namespace orq::bench
