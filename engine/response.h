// Frequency response at a point of the section over 212 steps of 1/30 octave.
#pragma once

#include <array>
#include <optional>

#include "engine/engine_state.h"
#include "engine/state.h"

namespace orq {

inline constexpr int kResponseSteps = 212;

// Frequency of fine step o: the centre of band n = o/10 (halves to even) moved by (o - 10 n)/30
// octave. Empty when that band lies outside the band table.
std::optional<double> FreqGL(double o);

struct ResponseTable {
  // Level at FreqGL(o), or 110 + level - reference level (an empty level counting as 0) in the
  // relative mode; empty where no element reaches the point (absolute mode only).
  std::array<std::optional<double>, kResponseSteps> value{};
  // Plot range: top A and bottom B, snapped to whole 5 dB steps when they span more than 5 dB;
  // empty when there is no level at all (nothing is drawn).
  std::optional<double> A;
  std::optional<double> B;
  // Grid step of the level axis: 5 dB when the range spans more than 5 dB, else 1 dB.
  double gridStep = 1;
};

// The response at (X, Y): absolute levels, or relative to the reference point p.PointRef.
ResponseTable FrequencyResponseAt(const Project &p, const EngineState &e, double X, double Y, bool Absolute);

} // namespace orq
