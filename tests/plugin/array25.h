// A 25-element array in two parts for the plug-in's core: 16 base elements and 9 tail elements,
// pistons of 0.35 m on 0.4 m elements, splays growing down the array, and a directivity that
// falls off the axis. Shared by the core's tests and its benchmark.
#pragma once

#include <cmath>

#include "plugin/core.h"

namespace kestrune::fixtures {

inline PartData array25Part(bool tail) {
  PartData p;
  p.source = tail ? "tail" : "base";
  p.elemCount = tail ? 9 : 16;
  p.elemCountRead = p.elemCount;
  p.elemHeight = 0.4f;
  p.pistonHeight = 0.35f;
  p.ea.fill(kNoHinge);
  p.ea[0] = 0;
  for (int j = 1; j < p.elemCount; ++j)
    p.ea[j] = tail ? 6.0f : 0.5f + 0.25f * static_cast<float>(j);
  // The base's hinge after its last element turns the tail: a tail follows.
  p.ea[p.elemCount] = tail ? kNoHinge : 4.0f;
  p.ea[25] = 0;
  for (int v = 0; v < p.elemCount; ++v)
    p.elemOn[v] = true;
  p.levelA = 138;
  p.levelB = 141;
  p.pressA = tail ? 0.8f : 1.0f;
  p.pressB = tail ? 0.7f : 1.0f;
  p.octaveDiv = 9;
  for (int b = 0; b < 22; ++b) {
    p.eqv[b] = tail ? -1.5f : 0.5f;
    for (int i = 0; i < kPlrValues - 1; ++i) {
      // 0 dB on the axis (index 36, 180 degrees) down to about -20 dB behind, more at high bands.
      const double off = std::abs(i - 36) / 36.0;
      p.plr[b][i] = static_cast<float>(-(6 + b) * off * off);
    }
    p.plr[b][kPlrValues - 1] = 999;
  }
  return p;
}

} // namespace kestrune::fixtures
