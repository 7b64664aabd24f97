/*
 * Draws the side-view scheme of a loudspeaker model. SchemePointsOf turns the record into a
 * 23-point table. DessinModele clears the picture, fits its scale around those points and gives
 * the strips matching scales. It then draws the scale bar, name, curved front and focused
 * dimension, then the panel edges with Kade, the gravity pointer, bumper bar and weight marks. The
 * scale must be fitted before placeStrips copies it. curvedFront must run before anything reads
 * points 1, 2 and 18, because it moves them.
 */
#include "views/core/schemeview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/acoustics.h"
#include "engine/compat.h"
#include "engine/modelfile.h"
#include "views/core/arrayview.h"
#include "views/core/viewformat.h"

namespace orq {

namespace {

constexpr double kEps = 1.0 / 32767;
constexpr double kDegToRad = 0.0174532925199433;
constexpr Colour kBlue = RGB(0, 0, 128);
constexpr Colour kLightGrey = RGB(192, 192, 192);
constexpr Colour kDarkGrey = RGB(128, 128, 128);
// Beyond this the maximum-splay mark would be drawn out of all reach.
constexpr double kFarTangent = 1e6;
// The scale bar's labelled marks stop here whatever the strip's length.
constexpr int kMaxScaleMarks = 200;
// The strips' own scales: the top strip's height and the bottom strip's twips per pixel.
constexpr double kTopStripHeight = 10;
constexpr double kTwipsPerPixel = 15;

// A computed index such as nb - 1 with no holes falls back to entry 0 instead of leaving the
// table.
float hole(const Modele &m, int k) { return m.HolePos[static_cast<std::size_t>(std::clamp(k, 0, 50))]; }

// The bounding box is always stretched to include x = 0 and the span from y = 0 to HF, whatever
// the points hold.
void fit(PictureBox &pic, const SchemePoints &pt, float HF, float M) {
  const double r = static_cast<double>(pic.WidthPx()) / pic.HeightPx();
  double minX = pt.X[9];
  double maxX = 0;
  double minY = 0;
  double maxY = HF;
  for (std::size_t i = 1; i <= 22; ++i) {
    minX = std::min<double>(minX, pt.X[i]);
    maxX = std::max<double>(maxX, pt.X[i]);
    minY = std::min<double>(minY, pt.Y[i]);
    maxY = std::max<double>(maxY, pt.Y[i]);
  }
  // a and b are the half-widths to add in x or in y to match the picture's aspect r. With r = 2
  // and a 10 by 10 box, a = 5 and b = -2.5, so x widens to 20.
  const double a = (r * (maxY - minY) - (maxX - minX)) / 2;
  const double b = ((maxX - minX) / r - (maxY - minY)) / 2;
  if (a > r * b) {
    minX -= a;
    maxX += a;
  }
  if (r * b > a) {
    minY -= b;
    maxY += b;
  }
  // The margin is a fraction M of the width, and the y margin is divided by r so the aspect is
  // kept.
  const double mx = M * (maxX - minX);
  const double my = mx / r;
  pic.Scale(minX - mx, minY - my, maxX + mx, maxY + my);
}

void prepareStrip(PictureBox &strip) {
  strip.BackColor = kWhite;
  strip.Cls();
}

void placeStrips(SchemePictures &pics) {
  const PictureBox &s = pics.scheme;
  prepareStrip(pics.top);
  pics.top.Scale(s.ScaleLeft(), 0, s.ScaleLeft() + s.ScaleWidth(), kTopStripHeight);
  prepareStrip(pics.left);
  // The left strip is reset before measuring a character, so its x scale counts characters while
  // its y scale follows the scheme.
  pics.left.ScaleReset();
  const double charWidth = std::max(1.0, pics.left.TextWidth("0"));
  pics.left.Scale(0, s.ScaleTop(), pics.left.WidthPx() / charWidth, s.ScaleTop() + s.ScaleHeight());
  prepareStrip(pics.bottom);
}

void scaleBar(PictureBox &bar, double schemeWidth, Units &u) {
  // The factor is corrected in u itself, so the change outlives this call.
  if (u.FacteurTaille <= kEps) {
    u.FacteurTaille = 1;
  }
  const double w = std::abs(schemeWidth) / u.FacteurTaille;
  bar.Scale(-0.05 * w, 0, 0.95 * w, bar.HeightPx() * kTwipsPerPixel);
  // The labelled step grows with the shown width: 400 units give 100, 20 give 10, and under 15
  // give 1.
  const double s = w > 1000 ? 500 : w > 350 ? 100 : w > 150 ? 50 : w >= 15 ? 10 : 1;
  const double N = std::nearbyint(0.9 * w);
  const bool cm = u.UniteTaille == "cm";
  bar.Line(0, 200, N, 200);
  // The first step is split into tenths whenever it is longer than one unit, or in cm.
  if (s > 1 || cm) {
    for (int k = 0; k <= 10; ++k) {
      bar.Line(k * s / 10, 200, k * s / 10, 0);
    }
  }
  if (cm || u.UniteTaille == "ft") {
    const int parts = cm ? 10 : 12;
    for (int k = 0; k <= parts; ++k) {
      bar.Line(static_cast<double>(k) / parts, 200, static_cast<double>(k) / parts, 100);
    }
  } else if (u.UniteTaille == "in") {
    for (int j = 0; j <= 4; ++j) {
      const int parts = 1 << j;
      for (int k = 0; k <= parts; ++k) {
        // Each halving starts its ticks 30 twips lower, so from whole inches to sixteenths the
        // ticks get shorter.
        bar.Line(static_cast<double>(k) / parts, 200, static_cast<double>(k) / parts, 30.0 * j);
      }
    }
  }
  // At most kMaxScaleMarks + 1 labelled marks, each at a whole step up to 90 % of the width.
  for (int k = 0; k <= kMaxScaleMarks && k * s <= N; ++k) {
    bar.Line(k * s, 200, k * s, 0);
    bar.Print(PlainNumber(k * s) + " " + u.UniteTaille);
  }
}

void curvedFront(PictureBox &pic, SchemePoints &pt, const Modele &m) {
  pic.CurrentX = pt.X[3];
  pic.CurrentY = pt.Y[3];
  double lowest = 0;
  double highest = 0;
  double o = 0;
  // 626 samples with t from 0 to exactly 1 trace the profile across the piston height. The first
  // segment is drawn at the caller's width and the rest at width 3.
  for (int k = 0; k <= 625; ++k) {
    const double t = k * 0.0016;
    o = ProfileShape(m.Type, static_cast<float>(t)) * m.Sagitta;
    lowest = k == 0 ? o : std::min(lowest, o);
    highest = k == 0 ? o : std::max(highest, o);
    pic.LineTo(o, pt.Y[3] + t * m.Piston, kBlack);
    pic.DrawWidth = 3;
  }
  // The front's upper end moves to where the curve finishes.
  pt.X[1] = static_cast<float>(o);
  pt.X[2] = static_cast<float>(o);
  // The sagitta dimension point only takes the curve's furthest reach when the curve starts at or
  // behind the front plane.
  if (lowest <= kEps) {
    pt.X[18] = static_cast<float>(highest);
  }
}

void focusedDimension(SchemePictures &pics, const SchemePoints &pt, const Modele &m, const Units &u, int Index) {
  const int nb = BarHoleCount(m);
  const auto size = [&u](double v) { return FormatSize(u, v); };
  // Row indexes select one dimension. Bumper-bar rows draw nothing when the model has no holes,
  // and unlisted rows draw nothing.
  switch (Index) {
  case 1:
    Kadi(pics, pt, 1, 4, size(m.HFront), true);
    break;
  case 2:
    Kadi(pics, pt, 8, 9, size(m.HBack), true);
    break;
  case 4:
    Kadi(pics, pt, 4, 9, size(m.Depth), false);
    break;
  case 5:
    Kadi(pics, pt, 2, 3, size(m.Piston), true);
    break;
  case 7:
    if (m.YCG > 0)
      Kadi(pics, pt, 7, 4, size(m.YCG), false);
    break;
  case 8:
    if (nb >= 1)
      Kadi(pics, pt, 10, 4, size(m.YoBB), false);
    break;
  case 9:
    if (nb >= 1)
      Kadi(pics, pt, 12, 0, size(m.ZoBB), true);
    break;
  case 10:
    if (nb >= 1)
      Kadi(pics, pt, 10, 13, size(m.StepBB), false);
    break;
  case 11:
    if (nb >= 1)
      Kadi(pics, pt, 16, 16, PlainNumber(static_cast<double>(m.NBB)), false);
    break;
  case 12:
    Kadi(pics, pt, 5, 12, size(m.YfBB), false);
    break;
  case 13:
    if (m.NSkip >= 1) {
      Kadi(pics, pt, 14, 14, PlainNumber(static_cast<double>(m.NSkip)), false);
      if (m.LSkip != 0)
        Kadi(pics, pt, 14, 15, size(m.LSkip), false);
    }
    break;
  case 14:
    // The splay rows also draw the line from the front's top edge to their mark.
    Kade(pics.scheme, pt, 1, 22, 0);
    Kadi(pics, pt, 8, 22, PlainNumber(m.StepAS) + " dg", true);
    break;
  case 15:
    Kade(pics.scheme, pt, 1, 21, 0);
    Kadi(pics, pt, 8, 21, PlainNumber(static_cast<double>(m.MaxAS)) + " dg", true);
    break;
  case 19:
    Kadi(pics, pt, 1, 18, size(m.Sagitta), false);
    break;
  case 21:
    Kadi(pics, pt, 4, 17, size(m.ZTop), true);
    break;
  default:
    break;
  }
}

void bumperBar(PictureBox &pic, const SchemePoints &pt, const Modele &m) {
  const int nb = BarHoleCount(m);
  pic.DrawWidth = 10;
  // Point 6 is never set by SchemePointsOf, so these strokes run from points 10 and 12 to the
  // origin.
  Kade(pic, pt, 10, 6, 0);
  Kade(pic, pt, 12, 6, 0);
  pic.DrawWidth = 1;
  pic.Fill = FillStyle::Solid;
  pic.FillColor = kLightGrey;
  // Without a top height, the bar's band half-thickness is half a hole step.
  Kade(pic, pt, 12, 11, m.ZTop > 0 ? m.ZTop - m.ZoBB : m.StepBB / 2);
  pic.FontTransparent = true;
  pic.Fill = FillStyle::Solid;
  pic.FillColor = kWhite;
  for (int j = 0; j < nb; ++j) {
    // Hole j sits HolePos[j] behind YoBB, with a radius of a quarter step, and is numbered from 1.
    pic.Circle(-m.YoBB - hole(m, j), -m.ZoBB, m.StepBB / 4, kBlack);
    pic.Print(PrintedNumber(j + 1), false);
  }
  pic.FontTransparent = false;
}

void gravityPointer(PictureBox &pic, const SchemePoints &pt, double HF) {
  pic.Fill = FillStyle::Solid;
  pic.Circle(pt.X[7], pt.Y[7], HF / 38, kBlue);
  // Each pass starts at the gravity point, drops HF/3, then angles back up to one side; the two
  // passes together form an arrowhead.
  for (const double side : {-1.0, 1.0}) {
    pic.CurrentX = pt.X[7];
    pic.CurrentY = pt.Y[7];
    pic.LineTo(pic.CurrentX, pic.CurrentY + HF / 3, kBlue);
    pic.LineTo(pic.CurrentX + side * HF / 18, pic.CurrentY - HF / 18, kBlue);
  }
}

} // namespace

SchemePoints SchemePointsOf(const Modele &m) {
  SchemePoints pt;
  auto &X = pt.X;
  auto &Y = pt.Y;
  const float HF = static_cast<float>(m.HFront);
  const float HB = static_cast<float>(m.HBack);
  const float D = m.Depth;
  const float P = static_cast<float>(m.Piston);
  const float G = m.StepBB / 4;
  const int nb = BarHoleCount(m);
  // A flat front (type 0) leaves points 1 and 2 at x = 0.
  if (m.Type != 0) {
    X[1] = X[2] = static_cast<float>(ProfileShape(m.Type, 1.0F) * m.Sagitta);
  }
  Y[1] = HF;
  Y[2] = (P + HF) / 2;
  Y[3] = (HF - P) / 2;
  Y[5] = 2 * G - m.ZoBB;
  X[7] = -m.YCG;
  Y[7] = HF / 2;
  X[8] = X[9] = -D;
  Y[8] = (HF + HB) / 2;
  Y[9] = (HF - HB) / 2;
  for (std::size_t i = 10; i <= 16; ++i) {
    Y[i] = -m.ZoBB;
  }
  if (nb > 0) {
    X[10] = -m.YoBB;
    // The bar ends half a hole step beyond its last hole.
    X[11] = -m.YoBB - hole(m, nb) - 2 * G;
    X[12] = m.YfBB;
    X[13] = -m.YoBB - hole(m, 1);
    // Without skipped holes, the skip marks fall back to holes 4 and 5.
    X[14] = -m.YoBB - (m.NSkip < 1 ? hole(m, 4) : hole(m, m.NSkip - 1));
    X[15] = -m.YoBB - (m.NSkip < 1 ? hole(m, 5) : hole(m, m.NSkip));
    X[16] = -m.YoBB - hole(m, nb - 1);
  }
  Y[17] = -m.ZTop;
  Y[18] = HF;
  Y[19] = Y[20] = -m.ZoBB;
  X[21] = X[22] = -D;
  Y[21] = Y[8];
  if (D > 0) {
    // The mark is placed where the rear panel, turned by the maximum splay, meets the rear plane.
    // With HF = HB = 40, D = 50 and 10 degrees, t ≈ 0.176 and Y[21] ≈ 48.8.
    const double t = std::tan(m.MaxAS * kDegToRad - std::atan((Y[8] - HF) / D));
    if (std::isfinite(t) && std::abs(t) <= kFarTangent) {
      Y[21] = static_cast<float>(2 * Y[8] - HF + D * t);
    }
  }
  // The step mark sits at StepAS/MaxAS of the way to the maximum mark: a step of 2 out of 10 lies
  // 20 % along. A MaxAS under 1 keeps it on point 8.
  Y[22] = m.MaxAS >= 1 ? Y[8] + (Y[21] - Y[8]) * m.StepAS / static_cast<float>(m.MaxAS) : Y[8];
  return pt;
}

void Kade(PictureBox &pic, const SchemePoints &pt, int T1, int T2, double Large) {
  const auto a = static_cast<std::size_t>(T1);
  const auto b = static_cast<std::size_t>(T2);
  const double x1 = pt.X[a], y1 = pt.Y[a], x2 = pt.X[b], y2 = pt.Y[b];
  const auto band = [&pic](double l, double t, double r, double bo) {
    pic.Line(l, t, r, bo, kLightGrey, LineShape::FilledBox);
    pic.Line(l, t, r, bo, kBlack, LineShape::Box);
  };
  // A repeated point falls into the last branch and draws a vertical band.
  if (x1 != x2 && y1 != y2) {
    pic.Line(x1, y1, x2, y2, kBlack);
  } else if (x1 != x2) {
    band(x1, y1 - Large, x2, y2 + Large);
  } else {
    band(x1 - Large, y1, x2 + Large, y2);
  }
  // The fill is reset whichever branch ran, so a fill style set by the caller lasts for one call
  // only.
  pic.Fill = FillStyle::Transparent;
}

void Kadi(SchemePictures &pics, const SchemePoints &pt, int T1, int T2, const std::string &Value, bool Hor) {
  PictureBox &s = pics.scheme;
  const auto a = static_cast<std::size_t>(T1);
  const auto b = static_cast<std::size_t>(T2);
  const double W = s.ScaleWidth();
  s.DrawWidth = 1;
  s.Fill = FillStyle::Transparent;
  if (Hor) {
    // An extension box reaches left off the scheme. On the strip, two rules and a vertical at x =
    // 1.5 bracket the label, which is printed at the mid height.
    s.Line(pt.X[a], pt.Y[a], -W, pt.Y[b], kBlack, LineShape::Box);
    PictureBox &l = pics.left;
    l.Line(-20, pt.Y[a], W, pt.Y[a], kBlack);
    l.Line(-20, pt.Y[b], W, pt.Y[b], kBlack);
    l.Line(1.5, pt.Y[a], 1.5, pt.Y[b], kBlack);
    l.CurrentX = 0;
    l.CurrentY = (pt.Y[a] + pt.Y[b]) / 2.0;
    l.Print(Value, false);
  } else {
    s.Line(pt.X[a], pt.Y[a], pt.X[a], pt.Y[a] - W, kBlack);
    s.Line(pt.X[b], pt.Y[b], pt.X[b], pt.Y[b] - W, kBlack);
    PictureBox &t = pics.top;
    // The box's top and bottom at -22 and 22 lie outside the strip's 0..10 height, so only its
    // vertical sides show, marking both ends.
    t.Line(pt.X[a], -22, pt.X[b], 22, kBlack, LineShape::Box);
    const double mid = t.ScaleTop() + t.ScaleHeight() / 2;
    t.Line(pt.X[a], mid, pt.X[b], mid, kBlack);
    t.CurrentX = (pt.X[a] + pt.X[b]) / 2.0;
    t.CurrentY = 0;
    t.Print(Value, false);
  }
}

void DessinPoids(PictureBox &pic, double X, double Y, double R, const std::string &Value) {
  pic.Fill = FillStyle::Solid;
  pic.FillColor = kDarkGrey;
  // A dark ring with a light centre on top of a dark disc. The label starts R/8 left of the
  // centre.
  pic.Circle(X, Y - R / 4, R / 6, kDarkGrey);
  pic.FillColor = kLightGrey;
  pic.Circle(X, Y - R / 4, R / 8, kDarkGrey);
  pic.FillColor = kDarkGrey;
  pic.Circle(X, Y, R / 4, kDarkGrey);
  pic.CurrentX = X - R / 8;
  pic.CurrentY = Y;
  pic.Print(Value, false);
  pic.Fill = FillStyle::Transparent;
}

void DessinModele(SchemePictures &pics, const Modele &m, Units &u, float MargeSchema, int Index) {
  PictureBox &pic = pics.scheme;
  pic.Cls();
  // The picture is cleared even when it has no size, so nothing stale is left.
  if (pic.WidthPx() <= 0 || pic.HeightPx() <= 0) {
    return;
  }
  SchemePoints pt = SchemePointsOf(m);
  const auto HF = static_cast<float>(m.HFront);
  fit(pic, pt, HF, MargeSchema);
  placeStrips(pics);
  scaleBar(pics.bottom, pic.ScaleWidth(), u);
  std::string name = FixedText(m.Name);
  // The fixed-width name may carry NUL padding, which is printed as spaces.
  std::replace(name.begin(), name.end(), '\0', ' ');
  pics.top.CurrentX = pics.top.ScaleLeft();
  pics.top.CurrentY = pics.top.ScaleTop();
  pics.top.Print(" " + name, false);
  if (m.Type != 0) {
    curvedFront(pic, pt, m);
  }
  focusedDimension(pics, pt, m, u, Index);
  pic.DrawWidth = 2;
  // Front edges above and below the piston. With a flat front the piston is drawn as a hatched
  // band between them.
  Kade(pic, pt, 1, 2, 0);
  Kade(pic, pt, 3, 4, 0);
  pic.Fill = FillStyle::DiagonalCross;
  pic.FillColor = kBlack;
  if (m.Type == 0) {
    Kade(pic, pt, 2, 3, 0.5);
  }
  // Top, rear and bottom edges close the box.
  Kade(pic, pt, 1, 8, 0);
  Kade(pic, pt, 8, 9, 0);
  Kade(pic, pt, 9, 4, 0);
  // The pointer is drawn only when the gravity point lies in front of the front plane, that is
  // when YCG is negative.
  if (pt.X[7] > 0) {
    gravityPointer(pic, pt, HF);
  }
  const int nb = BarHoleCount(m);
  if (nb > 0) {
    bumperBar(pic, pt, m);
  }
  // A small unlabelled mark always sits at the gravity point. Row 6 enlarges it with the weight,
  // and row 22 puts the bar's weight midway along its holes.
  DessinPoids(pic, pt.X[7], pt.Y[7], 4, "");
  if (Index == 6) {
    DessinPoids(pic, pt.X[7], pt.Y[7], HF, FormatWeight(u, m.Weight));
  } else if (Index == 22 && nb >= 1) {
    DessinPoids(pic, -m.YoBB - hole(m, nb) / 2, -m.ZoBB, HF, FormatWeight(u, m.WeightBB));
  }
  pic.DrawWidth = 1;
}

} // namespace orq
