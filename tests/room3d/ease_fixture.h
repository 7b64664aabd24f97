// Writes area and loudspeaker files of the outside simulation program from entry lists, field by
// field in the layout that program uses, sharing nothing with the readers under test.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace orq::testing {

class EaseBytes {
public:
  EaseBytes &i16(int v) {
    const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
    return *this;
  }
  EaseBytes &i32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k)
      bytes.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
    return *this;
  }
  EaseBytes &f32(float v) {
    std::int32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    return i32(bits);
  }
  EaseBytes &str(const std::string &s) {
    i16(static_cast<int>(s.size()));
    bytes += s;
    return *this;
  }
  EaseBytes &i16s(int count, int v = 0) {
    for (int k = 0; k < count; ++k)
      i16(v);
    return *this;
  }
  EaseBytes &f32s(int count, float v = 0) {
    for (int k = 0; k < count; ++k)
      f32(v);
    return *this;
  }
  // Text(4), 3 x Int16, Text(2), 9 x Int16.
  EaseBytes &header() {
    bytes += "EASE";
    i16s(3, 7);
    bytes += "xx";
    return i16s(9, 1);
  }
  std::string bytes;
};

struct AreaSpec {
  std::string name;
  std::array<std::array<float, 3>, 4> corners{};
};

struct SpeakerSpec {
  std::string label;
  std::array<float, 6> s{};
  std::string model = "Other Box";
  int blockSwitch = 0;
};

inline void WriteArea(EaseBytes &b, const AreaSpec &a) {
  b.str(a.name).str("second").i16s(4, 3);
  for (const auto &c : a.corners)
    b.f32(c[0]).f32(c[1]).f32(c[2]);
  b.i16(5).i16(6).str("seven").str("eight").i16s(12, 9);
}

inline void WriteSpeaker(EaseBytes &b, const SpeakerSpec &e) {
  b.str(e.label).str("image").i16s(4, 2);
  for (float v : e.s)
    b.f32(v);
  b.str(e.model).i16(10).i16(11).str("group").str("image group");
  b.f32s(22, 100).f32s(22, 1).i16(1).i16(2).i32(0x00FF00).f32s(22, 3).f32s(22, 4);
  b.i16(e.blockSwitch);
  if (e.blockSwitch != 0)
    b.i16s(6 + 32 + 2, 5);
  b.i16s(64, 6);
}

inline std::string AreaFile(const std::vector<AreaSpec> &areas) {
  EaseBytes b;
  b.header();
  for (const auto &a : areas)
    WriteArea(b, a);
  return b.bytes;
}

inline std::string SpeakerFile(const std::vector<SpeakerSpec> &entries) {
  EaseBytes b;
  b.header();
  for (const auto &e : entries)
    WriteSpeaker(b, e);
  return b.bytes;
}

// A rectangle 10 m wide, `depth` m deep, on the floor, starting 5 m in front.
inline AreaSpec FloorArea(const std::string &name, float depth = 8) {
  return {name, {{{-5, 5, 0}, {5, 5, 0}, {5, 5 + depth, 0}, {-5, 5 + depth, 0}}}};
}

} // namespace orq::testing
