// A main-window engine state for the tests: defaults of a new project and a small main model.
#pragma once

#include <cstring>
#include <string>

#include "engine/dialogs.h"
#include "engine/state.h"
#include "engine/tablemodel.h"
#include "engine/units.h"

namespace orq::testing {

// Fills all 16 bytes with zeros first, so a shorter name leaves nothing of an earlier one; a
// longer name is cut to 16 bytes, with no terminator.
inline void SetName(std::array<std::uint8_t, 16> &field, const std::string &name) {
  field.fill(0);
  std::memcpy(field.data(), name.data(), std::min<std::size_t>(name.size(), 16));
}

inline Modele MakeModel(const std::string &name, float step, short maxAs) {
  Modele m;
  SetName(m.Name, name);
  m.HFront = 40;
  m.Piston = 38;
  m.StepAS = step;
  m.MaxAS = maxAs;
  m.Weight = 10;
  return m;
}

// c is declared after the five members it is built from, so they are constructed before it and
// destroyed after it.
struct Fixture {
  Project p;
  Folders f;
  TableModel t;
  Units u;
  ScriptedDialogs dlg;
  Form1Core c{p, f, t, u, dlg, {}};

  Fixture() {
    IniVar(p, f, "/tmp", "/tmp");
    p.ModelePrincipal = MakeModel("TestBox", 1, 10);
    ShowTailRows(t, false);
    RenouvelerTable(c, -1);
    RenouvelerVariables(c);
  }
  // r must be a valid parameter row; the text comes back by reference so that a test can type into
  // the row.
  std::string &row(int r) { return t.VarPar[static_cast<std::size_t>(r)].Text; }
  void withTail(float step, short maxAs) {
    // The tail model gets its own step and maximum angle, and the main model names it through
    // TailName.
    p.ModeleQueue = MakeModel("TailBox", step, maxAs);
    SetName(p.ModelePrincipal.TailName, "TailBox");
    ShowTailRows(t, true);
  }
};

} // namespace orq::testing
