/*
 * Computes the level of the room's sources at a point in space. BuildRoomSound collects, for one
 * band, either the wafer stack or one EmeSound for each present array. BuildEmeSound samples each
 * module's segment into the shared x, y and z vectors. LevelAt3d adds the intensities at P: each
 * module contributes the mean of a/d·sin(kd) and a/d·cos(kd) over its samples, times its
 * directivity gain. Couleur3d maps a level's difference from a reference to a colour.
 */
#include "room3d/core/levels.h"

#include <algorithm>
#include <cmath>

#include "engine/compat.h"
#include "engine/module1.h"
#include "engine/palette.h"
#include "engine/state.h"
#include "room3d/core/kernel3d.h"

namespace orq {

namespace {

constexpr double kTwoPi = 6.28318530717958;
constexpr double kSoundSpeed = 34000;
constexpr double kDbPerNeper = 8.68588963806504;
constexpr double kMaxSamples = 32767; // the sample count is a 16-bit whole number

// A frequency below FDiv takes the low-frequency level: with FDiv 2000, f 1000 gives SplLF.
double levelOf(const Modele &m, float f) { return static_cast<float>(m.FDiv) > f ? m.SplLF : m.SplHF; }

Coord3d midpoint(const Coord3d &a, const Coord3d &b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}; }

long rgb(long r, long g, long b) {
  auto c = [](long v) { return std::clamp(v, 0L, 255L); };
  // Packs red, green and blue as r + 256g + 65536b after clamping each to 0..255.
  return c(r) + 256 * c(g) + 65536 * c(b);
}

// Gain of the first model's polar table towards P from module m.
float directivity(const EmeSound &s, const EmeSound::Module &m, const Coord3d &P) {
  const double dx = P.X - m.M.X;
  const double dy = P.Y - m.M.Y;
  const double u = s.CosHor * dx + s.SinHor * dy;
  const double v = s.CosHor * dy - s.SinHor * dx;
  const double w = v * m.axis2 - m.axis1 * (P.Z - m.M.Z);
  // j indexes the 73 polar values of a band in 5-degree steps; outside 0..72 the gain stays at
  // exp(0) = 1.
  const double j = AngleDeg(-u, -w) / 5;
  double D = 0;
  if (s.band > 0 && j >= 0 && j <= 72) {
    // Band b's values start at 73·(b − 1), so band 0 has no table and gets a gain of 1.
    const int first = 73 * (s.band - 1);
    const auto block = static_cast<std::size_t>(first);
    const double i0 = Int(j);
    const auto a = s.polar[block + static_cast<std::size_t>(i0)];
    const auto b = s.polar[block + static_cast<std::size_t>(Int(j + 1))];
    // Linear interpolation: j of 10.4 takes index 10 plus 0.4 of the step to index 11.
    D = a + (j - i0) * (static_cast<double>(b) - a);
  }
  // A value outside ±100 counts as 0, which gives a gain of 1.
  if (D > 100 || D < -100)
    D = 0;
  return static_cast<float>(std::exp(D * 0.11513));
}

} // namespace

EmeSound BuildEmeSound(EmeRecord &e, int band, double gainQueue) {
  EmeSound s;
  s.band = std::clamp(band, 0, kBandCount - 1);
  // A switched-off array yields an empty source, which SonEme3d answers with no value.
  if (e.OffFlag != 0) {
    s.empty = true;
    return s;
  }
  const auto f = static_cast<float>(Frequences[static_cast<std::size_t>(s.band)]);
  s.k = kTwoPi * f / kSoundSpeed;
  const double L1 = levelOf(e.Model1, f);
  const double L2 = levelOf(e.Model2, f);
  const double level = std::exp((L1 + 40.206 - 93.98) / kDbPerNeper);
  s.F = level * level;
  // A non-zero gainQueue replaces the level difference between the two models.
  const double tailFactor = gainQueue != 0 ? std::exp(gainQueue / kDbPerNeper) : std::exp((L2 - L1) / kDbPerNeper);
  s.SinHor = e.SinHor;
  s.CosHor = e.CosHor;
  s.polar = e.Model1.Polar;
  const int n = std::clamp<int>(e.ModuleCount, 0, kMaxModules);
  for (int i = 0; i < n; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    const Coord3d &P0 = e.RoomPoints[ui][0];
    const Coord3d &P1 = e.RoomPoints[ui][1];
    // RadLength is indexed from 1 and cached in the record: a missing length is computed here and
    // stored in e.
    float &rad = e.RadLength[ui + 1];
    if (!(rad > kEpsilon))
      rad = Distance3D(P0, P1);
    // One invalid module empties the whole source.
    if (!(rad > kEpsilon) || !std::isfinite(rad)) {
      s.empty = true;
      return s;
    }
    // At least 3 sample steps, otherwise 4·k·rad; a segment needing more than kMaxSamples empties
    // the source.
    const double N = std::max(4 * s.k * rad, 3.0);
    if (N > kMaxSamples) {
      s.empty = true;
      return s;
    }
    EmeSound::Module m;
    // Modules from Model1Count on use the tail factor.
    m.weight = i >= e.Model1Count ? tailFactor : 1.0;
    m.M = midpoint(P0, P1);
    m.axis1 = e.AxisDir1[ui];
    m.axis2 = e.AxisDir2[ui];
    m.offset = static_cast<int>(s.x.size());
    // A module that is off still gets an entry, with count 0, so module indices stay aligned;
    // SonEme3d skips it.
    if (e.ModuleOn[ui + 1] != 0) {
      const double step = 1 / N;
      // The limit lies a little above 1 so that t near 1 is still sampled despite rounding: N = 4
      // gives t = 0, 0.25, 0.5, 0.75, 1, and stops at 1.25 > 1.2.
      const double limit = 1 + 1 / (N + 1);
      for (double t = 0; t <= limit; t += step) {
        s.x.push_back(t * P1.X + (1 - t) * P0.X);
        s.y.push_back(t * P1.Y + (1 - t) * P0.Y);
        s.z.push_back(t * P1.Z + (1 - t) * P0.Z);
      }
    }
    m.count = static_cast<int>(s.x.size()) - m.offset;
    s.modules.push_back(m);
  }
  return s;
}

