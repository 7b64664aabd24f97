/*
 * Draws three plots. DessinBandeTribunes plots the level along every active plane for the current
 * band, DessinProfilSon plots the level along one plane, and DrawResponse plots the stored
 * frequency-response table. Both plane plots collect all their points into one batch for
 * bandLevels. They then walk the same points in the same order to read the results back, so the
 * two walks must stay identical. DrawResponse measures its labels in pixels first, because
 * responseFrame resets the scale, and then sets a scale that keeps those margins around the grid.
 */
#include "views/core/plots.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/acoustics.h"
#include "engine/compat.h"
#include "engine/module1.h"
#include "engine/palette.h"
#include "views/core/viewformat.h"

namespace orq {

namespace {

constexpr double kEps = 1.0 / 32767;
constexpr Colour kDarkBlue = RGB(0, 0, 128);
constexpr Colour kPurple = RGB(128, 0, 128);
constexpr Colour kGrey = RGB(128, 128, 128);

// A snapshot of the array and a plan for the one band feed LevelsAt. It returns one optional level
// per point, in the order the points were given.
std::vector<std::optional<double>> bandLevels(const Project &p, const EngineState &e, int band,
                                              const std::vector<PointXY> &points) {
  const ArraySnapshot snapshot(p);
  const FrequencyPlan plan(snapshot, p, e, SweepSpec{band, true, false, std::nullopt});
  return LevelsAt(snapshot, plan, points, e.Compute);
}

// Point of plane t at fraction f from its front edge, at ear height.
PointXY onPlane(const Tribune &t, double f, double ear) {
  // The point moves linearly from (Xa, Ya) at f = 0 to (Xb, Yb) at f = 1, raised by the ear
  // height.
  return {((1 - f) * t.Xa) + (f * t.Xb), ((1 - f) * t.Ya) + (f * t.Yb) + ear};
}

constexpr int kBandSteps = 160;

} // namespace

std::optional<std::string> DessinBandeTribunes(PictureBox &target, bool targetVisible, bool plotsShown,
                                               const Project &p, const EngineState &e) {
  // A hidden target is left untouched. A visible one is cleared before the remaining checks, so a
  // plot without data shows blank.
  if (!targetVisible) {
    return std::nullopt;
  }
  target.Cls();
  if (!(static_cast<double>(p.LargeurVue) > kEps) || !e.ColourScaleMax || !e.ColourScaleMin || !plotsShown) {
    return std::nullopt;
  }
  const double top = *e.ColourScaleMax;
  const double bottom = *e.ColourScaleMin;
  const double G = p.GaucheVue;
  const double W = static_cast<double>(p.LargeurVue);
  target.Scale(G, top + 1, G + W, bottom - 1);
  target.DrawWidth = 1;
  target.Style = DrawStyle::Solid;
  // The step is negative, so subtracting it climbs. Lines are 5 dB apart over a range wider than 5
  // dB, and 1 dB apart otherwise.
  const double s = top - bottom > 5 ? -5 : -1;

  // One batch: the reference point, then the visible points of every active plane.
  std::vector<PointXY> points{{p.PointRef.Y, p.PointRef.Z}};
  for (int i = 0; i <= 6; ++i) {
    if (!p.TribuneActive[i]) {
      continue;
    }
    for (int k = 0; k <= kBandSteps; ++k) {
      const PointXY pt = onPlane(p.Tribunes[static_cast<std::size_t>(i)], k / double(kBandSteps), p.HauteurOreilles);
      if (pt.X >= G && pt.X <= G + W) {
        points.push_back(pt);
      }
    }
  }
  const std::vector<std::optional<double>> levels = bandLevels(p, e, p.BandeCourante, points);
  // The reference point is index 0 of the batch, and a missing level there reads as 0.
  const double Lref = levels[0].value_or(0);

  const auto levelLine = [&](double y) {
    target.Line(G, y, G + W, y, RGB(240, 240, 240));
    target.CurrentX = G;
    target.CurrentY = y + (0.25 * std::abs(s));
    target.Print(PrintedNumber(std::nearbyint(y - Lref)) + " dB ");
  };
  // Lines are drawn above the reference first, then from the reference down. For example, Lref =
  // 90, a 5 dB step, top 100 and bottom 70 give 95 and 100, then 90 down to 70.
  for (double y = Lref - s; y <= top; y -= s) {
    levelLine(y);
  }
  for (double y = Lref; y >= bottom; y += s) {
    levelLine(y);
  }
  target.Line(G, Lref, G + W, Lref, RGB(120, 120, 120));
  target.Line(p.PointRef.Y, top, p.PointRef.Y, bottom, RGB(120, 120, 120));

  target.DrawWidth = 3;
  // Reading starts at 1 to skip the reference. The loop repeats the batch's exact filter, so each
  // visible point reads its own level.
  std::size_t next = 1;
  for (int i = 0; i <= 6; ++i) {
    if (!p.TribuneActive[i]) {
      continue;
    }
    bool penUp = true;
    for (int k = 0; k <= kBandSteps; ++k) {
      const PointXY pt = onPlane(p.Tribunes[static_cast<std::size_t>(i)], k / double(kBandSteps), p.HauteurOreilles);
      if (pt.X < G || pt.X > G + W) {
        continue;
      }
      const std::optional<double> L = levels[next++];
      // A missing level lifts the pen. Each run restarts with a dot in dark blue, then continues
      // in the plane's colour.
      if (!L) {
        penUp = true;
      } else if (penUp) {
        target.PSet(pt.X, *L, kDarkBlue);
        penUp = false;
      } else {
        target.LineTo(pt.X, *L, CouleursTribunes[static_cast<std::size_t>(i)]);
      }
    }
  }
  target.DrawWidth = 1;
  return PlainNumber(Frequences[static_cast<std::size_t>(std::clamp(p.BandeCourante, 0, kBandCount - 1))]) + " Hz";
}

bool DessinProfilSon(int Index, PictureBox &target, int Octave, const Project &p, const EngineState &e,
                     const Units &u) {
  if (Index < 0 || Index > 6) {
    return false;
  }
  const Tribune &t = p.Tribunes[static_cast<std::size_t>(Index)];
  const double Dq = std::hypot(t.Xb - t.Xa, t.Yb - t.Ya);
  // A plane 10 long or shorter, or an inactive plane, is not plotted.
  if (!(Dq > 10) || !p.TribuneActive[Index]) {
    return false;
  }
  const double D = Dq;
  constexpr int kRangeSteps = 120;
  constexpr int kCurveSteps = 2200;
  std::vector<PointXY> points;
  // A coarse pass of 121 points fixes the level range, and a fine pass of 2201 points draws the
  // curve. Both go in one batch, with the fine points after the coarse ones.
  points.reserve(kRangeSteps + kCurveSteps + 2);
  for (int k = 0; k <= kRangeSteps; ++k) {
    points.push_back(onPlane(t, k / double(kRangeSteps), p.HauteurOreilles));
  }
  for (int k = 0; k <= kCurveSteps; ++k) {
    points.push_back(onPlane(t, k / double(kCurveSteps), p.HauteurOreilles));
  }
  const std::vector<std::optional<double>> levels = bandLevels(p, e, std::clamp(Octave, 0, kBandCount - 1), points);
  std::optional<double> top;
  std::optional<double> bottom;
  for (int k = 0; k <= kRangeSteps; ++k) {
    const std::optional<double> L = levels[static_cast<std::size_t>(k)];
    if (!L) {
      continue;
    }
    // The top is the highest coarse level. The bottom is set 3 dB below the first level, and again
    // 3 dB below any later level that falls under the current bottom.
    if (!top || *top < *L) {
      top = *L;
    }
    if (!bottom || *bottom > *L) {
      bottom = *L - 3;
    }
  }
  if (!top) {
    return false;
  }
  const double Top = *top;
  const double Bottom = *bottom;
  target.Cls();
  target.Scale(-1, Top, D * 1.001, Bottom);
  target.DrawWidth = 3;
  for (int k = 0; k <= kCurveSteps; ++k) {
    const double d = k * D / kCurveSteps;
    // Fine-pass levels start after the 121 coarse ones, and a missing level plots at 0.
    const double L = levels[static_cast<std::size_t>(kRangeSteps) + 1 + static_cast<std::size_t>(k)].value_or(0);
    if (k == 0) {
      target.PSet(0, L, kPurple);
      target.Circle(0, L, D / 180, kWhite);
    } else {
      target.LineTo(d, L, kPurple);
    }
  }
  target.DrawWidth = 1;
  target.Style = DrawStyle::Solid;
  // Level lines are labelled relative to the top, reading 0, -5, -10 and so on.
  const double step = Top - Bottom > 5 ? 5 : 1;
  for (double y = Top; y >= Bottom; y -= step) {
    target.CurrentX = 0;
    target.CurrentY = y;
    target.Print(PrintedNumber(y - Top));
    target.Line(0, y, D, y, kGrey);
  }
  // The distance grid spacing is g = m × F / 10. For example, D = 500 with F = 1 gives m = 10 ×
  // 100 = 1000 and g = 100. Lines start at k = -1 and continue while x does not pass D.
  double m = 10;
  if (D > 1000) {
    m = 100;
  } else if (D < 10) {
    m = 1;
  }
  const double F = u.FacteurEspace > kEps ? u.FacteurEspace : 1;
  if (F == 1) {
    m *= 100;
  }
  const double g = m * F / 10;
  for (long k = -1;; ++k) {
    const double x = static_cast<double>(k) * g;
    if (x > D) {
      break;
    }
    target.Line(x, Top, x, Bottom, kGrey);
    target.CurrentX = x;
    target.CurrentY = Bottom + (0.2 * (Top - Bottom));
    target.Print(FormatSpace(u, x));
  }
  return true;
}

namespace {

// Room kept around the response grid so that every label stands whole beside it: the level
// labels left of the axis, the band labels in a row above the top line, the last band label and
// the value labels after the last band line, the lowest value label under the bottom line.
struct ResponseFrame {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double textHeight = 0;
  // Width of each level line's label, top line first.
  std::vector<double> levelWidths;
};

// Gap in pixels between a label and the line it belongs to.
constexpr double kLabelGap = 3;

// Relative labels show the level minus 110, truncated by Fix. bandLabel maps response step o to
// band o / 10.
std::string levelLabel(double v, bool Absolute) { return TrimBlanks(PrintedNumber(Fix(Absolute ? v : v - 110))); }
std::string bandLabel(int o) { return TrimBlanks(PrintedNumber(Frequences[static_cast<std::size_t>(o / 10)])); }

ResponseFrame responseFrame(PictureBox &pic, double A, double B, double step, bool Absolute,
                            const std::string &lastValue) {
  // Measured in pixels, before the plot's scale is set.
  pic.ScaleReset();
  ResponseFrame f;
  f.textHeight = pic.TextHeight("0");
  double widest = 0;
  // This walks the same levels as DrawResponse's loop, so levelWidths[line] holds the width of
  // that line's label.
  for (double v = A; v >= B; v -= step) {
    f.levelWidths.push_back(pic.TextWidth(levelLabel(v, Absolute)));
    widest = std::max(widest, f.levelWidths.back());
  }
  f.left = widest + 2 * kLabelGap;
  f.top = f.textHeight + kLabelGap;
  // The right margin fits whichever is wider: the last band label, at step 210, or the last value
  // label.
  f.right = std::max(pic.TextWidth(bandLabel(210)), pic.TextWidth(lastValue)) + 2 * kLabelGap;
  f.bottom = f.textHeight + 1;
  return f;
}

} // namespace

bool DrawResponse(PictureBox &pic, const ResponseTable &table, bool Absolute, int bandeCourante) {
  if (!table.A || !table.B) {
    return false;
  }
  const double A = *table.A;
  const double B = *table.B;
  const double step = A - B > 5 ? 5 : 1;
  const std::optional<double> last = table.value[210];
  const ResponseFrame f =
      responseFrame(pic, A, B, step, Absolute, last ? FormatWhole(Absolute ? *last : *last - 110) : std::string());
  pic.Cls();
  pic.DrawWidth = 1;
  // Steps 0 to 211 and levels A to B fill what the labels leave of the picture.
  const double gridWidth = std::max(1.0, pic.WidthPx() - f.left - f.right);
  const double gridHeight = std::max(1.0, pic.HeightPx() - f.top - f.bottom);
  const double perPxX = (kResponseSteps - 1) / gridWidth;
  const double perPxY = (A - B) / gridHeight;
  // The margins in pixels are converted to plot units on each side. For example, an 800 px picture
  // with margins of 40 and 50 px gives 211 / 710 ≈ 0.297 steps per pixel, and a left edge at about
  // -11.9.
  pic.Scale(-f.left * perPxX, A + (f.top * perPxY), (kResponseSteps - 1) + (f.right * perPxX), B - (f.bottom * perPxY));
  const auto at = [&pic](double x, double y, double dxPx, double dyPx) {
    pic.CurrentX = pic.FromPixelX(pic.ToPixelX(x) + dxPx);
    pic.CurrentY = pic.FromPixelY(pic.ToPixelY(y) + dyPx);
  };
  const Colour grey = Palette16[8];
  // Lines closer than a text's height are labelled every so many, so labels never overlap.
  const int labelEvery = std::max(1, static_cast<int>(std::ceil(f.textHeight * perPxY / step)));
  int line = 0;
  for (double v = A; v >= B; v -= step, ++line) {
    pic.Line(0, v, 211, v, grey);
    if (line % labelEvery != 0) {
      continue;
    }
    const std::string label = levelLabel(v, Absolute);
    at(0, v, -kLabelGap - f.levelWidths[static_cast<std::size_t>(line)], -f.textHeight / 2);
    pic.Print(label);
  }
  for (int o = 0; o <= 210; o += 10) {
    pic.Line(o, A, o, B, grey);
    at(o, A, kLabelGap, -f.textHeight - 1);
    pic.Print(bandLabel(o));
  }
  const auto value = [&table](int o) { return table.value[static_cast<std::size_t>(o)].value_or(0); };
  pic.DrawWidth = 4;
  // The curve starts at step 1. The segment that ends at the current band's step, 10 ×
  // bandeCourante, is drawn in red.
  pic.PSet(1, value(1), Palette16[6]);
  const int marked = 10 * bandeCourante;
  for (int o = 2; o < kResponseSteps; ++o) {
    pic.LineTo(o, value(o), o == marked ? RGB(255, 0, 0) : kBlack);
  }
  // Value labels are printed beside the curve at each band step that has a value. Missing values
  // are skipped rather than shown as 0.
  for (int o = 0; o <= 210; o += 10) {
    const std::optional<double> v = table.value[static_cast<std::size_t>(o)];
    if (!v) {
      continue;
    }
    at(o, *v, kLabelGap, 0);
    pic.Print(FormatWhole(Absolute ? *v : *v - 110));
  }
  pic.DrawWidth = 1;
  return true;
}

ResponseCaptions ResponseCaptionsAt(const Units &u, double X, double Y) {
  const std::string at = "y=" + FormatSpace(u, X) + ",  z=" + FormatSpace(u, Y);
  return {"(.)a   " + at, "  " + at};
}

} // namespace orq
