// A small solved array on the recording canvas for the view tests, with a recorder that also
// notes the line width and style of every line.
#pragma once

#include <cstring>
#include <string>

#include "canvas/recordingcanvas.h"
#include "engine/engine_state.h"
#include "engine/geometry.h"
#include "engine/state.h"

namespace orq::testing {

class StyledRecorder : public RecordingCanvas {
protected:
  void drawLine(double x1, double y1, double x2, double y2, Colour c, LineShape shape) override {
    RecordingCanvas::drawLine(x1, y1, x2, y2, c, shape);
    calls.back() += " w" + std::to_string(DrawWidth) + " s" + std::to_string(static_cast<int>(Style));
  }
};

inline void SetText(std::array<std::uint8_t, 16> &field, const std::string &text) {
  field.fill(0);
  std::memcpy(field.data(), text.data(), std::min<std::size_t>(text.size(), field.size()));
}

inline Modele ViewModel(const std::string &name) {
  Modele m;
  SetText(m.Name, name);
  m.HFront = 40;
  m.HBack = 30;
  m.Piston = 38;
  m.Depth = 50;
  m.YCG = 20;
  m.SplLF = 110;
  m.SplHF = 115;
  m.FDiv = 1500;
  return m;
}

// Three main elements hung at (100, 800) with splays -2 (top), 0 and 3 degrees.
inline Project ViewProject() {
  Project p;
  p.ModelePrincipal = ViewModel("Box12");
  p.NbElements = 3;
  p.NbTotal = 3;
  p.AngleDepart = 2;
  p.PointHaut = {100, 800};
  p.ElementsOff = "  ";
  p.LargeurVue = 2000;
  p.Batterie[1].Splay = -2;
  p.Batterie[2].Splay = 0;
  p.Batterie[3].Splay = 3;
  EngineState e;
  e.OptimaEnCours = true;
  SAPR(p, e, std::nullopt, true);
  return p;
}

} // namespace orq::testing
