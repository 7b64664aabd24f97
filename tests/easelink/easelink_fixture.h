// Projects built by hand from the built-in model table, and the plug-in's reader applied to what
// the writer wrote.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "../engine/array_fixture.h"
#include "../engine/test_model_support.h"
#include "easelink/datafiles.h"
#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/state.h"
#include "plugin/core.h"

namespace orq::testing {

// A row of the built-in model table, stamped as a model file would be.
inline Modele TableModel(const std::string &name) {
  const ModelTable table = ParseModelTable(JoinLinesCrLf(BuiltInModelTable()));
  for (Modele m : table.rows) {
    if (ModeleName(m) == name) {
      StampModelRecord(m, "01-02-2024");
      return m;
    }
  }
  ADD_FAILURE() << "no model " << name << " in the built-in table";
  return {};
}

// n main elements of QA100 and q tail elements of QA600 hanging from (0, 1000), each splay
// element e of the table = e / 4 degrees, so every position shows which element it came from.
inline Project MakeProject(int n, int q) {
  Project p;
  Folders f;
  IniVar(p, f, "/tmp", "/opt/orq");
  p.NbElements = n;
  p.NbQueue = q;
  p.NbTotal = n + q;
  p.AngleDepart = 0;
  p.PointHaut = {0, 1000};
  p.ModelePrincipal = TableModel("QA100");
  p.ModeleQueue = q > 0 ? TableModel("QA600") : ModeleVide;
  p.TribuneActive[0] = false; // no plane sampling after each solve
  for (int e = 2; e < kBatterieSlots; ++e)
    p.Batterie[static_cast<std::size_t>(e)].Splay = static_cast<float>(e) / 4;
  return p;
}

// The round trip's array, with few differences from ORQ's model by choice: 8 flat QA100 elements
// without splay or tail, the crossover at a band centre (1250 Hz), a flat directivity table (ORQ
// has none); written with gain 0, no equaliser and no high-pass (kRoundTripRow).
inline constexpr int kRoundTripElements = 8;
inline Project RoundTripProject() {
  Project p = MakeProject(kRoundTripElements, 0);
  for (Element &el : p.Batterie)
    el.Splay = 0;
  p.ModelePrincipal.FDiv = 1250;
  p.ModelePrincipal.Polar.fill(0);
  StampModelRecord(p.ModelePrincipal, "01-02-2024");
  return p;
}
inline const EaseRow kRoundTripRow{"0", false, false, 0};

// Where EASE puts the round trip's array and its seat, and the same seat in ORQ's section. The top
// front corner of the array at PointHaut.Z, the array vertical; at azimuth 0 the plug-in's front
// faces -Y. The seat 20 m in front at the height of the array's middle.
struct RoundTripSeat {
  std::array<float, 3> position{};
  std::array<float, 3> angles{};
  std::array<float, 3> seat{};
  double X = 0; // the seat in the section, cm
  double Y = 0;
};
inline RoundTripSeat RoundTripSeatOf(const Project &p) {
  const double height = kRoundTripElements * p.ModelePrincipal.HFront; // cm
  RoundTripSeat s;
  s.position = {0, 0, static_cast<float>(p.PointHaut.Z / 100)};
  s.seat = {0, -20, static_cast<float>((p.PointHaut.Z - height / 2) / 100)};
  s.X = p.PointHaut.Y + 2000;
  s.Y = p.PointHaut.Z - height / 2;
  return s;
}

// What the plug-in reads from a part file's text; fails the test when it refuses the text.
inline kestrune::PartData PluginRead(std::string_view text) {
  kestrune::PartData part;
  kestrune::LogText log;
  std::string error;
  EXPECT_TRUE(kestrune::readPartText(text, part, log, error)) << error;
  return part;
}

// The lines of a file's text; every line must end in CR LF.
inline std::vector<std::string> FileLines(const std::string &text) {
  EXPECT_TRUE(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") << "the last line ends in CR LF";
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n')
      EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "LF without CR at byte " << i;
  return SplitLines(text);
}

// The lines of one section, from its header to the next header or the end.
inline std::vector<std::string> Section(const std::vector<std::string> &lines, std::string_view name) {
  const std::string head = std::string(17, '_') + std::string(name);
  std::vector<std::string> out;
  bool in = false;
  for (const std::string &l : lines) {
    if (l.rfind(std::string(17, '_'), 0) == 0) {
      if (in)
        break;
      in = l == head;
      continue;
    }
    if (in)
      out.push_back(l);
  }
  return out;
}

} // namespace orq::testing
