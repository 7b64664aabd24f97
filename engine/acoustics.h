// The acoustic model of the section: the level (or, in the wave display, the phase) at a point
// produced by the switched-on elements, the colour of a level on the level map, the front profiles
// of curved models and the level range of the band plot along the listening planes.
//
// The level computation runs over an immutable snapshot of the solved array (element ends, on/off
// mask, repaired radiating lengths) and a frequency plan (the frequencies of one request and, for
// each, the sample points of every element), both built once and reused for every listening point.
// Nothing is written while levels are computed, so many points may be computed at once.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/engine_state.h"
#include "engine/state.h"

namespace orq {

// Offset of a curved front at the fraction T of its radiating section (0 top, 1 bottom), in units
// of the model's sagitta, for the 25 front shapes; 0 for shape 0 and any shape outside 0..24.
double ProfileShape(int Shape, float T);

// The same value with the precision it is held in: single-precision shapes multiply the profile
// ratio in single precision, the square-root and square shapes in double precision.
struct ProfileValue {
  double value = 0;
  bool single = true;
};
ProfileValue ProfileShapeValue(int Shape, float T);

// One element as the level computation sees it.
struct SourceElement {
  double TY = 0, TZ = 0, BY = 0, BZ = 0; // top and bottom end of the radiating section
  float Piston = 0;                      // radiating length, repaired from the ends when it is 0
  float Q = 0;                           // sagitta / radiating length
  int Shape = 0;
  bool Tail = false;
  bool On = false;
  int FrontKind = 0;   // 0 general, 1 vertical section, 2 horizontal section
  bool FrontV = false; // the point-independent half of the front test
};

// The solved array frozen for the level computation.
class ArraySnapshot {
public:
  explicit ArraySnapshot(const Project &p);

  const std::vector<SourceElement> &elements() const { return elements_; }
  // An element without radiating length makes every level empty.
  bool deadElement() const { return dead_; }
  // True when the point (X, Y) lies in front of the element.
  static bool InFront(const SourceElement &el, double X, double Y);

  double GainQueue = 0;
  double MainLF = 0, MainHF = 0, MainFDiv = 0;
  double TailLF = 0, TailHF = 0, TailFDiv = 0;

private:
  std::vector<SourceElement> elements_;
  bool dead_ = false;
};

// The frequencies of one level request.
struct SweepSpec {
  std::optional<int> Octave; // band index, or the selected band
  bool SiBruit = false;      // four frequencies from F/1.05 to just under F*1.05
  bool SiLargeBruit = false; // the bands BandeLargeDebut..BandeLargeFin
  std::optional<double> F;   // frequency, or the centre frequency of the band
};

// The frequencies of one request and the sample points of every element at each of them.
class FrequencyPlan {
public:
  FrequencyPlan(const ArraySnapshot &s, const Project &p, const EngineState &e, const SweepSpec &sweep);

  struct Frequency {
    double f = 0, k = 0, g = 0, mainLevel = 0;
    std::vector<int> offset; // per element, into the point pool
    std::vector<int> count;
  };
  const std::vector<Frequency> &frequencies() const { return freqs_; }
  const double *pointsY() const { return py_.data(); }
  const double *pointsZ() const { return pz_.data(); }
  bool wave() const { return wave_; }
  // A sample count beyond what the program can hold (absurd radiating length or frequency).
  bool overflow() const { return overflow_; }

private:
  std::vector<Frequency> freqs_;
  std::vector<double> py_, pz_;
  bool wave_ = false;
  bool overflow_ = false;
};

// Level in dB (or phase in degrees in the wave display) at (X, Y); empty where no element reaches
// the point or an element has no radiating length.
std::optional<double> LevelAt(const ArraySnapshot &s, const FrequencyPlan &plan, double X, double Y,
                              bool vectorKernel = true);

struct PointXY {
  double X = 0;
  double Y = 0;
};

// Levels at many points with one snapshot and plan, on several threads; same results as LevelAt.
std::vector<std::optional<double>> LevelsAt(const ArraySnapshot &s, const FrequencyPlan &plan,
                                            const std::vector<PointXY> &points, const ComputeOptions &o);

// One level request over the current project, building its snapshot and plan.
std::optional<double> Compte(const Project &p, const EngineState &e, double X, double Y, std::optional<int> Octave,
                             bool SiBruit, bool SiLargeBruit, std::optional<double> F);

// Colour (r + 256 g + 65536 b) of a level, or of a phase in the wave display, on the level map.
// Raises p.PasDb to 1 when it is below.
std::int32_t Couleur(Project &p, const EngineState &e, std::optional<double> Son);

// Sample points of the level range: 100 a plane along the active planes, at ear height.
std::vector<PointXY> ColourScaleSamples(const Project &p);
// The level range from levels in sampling order (empty levels are skipped).
void ReduceColourScale(const std::vector<std::optional<double>> &levels, EngineState &e);
// Recomputes e.ColourScaleMax and e.ColourScaleMin around the selected band.
void ComputeColourScale(const Project &p, EngineState &e);

// Sums of one element's sample points seen from (X, Y): sin(k r) a / r and cos(k r) a / r over the
// points farther than epsilon, in point order, and how many there were.
struct SourceSums {
  double S = 0;
  double C = 0;
  int n = 0;
};
SourceSums SourceSumsScalar(const double *py, const double *pz, int count, double X, double Y, double k, double a);
// The same with vector sine and cosine (within 1 ulp of the scalar ones) where the processor has
// them, else the scalar one.
SourceSums SourceSumsVector(const double *py, const double *pz, int count, double X, double Y, double k, double a);
bool VectorKernelAvailable();

} // namespace orq
