// Any text as a polar file: the import stays within the table and the diagram reader within its
// bands.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/polar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0)
    return 0;
  const int band = static_cast<int>(data[0] % 26) - 1;
  const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
  std::array<float, orq::kPolarEntries> polar{};
  const orq::PolarImport r = orq::ReadPolarBlocks(text, polar);
  if (r.values > orq::kPolarEntries)
    std::abort();
  for (const float v : polar)
    if (!std::isfinite(v))
      std::abort();
  const orq::PolarFileBlock b = orq::PolarBlockFromText(text, band);
  if (b.points.size() > static_cast<std::size_t>(orq::kPolarBlockSize))
    std::abort();
  orq::Modele m;
  m.Polar = polar;
  (void)orq::PolarTableBlock(m, band);
  return 0;
}
