/*
 * Lays out the section view's grid and rulers and draws its listening planes, all in section
 * centimetres. GrilleSteps derives the ruler and grid steps from the view's width and height in
 * space units; holdStep bounds a grid step and layLines writes positions into the grid's line
 * objects, reusing them and adding more as needed. DessinGrille applies these in order: vertical
 * grid lines, horizontal ruler, vertical ruler, horizontal grid lines. DessinTribunes reads only
 * the project's active planes.
 */
#include "views/core/sectionview.h"

#include <cmath>

#include "engine/compat.h"
#include "engine/module1.h"
#include "engine/palette.h"
#include "views/core/viewformat.h"

namespace orq {

namespace {

constexpr double kEps = 1.0 / 32767;
constexpr Colour kGridGrey = RGB(128, 128, 128);

// The step held to 1 cm at least and, by the smallest whole factor, to at most kMaxGridLines
// lines over the span (two spare for a first line that starts before the span).
double holdStep(double step, double span) {
  // The negated test also turns a NaN step into 1.
  if (!(step >= 1)) {
    step = 1;
  }
  if (!(span > 0) || !std::isfinite(span)) {
    return step;
  }
  constexpr double kRoom = kMaxGridLines - 2;
  // Example: span 10000 and step 1 exceed the 498 lines of room, so the step is multiplied by
  // ceil(20.08) = 21, giving 476 lines.
  if (span / step > kRoom) {
    step *= std::ceil(span / step / kRoom);
  }
  return step;
}

// Places the lines from..to at step s along one direction and marks the rest spare.
template <class Place>
void layLines(std::vector<GridLine> &lines, double from, double to, double step, bool shown, Place place) {
  std::size_t i = 0;
  for (long k = 0;; ++k) {
    const double at = from + static_cast<double>(k) * step;
    if (at > to) {
      break;
    }
    if (i >= lines.size()) {
      lines.emplace_back();
    }
    // place overwrites the whole line, including Visible, so visibility and tag are set after it.
    place(lines[i], at);
    lines[i].Visible = shown;
    lines[i].Tag = "1";
    ++i;
  }
  for (; i < lines.size(); ++i) {
    lines[i].Visible = false;
    lines[i].Tag = "0";
  }
}

// Width in space units above 250 gives 50, below 20 gives 1, else 10; with F = 100 and width 3000
// cm the ruler step is 10 * 100 = 1000 cm.
double rulerUnits(const SectionFrame &v, double F) {
  double p = 10;
  if (v.LargeurVue / F > 250) {
    p = 50;
  }
  if (v.LargeurVue / F < 20) {
    p = 1;
  }
  return F == 1 ? p * 100 : p;
}

} // namespace

GridSteps GrilleSteps(const SectionFrame &v, double F, double pasGrille) {
  const double W = v.LargeurVue;
  const double H = v.Height();
  const double p = rulerUnits(v, F);
  GridSteps s;
  s.ruler = p * F;
  if (!(s.ruler >= 1)) {
    s.ruler = 1;
  }
  s.vertical = holdStep(F * (pasGrille > kEps ? pasGrille : Fix(p)), W);
  // Fix truncates these back to whole space units, e.g. 5.001 * 100 = 500.1 becomes 500.
  double q = 5.001;
  if (H / F > 110) {
    q = 50.001;
  }
  if (H / F < 11) {
    q = 1.001;
  }
  if (F == 1) {
    q *= 100;
  }
  s.horizontal = holdStep(F * (pasGrille > kEps ? pasGrille : Fix(q)), H);
  return s;
}

void DessinRegleH(PictureBox &ruler, double X, double Y, double Value) {
  ruler.CurrentX = X;
  ruler.CurrentY = Y;
  ruler.Print("_", false);
  // The label is centred on the tick: half its character count times the width of one "_".
  const double w = ruler.TextWidth("_");
  const std::string label = TrimBlanks(PlainNumber(Value));
  ruler.CurrentX = X - static_cast<double>(CharCount(label)) * w / 2;
  ruler.CurrentY = Y;
  ruler.Print(label);
  ruler.Line(X, ruler.CurrentY, X, ruler.CurrentY + 23);
}

void DessinRegleV(PictureBox &ruler, double X, double Y, double Value) {
  ruler.CurrentX = X;
  ruler.CurrentY = Y;
  ruler.Print(" ");
  // Printing a blank advances CurrentY by one text line, which centres the label on Y.
  const double h = ruler.CurrentY - Y;
  ruler.CurrentX = X;
  ruler.CurrentY = Y - h / 2;
  ruler.Print(PlainNumber(Value) + " ", false);
  ruler.Line(ruler.CurrentX, Y, ruler.CurrentX + 10, Y);
}

void DessinGrille(const SectionFrame &v, Units &u, double pasGrille, bool gridShown, SectionGrid &grid,
                  PictureBox *rulerH, PictureBox *rulerV, const PictureBox *target) {
  // Reset before anything else, since every step below multiplies or divides by the factor, even
  // when a target ends the call.
  if (u.FacteurEspace < kEps) {
    u.FacteurEspace = 1;
  }
  if (target != nullptr) {
    return;
  }
  const double F = u.FacteurEspace;
  const double W = v.LargeurVue;
  const double H = v.Height();
  const double X0 = v.GaucheVue;
  const GridSteps s = GrilleSteps(v, F, pasGrille);

  // The first vertical line sits on a multiple of the step near the left edge, so lines keep round
  // positions as the view scrolls.
  const double firstV = Fix(
      static_cast<double>(IntDiv(static_cast<double>(CLng(X0)), static_cast<double>(CLng(s.vertical)))) * s.vertical);
  layLines(grid.GrilleV, firstV, X0 + W, s.vertical, gridShown,
           [H](GridLine &l, double y) { l = {y, 0, y, H, false, "1"}; });

  if (rulerH != nullptr) {
    rulerH->Cls();
    // Ticks start one step before the left edge; each label is the position divided by F, rounded.
    const double first = static_cast<double>(CLng(static_cast<double>(CLng(X0 / s.ruler - 1)) * s.ruler));
    for (long k = 0;; ++k) {
      const double y = first + static_cast<double>(k) * s.ruler;
      if (y > X0 + W) {
        break;
      }
      DessinRegleH(*rulerH, y, 0, static_cast<double>(CLng(y / F)));
    }
  }
  if (rulerV != nullptr) {
    rulerV->Cls();
    for (long k = 0;; ++k) {
      const double z = static_cast<double>(k) * s.ruler;
      if (z > H) {
        break;
      }
      DessinRegleV(*rulerV, 0, z, Fix(z / F));
    }
  }

  layLines(grid.GrilleH, 0, H, s.horizontal, gridShown,
           [X0, W](GridLine &l, double z) { l = {X0, z, X0 + W, z, false, "1"}; });
}

void DessinTribunes(PictureBox &oB, const Project &p, const Units &u) {
  // Indices 0 to 6: the black lines of the second pass lie over all coloured lines.
  for (int i = 0; i <= 6; ++i) {
    if (!p.TribuneActive[i]) {
      continue;
    }
    const Tribune &t = p.Tribunes[static_cast<std::size_t>(i)];
    const Colour c = CouleursTribunes[static_cast<std::size_t>(i)];
    oB.DrawWidth = 6;
    oB.Line(t.Xa, t.Ya, t.Xb, t.Yb, c);
    oB.DrawWidth = 2;
    oB.Line(t.Xa, 0, t.Xa, t.Ya, c);
    oB.Line(t.Xb, 0, t.Xb, t.Yb, c);
    oB.DrawWidth = 1;
  }
  const double ear = p.HauteurOreilles;
  for (int i = 0; i <= 6; ++i) {
    if (!p.TribuneActive[i]) {
      continue;
    }
    const Tribune &t = p.Tribunes[static_cast<std::size_t>(i)];
    oB.Line(t.Xa, 0, t.Xa, t.Ya, kBlack);
    oB.Line(t.Xa, t.Ya, t.Xb, t.Yb, kBlack);
    oB.Line(t.Xb, 0, t.Xb, t.Yb, kBlack);
    oB.Style = DrawStyle::DashDotDot;
    oB.Line(t.Xa, t.Ya + ear, t.Xb, t.Yb + ear, kBlack);
    oB.Style = DrawStyle::Solid;
    // The length label sits at the plane's midpoint, shifted down by the ear height.
    oB.PSet((t.Xa + t.Xb) / 2, (t.Ya + t.Yb) / 2 - ear);
    oB.Print(FormatSpace(u, std::sqrt(((t.Xb - t.Xa) * (t.Xb - t.Xa)) + ((t.Yb - t.Ya) * (t.Yb - t.Ya)))));
  }
}

} // namespace orq
