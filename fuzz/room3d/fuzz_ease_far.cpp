// Random area files through the reader and the import into a scene.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "room3d/core/areas.h"
#include "room3d/core/easefiles.h"

using namespace orq;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char *>(data), size);
  // The debug listing reads the same bytes; one list for every run.
  static EaseListing listing;
  listing.clear();
  const auto areas = ParseEaseAreaFile(bytes, "fuzz.far", &listing);
  if (!areas)
    return 0;
  // One scene for every run: a fresh one per input would cost more than the reading.
  static const auto scene = std::make_unique<Scene>();
  NullPainter painter;
  int n = 1;
  for (const auto &a : *areas) {
    if (n > kLastTapi)
      break;
    TapiRecord &t = scene->Tapi[n];
    SetSceneText(t.Name, "e " + a.Name);
    for (std::size_t c = 0; c < 4; ++c)
      t.Pt[c + 1] = {a.Corners[c][0] * 100.0, a.Corners[c][1] * 100.0, a.Corners[c][2] * 100.0};
    CalcTapi(t, n, painter);
    ++n;
  }
  return 0;
}
