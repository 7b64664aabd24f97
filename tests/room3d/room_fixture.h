// Small scenes for the room tests: a model, a placed array, an area, a stack, and a painter that
// records what the scene operations draw.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "room3d/core/areas.h"
#include "room3d/core/placement.h"
#include "room3d/core/roomcontext.h"
#include "room3d/core/stack.h"
#include "tests/engine/own_folder.h"

namespace orq::testing {

struct DrawCall {
  long colour = 0;
  Coord3d P;
  std::string text; // for a print
};

class RecordingPainter : public RoomPainter {
public:
  void Point3d(long Colour, const Coord3d &P, std::optional<bool> /*Dotted*/) override { calls.push_back({Colour, P}); }
  void Print(std::string_view text) override { calls.push_back({0, {}, std::string(text)}); }
  void DrawWidth(int width) override { widths.push_back(width); }
  std::vector<DrawCall> calls;
  std::vector<int> widths;
};

// A module 40 cm high at the front, 30 at the back, 36 cm radiating, 100 wide, 50 deep.
inline Modele BoxModel() {
  Modele m;
  m.HFront = 40;
  m.HBack = 30;
  m.Piston = 36;
  m.Width = 100;
  m.Depth = 50;
  m.SplLF = 120;
  m.SplHF = 124;
  m.FDiv = 1000;
  const char name[] = "Box";
  std::memcpy(m.Name.data(), name, 3);
  return m;
}

inline EmeRecord BoxArray(int modules, float splay, Coord3d pos, float hor = 180, float ver = 0) {
  EmeRecord e;
  e.Model1 = BoxModel();
  e.Model2 = BoxModel();
  e.ModuleCount = static_cast<std::int16_t>(modules);
  e.Model1Count = static_cast<std::int16_t>(modules);
  e.Pos = pos;
  e.Hor = hor;
  e.Ver = ver;
  for (int i = 1; i < modules; ++i)
    e.Splay[static_cast<std::size_t>(i)] = splay;
  for (int i = 1; i <= modules; ++i)
    e.ModuleOn[static_cast<std::size_t>(i)] = -1;
  return e;
}

// A flat area with the front edge a-b at y0 and the back edge at y1, x from -w/2 to w/2, height z.
inline TapiRecord FlatArea(double y0, double y1, double w, double z = 0) {
  TapiRecord t;
  t.Pt[1] = {w / 2, y0, z};
  t.Pt[2] = {-w / 2, y0, z};
  t.Pt[3] = {-w / 2, y1, z};
  t.Pt[4] = {w / 2, y1, z};
  return t;
}

struct Room {
  Scene s;
  RoomSelection sel;
  RecordingPainter painter;
  RoomContext r{s, sel, painter, false};

  void placeArray(int slot, const EmeRecord &e) {
    s.Eme[slot] = e;
    s.EmePresent[slot] = -1;
    Sapr3dEme(s.Eme[slot]);
    EmeDansLespace(r, slot);
  }
  void placeArea(int slot, const TapiRecord &t) {
    s.Tapi[slot] = t;
    s.TapiPresent[slot] = -1;
    CalcTapi(s.Tapi[slot], slot, painter);
  }
};

// A file in the process's own folder, removed when the process ends.
inline std::string TempPath(const std::string &name) {
  static const OwnFolder folder(TempFolderPattern("orq-room3d"));
  return folder.folder() + name;
}

} // namespace orq::testing
