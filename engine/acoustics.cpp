/*
 * Computes the sound level, or the wave phase, at points of a vertical section in front of a
 * loudspeaker array. ArraySnapshot copies each element's geometry and model from the Project;
 * FrequencyPlan then picks the frequencies and samples every element into source points, bent by
 * its profile shape. LevelAt sums the contributions of those points at one point. The snapshot
 * must therefore be built first, then the plan, then LevelAt. Couleur turns a level into a packed
 * colour, and the colour-scale functions find the range over the active tribunes.
 */
#include "engine/acoustics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/compat.h"
#include "engine/geometry.h"
#include "engine/kernel_avx2.h"
#include "engine/module1.h"
#include "engine/parallel.h"

namespace orq {

namespace {

constexpr double kDbPerNeper = 8.68588963806504; // 20 / ln 10
constexpr double kTwoPi = 6.28318530717958;
constexpr double kSoundSpeed = 34000; // cm/s
constexpr int kMaxIntervals = 32767;  // the interval count is a 16-bit whole number

constexpr float kThird = 1.0f / 3.0f;
constexpr float kTwoThirds = 2.0f / 3.0f;
// The spectrum colours of the level map: nothing ever fills them.
constexpr std::array<std::int32_t, 9> kPaletteSpectre{};

// The curved families: Hook sqrt(b) and Bow b^2 are double, Arc b single, b = |1 - x^2| in single.
ProfileValue curve(int family, float x, bool minusOne) {
  // Example: x = 0.5 gives b = 0.75; Hook gives 0.866, Arc 0.75 and Bow 0.5625, and minusOne
  // subtracts 1 from each.
  const float b = std::fabs(1.0f - x * x);
  if (family == 1)
    return {static_cast<double>(minusOne ? b - 1.0f : b), true};
  const double h = family == 0 ? std::sqrt(static_cast<double>(b)) : static_cast<double>(b) * static_cast<double>(b);
  return {minusOne ? h - 1 : h, false};
}

// Marks the value as single so that FrequencyPlan scales it by Q in float arithmetic.
ProfileValue single(float v) { return {static_cast<double>(v), true}; }

} // namespace

// Maps the position T along an element (0 at the top point, about 1 at the bottom) to a bulge
// factor; the three-shape groups pick the Hook, Arc or Bow family by Shape minus the group's first
// number. Example: Shape 6 at T = 0.25 gives x = -0.5 and Hook sqrt(0.75) = 0.866; Shape 9 at T =
// 0.1 gives 0.3. Shape 0 and any unknown Shape give 0, a straight element.
ProfileValue ProfileShapeValue(int Shape, float T) {
  switch (Shape) {
  case 1:
    return single(-T);
  case 2:
  case 3:
  case 4:
    return curve(Shape - 2, T, true);
  case 5:
    return single(1.0f - std::fabs(2.0f * T - 1.0f));
  case 6:
  case 7:
  case 8:
    return curve(Shape - 6, 2.0f * T - 1.0f, false);
  case 9:
    if (T < kThird)
      return single(std::fabs(3.0f * T));
    if (T <= kTwoThirds)
      return single(1);
    return single(std::fabs(3.0f - 3.0f * T));
  case 10:
  case 11:
  case 12:
    if (T < kThird)
      return curve(Shape - 10, 1.0f - 3.0f * T, false);
    if (T <= kTwoThirds)
      return single(1);
    return curve(Shape - 10, 3.0f * T - 2.0f, false);
  case 13:
    // Zero over the first half, then falling linearly to -1 at T = 1.
    return T < 0.5f ? single(0) : single(1.0f - 2.0f * T);
  case 14:
  case 15:
  case 16:
    return T < 0.5f ? single(0) : curve(Shape - 14, 2.0f * T - 1.0f, true);
  case 17:
    return single(T + 1.0f);
  case 18:
  case 19:
  case 20:
    return curve(Shape - 18, 1.0f - T, false);
  case 21:
    return T < 0.5f ? single(2.0f * T - 1.0f) : single(0);
  case 22:
  case 23:
  case 24:
    return T <= 0.5f ? curve(Shape - 22, 2.0f * T - 1.0f, false) : single(1);
  default:
    return single(0);
  }
}

// Returns the value only and drops the single-precision flag.
double ProfileShape(int Shape, float T) { return ProfileShapeValue(Shape, T).value; }

// Reads Batterie from index 1 up to SolvedElementCount. When Piston is not above kEpsilon (NaN
// included), the top-to-bottom distance replaces it: for example, top (0,0) and bottom (30,40)
// give 50. If that is still too small, dead_ is set and LevelAt returns nullopt everywhere.
ArraySnapshot::ArraySnapshot(const Project &p) {
  GainQueue = p.GainQueue;
  MainLF = p.ModelePrincipal.SplLF;
  MainHF = p.ModelePrincipal.SplHF;
  MainFDiv = p.ModelePrincipal.FDiv;
  TailLF = p.ModeleQueue.SplLF;
  TailHF = p.ModeleQueue.SplHF;
  TailFDiv = p.ModeleQueue.FDiv;

  const int n = SolvedElementCount(p);
  elements_.reserve(static_cast<std::size_t>(n));
  for (int m = 1; m <= n; ++m) {
    const Element &b = p.Batterie[m];
    SourceElement el;
    el.TY = b.PistonTopY;
    el.TZ = b.PistonTopZ;
    el.BY = b.PistonBottomY;
    el.BZ = b.PistonBottomZ;
    el.Piston = b.Piston;
    if (!(el.Piston > kEpsilon)) {
      const double dy = el.BY - el.TY;
      const double dz = el.BZ - el.TZ;
      el.Piston = static_cast<float>(std::sqrt(dy * dy + dz * dz));
      if (!(el.Piston > kEpsilon))
        dead_ = true;
    }
    // Elements past NbElements form the tail and take ModeleQueue and the tail gain.
    el.Tail = m > p.NbElements;
    const Modele &model = el.Tail ? p.ModeleQueue : p.ModelePrincipal;
    // Q scales the profile so that a Piston equal to the chord length gives a peak offset of
    // Sagitta times the profile value.
    el.Q = el.Piston > kEpsilon ? model.Sagitta / el.Piston : 0.0f;
    el.Shape = model.Type;
    // LevelAt ignores any element whose On is false.
    el.On = ElementNotListed(p, m);
    // FrontKind is 1 when Y is constant along the element, 2 when Z is constant, and 0 otherwise.
    // FrontV is the reference side that InFront tests against; for kind 0 it is true when dy and
    // dz have the same sign.
    if (std::fabs(el.BY - el.TY) < kEpsilon) {
      el.FrontKind = 1;
      el.FrontV = el.BZ > el.TZ;
    } else if (std::fabs(el.BZ - el.TZ) < kEpsilon) {
      el.FrontKind = 2;
      el.FrontV = el.BY > el.TY;
    } else {
      el.FrontKind = 0;
      el.FrontV = ((el.TZ - el.BZ) / (el.TY - el.BY) + (el.TY - el.BY) / (el.TZ - el.BZ)) > 0;
    }
    elements_.push_back(el);
  }
}

// The point (X,Y) is compared against the element's (Y,Z) line, and it faces the element when its
// side differs from FrontV. Example: kind 1 with TY = 100 and BZ > TZ gives FrontV true; X = 50
// gives u false, so the point is in front.
bool ArraySnapshot::InFront(const SourceElement &el, double X, double Y) {
  bool u;
  if (el.FrontKind == 1)
    u = X > el.TY;
  else if (el.FrontKind == 2)
    u = Y < el.TZ;
  else
    u = ((X - el.BY) / (el.TY - el.BY) - (Y - el.BZ) / (el.TZ - el.BZ)) < 0;
  return u != el.FrontV;
}

// Without sweep.F, the frequency comes from sweep.Octave or the current band. A band outside the
// table leaves no frequencies, and LevelAt then returns nullopt.
FrequencyPlan::FrequencyPlan(const ArraySnapshot &s, const Project &p, const EngineState &e, const SweepSpec &sweep) {
  wave_ = e.ModeOndes;
  double F;
  if (sweep.F) {
    F = *sweep.F;
  } else {
    const int band = sweep.Octave ? *sweep.Octave : p.BandeCourante;
    if (band < 0 || band >= kBandCount)
      return;
    F = Frequences[static_cast<std::size_t>(band)];
  }

  std::vector<double> fs;
  // Gives four frequencies around F, since the step is just under a third of the span. Example: F
  // = 1000 gives about 952.4, 984.9, 1017.4 and 1049.97.
  if (sweep.SiBruit) {
    const double start = F / 1.05;
    const double end = F * 1.05;
    const double step = (end - start) / 3.001;
    if (step > 0) {
      for (double v = start; v <= end; v += step)
        fs.push_back(v);
    } else if (start <= end) {
      fs.push_back(start); // a zero step would never end the sweep
    }
  } else if (sweep.SiLargeBruit) {
    // Takes the bands from BandeLargeDebut to BandeLargeFin, clamped to the table.
    for (int v = std::max(e.BandeLargeDebut, 0); v <= std::min(e.BandeLargeFin, kBandCount - 1); ++v)
      fs.push_back(Frequences[static_cast<std::size_t>(v)]);
  } else {
    fs.push_back(F);
  }

  const auto &els = s.elements();
  const int n = static_cast<int>(els.size());
  std::map<std::pair<int, long long>, std::pair<int, int>> made; // (element, intervals) -> points
  for (double f : fs) {
    Frequency fr;
    fr.f = f;
    // The wavenumber is per cm because the sound speed is in cm/s.
    fr.k = kTwoPi / kSoundSpeed * f;
    fr.mainLevel = f < s.MainFDiv ? s.MainLF : s.MainHF;
    const double tailLevel = f < s.TailFDiv ? s.TailLF : s.TailHF;
    // Tail amplitude relative to the main elements: a non-zero GainQueue overrides the model
    // levels. Dividing dB by kDbPerNeper and taking exp gives 10^(dB/20); for example, -6 dB gives
    // 0.501.
    fr.g = s.GainQueue != 0 ? std::exp(s.GainQueue / kDbPerNeper) : std::exp((tailLevel - fr.mainLevel) / kDbPerNeper);
    fr.offset.assign(static_cast<std::size_t>(n), 0);
    fr.count.assign(static_cast<std::size_t>(n), 0);
    if (!s.deadElement()) {
      for (int m = 0; m < n; ++m) {
        const SourceElement &el = els[static_cast<std::size_t>(m)];
        // About 20 intervals per wavelength across the element, never fewer than 3. Example:
        // Piston 50 cm at 1000 Hz gives 29.4, rounded to 29.
        long long kt = CLng(static_cast<double>(el.Piston) / kSoundSpeed * f * 20);
        if (kt < 3)
          kt = 3;
        // The plan stops here, and LevelAt returns nullopt whenever overflow_ is set.
        if (kt > kMaxIntervals) {
          overflow_ = true;
          return;
        }
        // Frequencies that give an element the same interval count share one run of points in
        // py_/pz_, found by offset and count.
        auto found = made.find({m, kt});
        if (found == made.end()) {
          const int offset = static_cast<int>(py_.size());
          const double step = 1.0 / static_cast<double>(kt);
          // The limit lets t reach 1 despite accumulated rounding. Example: kt = 3 samples t = 0,
          // 1/3, 2/3 and about 1 (below 1.25), so 4 points.
          const double limit = 1 + 1.0 / static_cast<double>(kt + 1);
          for (double t = 0; t <= limit; t += step) {
            double y = el.TY + t * (el.BY - el.TY);
            double z = el.TZ + t * (el.BZ - el.TZ);
            // The offset runs along (TZ-BZ, BY-TY), the chord turned a quarter turn, scaled by the
            // profile value and Q.
            if (el.Q != 0) {
              const ProfileValue pv = ProfileShapeValue(el.Shape, static_cast<float>(t));
              const double scaled = pv.single ? static_cast<double>(static_cast<float>(pv.value) * el.Q)
                                              : pv.value * static_cast<double>(el.Q);
              y += scaled * (el.TZ - el.BZ);
              z += scaled * (el.BY - el.TY);
            }
            py_.push_back(y);
            pz_.push_back(z);
          }
          found =
              made.emplace(std::make_pair(m, kt), std::make_pair(offset, static_cast<int>(py_.size()) - offset)).first;
        }
        fr.offset[static_cast<std::size_t>(m)] = found->second.first;
        fr.count[static_cast<std::size_t>(m)] = found->second.second;
      }
    }
    freqs_.push_back(std::move(fr));
  }
}

// Adds a·sin(kd)/d and a·cos(kd)/d over the points. Points within kEpsilon of (X,Y) are skipped
// and not counted in n.
SourceSums SourceSumsScalar(const double *py, const double *pz, int count, double X, double Y, double k, double a) {
  SourceSums r;
  for (int i = 0; i < count; ++i) {
    const double dx = py[i] - X;
    const double dy = pz[i] - Y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d > kEpsilon) {
      r.S += std::sin(k * d) * a / d;
      r.C += std::cos(k * d) * a / d;
      ++r.n;
    }
  }
  return r;
}

