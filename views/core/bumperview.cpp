/*
 * Draws the main model in side view. figuresOf turns the model's fields into single-precision
 * figures, with a default depth and the derived extents V, R, T and yb. DessinCanon takes its
 * scale from those figures, clears the picture and calls the helpers in a fixed order: radiating
 * front, bumper bar (only when the bar has holes), box, centre of gravity (only when YCG is
 * nonzero), dimensions, then the highlight. The helpers share the picture's pen, fill and font
 * state, and several leave it changed for the next one. DessinCanon resets fill, colours and style
 * at the end.
 */
#include "views/core/bumperview.h"

#include <algorithm>
#include <string>

#include "engine/acoustics.h"
#include "views/core/viewformat.h"

namespace orq {

namespace {

// A depth not above this counts as unset and is drawn as 30.
constexpr float kEps = 1.0F / 32767;
constexpr Colour kVeryLightGrey = RGB(230, 230, 230);
constexpr Colour kLightGrey = RGB(192, 192, 192);
constexpr Colour kDarkGrey = RGB(128, 128, 128);
constexpr Colour kGreen = RGB(0, 255, 0);
constexpr Colour kRed = RGB(255, 0, 0);
constexpr Colour kMagenta = RGB(255, 0, 255);

// The model's figures as the drawing uses them, in single precision.
struct Figures {
  float H, Hb, D, P, G, Yo, Zo, S, Yf, Zt, A;
  int N, Ns, shape;
  float Ls;
  float T, Lh, V, R, yb;
  const Modele *m;
  // The module's front stands at x = 0 and the bar runs behind it toward negative x, so hole k
  // lies at -(Yo + HolePos[k]). k is clamped to 0..50 before indexing.
  float x(int k) const { return -(Yo + m->HolePos[static_cast<std::size_t>(std::clamp(k, 0, 50))]); }
};

Figures figuresOf(const Modele &m) {
  Figures f{};
  f.m = &m;
  f.H = static_cast<float>(m.HFront);
  f.Hb = static_cast<float>(m.HBack);
  f.D = m.Depth > kEps ? m.Depth : 30.0F;
  f.P = static_cast<float>(m.Piston);
  f.G = m.YCG;
  f.Yo = m.YoBB;
  f.Zo = m.ZoBB;
  f.S = m.StepBB;
  f.Yf = m.YfBB;
  f.Zt = m.ZTop;
  f.A = m.Sagitta;
  f.N = BarHoleCount(m);
  f.Ns = std::clamp<int>(m.NSkip, 0, 50);
  f.Ls = m.LSkip;
  f.shape = m.Type;
  // Half the bar's height, drawn from yb - T to yb + T. It is ZTop - ZoBB when ZTop is set, else
  // the hole step.
  f.T = f.Zt != 0 ? f.Zt - f.Zo : f.S;
  f.Lh = f.N > 0 ? m.HolePos[static_cast<std::size_t>(f.N)] : 0.0F;
  // The horizontal reach is the depth or Yo + Lh / 1.4, whichever is larger. For example, D = 30,
  // Yo = 5 and Lh = 70 give 5 + 50 = 55, so V = 55.
  f.V = f.Yo + f.Lh / 1.4F < f.D ? f.D : f.Yo + f.Lh / 1.4F;
  // R is used only when the front is higher than V. For example, H = 121 and V = 55 give R = 110,
  // so the ±R view leaves a margin around the front.
  f.R = f.H > f.V ? f.H / 1.1F : f.V;
  f.yb = f.H / 2 + f.Zo;
  return f;
}

// The pen starts thin and dotted, so only the first of the 626 segments is dotted. The loop then
// switches to a width of 3 and a solid line. The closing segment back to the front face is dotted
// again.
void radiatingFront(PictureBox &oB, const Figures &f) {
  oB.DrawWidth = 1;
  oB.Style = DrawStyle::Dot;
  oB.PSet(0, f.P / 2);
  for (int k = 0; k <= 625; ++k) {
    const float t = static_cast<float>(k) / 625;
    oB.LineTo(f.A * ProfileShape(f.shape, t), (0.5F - t) * f.P, kLightGrey);
    oB.DrawWidth = 3;
    oB.Style = DrawStyle::Solid;
  }
  oB.DrawWidth = 1;
  oB.Style = DrawStyle::Dot;
  oB.LineTo(0, -f.P / 2, kLightGrey);
  oB.Style = DrawStyle::Solid;
}

void bumperBar(PictureBox &oB, const Figures &f, const Suspension &s) {
  const float T = f.T;
  const float yb = f.yb;
  const float rear = -(f.Lh + f.Yo);
  oB.DrawWidth = 1;
  oB.Line(rear, yb + T, f.Yf, yb - T, kVeryLightGrey, LineShape::FilledBox);
  oB.Line(rear, yb + T, f.Yf, yb - T, kBlack, LineShape::Box);
  // When T - Yo lies beyond Yf, the stretch from the rear up to T - Yo is outlined in red over the
  // black outline.
  if (T - f.Yo > f.Yf) {
    oB.Line(rear, yb + T, T - f.Yo, yb - T, kRed, LineShape::Box);
  }
  oB.Line(f.S / 2, yb - T, -f.S / 2, f.H / 2, kVeryLightGrey, LineShape::FilledBox);
  const auto xs = static_cast<float>(-(f.Yo + s.PointSuspension));
  oB.Fill = FillStyle::DiagonalCross;
  oB.FillColor = kGreen;
  oB.Line(xs - T, yb - T, xs + T, yb + T, kVeryLightGrey, LineShape::Box);
  oB.Line(xs, yb - 2 * T, xs, yb + 2 * T, kGreen);
  oB.Fill = FillStyle::Solid;
  oB.FillColor = kWhite;
  oB.DrawWidth = 1;
  oB.FontTransparent = true;
  for (int k = 0; k < f.N; ++k) {
    oB.Circle(f.x(k), yb, f.S / 3, kBlack);
    oB.CurrentX = f.x(k) - f.S / 2;
    oB.CurrentY = yb - T / 4;
    // Holes are labelled from 1, with each label's corner half a step left of the hole and a
    // quarter of T below its centre.
    oB.Print(PrintedNumber(k + 1));
  }
  // The chosen hole is drawn with a thicker pen. A leader runs up 3T from it and then out to -V,
  // where the caption prints. The caption carries an asterisk whenever EtatSuspension is nonzero.
  const float xc = -(f.Yo + s.PositionTrou);
  oB.DrawWidth = 2;
  oB.Circle(xc, yb, f.S / 3, kBlack);
  oB.FontTransparent = false;
  oB.DrawWidth = 1;
  oB.Line(xc, yb, xc, yb + 3 * T, kBlack);
  oB.LineTo(-f.V, yb + 5 * T, kBlack);
  oB.Print(s.EtatSuspension != 0 ? "Optimal suspension point*" : "Optimal suspension point");
}

void moduleBox(PictureBox &oB, const Figures &f) {
  const float H = f.H;
  oB.DrawWidth = 2;
  // The front face is drawn as two pieces, from ±H/2 to ±P/2, so it leaves a gap over the
  // radiating section.
  oB.Line(0, -H / 2, 0, -f.P / 2, kDarkGrey);
  oB.Line(0, H / 2, 0, f.P / 2, kDarkGrey);
  oB.Fill = FillStyle::Solid;
  oB.FillColor = kWhite;
  oB.Circle(0, -H / 2, H / 24, kDarkGrey);
  oB.Circle(0, H / 2, H / 24, kDarkGrey);
  oB.FillColor = kBlack;
  oB.Fill = FillStyle::Transparent;
  // The back outline runs from the front's lower corner to (-D, -Hb/2), then up Hb, then back to
  // the upper corner, so the rear face of height Hb is centred.
  oB.Line(0, -H / 2, -f.D, -H / 2 + (H - f.Hb) / 2, kDarkGrey);
  oB.LineTo(oB.CurrentX, oB.CurrentY + f.Hb, kDarkGrey);
  oB.LineTo(0, H / 2, kDarkGrey);
  oB.DrawWidth = 1;
}

void centreOfGravity(PictureBox &oB, const Figures &f) {
  const float G = f.G;
  const float H = f.H;
  oB.Line(-G - H / 8, 0, -G + H / 2, 0, kGreen);
  oB.Line(-G, -H / 8, -G, H / 8, kGreen);
  oB.Circle(-G, 0, H / 24, kGreen);
  oB.Print("CG");
}

// Prints a dimension's text with its top left corner at (x, y), moved left as far as its whole
// width needs to stay inside the picture: a module deeper than high leaves the front height only
// a twelfth of the width, too little for a value with its unit. Two pixels stay free at the edge.
void printDimension(PictureBox &oB, double x, double y, const std::string &text) {
  // ScaleWidth can be negative, so the edges are taken as the minimum and maximum of both ends.
  const double left = std::min(oB.ScaleLeft(), oB.ScaleLeft() + oB.ScaleWidth());
  const double right = std::max(oB.ScaleLeft(), oB.ScaleLeft() + oB.ScaleWidth());
  const double lastFit = right - oB.TextWidth(text) - 2 * oB.UnitsPerPixelX();
  oB.CurrentX = std::max(left, std::min(x, lastFit));
  oB.CurrentY = y;
  oB.Print(text);
}

void dimensions(PictureBox &oB, const Figures &f, const Units &u) {
  const float R = f.R;
  const float H = f.H;
  const float P = f.P;
  oB.ForeColor = kBlack;
  oB.DrawWidth = 1;
  oB.Line(0, -P / 2, R / 6, -P / 2);
  oB.Line(0, P / 2, R / 6, P / 2);
  oB.Line(R / 8, -P / 2, R / 8, P / 2);
  printDimension(oB, R / 8, 0, FormatSize(u, P));
  // Print moves CurrentY down a line, so the front-height label is placed below the
  // radiating-height label instead of over it.
  const double belowFirst = oB.CurrentY;
  oB.Line(0, -H / 2, R / 3, -H / 2);
  oB.Line(0, H / 2, R / 3, H / 2);
  oB.Line(R / 4, -H / 2, R / 4, H / 2);
  printDimension(oB, R / 3, belowFirst, FormatSize(u, H));
  if (f.Zt != 0) {
    oB.Line(0, H / 2, R / 3.5F, H / 2);
    oB.Line(0, H / 2 + f.Zt, R / 3.5F, H / 2 + f.Zt);
    oB.Line(R / 6, H / 2, R / 6, H / 2 + f.Zt);
    printDimension(oB, R / 7, H / 2 + f.Zt / 2, FormatSize(u, f.Zt));
  }
}

// LineSug is a row of the module list. Rows without a case below draw nothing. The pen is left
// with a width of 2.
void highlight(PictureBox &oB, const Figures &f, int LineSug) {
  const float H = f.H, Hb = f.Hb, D = f.D, P = f.P, G = f.G, S = f.S, T = f.T, yb = f.yb, A = f.A;
  oB.DrawWidth = 4;
  switch (LineSug) {
  case 1:
    oB.Line(0, -H / 2, 0, H / 2, kMagenta);
    break;
  case 2:
    oB.Line(-D, -Hb / 2, -D, Hb / 2, kMagenta);
    break;
  case 3:
    oB.Line(0, -H / 2, -D / 4, -H, kMagenta);
    break;
  case 4:
    oB.Line(0, 0, -D, 0, kMagenta);
    break;
  case 5:
    oB.Line(0, -P / 2, 0, P / 2, kMagenta);
    break;
  case 6:
    oB.Line(-G, S, -G, S + 5 * T + H / 2 + f.Zo, kMagenta);
    oB.Circle(-G, S / 2, S / 2, kMagenta, 1.7, 6.2);
    break;
  case 7:
    oB.Line(0, 0, -G, 0, kMagenta);
    break;
  case 8:
    oB.Line(0, yb, -f.Yo, yb, kMagenta);
    break;
  case 9:
    oB.Line(0, H / 2, 0, yb, kMagenta);
    break;
  case 10:
    oB.Line(-f.Yo, yb, -f.Yo - T, yb, kMagenta);
    break;
  case 11:
    if (f.N > 0)
      oB.Circle(f.x(f.N - 1), yb, S / 3, kMagenta);
    break;
  case 12:
    oB.Line(0, yb, f.Yf, yb, kMagenta);
    break;
  case 13:
    if (f.N > 0 && f.Ns > 0) {
      oB.Circle(f.x(f.Ns - 1), yb, S / 3.5F, kMagenta);
      oB.Circle(f.x(f.Ns - 1), yb, S / 3, kMagenta);
      oB.Line(f.x(f.Ns - 1), yb, f.x(f.Ns - 1) - f.Ls, yb, kMagenta);
    }
    break;
  case 19:
    oB.Line(0, -H / 2, -A, -H / 2, kMagenta);
    break;
  case 21:
    oB.Line(0, H / 2, 0, H / 2 + f.Zt, kMagenta);
    break;
  case 23:
    if (f.shape == 2)
      oB.Line(0, -P / 2, -A, -P / 2, kMagenta);
    else
      oB.Line(0, 0, A, 0, kMagenta);
    break;
  default:
    break;
  }
  oB.DrawWidth = 2;
}

} // namespace

void DessinCanon(PictureBox &oB, const Modele &m, const Units &u, const Suspension &s, int LineSug) {
  const Figures f = figuresOf(m);
  if (f.H > f.V) {
    // A front higher than V gets a square view of ±R. Otherwise the view is asymmetric: x runs
    // from -1.5V to 0.5V, leaving the box room on the left. For example, V = 55 gives x from -82.5
    // to 27.5 and y from 55 to -55.
    oB.Scale(-f.R, f.R, f.R, -f.R);
  } else {
    oB.Scale(-1.5 * f.V, f.V, 0.5 * f.V, -f.V);
  }
  oB.Cls();
  radiatingFront(oB, f);
  if (f.N != 0) {
    bumperBar(oB, f, s);
  }
  moduleBox(oB, f);
  if (f.G != 0) {
    centreOfGravity(oB, f);
  }
  dimensions(oB, f, u);
  if (LineSug >= 1) {
    highlight(oB, f, LineSug);
  }
  // This restores the fill, colours and style that the helpers changed, so the next drawing on oB
  // starts from them.
  oB.Fill = FillStyle::Transparent;
  oB.FillColor = kBlack;
  oB.ForeColor = kBlack;
  oB.Style = DrawStyle::Solid;
}

} // namespace orq
