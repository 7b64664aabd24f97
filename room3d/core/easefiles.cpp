/*
 * Reads the two room file kinds through ByteReader, which returns false instead of reading past
 * the end of the bytes. Each helper and entry reader passes that false up, and the parse loops
 * turn it into the end of the entry list. Every helper also hands its group to Listing, whose
 * lines are dropped when no listing was asked for, so one pass both parses and builds the debug
 * listing. Ease2Tapi and Ease2Eme read the whole file before touching the scene, then fill the
 * area or array slots and return a note on the entries that did not fit.
 */
#include "room3d/core/easefiles.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/compat.h"
#include "room3d/core/areas.h"
#include "room3d/core/placement.h"

namespace orq {

namespace {

// Little-endian reading that reports running out of bytes instead of reading past them.
class ByteReader {
public:
  // Only a view is kept, so the bytes must outlive the reader, as they do inside each Parse
  // function.
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  bool atEnd() const { return pos_ >= bytes_.size(); }
  bool int16(std::int16_t &v) {
    // Every read checks before it moves pos_, so pos_ never passes the size and this subtraction
    // cannot wrap; with one byte left the read fails and pos_ stays where it was.
    if (bytes_.size() - pos_ < 2)
      return false;
    const auto lo = static_cast<std::uint8_t>(bytes_[pos_]);
    const auto hi = static_cast<std::uint8_t>(bytes_[pos_ + 1]);
    // Low byte first: the bytes 0x34 0x12 give 0x1234, and 0xFF 0xFF gives -1 once the unsigned
    // value is taken as signed.
    v = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    pos_ += 2;
    return true;
  }
  bool uint32(std::uint32_t &v) {
    if (bytes_.size() - pos_ < 4)
      return false;
    v = 0;
    // Works from the last byte down so that the first byte ends up lowest: the bytes 01 00 00 00
    // give 1.
    for (int i = 3; i >= 0; --i)
      v = (v << 8) | static_cast<std::uint8_t>(bytes_[pos_ + static_cast<std::size_t>(i)]);
    pos_ += 4;
    return true;
  }
  bool single(float &v) {
    std::uint32_t bits = 0;
    if (!uint32(bits))
      return false;
    // The four bytes are reused as the float's bit pattern; memcpy copies them without reading
    // through a pointer of the wrong type.
    std::memcpy(&v, &bits, sizeof v);
    return true;
  }
  // n bytes of text without a length.
  bool fixed(std::size_t n, std::string &s) {
    if (bytes_.size() - pos_ < n)
      return false;
    s = decode(bytes_.substr(pos_, n));
    pos_ += n;
    return true;
  }
  // A 16-bit length n and that many bytes; n of 0 or less is the empty text.
  bool text(std::string &s, std::int16_t &n) {
    if (!int16(n))
      return false;
    // A negative stored length counts as empty and uses only the two length bytes, so the next
    // field starts right after them.
    if (n <= 0) {
      s.clear();
      return true;
    }
    return fixed(static_cast<std::size_t>(n), s);
  }

private:
  // The check is made for each text on its own, so one file can hold UTF-8 texts next to texts
  // converted from Windows-1252.
  static std::string decode(std::string_view raw) { return IsValidUtf8(raw) ? std::string(raw) : Cp1252ToUtf8(raw); }
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// The debug listing's lines, when one is asked for. A group cut short by the end of the bytes is
// not listed.
class Listing {
public:
  explicit Listing(EaseListing *out) : out_(out) {}
  bool on() const { return out_ != nullptr; }
  void line(std::string s) {
    if (out_ == nullptr)
      return;
    // Control characters (the header's bytes, odd names) show as dots.
    for (char &ch : s)
      if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t')
        ch = '.';
    out_->push_back(std::move(s));
  }

private:
  EaseListing *out_;
};

const std::string kEntryRule(45, '_');
const std::string kHeaderRule(20, '_');

std::string joined(const std::vector<std::int16_t> &values) {
  std::string s;
  for (std::int16_t v : values)
    s += (s.empty() ? "" : " ") + std::to_string(v);
  return s;
}

// count 16-bit integers, listed as one line after the prefix.
bool int16s(ByteReader &in, Listing &list, std::size_t count, const std::string &prefix = {}) {
  // Without a listing the values are not kept, so a single slot is reused for every read; with a
  // listing all count values are kept for the line.
  std::vector<std::int16_t> values(list.on() ? count : 1);
  for (std::size_t k = 0; k < count; ++k)
    if (!in.int16(values[list.on() ? k : 0]))
      return false;
  // A group cut short has already returned false, so a partial group never reaches the listing.
  if (list.on())
    list.line(prefix + joined(values));
  return true;
}

// count Singles into out (when given), listed as one line after the prefix.
bool singles(ByteReader &in, Listing &list, std::size_t count, const std::string &prefix, float *out = nullptr) {
  std::string shown = prefix;
  for (std::size_t k = 0; k < count; ++k) {
    float v = 0;
    if (!in.single(v))
      return false;
    // out must have room for count floats; values read before a failure stay written.
    if (out != nullptr)
      out[k] = v;
    if (list.on())
      shown += " " + PlainNumber(v);
  }
  // Reached only when all count values were read; Listing::line drops the text when no listing was
  // asked for.
  list.line(shown);
  return true;
}

// A text listed after the prefix, with its stored length when withLength.
bool listedText(ByteReader &in, Listing &list, std::string &s, const std::string &prefix, bool withLength) {
  std::int16_t n = 0;
  if (!in.text(s, n))
    return false;
  // With withLength the stored length comes before the text, e.g. "Nom = 5 Stage" for a five-byte
  // name.
  list.line(withLength ? prefix + std::to_string(n) + " " + s : prefix + s);
  return true;
}

// Text(4), 3 x Int16, Text(2), 9 x Int16, none of it interpreted.
bool readHeader(ByteReader &in, Listing &list) {
  // The parts come to 4 + 3×2 + 2 + 9×2 = 30 bytes, which is kEaseHeaderBytes.
  std::string mark;
  if (!in.fixed(4, mark))
    return false;
  list.line(mark);
  list.line(kHeaderRule);
  if (!int16s(in, list, 3))
    return false;
  list.line(kHeaderRule);
  if (!in.fixed(2, mark))
    return false;
  list.line(mark);
  list.line(kHeaderRule);
  return int16s(in, list, 9);
}

Status shortHeader(const std::string &name) {
  return Status::failure("The file " + name + " is too short to be an EASE room file.");
}

// Only the first name and the four corners are kept; everything else is read past. Any failure
// returns false, and the caller then drops the whole entry, even when its corners were already
// read.
bool readAreaEntry(ByteReader &in, Listing &list, EaseAreaEntry &a) {
  list.line(kEntryRule);
  std::int16_t n = 0;
  if (!in.text(a.Name, n))
    return false;
  list.line("Nom = " + std::to_string(n));
  list.line(a.Name);
  std::string other;
  if (!listedText(in, list, other, "Nom = ", true) || !int16s(in, list, 4))
    return false;
  for (std::size_t c = 0; c < 4; ++c) {
    auto &corner = a.Corners[c];
    for (float &v : corner)
      if (!in.single(v))
        return false;
    list.line("Point No " + std::to_string(c + 1) + "  x=" + PlainNumber(corner[0]) + "  y=" + PlainNumber(corner[1]) +
              "  z=" + PlainNumber(corner[2]));
  }
  // The && chain stops at the first group that runs out of bytes, so no later group is read or
  // listed.
  return int16s(in, list, 1, "Pas Longe ") && int16s(in, list, 1, "Pas Large ") &&
         listedText(in, list, other, "", false) && listedText(in, list, other, "", false) && int16s(in, list, 12);
}

// The optional block after a block switch not 0: 6, 32 and 2 integers between lines ">>", the 32
// in rows of eight.
bool readSwitchedBlock(ByteReader &in, Listing &list) {
  list.line(">>");
  if (!int16s(in, list, 6))
    return false;
  std::string shown;
  // Values 8, 16, 24 and 32 are followed by " >> \t", which shows the 32 values as four rows of
  // eight on a single listing line; Listing::line keeps tabs.
  for (int k = 1; k <= 32; ++k) {
    std::int16_t v = 0;
    if (!in.int16(v))
      return false;
    if (list.on())
      shown += std::to_string(v) + (k % 8 == 0 ? " >> \t" : " ");
  }
  list.line(shown);
  if (!int16s(in, list, 2))
    return false;
  list.line(">>");
  return true;
}

// The fields after the model name, read past and listed.
bool readSpeakerTail(ByteReader &in, Listing &list) {
  std::string text;
  if (!int16s(in, list, 2) || !listedText(in, list, text, "Group label =   ", false) ||
      !listedText(in, list, text, "Image Group =   ", false) || !singles(in, list, 22, "dB 1m") ||
      !singles(in, list, 22, "Watts"))
    return false;
  std::int16_t a = 0;
  std::int16_t b = 0;
  std::uint32_t colour = 0;
  if (!in.int16(a) || !in.int16(b) || !in.uint32(colour))
    return false;
  char hex[12];
  // "%X" prints the colour in upper-case hex without leading zeros, e.g. 255 gives FF; eight
  // digits and the terminator fit in hex.
  std::snprintf(hex, sizeof hex, "%X", colour);
  list.line("color " + std::to_string(a) + " " + std::to_string(b) + " " + hex);
  if (!singles(in, list, 22, "Dallau") || !singles(in, list, 22, "Phase"))
    return false;
  list.line("<");
  std::int16_t blockSwitch = 0;
  if (!in.int16(blockSwitch))
    return false;
  list.line("======");
  list.line(std::to_string(blockSwitch));
  list.line("========");
  // A non-zero switch adds the 6 + 32 + 2 integers of the switched block before the final 64.
  if (blockSwitch != 0 && !readSwitchedBlock(in, list))
    return false;
  if (!int16s(in, list, 64))
    return false;
  list.line(">>");
  return true;
}

// Reads one loudspeaker entry; returns how far it got: 0 not to the end of s6, 1 to s6, 2 to the
// model name, 3 the whole entry.
int readLoudspeakerEntry(ByteReader &in, Listing &list, EaseLoudspeakerEntry &e) {
  list.line(kEntryRule);
  std::string image;
  // s is filled through e.s.data(), so a cut inside the six singles leaves part of s written; the
  // result is 0 and the caller drops the entry.
  if (!listedText(in, list, e.Label, "loudspeaker Label =   ", true) ||
      !listedText(in, list, image, "Image Label =   ", false) || !int16s(in, list, 4) ||
      !singles(in, list, 6, " x y z hor ver rot =   ", e.s.data()))
    return 0;
  if (!listedText(in, list, e.Model, "loudspeaker Model = ", false))
    return 1;
  // Set only when the model text was read whole.
  e.HasModel = true;
  // A cut inside the tail still gives 2: the caller keeps the entry with its model but stops
  // reading.
  return readSpeakerTail(in, list) ? 3 : 2;
}

// Gives the empty text when nothing was left out; e.g. 300 entries with a last of 255 give "45
// areas past the first 255 …".
std::string leftOutNote(std::size_t leftOut, const char *what, int last) {
  if (leftOut == 0)
    return {};
  return std::to_string(leftOut) + " " + what + " past the first " + std::to_string(last) +
         " of the file were left out: the room view has no more slots for them.";
}

} // namespace

Result<std::vector<EaseAreaEntry>> ParseEaseAreaFile(std::string_view bytes, const std::string &name,
                                                     EaseListing *listing) {
  ByteReader in(bytes);
  Listing list(listing);
  if (!readHeader(in, list))
    return shortHeader(name);
  std::vector<EaseAreaEntry> areas;
  // A cut entry ends the loop with a break, and the areas read up to then are still returned as a
  // success.
  while (!in.atEnd()) {
    EaseAreaEntry a;
    if (!readAreaEntry(in, list, a))
      break;
    areas.push_back(std::move(a));
  }
  return areas;
}

Result<std::vector<EaseLoudspeakerEntry>> ParseEaseLoudspeakerFile(std::string_view bytes, const std::string &name,
                                                                   EaseListing *listing) {
  ByteReader in(bytes);
  Listing list(listing);
  if (!readHeader(in, list))
    return shortHeader(name);
  std::vector<EaseLoudspeakerEntry> entries;
  while (!in.atEnd()) {
    EaseLoudspeakerEntry e;
    const int reached = readLoudspeakerEntry(in, list, e);
    // Results 1 and 2 keep a partial last entry, and any result under 3 stops the reading, because
    // the bytes ran out.
    if (reached > 0)
      entries.push_back(std::move(e));
    if (reached < 3)
      break;
  }
  return entries;
}

Result<std::vector<EaseAreaEntry>> ReadEaseAreaFile(const std::string &path, EaseListing *listing) {
  const Result<std::string> bytes = ReadFileBytes(path);
  if (!bytes)
    return bytes.status();
  // The path serves as the file's name in the short-header message.
  return ParseEaseAreaFile(*bytes, path, listing);
}

Result<std::vector<EaseLoudspeakerEntry>> ReadEaseLoudspeakerFile(const std::string &path, EaseListing *listing) {
  const Result<std::string> bytes = ReadFileBytes(path);
  if (!bytes)
    return bytes.status();
  return ParseEaseLoudspeakerFile(*bytes, path, listing);
}

// Writes only the pose fields, converting metres to centimetres with the axes reversed: s = {1.5,
// 2, 0.25, …} gives Z 150, Y 200 and X 25. The name, presence and other fields of e keep their
// values.
void ApplyEasePose(EmeRecord &e, const EaseLoudspeakerEntry &entry) {
  e.Pos.Z = static_cast<double>(entry.s[0]) * 100;
  e.Pos.Y = static_cast<double>(entry.s[1]) * 100;
  e.Pos.X = static_cast<double>(entry.s[2]) * 100;
  e.Ver = entry.s[4];
  e.Hor = entry.s[5];
}

Result<std::string> Ease2Tapi(RoomContext &r, const std::string &ViaFichier, EaseListing *listing) {
  // The file is read in full before anything is cleared, so a read failure returns here with the
  // scene untouched.
  const auto areas = ReadEaseAreaFile(ViaFichier, listing);
  if (!areas)
    return areas.status();
  // Slot 0 is cleared too, although the loop below fills only slots 1 and up.
  for (int n = 0; n <= kLastTapi; ++n)
    r.s.TapiPresent[n] = 0;
  // The cap is kLastTapi because file area i goes to slot i + 1.
  const std::size_t taken = std::min<std::size_t>(areas->size(), kLastTapi);
  for (std::size_t i = 0; i < taken; ++i) {
    const int n = static_cast<int>(i) + 1;
    TapiRecord &t = r.s.Tapi[n];
    SetSceneText(t.Name, "e " + (*areas)[i].Name);
    for (std::size_t c = 0; c < 4; ++c) {
      const auto &v = (*areas)[i].Corners[c];
      // Corners 0 to 3 go to Pt[1] to Pt[4], scaled from metres to centimetres.
      t.Pt[c + 1] = {static_cast<double>(v[0]) * 100, static_cast<double>(v[1]) * 100, static_cast<double>(v[2]) * 100};
    }
    // t.Length is read in the next line, so CalcTapi has to run first.
    CalcTapi(t, n, r.painter);
    // An area of 10 or less is still written to its slot but stays absent.
    r.s.TapiPresent[n] = static_cast<std::int16_t>(t.Length > 10 ? -1 : 0);
  }
  return leftOutNote(areas->size() - taken, "areas", kLastTapi);
}

Result<std::string> Ease2Eme(RoomContext &r, const std::string &ViaFichier, EaseListing *listing) {
  const auto entries = ReadEaseLoudspeakerFile(ViaFichier, listing);
  if (!entries)
    return entries.status();
  for (int n = 0; n <= kLastEme; ++n)
    r.s.EmePresent[n] = 0;
  // The cap is kLastEme + 1 because slot 0 takes the first entry.
  const std::size_t taken = std::min<std::size_t>(entries->size(), kLastEme + 1);
  for (std::size_t i = 0; i < taken; ++i) {
    const int n = static_cast<int>(i);
    EmeRecord &e = r.s.Eme[n];
    ApplyEasePose(e, (*entries)[i]);
    // Slot 0 gets only its pose: it stays absent, keeps its name and is not placed.
    if (n == 0)
      continue;
    r.s.EmePresent[n] = -1;
    SetSceneText(e.Name, (*entries)[i].Label);
    // Runs after the pose and label are set, so the array is placed with the new values.
    EmeDansLespace(r, n);
  }
  return leftOutNote(entries->size() - taken, "loudspeakers", kLastEme + 1);
}

} // namespace orq