namespace {
// 0: none, 1: four lanes, 2: eight lanes.
int vectorWidth() {
  // Decided once, on the first call, since the static is set only then.
  static const int width = kernel::Avx512Available() ? 2 : (kernel::Avx2Available() ? 1 : 0);
  return width;
}
} // namespace

bool VectorKernelAvailable() { return vectorWidth() > 0; }

SourceSums SourceSumsVector(const double *py, const double *pz, int count, double X, double Y, double k, double a) {
  SourceSums r;
  switch (vectorWidth()) {
  case 2:
    kernel::SourceSumsAvx512(py, pz, count, X, Y, k, a, r.S, r.C, r.n);
    return r;
  case 1:
    kernel::SourceSumsAvx2(py, pz, count, X, Y, k, a, r.S, r.C, r.n);
    return r;
  default:
    return SourceSumsScalar(py, pz, count, X, Y, k, a);
  }
}

// Returns nullopt when the snapshot is dead, the plan overflowed or the plan has no frequencies.
std::optional<double> LevelAt(const ArraySnapshot &s, const FrequencyPlan &plan, double X, double Y,
                              bool vectorKernel) {
  if (s.deadElement() || plan.overflow() || plan.frequencies().empty())
    return std::nullopt;
  const auto &els = s.elements();
  const std::size_t n = els.size();
  // Which elements face the point does not depend on the frequency.
  bool facingStack[kBatterieSlots];
  bool anyFacing = false;
  for (std::size_t m = 0; m < n; ++m) {
    facingStack[m] = els[m].On && ArraySnapshot::InFront(els[m], X, Y);
    anyFacing = anyFacing || facingStack[m];
  }

  std::optional<double> result;
  double sum = 0;
  int counted = 0;
  double mainLevel = 0;
  for (const FrequencyPlan::Frequency &fr : plan.frequencies()) {
    result.reset();
    mainLevel = fr.mainLevel;
    double S = 0;
    double C = 0;
    int last = 0;
    if (anyFacing) {
      for (std::size_t m = 0; m < n; ++m) {
        if (!facingStack[m])
          continue;
        const double a = els[m].Tail ? fr.g : 1.0;
        const double *py = plan.pointsY() + fr.offset[m];
        const double *pz = plan.pointsZ() + fr.offset[m];
        const SourceSums e = vectorKernel ? SourceSumsVector(py, pz, fr.count[m], X, Y, fr.k, a)
                                          : SourceSumsScalar(py, pz, fr.count[m], X, Y, fr.k, a);
        // In wave mode, a phase comes out only if the last facing element counted any points.
        last = e.n;
        if (e.n > 0) {
          // Averaging each element by its own point count lets every element weigh the same,
          // whatever its kt.
          S += e.S / e.n;
          C += e.C / e.n;
        }
      }
    }
    // result is reset for each frequency, so wave mode returns the phase at the last frequency
    // only.
    if (plan.wave()) {
      if (last > 0)
        result = AngleDeg(S, C);
    } else {
      sum += std::sqrt(C * C + S * S);
      ++counted;
    }
  }
  if (plan.wave())
    return result;
  if (sum > 0 && counted >= 1)
    return std::log(sum / counted) * kDbPerNeper + 40 + 0.206 + mainLevel;
  return std::nullopt;
}