Sums3d SourceSums3dScalar(const double *x, const double *y, const double *z, int count, const Coord3d &P, double k,
                          double a) {
  Sums3d r;
  for (int i = 0; i < count; ++i) {
    const double dx = P.X - x[i];
    const double dy = P.Y - y[i];
    const double dz = P.Z - z[i];
    // The distance is held as a Single, as the program's distance is.
    const double d = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    if (d != 0) {
      r.S += a / d * std::sin(k * d);
      r.C += a / d * std::cos(k * d);
      ++r.n;
    }
  }
  return r;
}

Sums3d SourceSums3dVector(const double *x, const double *y, const double *z, int count, const Coord3d &P, double k,
                          double a) {
  // 0: none, 1: four lanes, 2: eight lanes.
  static const int width = kernel3d::Avx512Available() ? 2 : (kernel3d::Available() ? 1 : 0);
  Sums3d r;
  switch (width) {
  case 2:
    kernel3d::SourceSums3dAvx512(x, y, z, count, P.X, P.Y, P.Z, k, a, r.S, r.C, r.n);
    return r;
  case 1:
    kernel3d::SourceSums3d(x, y, z, count, P.X, P.Y, P.Z, k, a, r.S, r.C, r.n);
    return r;
  default:
    return SourceSums3dScalar(x, y, z, count, P, k, a);
  }
}

std::optional<double> SonEme3d(const EmeSound &s, const Coord3d &P, bool vectorKernel) {
  if (s.empty)
    return std::nullopt;
  double X = 0;
  double Y = 0;
  for (const EmeSound::Module &m : s.modules) {
    if (m.count == 0)
      continue;
    const double *px = s.x.data() + m.offset;
    const double *py = s.y.data() + m.offset;
    const double *pz = s.z.data() + m.offset;
    const Sums3d r = vectorKernel ? SourceSums3dVector(px, py, pz, m.count, P, s.k, m.weight)
                                  : SourceSums3dScalar(px, py, pz, m.count, P, s.k, m.weight);
    // A module whose samples all sit at P adds nothing.
    if (r.n == 0)
      continue;
    const double g = directivity(s, m, P);
    X += r.S / r.n * g;
    Y += r.C / r.n * g;
  }
  const double I = X * X + Y * Y;
  // A total of zero or NaN gives no value.
  if (!(I > 0))
    return std::nullopt;
  return I * s.F;
}

void MarkEme3d(const EmeRecord &e, RoomPainter &painter) { painter.Point3d(3, e.RoomPoints[0][0]); }

RoomSound BuildRoomSound(Scene &s, int band, double gainQueue) {
  RoomSound r;
  r.wafers = s.Par.Options[5] != 0;
  if (r.wafers) {
    r.stack = BuildNidsSound(s.Nids[0], band);
    return r;
  }
  for (int n = 0; n <= kLastEme; ++n)
    if (s.EmePresent[n] != 0)
      r.arrays.push_back(BuildEmeSound(s.Eme[n], band, gainQueue));
  return r;
}

std::optional<double> LevelAt3d(const RoomSound &r, const Coord3d &P) {
  double I = 0;
  if (r.wafers) {
    // A source without a value adds 0 to the total.
    I = SonNids3d(r.stack, P).value_or(0);
  } else {
    for (const EmeSound &e : r.arrays)
      I += SonEme3d(e, P).value_or(0);
  }
  return IntensityToSpl(I);
}

long Couleur3d(std::optional<double> NiveauRef3d, std::optional<double> v) {
  // Without a reference the colour is 0.
  if (!NiveauRef3d)
    return 0;
  if (!v)
    return Palette16[15];
  const double d = *v - *NiveauRef3d;
  // Within ±4 dB the colour is a shade of green: d of 0 gives 175, d of 2 gives 215, d of −3 gives
  // 115.
  if (std::fabs(d) < 4)
    return rgb(0, CLng(20 * d + 175), 0);
  if (d >= 4) {
    // At 4 dB or more, red falls as d grows, with green at half of red: d of 25 gives rgb(102, 51,
    // 0).
    const long r = static_cast<long>(CLng(2550 / d));
    return rgb(r, CLng(static_cast<double>(r) * 0.5), 0);
  }
  // At −4 dB or less, blue is −2550/d with green at half of it: d of −25 gives rgb(0, 51, 102).
  const long sc = -static_cast<long>(CLng(2550 / d));
  return rgb(0, CLng(static_cast<double>(sc) * 0.5), sc);
}

} // namespace orq
