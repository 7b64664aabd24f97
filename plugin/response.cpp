// Element geometry of an array part and the point-source sum at a seat.
#include <cmath>
#include <limits>

#include "plugin/core.h"
#include "plugin/kernel.h"

namespace kestrune {

namespace {

// The model's own pi, also used where it turns the seat's direction into a directivity index.
constexpr double kPi = 3.1415927;
// The speed of sound in the phase of the point-source sum; the delay uses the room parameter.
constexpr double kModelSpeed = 340.0;
// Level in dB to relative pressure: exp(L x 0.11515) = 10^(L / 20).
constexpr double kDbToNeper = 0.11515;

// Calls fn(t) for each sample position of a piston of n points: t runs from 0 in steps of 1 / n,
// rounded to single precision after each step, for as long as it does not pass 1.
template <class Fn> void forEachSample(int n, Fn &&fn) {
  const double step = 1.0 / n;
  for (float t = 0; t <= 1; t = static_cast<float>(static_cast<double>(t) + step))
    fn(t);
}

double distance(const Vec3f &a, const Vec3f &b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  const double dz = static_cast<double>(a.z) - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

bool Pose::sameAs(const Pose &other) const {
  auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  return same(position.x, other.position.x) && same(position.y, other.position.y) &&
         same(position.z, other.position.z) && same(azimuth, other.azimuth) && same(inclination, other.inclination);
}

bool announcesTail(const PartData &base) { return base.ea[base.elemCount] != kNoHinge; }

bool pairMatches(const PartData &base, const PartData &tail) {
  return base.pairKey.empty() || base.pairKey == tail.pairKey;
}

void buildGeometry(const PartData &part, const Pose &pose, const PartData *base, const PartGeometry *baseGeometry,
                   PartGeometry &out, LogText *log, int slot, int part_index) {
  const bool isTail = base != nullptr && baseGeometry != nullptr;
  const float hE = part.elemHeight;
  const float hP = part.pistonHeight;
  const float turning = isTail ? base->ea[base->elemCount] : part.ea[part.elemCount];
  const float previous = isTail ? baseGeometry->anag / kRad : 0.0f;
  const float afa = isTail ? pose.inclination - baseGeometry->anag / kRad - turning : pose.inclination;
  LogText ignored;
  LogText &lg = log ? *log : ignored;

  lg.put("\n La position plate");
  lg.put("\n N = %i  w = %i  ", {slot, part_index});
  lg.put("\n L'inclinaison afa=%f \n L'inclinaison precedente anag = %f \n", {afa, previous});
  lg.put("\n Angle du tournant =  %f ", {turning});
  lg.put("\n rad=%f \n\n", {kRad});

  struct PlaneEnds {
    float y0, z0, y1, z1;
  };
  std::array<PlaneEnds, 26> plane{};
  float anag = 0;
  float ty = 0;
  float tz = 0;
  for (int v = 0; v < part.elemCount; ++v) {
    if (v > 0) {
      anag = anag + kRad * part.ea[v];
      lg.put("\n Ea[j] = %f grad", {part.ea[v]});
      lg.put("\n Ea[j] = %f rad", {part.ea[v] * kRad});
      lg.put("\n anag = %f  grad", {anag / kRad});
      lg.put("\n anag = %f  rad\n", {anag});
    }
    const float inclination = afa * kRad - anag;
    out.sinIncE[v] = std::sin(inclination);
    out.cosIncE[v] = std::cos(inclination);
    lg.put("\n anag + afa  =%f rad     Sin_IncE=%f", {inclination, out.sinIncE[v]});
    lg.put("\n anag + afa  =%f grad    Cos_IncE=%f", {afa - anag / kRad, out.cosIncE[v]});
    const float sa = std::sin(anag);
    const float ca = std::cos(anag);
    PlaneEnds &p = plane[v];
    p.y0 = ty + sa * (hE - hP) / 2;
    p.z0 = tz - ca * (hE - hP) / 2;
    p.y1 = ty + sa * (hE + hP) / 2;
    p.z1 = tz - ca * (hE + hP) / 2;
    ty = ty + sa * hE;
    tz = tz - ca * hE;
    lg.put("\n Charnier %i Ty = %f Tz = %f  ", {v, ty, tz});
    lg.put("\n y0 = %f ", {p.y0});
    lg.put("\n z0 = %f ", {p.z0});
    lg.put("\n y1 = %f ", {p.y1});
    lg.put("\n z1 = %f ", {p.z1});
    lg.put("\n Len = %f \n", {std::hypot(p.y0 - p.y1, p.z0 - p.z1)});
    const float a = std::atan2(p.y0 - p.y1, p.z0 - p.z1) / kRad;
    lg.put("\n %i-Angle = %f (atan2)", {v, a});
    lg.put("\n   I var                           Sin_IncEe   =%f", {std::sin((afa - a) * kRad)});
    lg.put("\n                                   Cos_IncEe   =%f", {std::cos((afa - a) * kRad)});
    lg.put("\n        II var                     Sin_IncEe   =%f", {std::sin((afa + a) * kRad)});
    lg.put("\n                                   Cos_IncEe   =%f", {std::cos((afa + a) * kRad)});
  }

  out.sinDir = std::sin(kRad * pose.azimuth);
  out.cosDir = std::cos(kRad * pose.azimuth);
  const float sinInc = std::sin(afa * kRad);
  const float cosInc = std::cos(afa * kRad);
  lg.put("\n anag    = %f grad (en resume) ", {anag / kRad});
  lg.put("\n Azimuth = %g   ", {pose.azimuth});
  lg.put("\n Clin    = %g  ( Clin' = %g )", {pose.inclination, afa});
  lg.put("\n Sin_Dir[N][w] = %f ", {out.sinDir});
  lg.put("\n Cos_Dir[N][w] = %f ", {out.cosDir});
  lg.put("\n Sin_Inc[N][w] = %f ", {sinInc});
  lg.put("\n Cos_Inc[N][w] = %f ", {cosInc});

  const Vec3f origin = isTail ? baseGeometry->endPoint : pose.position;
  lg.put("\n\n La position reelle en Espace");
  lg.put("\n Xk = %f ", {origin.x});
  lg.put("\n Yk = %f ", {origin.y});
  lg.put("\n Zk = %f \n", {origin.z});

  const float sinDir = out.sinDir;
  const float cosDir = out.cosDir;
  auto place = [&](float y, float z, float &eyBis) {
    eyBis = y * cosInc + z * sinInc;
    Vec3f p;
    p.z = z * cosInc - y * sinInc + origin.z;
    p.y = eyBis * cosDir + origin.y;
    p.x = -eyBis * sinDir + origin.x;
    return p;
  };
  auto putPoint = [&](const Vec3f &p) {
    lg.put("\n x = %f ", {p.x});
    lg.put("\n y = %f ", {p.y});
    lg.put("\n z = %f ", {p.z});
  };
  for (int v = 0; v < part.elemCount; ++v) {
    float eyStart = 0;
    float eyEnd = 0;
    out.start[v] = place(plane[v].y0, plane[v].z0, eyStart);
    out.end[v] = place(plane[v].y1, plane[v].z1, eyEnd);
    lg.put("\n   j= %i \n ", {v});
    lg.put("\n  EyBis= %f", {eyStart});
    lg.put("\n  EyBis= %f", {eyEnd});
    lg.put("\n Element %i deb  ", {v});
    putPoint(out.start[v]);
    lg.put("\n Element %i Fin  ", {v});
    putPoint(out.end[v]);
    lg.put("\n Length %i = %f ", {v, distance(out.start[v], out.end[v])});
    lg.put("\n Angle  %i = %f ", {v, std::atan2(out.start[v].y - out.end[v].y, out.start[v].z - out.end[v].z) / kRad});
  }
  float eyFinal = 0;
  out.endPoint = place(ty, tz, eyFinal);
  lg.put("\n  EyBis= %f", {eyFinal});

  lg.put(" iE, Xn, Yn, Zn, Xk, Yk, Zk \n ");
  for (int v = 0; v < part.elemCount; ++v)
    lg.put(" iE = %i,   %f %f %f,    %f %f %f  \n ",
           {v, out.start[v].x, out.start[v].y, out.start[v].z, out.end[v].x, out.end[v].y, out.end[v].z});
  lg.put("\n  Xfin = %f", {out.endPoint.x});
  lg.put("\n  Yfin = %f", {out.endPoint.y});
  lg.put("\n  Zfin = %f", {out.endPoint.z});
  lg.put("\n\n  Espace Finit %i ", {slot});

  out.anag = anag;
  out.pose = pose;
  out.built = true;
}

int pointsPerPiston(float pistonHeight, float frequency) {
  const float x = pistonHeight / 340.0f * frequency * 30.0f;
  if (!(x >= 1.0f))
    return 3;
  return x >= 1e6f ? 1000000 : static_cast<int>(x);
}

std::vector<float> samplePositions(int n) {
  std::vector<float> out;
  forEachSample(n, [&](float t) { out.push_back(t); });
  return out;
}

namespace {

// One part's sums with the points of each piston summed by `piston`(band, element, k, ratio).
template <class PistonSum>
PartSums sumPartWith(const PartData &part, const PartGeometry &geometry, const PartData &base, bool isTail,
                     const Vec3f &seat, PistonSum &&piston) {
  PartSums sums;
  for (int h = 1; h <= kBands; ++h) {
    const float f = kBandFrequencies[h - 1];
    const double k = 2 * kPi * f / kModelSpeed;
    float ratio = 1;
    if (isTail) {
      // The tail's level at this band over the base's, each taken on its side of its own split:
      // the band level added to the sum is the base's, so a tail whose crossover lies elsewhere
      // keeps its own level in the bands between the two.
      const float tailPress = static_cast<float>(h) < part.octaveDiv ? part.pressA : part.pressB;
      const float basePress = static_cast<float>(h) < base.octaveDiv ? base.pressA : base.pressB;
      ratio = tailPress / basePress;
    }
    const auto &row = part.plr[h - 1];
    double sumS = 0;
    double sumC = 0;
    for (int v = 0; v < part.elemCount; ++v) {
      if (!part.elemOn[v])
        continue;
      const float sinInc = geometry.sinIncE[v];
      const float cosInc = geometry.cosIncE[v];
      const Vec3f &start = geometry.start[v];
      const Vec3f &end = geometry.end[v];
      const PointSums points = piston(h - 1, v, k, static_cast<double>(ratio));
      if (points.count == 0)
        continue;
      // The piston's centre in double: two coordinates near the float limit must not add up to infinity.
      const double dx = seat.x - (static_cast<double>(start.x) + end.x) / 2;
      const double dy = seat.y - (static_cast<double>(start.y) + end.y) / 2;
      const double dz = seat.z - (static_cast<double>(start.z) + end.z) / 2;
      const double lateral = dy * geometry.sinDir + dx * geometry.cosDir;
      const double forward = dy * geometry.cosDir - dx * geometry.sinDir;
      const double axial = forward * cosInc - dz * sinInc;
      const double vertical = forward * sinInc + dz * cosInc;
      sums.distance[h - 1] += std::sqrt(axial * axial + vertical * vertical + lateral * lateral);
      sums.counted[h - 1] += 1;

      // Index of the seat's direction in the directivity row, 5 degrees a step. NaN (from a NaN
      // pose, seat or geometry) fails the range test like an index outside the row.
      const double q = (180 - std::atan2(lateral, axial) * 180 / kPi) / 5;
      double level = 0;
      if (q >= 0 && q <= 72) {
        const int i = static_cast<int>(q);
        level = row[i] + (static_cast<double>(row[i + 1]) - row[i]) * (q - i);
      }
      if (!(level >= -100 && level <= 100))
        level = 0;
      const double g = std::exp(level * kDbToNeper);
      sumS += points.s / points.count * g;
      sumC += points.c / points.count * g;
      sums.magnitude[h - 1] += std::sqrt(points.s * points.s + points.c * points.c) / points.count * g;
    }
    sums.s[h - 1] = sumS;
    sums.c[h - 1] = sumC;
  }
  return sums;
}

} // namespace

PartSums sumPart(const PartData &part, const PartGeometry &geometry, const PartData &base, bool isTail,
                 const Vec3f &seat) {
  return sumPartWith(part, geometry, base, isTail, seat, [&](int b, int v, double k, double ratio) {
    const Vec3f &start = geometry.start[v];
    const Vec3f &end = geometry.end[v];
    PointSums sums;
    forEachSample(pointsPerPiston(part.pistonHeight, kBandFrequencies[b]), [&](float t) {
      const Vec3f p{t * end.x + (1 - t) * start.x, t * end.y + (1 - t) * start.y, t * end.z + (1 - t) * start.z};
      const double r = distance(seat, p);
      // A point at an infinite distance adds nothing and would turn the sums into NaN.
      if (r > 0.1 && std::isfinite(r)) {
        const double a = ratio / r;
        sums.s += a * std::sin(k * r);
        sums.c += a * std::cos(k * r);
        ++sums.count;
      }
    });
    return sums;
  });
}

PartSamples buildSamples(const PartData &part) {
  PartSamples samples;
  for (int b = 0; b < kBands; ++b) {
    std::vector<float> &t = samples.t[b];
    t = samplePositions(pointsPerPiston(part.pistonHeight, kBandFrequencies[b]));
    t.resize((t.size() + kSampleBlock - 1) / kSampleBlock * kSampleBlock, std::numeric_limits<float>::quiet_NaN());
  }
  return samples;
}

PartSums sumPartFast(const PartData &part, const PartGeometry &geometry, const PartSamples &samples,
                     const PartData &base, bool isTail, const Vec3f &seat) {
  return sumPartWith(part, geometry, base, isTail, seat, [&](int b, int v, double k, double ratio) {
    const std::vector<float> &t = samples.t[b];
    return sumPoints(t.data(), static_cast<int>(t.size()), geometry.start[v], geometry.end[v], seat, k, ratio);
  });
}

Response combine(const PartData &base, const PartSums &baseSums, const PartData *tail, const PartSums *tailSums,
                 float speedOfSound) {
  Response out;
  const bool withTail = tail != nullptr && tailSums != nullptr;
  for (int h = 1; h <= kBands; ++h) {
    const int b = h - 1;
    const float bandLevel = static_cast<float>(h) < base.octaveDiv ? base.levelA : base.levelB;
    double s = baseSums.s[b];
    double c = baseSums.c[b];
    double correction = base.eqv[b];
    if (withTail) {
      // Each part carries its own correction (the base's with the high-pass, the tail's without),
      // so each part's sums are scaled by it before the two are added.
      const double gBase = std::pow(10.0, base.eqv[b] / 20.0);
      const double gTail = std::pow(10.0, tail->eqv[b] / 20.0);
      s = s * gBase + tailSums->s[b] * gTail;
      c = c * gBase + tailSums->c[b] * gTail;
      correction = 0;
    }
    const double m = std::sqrt(s * s + c * c);
    const double d = m > 0.001 ? 20 * std::log10(m) + 0.206 : -60 + (withTail ? base.eqv[b] : 0.0);
    out.level[b] = static_cast<float>(bandLevel + d + correction);
    out.phase[b] = static_cast<float>(std::atan2(s, c));
  }
  // The delay is the mean distance of the counted elements of both parts in the last band.
  double dist = baseSums.distance[kBands - 1];
  int count = baseSums.counted[kBands - 1];
  if (withTail) {
    dist += tailSums->distance[kBands - 1];
    count += tailSums->counted[kBands - 1];
  }
  out.delay = static_cast<float>(dist / (count == 0 ? 1 : count) / speedOfSound);
  return out;
}

} // namespace kestrune
