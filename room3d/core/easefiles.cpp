#include "room3d/core/easefiles.h"

#include <cstdint>
#include <cstring>

#include "engine/compat.h"
#include "room3d/core/areas.h"
#include "room3d/core/placement.h"

namespace orq {

namespace {

// Little-endian reading that reports running out of bytes instead of reading past them.
class ByteReader {
public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  bool atEnd() const { return pos_ >= bytes_.size(); }
  bool skip(std::size_t n) {
    if (bytes_.size() - pos_ < n)
      return false;
    pos_ += n;
    return true;
  }
  bool int16(std::int16_t &v) {
    if (bytes_.size() - pos_ < 2)
      return false;
    const auto lo = static_cast<std::uint8_t>(bytes_[pos_]);
    const auto hi = static_cast<std::uint8_t>(bytes_[pos_ + 1]);
    v = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    pos_ += 2;
    return true;
  }
  bool single(float &v) {
    if (bytes_.size() - pos_ < 4)
      return false;
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
      bits = (bits << 8) | static_cast<std::uint8_t>(bytes_[pos_ + static_cast<std::size_t>(i)]);
    std::memcpy(&v, &bits, sizeof v);
    pos_ += 4;
    return true;
  }
  // A 16-bit length and that many bytes; a length of 0 or less is the empty text.
  bool text(std::string &s) {
    std::int16_t n = 0;
    if (!int16(n))
      return false;
    if (n <= 0) {
      s.clear();
      return true;
    }
    const auto len = static_cast<std::size_t>(n);
    if (bytes_.size() - pos_ < len)
      return false;
    const std::string_view raw = bytes_.substr(pos_, len);
    s = IsValidUtf8(raw) ? std::string(raw) : Cp1252ToUtf8(raw);
    pos_ += len;
    return true;
  }

private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

Status shortHeader(const std::string &name) {
  return Status::failure("The file " + name + " is too short to be an EASE room file.");
}

bool readAreaEntry(ByteReader &in, EaseAreaEntry &a) {
  std::string ignored;
  if (!in.text(a.Name) || !in.text(ignored) || !in.skip(8))
    return false;
  for (auto &corner : a.Corners)
    for (float &v : corner)
      if (!in.single(v))
        return false;
  return in.skip(4) && in.text(ignored) && in.text(ignored) && in.skip(24);
}

// Reads one loudspeaker entry; returns how far it got: 0 not to the end of s6, 1 to s6, 2 to the
// model name, 3 the whole entry.
int readLoudspeakerEntry(ByteReader &in, EaseLoudspeakerEntry &e) {
  std::string ignored;
  if (!in.text(e.Label) || !in.text(ignored) || !in.skip(8))
    return 0;
  for (float &v : e.s)
    if (!in.single(v))
      return 0;
  if (!in.text(e.Model))
    return 1;
  e.HasModel = true;
  std::int16_t blockSwitch = 0;
  if (!in.skip(4) || !in.text(ignored) || !in.text(ignored) || !in.skip(88 * 2 + 4 + 4 + 88 * 2) ||
      !in.int16(blockSwitch))
    return 2;
  if (blockSwitch != 0 && !in.skip(80))
    return 2;
  return in.skip(128) ? 3 : 2;
}

std::string leftOutNote(std::size_t leftOut, const char *what, int last) {
  if (leftOut == 0)
    return {};
  return std::to_string(leftOut) + " " + what + " past the first " + std::to_string(last) +
         " of the file were left out: the room view has no more slots for them.";
}

} // namespace

Result<std::vector<EaseAreaEntry>> ParseEaseAreaFile(std::string_view bytes, const std::string &name) {
  ByteReader in(bytes);
  if (!in.skip(kEaseHeaderBytes))
    return shortHeader(name);
  std::vector<EaseAreaEntry> areas;
  while (!in.atEnd()) {
    EaseAreaEntry a;
    if (!readAreaEntry(in, a))
      break;
    areas.push_back(std::move(a));
  }
  return areas;
}

Result<std::vector<EaseLoudspeakerEntry>> ParseEaseLoudspeakerFile(std::string_view bytes, const std::string &name) {
  ByteReader in(bytes);
  if (!in.skip(kEaseHeaderBytes))
    return shortHeader(name);
  std::vector<EaseLoudspeakerEntry> entries;
  while (!in.atEnd()) {
    EaseLoudspeakerEntry e;
    const int reached = readLoudspeakerEntry(in, e);
    if (reached > 0)
      entries.push_back(std::move(e));
    if (reached < 3)
      break;
  }
  return entries;
}

Result<std::vector<EaseAreaEntry>> ReadEaseAreaFile(const std::string &path) {
  const Result<std::string> bytes = ReadFileBytes(path);
  if (!bytes)
    return bytes.status();
  return ParseEaseAreaFile(*bytes, path);
}

Result<std::vector<EaseLoudspeakerEntry>> ReadEaseLoudspeakerFile(const std::string &path) {
  const Result<std::string> bytes = ReadFileBytes(path);
  if (!bytes)
    return bytes.status();
  return ParseEaseLoudspeakerFile(*bytes, path);
}

void ApplyEasePose(EmeRecord &e, const EaseLoudspeakerEntry &entry) {
  e.Pos.Z = static_cast<double>(entry.s[0]) * 100;
  e.Pos.Y = static_cast<double>(entry.s[1]) * 100;
  e.Pos.X = static_cast<double>(entry.s[2]) * 100;
  e.Ver = entry.s[4];
  e.Hor = entry.s[5];
}

Result<std::string> Ease2Tapi(RoomContext &r, const std::string &ViaFichier) {
  const auto areas = ReadEaseAreaFile(ViaFichier);
  if (!areas)
    return areas.status();
  for (int n = 0; n <= kLastTapi; ++n)
    r.s.TapiPresent[n] = 0;
  const std::size_t taken = std::min<std::size_t>(areas->size(), kLastTapi);
  for (std::size_t i = 0; i < taken; ++i) {
    const int n = static_cast<int>(i) + 1;
    TapiRecord &t = r.s.Tapi[n];
    SetSceneText(t.Name, "e " + (*areas)[i].Name);
    for (std::size_t c = 0; c < 4; ++c) {
      const auto &v = (*areas)[i].Corners[c];
      t.Pt[c + 1] = {static_cast<double>(v[0]) * 100, static_cast<double>(v[1]) * 100, static_cast<double>(v[2]) * 100};
    }
    CalcTapi(t, n, r.painter);
    r.s.TapiPresent[n] = static_cast<std::int16_t>(t.Length > 10 ? -1 : 0);
  }
  return leftOutNote(areas->size() - taken, "areas", kLastTapi);
}

Result<std::string> Ease2Eme(RoomContext &r, const std::string &ViaFichier) {
  const auto entries = ReadEaseLoudspeakerFile(ViaFichier);
  if (!entries)
    return entries.status();
  for (int n = 0; n <= kLastEme; ++n)
    r.s.EmePresent[n] = 0;
  const std::size_t taken = std::min<std::size_t>(entries->size(), kLastEme + 1);
  for (std::size_t i = 0; i < taken; ++i) {
    const int n = static_cast<int>(i);
    EmeRecord &e = r.s.Eme[n];
    ApplyEasePose(e, (*entries)[i]);
    if (n == 0)
      continue;
    r.s.EmePresent[n] = -1;
    SetSceneText(e.Name, (*entries)[i].Label);
    EmeDansLespace(r, n);
  }
  return leftOutNote(entries->size() - taken, "loudspeakers", kLastEme + 1);
}

} // namespace orq
