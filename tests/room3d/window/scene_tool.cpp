// Writes the scene of the room screenshot (two 16-module arrays, two areas) to a file, checks
// that a file reads back with the same two arrays and two areas, or prints its areas' sides.
//
//   room_scene_tool write PATH
//   room_scene_tool check PATH
//   room_scene_tool sides PATH    prints the side lengths of every area
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/modelfile.h"
#include "room3d/core/areas.h"
#include "room3d/core/placement.h"
#include "room3d/core/scenefile.h"

namespace {

using namespace orq;

EmeRecord array16(Coord3d pos, float hor) {
  std::string text;
  for (const std::string &line : BuiltInModelTable()) {
    text += line + "\r\n";
  }
  EmeRecord e;
  e.Model1 = ParseModelTable(text).rows.at(0);
  e.Model2 = e.Model1;
  e.ModuleCount = 16;
  e.Model1Count = 16;
  e.Pos = pos;
  e.Hor = hor;
  e.Ver = 2;
  for (int i = 1; i < 16; ++i) {
    e.Splay[static_cast<std::size_t>(i)] = static_cast<float>(i) * 0.5F;
  }
  for (int i = 1; i <= 16; ++i) {
    e.ModuleOn[static_cast<std::size_t>(i)] = -1;
  }
  SetSceneText(e.Name, std::to_string(pos.X > 0 ? 1 : 0));
  return e;
}

TapiRecord area(double y0, double y1, double w, double z0, double z1) {
  TapiRecord t;
  t.Pt[1] = {w / 2, y0, z0};
  t.Pt[2] = {-w / 2, y0, z0};
  t.Pt[3] = {-w / 2, y1, z1};
  t.Pt[4] = {w / 2, y1, z1};
  for (std::size_t k = 1; k <= 4; ++k) {
    t.PtEar[k] = {t.Pt[k].X, t.Pt[k].Y, t.Pt[k].Z + 120};
  }
  return t;
}

const Coord3d kArrays[2] = {{-500, 0, 1100}, {500, 0, 1100}};
const double kAreaFronts[2] = {600, 2400};

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: room_scene_tool write|check|sides PATH\n");
    return 2;
  }
  const std::string mode = argv[1];
  const std::string path = argv[2];
  Scene s;
  RoomSelection sel;
  NullPainter quiet;
  RoomContext r{s, sel, quiet, false};
  if (mode == "write") {
    for (int n = 0; n < 2; ++n) {
      s.Eme[n] = array16(kArrays[n], n == 0 ? 178.0F : 182.0F);
      s.EmePresent[n] = -1;
    }
    s.Tapi[0] = area(kAreaFronts[0], 2200, 2400, 0, 150);
    s.Tapi[1] = area(kAreaFronts[1], 3400, 2800, 400, 700);
    for (int a = 0; a < 2; ++a) {
      s.TapiPresent[a] = -1;
      CalcTapi(s.Tapi[a], a, quiet);
    }
    // The whole scene in the picture: 51 m across, centred on the areas and the arrays.
    s.Par.Zoom = 1700;
    s.Par.PanX = 1750;
    s.Par.PanY = 800;
    s.Par.Azimuth = 70;
    s.Par.Elevation = 50;
    s.Par.LongAxes = 1000;
    s.Par.RadiusTogether = 100;
    s.Par.Band = 11;
    s.Par.Carefulness = 1;
    const Status st = OutFile3d(s, path);
    if (!st) {
      std::fprintf(stderr, "%s\n", st.message().c_str());
      return 1;
    }
    return 0;
  }
  if (mode == "check") {
    const SceneReadResult res = InFile3d(r, path);
    bool ok = res.outcome == SceneRead::Read && res.arrays == 2 && res.areas == 2;
    for (int n = 0; ok && n < 2; ++n) {
      ok = s.EmePresent[n] != 0 && s.Eme[n].ModuleCount == 16 && s.Eme[n].Pos.X == kArrays[n].X &&
           s.TapiPresent[n] != 0 && s.Tapi[n].Pt[1].Y == kAreaFronts[n];
    }
    ok = ok && s.EmePresent[2] == 0 && s.TapiPresent[2] == 0;
    std::printf("%s: %d arrays, %d areas%s\n", path.c_str(), res.arrays, res.areas,
                ok ? "" : " (not the scene written)");
    return ok ? 0 : 1;
  }
  if (mode == "sides") {
    // The side lengths a-b and a-d of every present area, in metres, one area a line.
    const SceneReadResult res = InFile3d(r, path);
    if (res.outcome != SceneRead::Read) {
      std::fprintf(stderr, "%s does not read\n", path.c_str());
      return 1;
    }
    auto side = [](const Coord3d &p, const Coord3d &q) { return std::hypot(p.X - q.X, p.Y - q.Y, p.Z - q.Z) / 100.0; };
    for (int n = 0; n <= kLastTapi; ++n) {
      if (s.TapiPresent[n] != 0) {
        const TapiRecord &t = s.Tapi[n];
        std::printf("area %d: %.2f m x %.2f m\n", n, side(t.Pt[1], t.Pt[2]), side(t.Pt[1], t.Pt[4]));
      }
    }
    return 0;
  }
  std::fprintf(stderr, "usage: room_scene_tool write|check|sides PATH\n");
  return 2;
}
