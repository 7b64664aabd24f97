// Random scene files through the reader, the geometry rebuild, the projection of every point and
// the level at a few points.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "room3d/core/levels.h"
#include "room3d/core/projection.h"
#include "room3d/core/scenefile.h"
#include "room3d/core/stack.h"

using namespace orq;

namespace {

void project(const ParRecord &par, ProjectionCache &cache, const Coord3d &P) {
  std::int32_t sx = 0, sy = 0, depth = 0;
  if (Projection3d(par, cache, 826, 530, P, sx, sy, depth))
    (void)PointDrawn(sx, sy, 826, 530);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  auto scene = std::make_unique<Scene>();
  RoomSelection sel;
  sel.CurrentEme = 0;
  NullPainter painter;
  RoomContext r{*scene, sel, painter, true};
  const std::string_view bytes(reinterpret_cast<const char *>(data), size);
  const SceneReadResult res = ReadSceneBytes(r, bytes, "fuzz.LLC");
  if (res.outcome != SceneRead::Read)
    return 0;
  Scene &s = *scene;
  ProjectionCache cache;
  for (int e = 0; e < res.arrays; ++e)
    for (const auto &module : s.Eme[e].RoomPoints)
      for (const Coord3d &P : module)
        project(s.Par, cache, P);
  for (int a = 0; a < res.areas; ++a)
    for (const Coord3d &P : s.Tapi[a].Pt)
      project(s.Par, cache, P);
  const NidsRecord &n = s.Nids[0];
  for (int w = 0; w <= n.LastWafer; ++w)
    for (int side = -1; side <= 1; ++side)
      (void)Visu(n, w, side, s.Par, cache, 826, 530);

  // Levels only where a point stays cheap: a file may hold arrays of any length.
  RoomSound sound = BuildRoomSound(s, s.Par.Band, 0);
  std::size_t samples = sound.stack.cells.size();
  for (const EmeSound &e : sound.arrays)
    samples += e.x.size();
  if (samples > 200000)
    return 0;
  for (const Coord3d &P : {s.Par.RefPoint, Coord3d{0, 1000, 120}, s.Tapi[0].Pt[6]})
    (void)LevelAt3d(sound, P);
  (void)Couleur3d(LevelAt3d(sound, s.Par.RefPoint), LevelAt3d(sound, Coord3d{100, 2000, 120}));
  return 0;
}
