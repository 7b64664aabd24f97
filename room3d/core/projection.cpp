/*
 * Maps room points to picture pixels by a parallel projection, and mouse pixels back to plan
 * coordinates. Projection3d turns a point by the azimuth about the vertical, tilts it by the
 * elevation, then scales it by zoom and pan. The caller's ProjectionCache keeps the sines and
 * cosines between calls. MouseToRoom undoes the same scaling and the azimuth turn.
 */
#include "room3d/core/projection.h"

#include <cmath>
#include <limits>

#include "engine/compat.h"

namespace orq {

namespace {

constexpr double kDegToRad = 0.0174532925199433;

// Rounds halves to even and holds the result within 32 bits; NaN goes to the maximum, so the point
// lands off the picture.
std::int32_t saturate(double v) {
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(v))
    return std::numeric_limits<std::int32_t>::max();
  const double r = RoundEven(v);
  if (r <= lo)
    return std::numeric_limits<std::int32_t>::min();
  if (r >= hi)
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(r);
}

} // namespace

bool Projection3d(const ParRecord &Par, ProjectionCache &cache, int W, int H, const Coord3d &P, std::int32_t &sx,
                  std::int32_t &sy, std::int32_t &depth) {
  if (!(Par.Zoom > 3.0518509e-5F))
    return false;
  if (!cache.Azimuth || !cache.Elevation || *cache.Azimuth != Par.Azimuth || *cache.Elevation != Par.Elevation) {
    cache.sinA = static_cast<float>(std::sin(Par.Azimuth * kDegToRad));
    cache.cosA = static_cast<float>(std::cos(Par.Azimuth * kDegToRad));
    cache.sinE = static_cast<float>(std::sin(Par.Elevation * kDegToRad));
    cache.cosE = static_cast<float>(std::cos(Par.Elevation * kDegToRad));
  }
  cache.Azimuth = Par.Azimuth;
  cache.Elevation = Par.Elevation;
  const double u = P.X * cache.cosA + P.Y * cache.sinA;
  const double d = P.X * cache.sinA - P.Y * cache.cosA;
  const double v = cache.cosE * d - P.Z * cache.sinE;
  const double dep = cache.sinE * d + P.Z * cache.cosE;
  const double w = W;
  const double h = H;
  // The width spans 3 Zoom room units and the height 2 Zoom, centred on the pan: with W 600, a u −
  // PanX equal to Zoom gives sx = 300 + 600/3 = 500.
  sx = saturate(w / 2 + w * ((u - Par.PanX) / Par.Zoom) / 3);
  sy = saturate(h / 2 + h * 0.5 * (v + Par.PanY) / Par.Zoom);
  depth = saturate(dep);
  return true;
}

bool PointDrawn(std::int32_t sx, std::int32_t sy, int W, int H) {
  return !(sx < -1000 || static_cast<double>(sx) > 3.0 * W || sy < -1000 || static_cast<double>(sy) > 3.0 * H);
}

MouseRoomPoint MouseToRoom(const ParRecord &Par, float W, float H, float X, float Y) {
  const auto U = static_cast<float>((X / W - 0.5F) * Par.Zoom * 3 + Par.PanX);
  const auto V = static_cast<float>((Y / H - 0.5F) * Par.Zoom * 2 - Par.PanY);
  const auto A = static_cast<float>(Par.Azimuth * kDegToRad);
  MouseRoomPoint m;
  // V is taken as the d of Projection3d with the elevation tilt left out; these two lines undo its
  // azimuth turn.
  m.P = static_cast<float>(U * std::cos(static_cast<double>(A)) + V * std::sin(static_cast<double>(A)));
  m.Q = static_cast<float>(U * std::sin(static_cast<double>(A)) - V * std::cos(static_cast<double>(A)));
  return m;
}

} // namespace orq
