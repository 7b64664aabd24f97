// Random data files and outline files through the plug-in's readers, its geometry and its
// point-source sum. Input: 32 bytes of pose and seat (eight raw floats: position x, y, z, azimuth,
// inclination, seat x, y, z), then the base part's text, a byte 0x01, and the tail part's text.
// The outline reader gets the same text. A level, phase or delay that is not finite is a finding.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "plugin/core.h"

using namespace kestrune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  float numbers[8] = {};
  const std::size_t head = std::min(size, sizeof numbers);
  std::memcpy(numbers, data, head);
  const std::string_view text(reinterpret_cast<const char *>(data) + head, size - head);
  const std::size_t split = text.find('\x01');
  const std::string_view baseText = text.substr(0, split);
  const std::string_view tailText = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);

  Outline outline;
  LogText outlineLog;
  if (readOutlineText(text, outline, outlineLog))
    for (float v : outline.values)
      if (!std::isfinite(v))
        __builtin_trap();

  Pose pose;
  pose.position = {numbers[0], numbers[1], numbers[2]};
  pose.azimuth = numbers[3];
  pose.inclination = numbers[4];
  const Vec3f seat{numbers[5], numbers[6], numbers[7]};

  PartData base;
  LogText log;
  std::string error;
  if (!readPartText(baseText, base, log, error))
    return 0;
  PartGeometry baseGeometry;
  buildGeometry(base, pose, nullptr, nullptr, baseGeometry, &log, 0, 0);
  const PartSums baseSums = sumPart(base, baseGeometry, base, false, seat);

  Response response;
  PartData tail;
  if (announcesTail(base) && readPartText(tailText, tail, log, error) && tail.elemCountRead >= 1) {
    PartGeometry tailGeometry;
    buildGeometry(tail, pose, &base, &baseGeometry, tailGeometry, &log, 0, 1);
    const PartSums tailSums = sumPart(tail, tailGeometry, base, true, seat);
    response = combine(base, baseSums, &tail, &tailSums, 343);
  } else {
    response = combine(base, baseSums, nullptr, nullptr, 343);
  }
  for (int b = 0; b < kBands; ++b)
    if (!std::isfinite(response.level[b]) || !std::isfinite(response.phase[b]))
      __builtin_trap();
  if (!std::isfinite(response.delay))
    __builtin_trap();
  return 0;
}
