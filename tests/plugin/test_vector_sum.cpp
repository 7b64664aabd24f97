// The vector form of the point-source sum against every point in double, on random arrays, poses
// and seats: the same answers within 0.01 dB, 0.01 rad and 1 microsecond, the tolerance widening
// only where the pistons cancel, and the same side of the quiet-band switch.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "plugin/core.h"
#include "plugin/kernel.h"
#include "tests/plugin/array25.h"

namespace {

using namespace kestrune;

struct Case {
  PartData base;
  PartData tail;
  Pose pose;
  Vec3f seat;
};

Case randomCase(std::mt19937 &rng) {
  std::uniform_real_distribution<float> unit(0, 1);
  Case c;
  c.base = fixtures::array25Part(false);
  c.tail = fixtures::array25Part(true);
  for (PartData *p : {&c.base, &c.tail}) {
    p->pistonHeight = 0.1f + unit(rng) * 0.5f;
    p->elemHeight = p->pistonHeight + unit(rng) * 0.1f;
    for (int j = 1; j < p->elemCount; ++j)
      p->ea[j] = unit(rng) * 10;
    for (int v = 0; v < p->elemCount; ++v)
      p->elemOn[v] = unit(rng) > 0.1f;
  }
  c.pose.position = {unit(rng) * 20 - 10, unit(rng) * 20 - 10, 5 + unit(rng) * 15};
  c.pose.azimuth = unit(rng) * 360 - 180;
  c.pose.inclination = unit(rng) * 40 - 30;
  // Seats all around, from right under the array to far away.
  const float r = 0.5f + unit(rng) * 80;
  const float a = unit(rng) * 2 * std::numbers::pi_v<float>;
  c.seat = {c.pose.position.x + r * std::cos(a), c.pose.position.y + r * std::sin(a), unit(rng) * 3};
  return c;
}

// What combine adds up per band, to see the quiet-band switch and the depth of cancellation.
struct BandSum {
  double m;
  double magnitudes;
};
BandSum bandSum(const Case &c, const PartSums &b, const PartSums &t, int band) {
  const double gb = std::pow(10.0, c.base.eqv[band] / 20.0);
  const double gt = std::pow(10.0, c.tail.eqv[band] / 20.0);
  const double s = b.s[band] * gb + t.s[band] * gt;
  const double co = b.c[band] * gb + t.c[band] * gt;
  return {std::hypot(s, co), b.magnitude[band] * gb + t.magnitude[band] * gt};
}

TEST(PluginVectorSum, AgreesWithTheExactSumOnRandomArraysPosesAndSeats) {
  std::mt19937 rng(20261214);
  int deepNulls = 0;
  for (int n = 0; n < 60; ++n) {
    const Case c = randomCase(rng);
    PartGeometry gb;
    PartGeometry gt;
    buildGeometry(c.base, c.pose, nullptr, nullptr, gb, nullptr, 0, 0);
    buildGeometry(c.tail, c.pose, &c.base, &gb, gt, nullptr, 0, 1);
    const PartSums eb = sumPart(c.base, gb, c.base, false, c.seat);
    const PartSums et = sumPart(c.tail, gt, c.base, true, c.seat);
    const PartSums fb = sumPartFast(c.base, gb, buildSamples(c.base), c.base, false, c.seat);
    const PartSums ft = sumPartFast(c.tail, gt, buildSamples(c.tail), c.base, true, c.seat);
    const Response exact = combine(c.base, eb, &c.tail, &et, 343);
    const Response fast = combine(c.base, fb, &c.tail, &ft, 343);
    EXPECT_NEAR(fast.delay, exact.delay, 1e-6) << "case " << n;
    for (int b = 0; b < kBands; ++b) {
      EXPECT_EQ(eb.counted[b], fb.counted[b]);
      const BandSum e = bandSum(c, eb, et, b);
      const BandSum f = bandSum(c, fb, ft, b);
      ASSERT_EQ(e.m > 0.001, f.m > 0.001) << "case " << n << " band " << b;
      const double cancellation = std::max(1.0, e.magnitudes / std::max(e.m, 1e-300));
      deepNulls += cancellation > 10 ? 1 : 0;
      EXPECT_NEAR(fast.level[b], exact.level[b], 0.01 * cancellation) << "case " << n << " band " << b;
      const double dPhase = std::remainder(static_cast<double>(fast.phase[b]) - exact.phase[b], 2 * std::numbers::pi);
      EXPECT_LE(std::abs(dPhase), 0.01 * cancellation) << "case " << n << " band " << b;
    }
  }
  // Most bands are far from a null, so the plain tolerance is what is tested.
  EXPECT_LT(deepNulls, 60 * kBands / 4);
}

// Every vector form gives the same sums as the exact loop on one piston, points too near, padding
// and a seat so far away its phase cannot be reduced included.
TEST(PluginVectorSum, BothVectorFormsOnOnePiston) {
  struct Row {
    Vec3f seat;
    int n;
  };
  const Vec3f start{0, 0, 0};
  const Vec3f end{0, 0, -0.35f};
  for (const Row &row : {Row{{0, 10, -2}, 3}, Row{{0, 0.05f, -0.1f}, 61}, Row{{1, 5, 0}, 617}, Row{{0, 1e15f, 0}, 8},
                         Row{{0, 3e19f, 0}, 5}}) {
    std::vector<float> t = samplePositions(row.n);
    const int count = static_cast<int>(t.size());
    t.resize((t.size() + kSampleBlock - 1) / kSampleBlock * kSampleBlock, std::nanf(""));
    const double k = 2 * 3.1415927 * 8000 / 340.0;
    double s = 0;
    double c = 0;
    int taken = 0;
    for (int i = 0; i < count; ++i) {
      const float u = t[i];
      const Vec3f p{u * end.x + (1 - u) * start.x, u * end.y + (1 - u) * start.y, u * end.z + (1 - u) * start.z};
      const double dx = static_cast<double>(row.seat.x) - p.x;
      const double dy = static_cast<double>(row.seat.y) - p.y;
      const double dz = static_cast<double>(row.seat.z) - p.z;
      const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
      if (r > 0.1 && std::isfinite(r)) {
        s += 0.8 / r * std::sin(k * r);
        c += 0.8 / r * std::cos(k * r);
        ++taken;
      }
    }
    const double scale = 0.8 / std::max(0.1, static_cast<double>(std::hypot(row.seat.y, row.seat.z))) * count;
    std::vector<PointSums> forms{sumPointsSse2(t.data(), static_cast<int>(t.size()), start, end, row.seat, k, 0.8)};
    if (avx2Available())
      forms.push_back(sumPointsAvx2(t.data(), static_cast<int>(t.size()), start, end, row.seat, k, 0.8));
    if (avx512Available())
      forms.push_back(sumPointsAvx512(t.data(), static_cast<int>(t.size()), start, end, row.seat, k, 0.8));
    // So far away the phase cannot be brought into one turn: the term stays finite and as small
    // as its amplitude, which is all it adds anyway.
    const bool tooFar = row.seat.y > 1e9f;
    for (const PointSums &f : forms) {
      EXPECT_EQ(f.count, taken) << row.n;
      EXPECT_NEAR(f.s, s, tooFar ? 2 * scale : 1e-6 * scale) << row.n;
      EXPECT_NEAR(f.c, c, tooFar ? 2 * scale : 1e-6 * scale) << row.n;
    }
  }
}

} // namespace
