// The array in side view, in section coordinates: the plain form of the section view and the
// detailed form of the Array window (box outlines, hinges, splay angles, centres of gravity,
// bumper bar, dimensions), which also finds the suspension point and the nearest bar hole.
#pragma once

#include "canvas/picturebox.h"
#include "engine/state.h"
#include "engine/units.h"

namespace orq {

// The suspension found by the detailed drawing; kept until the next detailed drawing of a model
// with bar holes.
struct Suspension {
  double PointSuspension = 0; // cm along the bar from its first hole, positive towards its rear end
  int TrouSuspension = 0;     // 1-based number of the nearest hole
  float PositionTrou = 0;     // that hole's position from the first hole
  float EtatSuspension = 0;   // 0 on the bar, 1 before the first hole, 2 beyond the bar's end
  double TrouCourant = 0;     // where the nearest-hole search stopped
};

struct BatterieOptions {
  bool EnDetail = false;
  bool Axis = true;           // the "Axis" menu: aiming axes in the plain form
  bool Siluet = false;        // the Array window's "Profile for EASE": the outline in the detailed form
  bool ModeEASE = false;      // the EASE start mode: no splay label on the top element
  double InnerWidthTwips = 0; // the main window's inner width; hinge circles are 1/8000 of it
};

// The bar holes a model can hold: NBB held to 0..50.
int BarHoleCount(const Modele &m);

// The nearest hole to the suspension point s.PointSuspension on the bar of m: fills
// TrouSuspension (held to 1..nb), EtatSuspension, TrouCourant and PositionTrou. Equal distances
// continue the search, so a point midway between two holes takes the rear one. Nothing changes
// when the model has no holes.
void FindSuspensionHole(const Modele &m, Suspension &s);

// Draws the array on oB, whose scale is section centimetres. The fill settings of oB are kept; the
// drawing leaves line width 1 and solid lines.
void DessinBatterie(PictureBox &oB, const Project &p, const Units &u, const BatterieOptions &o, Suspension &s);

} // namespace orq
