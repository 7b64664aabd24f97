/*
 * Draws the polar diagram window and orders its redraws. PolarSteps derives the radius bar's steps
 * from the space factor. DessinDiagramme paints a grey half-disc with rings and spokes, prints the
 * radius, and fetches all 361 levels in one batch over one snapshot and frequency plan. It then
 * scales each level against the maximum and plots the curve. PolarRedraw keeps redraws that are
 * entered again from the doEvents callback in order: a nested request only stores its radius for
 * the outer loop, and an unload asked for meanwhile is reported when the loop ends.
 */
#include "views/core/polarwindow.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/acoustics.h"
#include "engine/compat.h"

namespace orq {

namespace {

constexpr Colour kLightGrey = RGB(192, 192, 192);
constexpr Colour kCurve = RGB(215, 0, 255);
constexpr double kDegree = std::numbers::pi / 180;

} // namespace

PolarScrollSteps PolarSteps(const Units &u) {
  const double F = u.FacteurEspace;
  PolarScrollSteps s;
  s.small = static_cast<int>(CLng(F));
  // A factor of 100 gives a page step of 10; otherwise the page step is the factor less 0.1, so
  // for 2.54 it is CLng(2.44) against a small step of CLng(2.54).
  s.large = F == 100 ? 10 : static_cast<int>(CLng(F - 0.1));
  return s;
}

void DessinDiagramme(PictureBox &target, double Ri, const Project &p, const EngineState &e, const Units &u,
                     const std::function<void()> &doEvents) {
  target.Cls();
  const double R = target.ScaleHeight() * 0.5;

  target.Fill = FillStyle::Solid;
  target.FillColor = RGB(223, 223, 223);
  target.PSet(0, R, target.ForeColor);
  // Together the two sectors cover the half-disc to the right of the centre, which sits on the
  // picture's left edge.
  target.Circle(0, R, R, kLightGrey, -0.0008, -std::numbers::pi / 2);
  target.Circle(0, R, R, kLightGrey, -3 * std::numbers::pi / 2, -0.0008);
  target.Fill = FillStyle::Transparent;
  target.DrawWidth = 2;

  // Rings at 20 % steps of R and a spoke every 30 degrees. Angles only run 0..180, so the grid
  // stays on the right half.
  for (int a = 0; a <= 180; ++a) {
    const double s = std::sin(a * kDegree);
    const double c = std::cos(a * kDegree);
    for (const double k : {0.2, 0.4, 0.6, 0.8, 1.0}) {
      target.PSet(R * k * s, R + (R * k * c), kLightGrey);
    }
    if (a % 30 == 0) {
      target.Line(0, R, R * s, R + (R * c), kLightGrey);
    }
  }

  // A zero or negative space factor is taken as 1 so the radius label never divides by it.
  const double F = u.FacteurEspace > 0 ? u.FacteurEspace : 1;
  target.CurrentX = R;
  target.CurrentY = R / 10;
  target.Print(PlainNumber(static_cast<double>(CLng(Ri / F))) + " " + u.UniteEspace);

  std::vector<PointXY> points;
  points.reserve(361);
  // Point a lies at angle a from +Z around the array centre. Points 0 and 360 coincide, which
  // closes the curve.
  for (int a = 0; a <= 360; ++a) {
    points.push_back({p.Centre.Y + (Ri * std::sin(a * kDegree)), p.Centre.Z + (Ri * std::cos(a * kDegree))});
  }
  const ArraySnapshot snapshot(p);
  const FrequencyPlan plan(snapshot, p, e, SweepSpec{std::nullopt, false, false, std::nullopt});
  const std::vector<std::optional<double>> levels = LevelsAt(snapshot, plan, points, e.Compute);
  std::vector<double> v(levels.size());
  double M = 0;
  for (std::size_t a = 0; a < levels.size(); ++a) {
    // A missing level counts as 0. After the 60 dB shift it is negative, so that direction breaks
    // the curve.
    v[a] = levels[a].value_or(0) - 60;
    // The maximum is seeded from the first value, so it is right even when every value is
    // negative.
    if (a == 0 || v[a] > M) {
      M = v[a];
    }
  }

  bool penUp = true;
  for (int a = 0; a <= 360; ++a) {
    const double va = v[static_cast<std::size_t>(a)];
    // The value maps linearly onto the radius: with M = 100, va = 70 gives k = 0.4, and va = 50
    // gives k = 0, the centre.
    const double k = 1 + ((va - M) / 50);
    // Below 60 dB, or more than 50 dB under the maximum (k < 0 would land mirrored across the
    // centre), the curve breaks.
    if (va >= 0 && k >= 0) {
      const double x = R * k * std::sin(a * kDegree);
      // Direction 0 points up and angles grow clockwise, unlike the grid loop, which measures from
      // straight down.
      const double y = R - (R * k * std::cos(a * kDegree));
      // After a break, PSet only moves the pen, so the next visible point starts a new stroke
      // instead of joining across the gap.
      if (penUp) {
        target.PSet(x, y, kLightGrey);
      } else {
        target.LineTo(x, y, kCurve);
      }
      penUp = false;
    } else {
      penUp = true;
    }
    if (doEvents) {
      doEvents();
    }
  }
  if (doEvents) {
    doEvents();
  }
}

bool PolarRedraw::request(double Ri, const std::function<void(double)> &draw) {
  // The radius is stored before the busy check, so a call made from inside draw replaces the
  // pending radius and returns at once. The outer loop then draws only the latest one.
  pending_ = Ri;
  if (drawing_) {
    return false;
  }
  drawing_ = true;
  while (pending_ && !unloadAsked_) {
    const double r = *pending_;
    pending_.reset();
    draw(r);
  }
  drawing_ = false;
  // Clears a radius left over when the loop stopped because of an unload.
  pending_.reset();
  const bool unload = unloadAsked_;
  unloadAsked_ = false;
  return unload;
}

bool PolarRedraw::unload() {
  if (drawing_) {
    unloadAsked_ = true;
    return false;
  }
  return true;
}

} // namespace orq
