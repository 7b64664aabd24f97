/*
 * Solves the hinge chain of the array from the top down. Each element's inclination is the one
 * above plus the splay of the hinge below it, and its lower hinge lies one front height down that
 * direction, with the piston section centred on the front. A key of rounded inputs kept in
 * EngineState.CleSAPR lets a repeat call return early. The bottom point, half chord, centre and
 * colour scale follow the chain.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/acoustics.h"
#include "engine/compat.h"

namespace orq {

namespace {

constexpr double kDegToRad = 0.0174532925199433;

// Keeps a computed slot number inside the element table.
int slotIndex(long long i) { return static_cast<int>(std::clamp<long long>(i, 0, kBatterieSlots - 1)); }

// The rounded values themselves make the key, so no two different inputs share one.
std::vector<double> solutionKey(const Project &p, double angle, int n) {
  // Tenths are kept: angles of 12.34 and 12.31 both give 123, so they count as one input.
  std::vector<double> key = {RoundEven(angle * 10),
                             RoundEven(p.NbElements),
                             RoundEven(p.NbQueue),
                             RoundEven(p.NbTotal),
                             RoundEven(p.PointHaut.Y * 10),
                             RoundEven(p.PointHaut.Z * 10),
                             RoundEven(p.ModelePrincipal.Piston * 10),
                             RoundEven(p.ModelePrincipal.HFront * 10),
                             RoundEven(p.ModeleQueue.Piston * 10),
                             RoundEven(p.ModeleQueue.HFront * 10)};
  for (int j = 1; j <= n; ++j)
    key.push_back(RoundEven(static_cast<double>(p.Batterie[j + 1].Splay) * 10));
  return key;
}

bool sameKey(const std::optional<std::vector<double>> &held, const std::vector<double> &key) {
  // A splay list of another length, from a changed count, never matches.
  if (!held || held->size() != key.size())
    return false;
  for (std::size_t i = 0; i < key.size(); ++i)
    if (!((*held)[i] == key[i]))
      return false;
  return true;
}

} // namespace

int SolvedElementCount(const Project &p) {
  // NbTotal is rounded as CLng rounds, then clamped.
  return static_cast<int>(std::clamp<long long>(CLng(p.NbTotal), 0, kMaxSolvedElements));
}

bool SAPR(Project &p, EngineState &e, std::optional<double> Angle, bool force) {
  const double angle = Angle ? *Angle : p.AngleDepart;

  // Keeps main and tail elements within 30 together: 24 main elements leave room for at most 6
  // tail elements.
  const double upper = 30 - p.NbElements;
  if (p.NbQueue < 0)
    p.NbQueue = 0;
  if (p.NbQueue > upper)
    p.NbQueue = upper;

  const int n = SolvedElementCount(p);
  std::vector<double> key = solutionKey(p, angle, n);
  if (!force && sameKey(e.CleSAPR, key))
    return false;
  // The key is stored before solving, so a second call with equal inputs returns false at once.
  e.CleSAPR = std::move(key);

  auto &b = p.Batterie;
  b[1].Inclination = angle;
  b[1].Y = p.PointHaut.Y;
  b[1].Z = p.PointHaut.Z;
  for (int j = 1; j <= n; ++j) {
    // The first NbElements elements take the main model; the rest take the tail model.
    const Modele &m = j <= p.NbElements ? p.ModelePrincipal : p.ModeleQueue;
    Element &el = b[j];
    el.Piston = static_cast<float>(m.Piston);
    el.Height = static_cast<float>(m.HFront);
    b[j + 1].Inclination = el.Inclination + static_cast<double>(b[j + 1].Splay);
    const double s = std::sin(el.Inclination * kDegToRad);
    const double c = std::cos(el.Inclination * kDegToRad);
    // The lower hinge lies Height along the element: at inclination 0, Y stays the same and Z
    // drops by Height.
    b[j + 1].Y = el.Y - el.Height * s;
    b[j + 1].Z = el.Z - el.Height * c;
    // Height - Piston and Piston + Height are single-precision sums, as the fields are.
    const float top = el.Height - el.Piston;
    const float bottom = el.Piston + el.Height;
    // Height 30 and Piston 20 place the piston from 5 to 25 down the front, centred on it.
    el.PistonTopY = el.Y - top * 0.5 * s;
    el.PistonTopZ = el.Z - top * 0.5 * c;
    el.PistonBottomY = el.Y - bottom * 0.5 * s;
    el.PistonBottomZ = el.Z - bottom * 0.5 * c;
  }

  // Slot n + 1 holds the bottom hinge; SolvedElementCount keeps that slot inside the table.
  const Element &last = b[n + 1];
  p.PointBas = {last.Y, last.Z};
  const double dy = p.PointBas.Y - p.PointHaut.Y;
  const double dz = p.PointBas.Z - p.PointHaut.Z;
  p.DemiCorde = 0.5 * std::sqrt(dy * dy + dz * dz);
  if (!(p.DemiCorde > kEpsilon))
    p.DemiCorde = 200;

  const long long ne = CLng(p.NbElements);
  // Odd count: the midpoint of hinges ne/2 + 1 and ne/2 + 2, the middle element's centre (5
  // elements: hinges 3 and 4); even count: hinge ne/2 + 1, between the two middle elements (4
  // elements: hinge 3).
  if (ne % 2 != 0) {
    const Element &a = b[slotIndex(ne / 2 + 1)];
    const Element &c = b[slotIndex(ne / 2 + 2)];
    p.Centre = {(a.Y + c.Y) / 2, (a.Z + c.Z) / 2};
  } else {
    const Element &a = b[slotIndex(ne / 2 + 1)];
    p.Centre = {a.Y, a.Z};
  }

  if (!e.OptimaEnCours)
    ComputeColourScale(p, e);
  return true;
}

} // namespace orq
