/*
 * Builds the panel stack's geometry and its sound field. Sapr3dNids lays out the wafers in local
 * coordinates, and NidsDansLespace then turns them into room coordinates using the SplaySin values
 * Sapr3dNids stored. BuildNidsSound samples the room-placed panels into cell points, and SonNids3d
 * sums their contributions at a listening point. Visu decides from the projected winding whether a
 * panel faces the viewer.
 */
#include "room3d/core/stack.h"

#include <algorithm>
#include <cmath>

#include "engine/state.h"

namespace orq {

namespace {

constexpr double kDegToRad = 0.0174532925199433;
// 20 / ln 10, which converts between decibels and nepers.
constexpr double kDbPerNeper = 8.68588963806504;

Coord3d add(const Coord3d &a, double x, double y, double z) { return {a.X + x, a.Y + y, a.Z + z}; }
Coord3d lerp(const Coord3d &a, const Coord3d &b, double t) {
  return {(1 - t) * a.X + t * b.X, (1 - t) * a.Y + t * b.Y, (1 - t) * a.Z + t * b.Z};
}
double dist(const Coord3d &a, const Coord3d &b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

int lastWafer(const NidsRecord &n) { return std::clamp<int>(n.LastWafer, 0, kMaxModules - 1); }

// Side 0 is the centre panel and always takes part. The side leaves take part only when LeafOn is
// set for that wafer.
bool sideTakesPart(const NidsRecord &n, int side, int w) {
  return side == 0 || n.LeafOn[static_cast<std::size_t>(w)] != 0;
}

} // namespace

// y and z track the top edge of the current wafer, and theta accumulates Splay from wafer 1 on, so
// wafer 0 hangs straight down. For example, with H = 1 and Splay[1] = 90, wafer 0 runs from (0,0)
// to (0,-1) and wafer 1 from (0,-1) to (1,-1). Only points 1 to 4 are set.
void Sapr3dNids(NidsRecord &n) {
  n.LastWafer = static_cast<std::int16_t>(lastWafer(n));
  const double H = n.Height;
  const double W = n.Width;
  float y = 0;
  float z = 0;
  float theta = 0;
  for (int w = 0; w <= n.LastWafer; ++w) {
    const auto uw = static_cast<std::size_t>(w);
    if (w > 0)
      theta += n.Splay[uw];
    const double s = std::sin(theta * kDegToRad);
    const double c = std::cos(theta * kDegToRad);
    auto &panel = n.LocalPoints[1][uw];
    panel[1] = {-W / 2, y, z};
    panel[2] = {-W / 2, y + H * s, z - H * c};
    panel[3] = {W / 2, y + H * s, z - H * c};
    panel[4] = {W / 2, y, z};
    const double alpha = n.LeftLeaf[uw] * kDegToRad;
    const double J = n.Splay[uw] * std::sin(alpha) * kDegToRad;
    const double q = W * std::cos(J);
    // Each leaf shares one vertical edge with the panel: the left leaf uses points 1–2 and the
    // right leaf uses 4–3. The leaf is swung out by its angle and lifted by J.
    auto &left = n.LocalPoints[0][uw];
    left[1] = add(panel[1], -q * std::cos(alpha), q * std::sin(alpha), W * std::sin(J));
    left[2] = add(panel[2], -q * std::cos(alpha), q * std::sin(alpha), W * std::sin(J));
    left[3] = panel[2];
    left[4] = panel[1];
    const double beta = n.RightLeaf[uw] * kDegToRad;
    const double J2 = n.Splay[uw] * std::sin(beta) * kDegToRad;
    const double q2 = W * std::cos(J2);
    auto &right = n.LocalPoints[2][uw];
    right[4] = add(panel[4], q2 * std::cos(beta), q2 * std::sin(beta), W * std::sin(J2));
    right[3] = add(panel[3], q2 * std::cos(beta), q2 * std::sin(beta), W * std::sin(J2));
    right[1] = panel[4];
    right[2] = panel[3];
    y = static_cast<float>(y + H * s);
    z = static_cast<float>(z - H * c);
    // This stores the sine of the accumulated angle, which NidsDansLespace reads back instead of
    // recomputing.
    n.SplaySin[uw] = static_cast<float>(s);
  }
}

// Tilts each local point about x by Ver, turns it about z by Hor, then shifts it by Base. Point
// index 0 is transformed as well.
void NidsDansLespace(NidsRecord &n) {
  n.SinHor = static_cast<float>(std::sin(n.Hor * kDegToRad));
  n.CosHor = static_cast<float>(std::cos(n.Hor * kDegToRad));
  n.SinVer = static_cast<float>(std::sin(n.Ver * kDegToRad));
  n.CosVer = static_cast<float>(std::cos(n.Ver * kDegToRad));
  const int last = lastWafer(n);
  float theta = 0;
  for (int w = 0; w <= last; ++w) {
    const auto uw = static_cast<std::size_t>(w);
    if (w > 0)
      theta += n.Splay[uw];
    const double s = n.SplaySin[uw];
    const double c = std::cos(theta * kDegToRad);
    n.AxisDir1[uw] = static_cast<float>(c * n.SinVer - s * n.CosVer);
    n.AxisDir2[uw] = static_cast<float>(s * n.SinVer + c * n.CosVer);
  }
  const double sinV = n.SinVer;
  const double cosV = n.CosVer;
  for (std::size_t side = 0; side < 3; ++side)
    for (int w = 0; w <= last; ++w)
      for (std::size_t k = 0; k < kPointCount; ++k) {
        const Coord3d &L = n.LocalPoints[side][static_cast<std::size_t>(w)][k];
        const auto y1 = static_cast<float>(L.Y * cosV + L.Z * sinV);
        Coord3d &R = n.RoomPoints[side][static_cast<std::size_t>(w)][k];
        R.X = L.X * n.CosHor - y1 * static_cast<double>(n.SinHor) + n.Base.X;
        R.Y = L.X * n.SinHor + y1 * static_cast<double>(n.CosHor) + n.Base.Y;
        R.Z = L.Z * cosV - L.Y * sinV + n.Base.Z;
      }
}

// k is 2πf / 34000. A = e² = 10^((LMax − 53.774) / 10), so an LMax of 53.774 gives A = 1. The
// record is changed: cell counts below 1 become 1.
NidsSound BuildNidsSound(NidsRecord &n, int band) {
  NidsSound out;
  const double f = Frequences[static_cast<std::size_t>(std::clamp(band, 0, kBandCount - 1))];
  out.k = f * 6.28318530717958 / 34000;
  const double e = std::exp((n.LMax + 40.206 - 93.98) / kDbPerNeper);
  out.A = e * e;
  if (n.CellsWidth <= 0)
    n.CellsWidth = 1;
  if (n.CellsHeight <= 0)
    n.CellsHeight = 1;
  const int last = lastWafer(n);
  for (int side = -1; side <= 1; ++side)
    for (int w = 0; w <= last; ++w) {
      if (!sideTakesPart(n, side, w))
        continue;
      const int sideSlot = side + 1;
      const auto &pt = n.RoomPoints[static_cast<std::size_t>(sideSlot)][static_cast<std::size_t>(w)];
      const double top = dist(pt[4], pt[1]);
      const double bottom = dist(pt[3], pt[2]);
      // A sheet with an edge shorter than 1 ends this side's loop, so the later wafers of that
      // side are skipped while the next side still runs.
      if (top < 1 || bottom < 1)
        break;
      ForEachCellPoint(n, pt, top, bottom, [&out](const Coord3d &Q, double) { out.cells.push_back(Q); });
    }
  return out;
}

// Averages e^{ikd}/d over all cells and returns its squared magnitude times A. Cells exactly at P
// are left out, and there is no value when no cell counts or the intensity is not positive.
std::optional<double> SonNids3d(const NidsSound &s, const Coord3d &P) {
  double S = 0;
  double C = 0;
  int n = 0;
  for (const Coord3d &Q : s.cells) {
    const double d = dist(P, Q);
    if (d != 0) {
      S += std::sin(s.k * d) / d;
      C += std::cos(s.k * d) / d;
      ++n;
    }
  }
  if (n == 0)
    return std::nullopt;
  const double I = (C / n) * (C / n) + (S / n) * (S / n);
  if (!(I > 0))
    return std::nullopt;
  return I * s.A;
}

// Projects points 1 to 3 and takes the sign of twice their signed screen area. Zero, which is
// edge-on, counts as facing. Out-of-range side and wafer are clamped.
bool Visu(const NidsRecord &n, int w, int side, const ParRecord &Par, ProjectionCache &cache, int W, int H) {
  const int sideSlot = std::clamp(side, -1, 1) + 1;
  const int wafer = std::clamp(w, 0, kModuleSlots - 1);
  const auto &pt = n.RoomPoints[static_cast<std::size_t>(sideSlot)][static_cast<std::size_t>(wafer)];
  std::int32_t x[4]{};
  std::int32_t y[4]{};
  std::int32_t depth = 0;
  for (int k = 1; k <= 3; ++k)
    Projection3d(Par, cache, W, H, pt[static_cast<std::size_t>(k)], x[k], y[k], depth);
  // In double: three products of 32-bit values can overflow 64 bits together.
  const double v = (static_cast<double>(y[3]) - y[1]) * x[2] + (static_cast<double>(y[2]) - y[3]) * x[1] +
                   (static_cast<double>(y[1]) - y[2]) * x[3];
  return v >= 0;
}

// Columns are spread along the top and bottom edges, inset by MarginWidth at both ends. The
// fraction v + (1−2v)·m/top runs from m/top to 1 − m/top. A single column sits at the middle. Each
// row yields two points at (j ± 0.15)/nH, inset by MarginHeight the same way. A CellsWidth of 0
// visits nothing.
void ForEachCellPoint(const NidsRecord &n, const std::array<Coord3d, kPointCount> &pt, double top, double bottom,
                      const std::function<void(const Coord3d &Q, double a)> &visit) {
  const int nW = n.CellsWidth - 1;
  const int nH = n.CellsHeight - 1;
  for (int i = 0; i <= nW; ++i) {
    Coord3d A = lerp(pt[1], pt[4], 0.5);
    Coord3d B = lerp(pt[2], pt[3], 0.5);
    if (nW > 0) {
      const double v = static_cast<double>(i) / nW;
      A = lerp(pt[1], pt[4], v + (1 - 2 * v) * n.MarginWidth / top);
      B = lerp(pt[2], pt[3], v + (1 - 2 * v) * n.MarginWidth / bottom);
    }
    const auto L = static_cast<float>(dist(A, B));
    // A column whose top and bottom points coincide, or give NaN, is skipped.
    if (!(L > 0))
      continue;
    for (int j = 0; j <= nH; ++j)
      for (const double a : {-0.15, 0.15}) {
        if (nH > 0) {
          const double x = (a + j) / nH;
          visit(lerp(A, B, x + (1 - 2 * x) * n.MarginHeight / L), a);
        } else {
          visit(lerp(A, B, 0.5), a);
        }
      }
  }
}

} // namespace orq
