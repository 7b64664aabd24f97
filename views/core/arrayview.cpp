/*
 * Draws the array element by element on a PictureBox in section coordinates, each element framed
 * by frameOf from its two hinge points and the ends of its radiating section. DessinBatterie runs
 * the loop. In the detailed form, drawDetail gathers into one DetailState the rear corners, the
 * first bar hole, the bar's slope and the sum of the centres of gravity. drawDimensions and
 * drawSuspension read that state after the loop, and drawSuspension hands its suspension point to
 * FindSuspensionHole. The loop stops at the first element without a radiating section, and then
 * nothing after the loop is drawn.
 */
#include "views/core/arrayview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/acoustics.h"
#include "engine/geometry.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "views/core/viewformat.h"

namespace orq {

namespace {

constexpr double kEps = 1.0 / 32767;
constexpr double kDegToRad = 0.0174532925199433;
constexpr Colour kGrey = RGB(192, 192, 192);
constexpr Colour kGreen = RGB(0, 255, 0);
constexpr Colour kYellow = RGB(255, 255, 0);
constexpr Colour kMagenta = RGB(255, 0, 255);
constexpr Colour kAxis = RGB(122, 70, 19);

// A point or a step in the section plane, y and z.
struct V2 {
  double y = 0;
  double z = 0;
};
V2 operator+(V2 a, V2 b) { return {a.y + b.y, a.z + b.z}; }
V2 operator-(V2 a, V2 b) { return {a.y - b.y, a.z - b.z}; }
V2 operator*(double k, V2 a) { return {k * a.y, k * a.z}; }

// The picture with its current position as a point and steps from it.
struct Pen {
  // Each drawing call returns its end point, so steps chain from one corner to the next.
  PictureBox &b;
  V2 at() const { return {b.CurrentX, b.CurrentY}; }
  void moveTo(V2 p) {
    b.CurrentX = p.y;
    b.CurrentY = p.z;
  }
  V2 line(V2 from, V2 to, Colour c) {
    b.Line(from.y, from.z, to.y, to.z, c);
    return to;
  }
  V2 step(V2 from, V2 by, Colour c) { return line(from, from + by, c); }
  // Starts from the picture's current position, wherever the last call or moveTo left it.
  V2 step(V2 by, Colour c) { return step(at(), by, c); }
};

// Everything one element needs: its model, its frame and its points.
struct ElementFrame {
  const Modele *m = nullptr;
  V2 P, Pn, top, bottom, u, n;
  double s = 0, c = 0, d = 0;
};

// Element j spans hinge points j and j+1 of Batterie, so Batterie needs one entry past the last
// drawn element. u = (sin, cos) and n = (cos, −sin) of the same angle are unit vectors at right
// angles to each other. d is half the difference of the front and back heights.
ElementFrame frameOf(const Project &p, int j) {
  const auto at = [&p](int k) -> const Element & { return p.Batterie[static_cast<std::size_t>(k)]; };
  ElementFrame f;
  // Elements after the first NbElements use the tail model.
  f.m = j > p.NbElements ? &p.ModeleQueue : &p.ModelePrincipal;
  f.P = {at(j).Y, at(j).Z};
  f.Pn = {at(j + 1).Y, at(j + 1).Z};
  f.top = {at(j).PistonTopY, at(j).PistonTopZ};
  f.bottom = {at(j).PistonBottomY, at(j).PistonBottomZ};
  const double theta = AngleDeg(f.P.y - f.Pn.y, f.P.z - f.Pn.z) * kDegToRad;
  f.s = std::sin(theta);
  f.c = std::cos(theta);
  f.u = {f.s, f.c};
  f.n = {f.c, -f.s};
  f.d = (f.m->HFront - f.m->HBack) / 2;
  return f;
}

// Steps 5 and 6: the front face, the radiating section and its front profile.
void drawFront(PictureBox &oB, const ElementFrame &f, Colour colour) {
  Pen pen{oB};
  pen.line(f.P, f.Pn, kGrey);
  pen.line(f.top, f.bottom, colour);
  // 33 points, T from 0 to 1 in steps of 1/32; with a sagitta each point is pushed along n by the
  // profile shape at T times the sagitta.
  for (int k = 0; k <= 32; ++k) {
    const double T = k / 32.0;
    V2 Q = (1 - T) * f.top + T * f.bottom;
    if (f.m->Sagitta != 0) {
      Q = Q + (ProfileShape(f.m->Type, static_cast<float>(T)) * f.m->Sagitta) * f.n;
    }
    oB.LineTo(Q.y, Q.z, colour);
    oB.DrawWidth = 3;
    oB.Style = DrawStyle::Solid;
  }
  oB.DrawWidth = 1;
}

// Filled element by element in drawDetail and read after the loop by drawDimensions and
// drawSuspension.
struct DetailState {
  V2 A;      // anchor of the next splay label
  V2 RT, RB; // rear top corner of the top box, rear bottom corner of the last one
  V2 H1;     // the bar's first hole
  // The top element's s/c; it stays 0 when that element's c is not above kEps.
  double tanT = 0;
  // Sum of every element's centre of gravity; drawSuspension divides it by the count.
  V2 sumG;
  double radius = 0;
};

void drawDetail(PictureBox &oB, const Project &p, const BatterieOptions &o, const ElementFrame &f, int j, int total,
                DetailState &st) {
  Pen pen{oB};
  const Modele &main = p.ModelePrincipal;
  const float splay = p.Batterie[static_cast<std::size_t>(j)].Splay;
  const V2 fwd = f.m->HFront * f.n;
  if (splay != 0) {
    // The splay label goes midway between this element's forward end and st.A, the previous
    // element's forward end at the same hinge point.
    const V2 end = pen.step(f.P, fwd, kBlack);
    pen.moveTo(0.5 * (end + st.A));
    if (!(j == 1 && o.ModeEASE)) {
      oB.Print(FormatOneDecimal(splay) + " dg");
    }
  } else if (j > 1) {
    pen.step(f.P, fwd, kWhite);
  }
  // Pn of this element is P of the next, so the next label sits between the two forward lines that
  // meet there.
  st.A = pen.step(f.Pn, fwd, kBlack);
  oB.Fill = FillStyle::Solid;
  oB.DrawWidth = 2;
  oB.FillColor = kGrey;
  oB.Circle(f.P.y, f.P.z, st.radius, kGrey);
  oB.Fill = FillStyle::Transparent;
  // Only the top element draws the bar: up along u by ZoBB, back along n by YoBB to the first
  // hole, then the bar's length HolePos[nb], all with the main model's figures.
  if (j == 1) {
    const int nb = BarHoleCount(main);
    pen.step(f.P, main.ZoBB * f.u, kGrey);
    st.H1 = pen.step(-main.YoBB * f.n, kGrey);
    if (f.c > kEps) {
      st.tanT = f.s / f.c;
    }
    pen.step(-main.HolePos[static_cast<std::size_t>(nb)] * f.n, kGrey);
  } else {
    pen.moveTo(f.P + f.n);
    oB.Print(PrintedNumber(j - 1));
  }
  // From P back by Depth and along u by −d to the rear top corner, down by HBack, then back to Pn,
  // closing the box outline. The top element's rear top corner and the last element's rear bottom
  // corner are kept.
  const V2 rt = pen.step(f.P, -f.m->Depth * f.n - f.d * f.u, kGrey);
  if (j == 1) {
    st.RT = rt;
  }
  const V2 rb = pen.step(-f.m->HBack * f.u, kGrey);
  if (j == total) {
    st.RB = rb;
  }
  pen.line(rb, f.Pn, kGrey);
  oB.DrawWidth = 1;
  // The centre of gravity lies YCG of the main model behind the middle of the radiating section
  // and is marked by three arms of HFront/8.
  const V2 M = 0.5 * (f.top + f.bottom);
  const V2 G = pen.step(M, -main.YCG * f.n, kGreen);
  const double e = f.m->HFront / 8;
  pen.step(G, -e * f.n, kGreen);
  pen.step(G, e * f.u, kGreen);
  pen.step(G, -e * f.u, kGreen);
  oB.Circle(G.y, G.z, st.radius, kGreen);
  st.sumG = st.sumG + G;
}

void drawDimensions(PictureBox &oB, const Project &p, const Units &u, const Modele &last, const DetailState &st) {
  Pen pen{oB};
  const V2 top{p.PointHaut.Y, p.PointHaut.Z};
  const V2 bottom{p.PointBas.Y, p.PointBas.Z};
  // The height dimension stands beside the rear corner of smaller y, its lines offset by 1/30 and
  // 1/60 of xr + top.y.
  const double xr = std::min(st.RT.y, st.RB.y);
  const double xd = xr - (xr + top.y) / 30;
  const double xm = xr - (xr + top.y) / 60;
  pen.line(top, {xd, top.z}, kBlack);
  pen.line(bottom, {xd, bottom.z}, kBlack);
  pen.line({xm, top.z}, {xm, bottom.z}, kBlack);
  // (1.5·top + bottom)/2.5 puts the label 60% of the way from bottom to top: top 100 and bottom 0
  // give 60.
  pen.moveTo({xm, (1.5 * top.z + bottom.z) / 2.5});
  oB.Print(FormatSize(u, std::abs(bottom.z - top.z)));
  const double HF = last.HFront;
  pen.line(top, {top.y, bottom.z - HF / 3}, kBlack);
  pen.line(st.RB, {st.RB.y, bottom.z - HF / 3}, kBlack);
  pen.line({top.y, bottom.z - HF / 6}, {st.RB.y, bottom.z - HF / 6}, kBlack);
  pen.moveTo({(st.RB.y + top.y) / 2, bottom.z - HF / 6});
  oB.Print(FormatSize(u, std::abs(st.RB.y - top.y)));
}

void drawSuspension(PictureBox &oB, const Project &p, const Modele &last, int total, const DetailState &st,
                    Suspension &s) {
  Pen pen{oB};
  // The array's centre of gravity is the mean of the elements' centres.
  const V2 CG = (1.0 / total) * st.sumG;
  oB.Style = DrawStyle::Dot;
  pen.line({CG.y, CG.z - 2 * p.DemiCorde}, {CG.y, CG.z + 2 * p.DemiCorde}, kGreen);
  pen.line({CG.y - last.Depth, CG.z}, {CG.y + last.Depth, CG.z}, kGreen);
  // S lies on CG's vertical line, its z offset from the first hole's by tanT times H1.y − CG.y.
  // With H1 = (10, 50), CG.y = 4 and tanT = 0.5, S.z is 53 and PointSuspension is √(9 + 36) ≈
  // 6.71, positive because H1.y is the greater; equal y gives 0.
  const V2 S{CG.y, ((st.H1.y - CG.y) * st.tanT) + st.H1.z};
  oB.Fill = FillStyle::DiagonalCross;
  oB.FillColor = kGreen;
  oB.Circle(S.y, S.z, last.HFront / 20, kWhite);
  oB.Fill = FillStyle::Transparent;
  oB.Style = DrawStyle::Solid;
  const double side = st.H1.y - CG.y;
  const double sign = side > 0 ? 1 : (side < 0 ? -1 : 0);
  s.PointSuspension = std::sqrt(((S.z - st.H1.z) * (S.z - st.H1.z)) + ((CG.y - st.H1.y) * (CG.y - st.H1.y))) * sign;
  FindSuspensionHole(p.ModelePrincipal, s);
}

} // namespace

// Keeps every index used with HolePos within 0..50.
int BarHoleCount(const Modele &m) { return std::clamp<int>(m.NBB, 0, 50); }

void FindSuspensionHole(const Modele &m, Suspension &s) {
  const int nb = BarHoleCount(m);
  if (nb == 0) {
    return;
  }
  const auto hole = [&m](int k) { return m.HolePos[static_cast<std::size_t>(k)]; };
  // A negative point takes hole 1 and state 1; a point beyond HolePos[nb] takes hole nb and state
  // 2.
  if (s.PointSuspension < 0) {
    s.TrouSuspension = 1;
    s.EtatSuspension = 1;
  } else if (static_cast<float>(s.PointSuspension) > hole(nb)) {
    s.TrouSuspension = nb;
    s.EtatSuspension = 2;
  } else {
    // The search starts with HolePos[nb] as its bound and walks on while the distance does not
    // grow, so k ends as the 1-based number of the nearest hole. With holes at 0, 5 and 10 (nb 2)
    // and the point at 6, the distances are 6 then 1, the loop ends at k = 2, and the hole at 5 is
    // chosen.
    float best = hole(nb);
    int k = 0;
    for (; k <= nb - 1; ++k) {
      const auto dist = static_cast<float>(std::abs(hole(k) - s.PointSuspension));
      if (dist > best) {
        break;
      }
      best = dist;
    }
    s.TrouCourant = k;
    // A damaged record (a first hole not at 0, positions that fall) can stop the search at once.
    s.TrouSuspension = std::clamp(k, 1, nb);
    s.EtatSuspension = 0;
  }
  // HolePos counts from 0, so hole number h sits at index h − 1.
  s.PositionTrou = hole(s.TrouSuspension - 1);
}

void DessinBatterie(PictureBox &oB, const Project &p, const Units &u, const BatterieOptions &o, Suspension &s) {
  const FillStyle keptFill = oB.Fill;
  const Colour keptFillColour = oB.FillColor;
  oB.FillColor = kGrey;
  oB.Fill = FillStyle::Transparent;
  const int total = SolvedElementCount(p);
  DetailState st;
  // The top element's label anchor starts 50 along y from its hinge.
  st.A = {p.Batterie[1].Y + 50, p.Batterie[1].Z};
  // An inner width of 12000 twips gives hinge circles of radius 1.5.
  st.radius = o.InnerWidthTwips / 8000;
  bool complete = true;
  for (int j = 1; j <= total; ++j) {
    const Element &el = p.Batterie[static_cast<std::size_t>(j)];
    // An element without a radiating section ends the drawing; complete then stays false and
    // nothing after the loop is drawn.
    if (el.Piston < kEps) {
      complete = false;
      break;
    }
    const ElementFrame f = frameOf(p, j);
    oB.DrawWidth = 1;
    // Elements for which ElementNotListed holds draw their front grey and their axis dashed; the
    // others draw theirs yellow and dotted.
    const bool on = ElementNotListed(p, j);
    if (o.EnDetail) {
      drawDetail(oB, p, o, f, j, total, st);
    } else if (o.Axis) {
      oB.DrawWidth = 1;
      oB.Style = on ? DrawStyle::Dash : DrawStyle::Dot;
      const V2 mid = 0.5 * (f.P + f.Pn);
      Pen{oB}.step(mid, static_cast<double>(p.LargeurVue) * f.n, kAxis);
      oB.Style = DrawStyle::Solid;
    }
    drawFront(oB, f, on ? kGrey : kYellow);
    // At the first tail element, a yellow leader runs from its top and the tail's name is printed.
    if (j - 1 == p.NbElements && p.NbQueue > 0) {
      Pen{oB}.step(f.top, {-4.0 * f.m->Depth, -f.m->HBack / 2}, kYellow);
      oB.Print(ModeleTailName(p.ModelePrincipal), false);
    }
  }
  if (complete && total > 0) {
    if (o.EnDetail) {
      oB.DrawWidth = 1;
      // The tail model sizes the dimensions when the solved elements reach past the main ones.
      const Modele &last = total > p.NbElements ? p.ModeleQueue : p.ModelePrincipal;
      drawDimensions(oB, p, u, last, st);
      if (o.Siluet) {
        oB.DrawWidth = 3;
        Pen pen{oB};
        const V2 top{p.PointHaut.Y, p.PointHaut.Z};
        pen.line(top, st.RT, kMagenta);
        pen.line(st.RT, st.RB, kMagenta);
        pen.line(st.RB, {p.PointBas.Y, p.PointBas.Z}, kMagenta);
        pen.line({p.PointBas.Y, p.PointBas.Z}, top, kMagenta);
        oB.DrawWidth = 1;
      }
      if (BarHoleCount(p.ModelePrincipal) > 0) {
        drawSuspension(oB, p, last, total, st, s);
      }
    } else {
      // The plain form prints the main model's name at the array's centre.
      oB.CurrentX = p.Centre.Y;
      oB.CurrentY = p.Centre.Z;
      oB.Print(ModeleName(p.ModelePrincipal));
    }
  }
  oB.DrawWidth = 1;
  oB.Style = DrawStyle::Solid;
  oB.Fill = keptFill;
  oB.FillColor = keptFillColour;
}

} // namespace orq
