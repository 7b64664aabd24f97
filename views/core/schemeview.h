// The loudspeaker scheme of the Modules tab: the main model's box in side view with its front,
// rear panel, centre of gravity, bumper bar and holes, one dimension for the focused parameter
// row, a name strip on top, a dimension strip on the left and a scale bar at the bottom.
#pragma once

#include <array>

#include "canvas/picturebox.h"
#include "engine/state.h"
#include "engine/units.h"

namespace orq {

// The scheme picture and its three strips: 0 on top, 1 on the left, 2 at the bottom. The strips
// lie over the scheme: the top and bottom ones as wide as it, the left one as high as it.
struct SchemePictures {
  PictureBox &scheme;
  PictureBox &top;
  PictureBox &left;
  PictureBox &bottom;
};

// The point table of the scheme, in centimetres: x = 0 on the front plane and growing forwards,
// y = 0 on the module's top and growing downwards.
struct SchemePoints {
  std::array<float, 23> X{};
  std::array<float, 23> Y{};
};

// The points 0 to 22 of a stamped model record. Hole indexes are held to 0..50 whatever the record
// holds. A maximum splay whose mark would lie out of reach (90 degrees with equal panels) puts the
// mark at the bottom of the rear panel.
SchemePoints SchemePointsOf(const Modele &m);

// A panel edge between points T1 and T2: a line when both coordinates differ, else a band of
// half-thickness Large filled light grey and outlined in black.
void Kade(PictureBox &pic, const SchemePoints &pt, int T1, int T2, double Large);
// A dimension between points T1 and T2 labelled Value: Hor measures the vertical distance on the
// left strip, otherwise the horizontal one on the top strip.
void Kadi(SchemePictures &pics, const SchemePoints &pt, int T1, int T2, const std::string &Value, bool Hor);
// A weight mark of size R at (X, Y) labelled Value.
void DessinPoids(PictureBox &pic, double X, double Y, double R, const std::string &Value);

// Draws the scheme of the stamped record m with the dimension of parameter row Index (-1 for
// none). A size factor not above 1/32767 is set to 1 in u.
void DessinModele(SchemePictures &pics, const Modele &m, Units &u, float MargeSchema, int Index);

} // namespace orq