std::vector<std::optional<double>> LevelsAt(const ArraySnapshot &s, const FrequencyPlan &plan,
                                            const std::vector<PointXY> &points, const ComputeOptions &o) {
  // Each task handles up to four consecutive points and writes only its own slots of out. Example:
  // 10 points make 3 chunks, the last holding points 8 and 9.
  std::vector<std::optional<double>> out(points.size());
  constexpr int kChunk = 4;
  const int chunks = static_cast<int>((points.size() + kChunk - 1) / kChunk);
  ParallelFor(chunks, o, [&](int c) {
    const std::size_t end = std::min(points.size(), static_cast<std::size_t>(c + 1) * kChunk);
    for (std::size_t i = static_cast<std::size_t>(c) * kChunk; i < end; ++i)
      out[i] = LevelAt(s, plan, points[i].X, points[i].Y, o.VectorKernel);
  });
  return out;
}

// Builds a fresh snapshot and plan for every call.
std::optional<double> Compte(const Project &p, const EngineState &e, double X, double Y, std::optional<int> Octave,
                             bool SiBruit, bool SiLargeBruit, std::optional<double> F) {
  const ArraySnapshot s(p);
  const FrequencyPlan plan(s, p, e, SweepSpec{Octave, SiBruit, SiLargeBruit, F});
  return LevelAt(s, plan, X, Y, e.Compute.VectorKernel);
}

