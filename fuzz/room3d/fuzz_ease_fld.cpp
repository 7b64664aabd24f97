// Random loudspeaker files through the reader and the placing of their poses.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "room3d/core/easefiles.h"
#include "room3d/core/placement.h"

using namespace orq;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char *>(data), size);
  // The debug listing reads the same bytes; one list for every run.
  static EaseListing listing;
  listing.clear();
  const auto entries = ParseEaseLoudspeakerFile(bytes, "fuzz.fld", &listing);
  if (!entries)
    return 0;
  // One scene for every run: a fresh one per input would cost more than the reading.
  static const auto scene = std::make_unique<Scene>();
  RoomSelection sel;
  NullPainter painter;
  RoomContext r{*scene, sel, painter, false};
  int n = 0;
  for (const auto &e : *entries) {
    if (n > kLastEme)
      break;
    ApplyEasePose(scene->Eme[n], e);
    SetSceneText(scene->Eme[n].Name, e.Label);
    EmeDansLespace(r, n);
    ++n;
  }
  return 0;
}
