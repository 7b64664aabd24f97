/*
 * Approximates the curved front of the main model by 24 straight chords of one common length, and
 * turns a curved model into a chain of flat elements. FitFrontSegments fixes the ends at T = 0 and
 * T = 1 and bisects for each inner point so that its chord from the previous point has length d.
 * It corrects d over up to four passes and then derives the turn between neighbouring chords.
 * SplitCurvedModel writes those turns into the splays, flattens the model, sets the flag
 * ModelSaveAllowed reads and re-solves through SAPR.
 */
#include "engine/fronts.h"

#include <algorithm>
#include <cmath>

#include "engine/acoustics.h"
#include "engine/compat.h"
#include "engine/geometry.h"
#include "engine/module1.h"

namespace orq {

namespace {

// T runs along the face from 0 to 1; Z is the profile times Sagitta / Piston, so a chord mixes
// both in piston lengths.
struct FacePoint {
  double T = 0;
  double Z = 0;
};

double chord(const FacePoint &a, const FacePoint &b) {
  const double dt = b.T - a.T;
  const double dz = b.Z - a.Z;
  return std::sqrt(dt * dt + dz * dz);
}

// Angle of the chord a-b against the face, -180..180 degrees, positive when it leans forward.
double chordAngle(const FacePoint &a, const FacePoint &b) {
  // Anything above 180 is folded down by a full turn, so 350 becomes -10.
  double v = AngleDeg(b.Z - a.Z, b.T - a.T);
  if (v > 180)
    v -= 360;
  return v;
}

} // namespace

bool FitFrontSegments(Project &p, float &Length, std::array<float, 25> &Angles) {
  const Modele &m = p.ModelePrincipal;
  // Piston must exceed epsilon because k divides by it.
  if (m.Type == 0 || !(m.Piston > kEpsilon))
    return false;
  const double k = m.Sagitta / m.Piston;
  const int shape = m.Type;
  // The positions along the face are single-precision, as the profile takes them, so each point
  // lies exactly on the profile.
  auto at = [&](double T) {
    const float t = static_cast<float>(T);
    return FacePoint{t, ProfileShape(shape, t) * k};
  };

  std::array<FacePoint, 25> pt;
  pt[0] = at(0);
  pt[24] = at(1);
  // One twenty-fourth is the chord length of a flat face, the first guess.
  double d = 1.0 / 24;
  for (int pass = 0; pass < 4; ++pass) {
    for (int j = 1; j <= 23; ++j) {
      double lo = pt[j - 1].T;
      // A chord is never shorter than its step in T, so a chord of length d ends at most d further
      // along.
      double hi = std::min(pt[j - 1].T + d, 1.0);
      for (int i = 0; i < 16; ++i) {
        pt[j] = at((lo + hi) / 2);
        const double e = chord(pt[j - 1], pt[j]);
        // Stops once the chord is within d / 5000 of d; otherwise at most 16 halvings.
        if (std::fabs(e - d) < d / 5000)
          break;
        if (e < d)
          lo = pt[j].T;
        else
          hi = pt[j].T;
      }
    }
    const double L = chord(pt[23], pt[24]);
    // CLng rounds, so the passes stop once the last chord is within about half a percent of d.
    if (CLng(L / d * 100) == 100)
      break;
    // Spreads the last chord's excess over all 24: d = 1/24 with L = 0.05 grows by about 0.00035.
    d += (L - d) / 24;
  }

  // A flat chord ahead of the face gives the first point a direction to turn from.
  const FacePoint spacer{-d, 0};
  double before = 0; // a(-1)
  for (int j = 0; j <= 24; ++j) {
    const double a = chordAngle(j == 0 ? spacer : pt[j - 1], pt[j]);
    // Each value is the previous chord's direction minus this one's: directions of -2 then -5
    // degrees give 3.
    Angles[static_cast<std::size_t>(j)] = static_cast<float>(before - a);
    before = a;
  }
  // d is in piston lengths, so this yields the chord length in the model's unit.
  Length = static_cast<float>(d * m.Piston);
  p.ElementsOff = " 1 ";
  return true;
}

bool SplitCurvedModel(Project &p, EngineState &e) {
  if (!(p.ModelePrincipal.Sagitta > kEpsilon) || p.ModelePrincipal.Type == 0)
    return false;
  float length = 0;
  std::array<float, 25> angles{};
  if (!FitFrontSegments(p, length, angles) || !(length > kEpsilon))
    return false;
  // One spacer element and 24 chord elements, with no tail.
  p.NbElements = 25;
  p.NbQueue = 0;
  p.NbTotal = 25;
  Modele &m = p.ModelePrincipal;
  m.Piston = length;
  m.HFront = length;
  m.HBack = length;
  m.ZTop = m.ZTop - length;
  m.Sagitta = 0;
  m.Type = 0;
  p.ElementsOff = " 1 ";
  for (int i = 1; i <= 24; ++i)
    p.Batterie[static_cast<std::size_t>(i) + 1].Splay = angles[static_cast<std::size_t>(i)];
  e.ProjectSaveDisabled = true;
  e.SplitModelCurrent = true;
  // With a top angle of 0 the spacer hangs straight and the chords follow from it.
  SAPR(p, e, 0.0);
  return true;
}

bool CanSplitCurvedModel(const Project &p) {
  if (!(p.ModelePrincipal.Sagitta > kEpsilon) || p.ModelePrincipal.Type == 0)
    return false;
  // The fit switches element 1 off: it runs on a copy.
  Project trial = p;
  float length = 0;
  std::array<float, 25> angles{};
  // Also demands a fitted length above epsilon, the same test the split makes.
  return FitFrontSegments(trial, length, angles) && length > kEpsilon;
}

bool ModelSaveAllowed(const EngineState &e) { return !e.SplitModelCurrent; }

} // namespace orq