// Packs R + 256·G + 65536·B, each part rounded and clamped to 0..255. In wave mode the green comes
// from the sine of the angle in degrees: Son = 90 gives 2.002/2.05·250 = 244.
std::int32_t Couleur(Project &p, const EngineState &e, std::optional<double> Son) {
  auto rgb = [](double r, double g, double b) {
    auto part = [](double v) { return static_cast<std::int32_t>(std::clamp(RoundEven(v), 0.0, 255.0)); };
    return part(r) + 256 * part(g) + 65536 * part(b);
  };
  if (e.ModeOndes && Son && *Son > 0)
    return rgb(0, RoundEven((std::sin(*Son * 0.0174532925199433) + 1.002) / 2.05 * 250), 0);
  // Without a reference level the colour is 0. PasDb is written back into the project, raised to 1
  // when it is not above 1.
  if (!p.NiveauRef)
    return 0;
  if (!(p.PasDb > 1))
    p.PasDb = 1;
  if (!Son)
    return rgb(255, 255, 255);
  // d is the distance from the reference in PasDb steps. In colour mode, d = 2 gives green 215; d
  // = 5 gives t = 510, which clamps to yellow; d = -5 clamps to cyan. With both modes off, the
  // colour stays 0.
  const double d = (*Son - *p.NiveauRef) / p.PasDb;
  std::int32_t colour = 0;
  if (e.ModeCouleur) {
    if (std::fabs(d) < 4) {
      colour = rgb(0, RoundEven(20 * d + 175), 0);
    } else {
      const double t = RoundEven(2550 / d);
      colour = *Son > *p.NiveauRef ? rgb(t, RoundEven(t * 0.5), 0) : rgb(0, RoundEven(-t * 0.5), -t);
    }
  }
  // The spectrum colours take over when that mode is on; between -3 and 4 steps they come from
  // the spectrum palette, which holds nine blacks.
  if (e.ModeSpectre) {
    // Example: d = 10 gives green 245 - 40 = 205; d = -5 gives red 100. For -3 <= d <= 4 the
    // palette index floor(d) + 4 runs from 1 to 8.
    if (d > 4)
      colour = rgb(255, 255 - RoundEven(500 / d), 255);
    else if (d >= -3)
      colour = kPaletteSpectre[static_cast<std::size_t>(std::floor(d) + 4)];
    else
      colour = rgb(-RoundEven(500 / d), 0, 22);
  }
  return colour;
}

