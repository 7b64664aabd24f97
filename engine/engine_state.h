// State of the acoustic engine that lives beside the project: the display flags the level
// computation reads, the band range of the wide-band sweep, the level range of the band plot,
// the statistics along the listening planes, the key of the last geometry solution and the
// state left by splitting a curved model.
#pragma once

#include <optional>
#include <vector>

namespace orq {

// The six statistics of the levels along the active listening planes, in dB.
struct PlaneStats {
  double SplMax = 0;
  double SplAverage = 0;
  double SplMin = 0;
  double SplDispersion = 0;
  double SplPeakAbove = 0;
  double SplPeakBelow = 0;

  bool operator==(const PlaneStats &) const = default;
};

// How the level computation runs. Neither setting changes a result by more than 1e-9 dB.
struct ComputeOptions {
  bool VectorKernel = true; // vector sine and cosine when the processor offers them
  int MaxThreads = 0;       // 0: as many as the processor has, at most 8; 1: the calling thread only
};

struct EngineState {
  // Display flags of the main window read by the level computation and the colours.
  bool ModeOndes = false;   // wave display: Compte gives the phase
  bool ModeCouleur = false; // colour map
  bool ModeLigne = false;   // level lines
  bool ModeSpectre = false; // spectrum colours on the level map (its menu is never offered)
  // -1 while a level map run may go on, 0 once a stop is asked for (the stop window, the end of a run).
  int TapiageEnCours = 0;
  bool OptimaEnCours = false;
  // Samples with a level that the last sampling of the listening planes found.
  int PlaneLevels = 0;

  // Band indexes of the wide-band sweep, set by the levels along the planes.
  int BandeLargeDebut = 0;
  int BandeLargeFin = 0;

  // Level range of the band plot along the planes; empty until first computed.
  std::optional<double> ColourScaleMax;
  std::optional<double> ColourScaleMin;

  PlaneStats Stats;

  // Rounded inputs of the last geometry solution; empty before the first one.
  std::optional<std::vector<double>> CleSAPR;

  // After a curved model was split into flat segments: the project cannot be saved while it stays
  // the current one (a reload of its model keeps that; a read of another project or an import ends
  // it), and the model in memory (flat, under the curved model's name) must not be saved over the
  // curved model's file until another model is loaded (the loader clears that flag).
  bool ProjectSaveDisabled = false;
  bool SplitModelCurrent = false;

  ComputeOptions Compute;
};

} // namespace orq
