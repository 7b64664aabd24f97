/*
 * Derives an audience area's middle points, widths, length and angles from its corners a to d
 * (Pt[1] to Pt[4]). It also builds those corners from the project's seven listening planes or from
 * the rectangle panel's texts. Both builders finish by deriving the area in the slot they fill.
 */
#include "room3d/core/areas.h"

#include <cmath>

#include "engine/compat.h"
#include "engine/module1.h"

namespace orq {

namespace {

constexpr double kDegToRad = 0.0174532925199433;

Coord3d midpoint(const Coord3d &a, const Coord3d &b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}; }

double distance(const Coord3d &a, const Coord3d &b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

void markPoint(RoomPainter &painter, const Coord3d &p, const char *label) {
  painter.Point3d(4, p);
  painter.Print(label);
}

} // namespace

void CalcTapi(TapiRecord &t, int A, RoomPainter &painter) {
  if (t.Name[0] == 0)
    SetSceneText(t.Name, "'Au" + PlainNumber(static_cast<double>(A + 1)));
  auto &pt = t.Pt;
  // Point 0 is the middle of the front edge a-b, point 5 the middle of the back edge c-d, and
  // point 6 lies halfway between them; each is marked as it is set.
  pt[0] = midpoint(pt[1], pt[2]);
  markPoint(painter, pt[0], "0");
  pt[5] = midpoint(pt[3], pt[4]);
  markPoint(painter, pt[5], "5");
  pt[6] = midpoint(pt[5], pt[0]);
  markPoint(painter, pt[6], "6");
  t.FrontWidth = distance(pt[1], pt[2]);
  t.BackWidth = distance(pt[3], pt[4]);
  t.Length = distance(pt[0], pt[5]);
  t.FlatLength = std::hypot(pt[0].X - pt[5].X, pt[0].Y - pt[5].Y);
  // The azimuth is the direction of edge a-b turned by 90.
  t.Hor = 90 + AngleDeg(pt[1].Y - pt[2].Y, pt[1].X - pt[2].X);
  // Ver is the back middle's rise over FlatLength: negated when the back is lower, 0 when it is
  // level.
  const auto dz = static_cast<float>(pt[5].Z - pt[0].Z);
  const double angle = AngleDeg(std::fabs(dz), t.FlatLength);
  t.Ver = dz < 0 ? -angle : (dz > 0 ? angle : 0.0);
}

void Tribune2Tapi(Scene &s, const Project &p, RoomPainter &painter) {
  s.TapiPresent.fill(0);
  for (int i = 0; i <= 6; ++i) {
    const Tribune &tr = p.Tribunes[static_cast<std::size_t>(i)];
    TapiRecord &t = s.Tapi[i];
    s.Par.EarLevel = p.HauteurOreilles;
    t.EarLevel = p.HauteurOreilles;
    // A plane's depths Xa and Xb become the Y of the front and back edges, and its heights Ya and
    // Yb become their floor heights. The area is centred on X = 0 with a width equal to the depth
    // difference, so Xa 200 and Xb 800 give corners at X ±300.
    const double w = std::fabs(tr.Xa - tr.Xb);
    t.Pt[1] = {w / 2, tr.Xa, tr.Ya};
    t.Pt[2] = {-w / 2, tr.Xa, tr.Ya};
    t.Pt[3] = {-w / 2, tr.Xb, tr.Yb};
    t.Pt[4] = {w / 2, tr.Xb, tr.Yb};
    // The ear-level corners follow the floor corners at ear height.
    for (int k = 1; k <= 4; ++k)
      t.PtEar[static_cast<std::size_t>(k)] = {t.Pt[static_cast<std::size_t>(k)].X, t.Pt[static_cast<std::size_t>(k)].Y,
                                              t.Pt[static_cast<std::size_t>(k)].Z + p.HauteurOreilles};
    CalcTapi(t, i, painter);
    s.TapiPresent[i] = static_cast<std::int16_t>(p.TribuneActive[i] ? -1 : 0);
  }
}

std::vector<std::string> Rect2Tapi(Scene &s, const RoomSelection &sel, const RectTexts &Text4, const Units &u,
                                   RoomPainter &painter, TapiRecord *preview) {
  std::vector<std::string> warnings;
  if (sel.CurrentTapi < 0)
    return warnings;
  TapiRecord &t = s.Tapi[sel.CurrentTapi];
  auto length = [&](std::size_t i) {
    const LengthReading r = ParseLength(u, Text4[i]);
    if (!r.warning.empty())
      warnings.push_back(r.warning);
    return r.value;
  };
  t.Hor = ParseNumber(Text4[0]);
  t.Ver = ParseNumber(Text4[1]);
  t.Pt[0] = {length(2), length(3), length(4)};
  t.Length = length(5);
  t.BackWidth = length(6);
  t.FrontWidth = length(7);

  const double cV = std::cos(t.Ver * kDegToRad);
  const double sV = std::sin(t.Ver * kDegToRad);
  const double sH = std::sin(t.Hor * kDegToRad);
  const double cH = std::cos(t.Hor * kDegToRad);
  // With a preview, the record first takes every value of the selected area and only its corners
  // are rebuilt; the selected area keeps its own corners.
  TapiRecord &P = preview != nullptr ? *preview : t;
  if (preview != nullptr)
    *preview = t;
  const double F = t.FrontWidth;
  const double B = t.BackWidth;
  const double L = t.Length;
  const Coord3d O = t.Pt[0];
  // The front corners straddle base point O along (sin hor, cos hor), and the back edge lies L
  // across that, rising by L sin ver. With hor 90 and ver 0, a and b sit at O.X ± F/2 and c, d at
  // Y = O.Y + L.
  P.Pt[1] = {O.X + F * sH / 2, O.Y + F * cH / 2, O.Z};
  P.Pt[2] = {O.X - F * sH / 2, O.Y - F * cH / 2, O.Z};
  P.Pt[3] = {O.X - B * sH / 2 - L * cH * cV, O.Y - B * cH / 2 + L * sH * cV, O.Z + L * sV};
  P.Pt[4] = {O.X + B * sH / 2 - L * cH * cV, O.Y + B * cH / 2 + L * sH * cV, O.Z + L * sV};
  // The selected area is derived again from its own corners, which replaces the angles and lengths
  // just read with values measured from them.
  CalcTapi(t, sel.CurrentTapi, painter);
  return warnings;
}

} // namespace orq