// Samples each of the seven tribunes that is active along its line from (Xa,Ya) to (Xb,Yb) in
// steps of 0.01, raising Y by HauteurOreilles.
std::vector<PointXY> ColourScaleSamples(const Project &p) {
  std::vector<PointXY> pts;
  const double step = 1.0 / 100;
  for (int i = 0; i <= 6; ++i) {
    if (!p.TribuneActive[i])
      continue;
    const Tribune &tr = p.Tribunes[static_cast<std::size_t>(i)];
    for (double t = 0; t <= 1; t += step)
      pts.push_back({(1 - t) * tr.Xa + t * tr.Xb, (1 - t) * tr.Ya + t * tr.Yb + p.HauteurOreilles});
  }
  return pts;
}

// Takes the highest level and a low mark 3 below a low level, with defaults 120 and 70 when no
// level exists. A span under 12 is widened around its middle: 90 and 85 become 93.5 and 81.5.
void ReduceColourScale(const std::vector<std::optional<double>> &levels, EngineState &e) {
  std::optional<double> hi;
  std::optional<double> lo;
  for (const std::optional<double> &level : levels) {
    if (!level)
      continue;
    if (!hi || *level > *hi)
      hi = *level;
    if (!lo || *level < *lo)
      lo = *level - 3;
  }
  double top = hi ? *hi : 120;
  double bottom = lo ? *lo : 70;
  if (top - bottom < 12) {
    top = (top + bottom) / 2 + 6;
    bottom = top - 12;
  }
  e.ColourScaleMax = top;
  e.ColourScaleMin = bottom;
}

// Uses the narrow sweep around the current band.
void ComputeColourScale(const Project &p, EngineState &e) {
  const std::vector<PointXY> pts = ColourScaleSamples(p);
  const ArraySnapshot s(p);
  const FrequencyPlan plan(s, p, e, SweepSpec{std::nullopt, true, false, std::nullopt});
  ReduceColourScale(LevelsAt(s, plan, pts, e.Compute), e);
}

} // namespace orq
