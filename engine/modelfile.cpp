/*
 * Reads and writes the fixed-size binary model record and builds model files from a text table.
 * visitFields drives ByteWriter or ByteReader through one field order, little-endian. Text fields
 * are fixed-width and blank-padded, and the firm name and version are UTF-16LE. Saving checks the
 * name, lets StampModelRecord fill the derived fields and writes atomically to a path matched
 * without regard to case; loading goes through readForLoad, which rejects bad names, missing files
 * and non-finite values, before loadModel applies the record and its tail to the project. The
 * model table is parsed into records, each one saved as a model file, and the table is then
 * renamed so it is read only once.
 */
#include "engine/modelfile.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/compat.h"
#include "engine/module1.h"
#include "engine/settings.h"
#include "engine/version.h"

namespace orq {

namespace {

// Visits the fields of the record in file order with one functor, so the encoder and the decoder
// cannot drift apart.
template <class M, class F> void visitFields(M &m, F &&io) {
  // The call order is the byte layout of the file: moving or adding a call shifts every later
  // field in every file.
  io(m.Signature);
  io(m.FirmName);
  io(m.Version);
  io(m.Name);
  io(m.Polar);
  io(m.HFront);
  io(m.HBack);
  io(m.Width);
  io(m.Depth);
  io(m.Piston);
  io(m.Weight);
  io(m.YCG);
  io(m.YoBB);
  io(m.ZoBB);
  io(m.StepBB);
  io(m.StepList);
  io(m.HolePos);
  io(m.LSkip);
  io(m.NSkip);
  io(m.NBB);
  io(m.StepAS);
  io(m.MaxAS);
  io(m.SplLF);
  io(m.SplHF);
  io(m.FDiv);
  io(m.BandDiv);
  io(m.SplBand);
  io(m.PlrFile);
  io(m.TailName);
  io(m.TailAngle);
  io(m.Type);
  io(m.Sagitta);
  io(m.ZTop);
  io(m.WeightBB);
  io(m.YfBB);
  io(m.Reserve);
}

class ByteWriter {
public:
  explicit ByteWriter(std::string &out) : out_(out) {}
  // A byte goes out as it is; wider values go out low byte first.
  void operator()(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void operator()(std::int16_t v) { putLE(static_cast<std::uint16_t>(v), 2); }
  void operator()(float v) { putLE(std::bit_cast<std::uint32_t>(v), 4); }
  void operator()(double v) { putLE(std::bit_cast<std::uint64_t>(v), 8); }
  template <class T, std::size_t N> void operator()(const std::array<T, N> &a) {
    for (const T &v : a)
      (*this)(v);
  }

private:
  // 0x1234 over two bytes gives 34 then 12.
  void putLE(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i)
      out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
  }
  std::string &out_;
};

class ByteReader {
public:
  // Reads advance pos_ through a buffer of exactly kModelFileSize bytes, which DecodeModele always
  // fills.
  explicit ByteReader(const std::array<std::uint8_t, kModelFileSize> &in) : in_(in) {}
  void operator()(std::uint8_t &v) { v = in_[pos_++]; }
  // The sign comes back through the unsigned form, so FF FF reads as -1.
  void operator()(std::int16_t &v) { v = static_cast<std::int16_t>(static_cast<std::uint16_t>(getLE(2))); }
  void operator()(float &v) { v = std::bit_cast<float>(static_cast<std::uint32_t>(getLE(4))); }
  void operator()(double &v) { v = std::bit_cast<double>(getLE(8)); }
  template <class T, std::size_t N> void operator()(std::array<T, N> &a) {
    for (T &v : a)
      (*this)(v);
  }

private:
  std::uint64_t getLE(int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i)
      v |= static_cast<std::uint64_t>(in_[pos_++]) << (8 * i);
    return v;
  }
  const std::array<std::uint8_t, kModelFileSize> &in_;
  std::size_t pos_ = 0;
};

// Code points of a UTF-8 text; a byte that starts no valid sequence gives U+FFFD.
std::vector<std::uint32_t> codePoints(std::string_view s) {
  std::vector<std::uint32_t> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = 0;
    std::uint32_t cp = 0;
    if (b < 0x80) {
      len = 1;
      cp = b;
    } else if ((b & 0xE0u) == 0xC0u) {
      len = 2;
      cp = b & 0x1Fu;
    } else if ((b & 0xF0u) == 0xE0u) {
      len = 3;
      cp = b & 0x0Fu;
    } else if ((b & 0xF8u) == 0xF0u) {
      len = 4;
      cp = b & 0x07u;
    }
    // A start byte needs all its continuation bytes inside the text; a stray continuation byte has
    // len 0 and fails here.
    bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
    // The bytes C3 A9 give 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    for (int k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0u) != 0x80u)
        ok = false;
      else
        cp = (cp << 6) | (c & 0x3Fu);
    }
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      // Only one byte is skipped, so the next byte is tried as a new start.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

// UTF-16LE bytes of a text, at most maxUnits code units, never splitting a surrogate pair.
std::vector<std::uint16_t> utf16Units(std::string_view text, std::size_t maxUnits) {
  // Text that is not valid UTF-8 goes through Cp1252ToUtf8 first.
  const std::string utf8 = IsValidUtf8(text) ? std::string(text) : Cp1252ToUtf8(text);
  std::vector<std::uint16_t> units;
  for (const std::uint32_t cp : codePoints(utf8)) {
    if (cp >= 0x10000) {
      // A pair that does not fit ends the text there rather than leaving half of it.
      if (units.size() + 2 > maxUnits)
        break;
      // U+1F600 gives v = 0xF600, then the units D83D and DE00.
      const std::uint32_t v = cp - 0x10000;
      units.push_back(static_cast<std::uint16_t>(0xD800 + (v >> 10)));
      units.push_back(static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      if (units.size() + 1 > maxUnits)
        break;
      units.push_back(static_cast<std::uint16_t>(cp));
    }
  }
  return units;
}

bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

} // namespace

std::string EncodeModele(const Modele &m) {
  std::string out;
  out.reserve(kModelFileSize);
  ByteWriter w(out);
  visitFields(m, w);
  return out;
}

Modele DecodeModele(std::string_view bytes) {
  std::array<std::uint8_t, kModelFileSize> buf{};
  // A short input leaves the rest of the record zero; bytes past the record size are ignored.
  const std::size_t n = std::min(bytes.size(), kModelFileSize);
  for (std::size_t i = 0; i < n; ++i)
    buf[i] = static_cast<std::uint8_t>(bytes[i]);
  Modele m;
  ByteReader r(buf);
  visitFields(m, r);
  return m;
}

std::string FixedText(std::span<const std::uint8_t> field) {
  const std::string bytes(field.begin(), field.end());
  return IsValidUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes);
}

void SetFixedText(std::span<std::uint8_t> field, std::string_view text) {
  const std::string utf8 = IsValidUtf8(text) ? std::string(text) : Cp1252ToUtf8(text);
  std::size_t cut = std::min(utf8.size(), field.size());
  // Steps back over continuation bytes: a 5-byte field holding "abcdé" is cut at 4, giving "abcd "
  // rather than half of the é.
  while (cut > 0 && cut < utf8.size() && (static_cast<unsigned char>(utf8[cut]) & 0xC0u) == 0x80u)
    --cut;
  for (std::size_t i = 0; i < field.size(); ++i)
    field[i] = i < cut ? static_cast<std::uint8_t>(utf8[i]) : std::uint8_t{' '};
}

std::string CleanFixedText(std::span<const std::uint8_t> field) { return CleanFixedString(FixedText(field)); }

std::string ModeleName(const Modele &m) { return CleanFixedText(m.Name); }
std::string ModeleTailName(const Modele &m) { return CleanFixedText(m.TailName); }
std::string ModelePlrFile(const Modele &m) { return CleanFixedText(m.PlrFile); }

std::string FirmNameText(const Modele &m) {
  std::vector<std::uint16_t> units;
  // Each byte pair is one UTF-16LE code unit.
  for (std::size_t i = 0; i + 1 < m.FirmName.size(); i += 2)
    units.push_back(static_cast<std::uint16_t>(m.FirmName[i] | (m.FirmName[i + 1] << 8)));
  // The padding is blank bytes (two of them read as U+2020) or zero bytes.
  while (!units.empty() && (units.back() == 0x2020 || units.back() == 0 || units.back() == 0x20))
    units.pop_back();
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    std::uint32_t u = units[i];
    // A high surrogate followed by a low one joins into one code point; any other surrogate gives
    // U+FFFD.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      u = 0xFFFD;
    }
    AppendUtf8(out, u);
  }
  return out;
}

void SetFirmName(Modele &m, std::string_view text) {
  const auto units = utf16Units(text, m.FirmName.size() / 2);
  // Blank bytes first, so every unit past the text is padding.
  m.FirmName.fill(' ');
  for (std::size_t i = 0; i < units.size(); ++i) {
    m.FirmName[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFFu);
    m.FirmName[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
  }
}

std::string VersionStampText(int revision, std::string_view date) {
  std::string s = " v.";
  // A non-negative revision takes a blank where a minus sign would stand; only the first nine
  // characters are kept.
  s += revision < 0 ? std::to_string(revision) : " " + std::to_string(revision);
  s += " cr.";
  s += date;
  return s.substr(0, 9);
}

std::vector<std::string> ModeleProblems(const Modele &m) {
  std::vector<std::string> out;
  // Only floating fields are checked for finiteness; an array reports its first bad index only, as
  // in Polar(3).
  auto scalar = [&](const char *name, double v) {
    if (!std::isfinite(v))
      out.emplace_back(name);
  };
  auto array = [&](const char *name, const auto &a) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!std::isfinite(a[i])) {
        out.push_back(std::string(name) + "(" + std::to_string(i) + ")");
        return;
      }
  };
  array("Polar", m.Polar);
  scalar("HFront", m.HFront);
  scalar("HBack", m.HBack);
  scalar("Width", m.Width);
  scalar("Depth", m.Depth);
  scalar("Piston", m.Piston);
  scalar("Weight", m.Weight);
  scalar("YCG", m.YCG);
  scalar("YoBB", m.YoBB);
  scalar("ZoBB", m.ZoBB);
  scalar("StepBB", m.StepBB);
  array("StepList", m.StepList);
  array("HolePos", m.HolePos);
  scalar("LSkip", m.LSkip);
  scalar("StepAS", m.StepAS);
  scalar("SplLF", m.SplLF);
  scalar("SplHF", m.SplHF);
  scalar("FDiv", m.FDiv);
  scalar("BandDiv", m.BandDiv);
  array("SplBand", m.SplBand);
  scalar("TailAngle", m.TailAngle);
  // Type is the one field checked against a range rather than for finiteness.
  if (m.Type > kMaxModelType)
    out.push_back("Type " + std::to_string(m.Type));
  scalar("Sagitta", m.Sagitta);
  scalar("ZTop", m.ZTop);
  scalar("WeightBB", m.WeightBB);
  scalar("YfBB", m.YfBB);
  return out;
}

void StampModelRecord(Modele &m, std::string_view date) {
  m.Signature = {0xFF, 0xFE};
  // An empty date takes today's date from the system clock.
  const std::string dateText = date.empty() ? DateText(std::chrono::system_clock::now()) : std::string(date);
  const auto units = utf16Units(VersionStampText(version::Revision, dateText), m.Version.size() / 2);
  m.Version.fill(' ');
  for (std::size_t i = 0; i < units.size(); ++i) {
    m.Version[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFFu);
    m.Version[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
  }
  // A crossover of 0 keeps the band index; so does a negative or non-finite one, which has no band.
  if (m.FDiv > 0 && std::isfinite(m.FDiv))
    m.BandDiv = RoundEven(3 * std::log(m.FDiv / 80) / std::log(2.0));
  for (int i = 0; i < kBandCount; ++i)
    m.SplBand[static_cast<std::size_t>(i)] = static_cast<float>(i < m.BandDiv ? m.SplLF : m.SplHF);
  // Positions build up from HolePos(0), and step NSkip uses LSkip: StepBB 4, NSkip 2 and LSkip 11
  // from 0 give 4, 15, 19.
  const int holes = std::min<int>(m.NBB, kMaxHoles);
  for (int k = 1; k <= holes; ++k) {
    const auto ku = static_cast<std::size_t>(k);
    m.HolePos[ku] = m.HolePos[ku - 1] + (k == m.NSkip ? m.LSkip : m.StepBB);
  }
}

Status CheckModelFileName(const std::string &name) {
  // Each failure message says which rule the name breaks.
  const std::string why = "The model name \"" + name + "\" cannot name a model file: ";
  if (TrimBlanks(name).empty())
    return Status::failure("The model has no name: it cannot be saved as a model file.");
  if (name.find("..") != std::string::npos)
    return Status::failure(why + "it holds \"..\".");
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\')
      return Status::failure(why + "it holds a folder separator.");
    if (u < 0x20 || u == 0x7F || std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
      return Status::failure(why + "it holds a character that a file name may not hold.");
  }
  return Status::success();
}

std::string ModelFilePath(const std::string &folder, const std::string &name) {
  // The exact name is tried first; only when that file is missing is the folder searched for a
  // name equal to it in ASCII letters of either case.
  std::string exact = folder + name + kModelExtension;
  if (FileExists(exact))
    return exact;
  namespace fs = std::filesystem;
  const std::string wanted = LowerAscii(name + kModelExtension);
  std::error_code ec;
  // An empty folder means the current one.
  fs::directory_iterator it(folder.empty() ? "." : folder, ec);
  if (ec)
    return exact;
  std::string found;
  for (const auto &entry : it) {
    const std::string fileName = entry.path().filename().string();
    if (LowerAscii(fileName) != wanted || !FileExists(folder + fileName))
      continue;
    // The folder listing has no order: take the least name so the choice is the same every run.
    if (found.empty() || fileName < found)
      found = fileName;
  }
  // With no match the exact path is used, so a new file takes the name as written.
  return found.empty() ? exact : folder + found;
}

Status SaveModelFile(Modele &m, const std::string &folder, std::string_view date) {
  const std::string name = TrimBlanks(ModeleName(m));
  if (Status s = CheckModelFileName(name); !s)
    return s;
  // Stamping writes into m, so the caller's record also holds the stamped fields.
  StampModelRecord(m, date);
  return WriteFileAtomic(ModelFilePath(folder, name), EncodeModele(m));
}

Result<Modele> ReadModelFile(const std::string &path) {
  if (!FileExists(path))
    return Status::failure("File not found: " + path);
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return Status::failure("The model file cannot be read: " + path);
  std::string bytes(kModelFileSize, '\0');
  // Reads at most one record; a shorter file is no error because only bad() fails, and gcount
  // gives the number of bytes read.
  in.read(bytes.data(), static_cast<std::streamsize>(kModelFileSize));
  if (in.bad())
    return Status::failure("The model file cannot be read: " + path);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  // DecodeModele zero-fills whatever the file did not supply.
  return DecodeModele(bytes);
}

namespace {

// Reads a model file for loading; a missing, unreadable or unsound file gives no record, with the
// reason when there is one worth telling (a missing file has none).
struct ModelFileRead {
  // Set only when the file was read and passed ModeleProblems.
  std::optional<Modele> record;
  std::string path;
  // Stays empty for a bad name or a missing file.
  std::string problem;
};

ModelFileRead readForLoad(const std::string &name, const Folders &f) {
  ModelFileRead r;
  // A name no file may have is treated like a missing file: the name itself is the path and no
  // message is given.
  if (!CheckModelFileName(name)) {
    r.path = name;
    return r;
  }
  // Model files are looked up in f.ViaExe.
  r.path = ModelFilePath(f.ViaExe, name);
  if (!FileExists(r.path))
    return r;
  auto rec = ReadModelFile(r.path);
  if (!rec) {
    r.problem = rec.message();
    return r;
  }
  const auto problems = ModeleProblems(*rec);
  if (!problems.empty()) {
    std::string list;
    for (const auto &p : problems)
      list += (list.empty() ? "" : ", ") + p;
    // The list names every failing field, such as "HFront, Polar(2)".
    r.problem = "The model file " + r.path + " holds values no model can have (" + list + "); it is not loaded.";
    return r;
  }
  r.record = *rec;
  return r;
}

} // namespace

// Loads a model into rec and, when withTail is set, its tail into p.ModeleQueue, collecting any
// message in the result for the caller to show; rec is left alone when the main file cannot be
// loaded.
ModelLoadResult loadModel(const std::string &name, Modele &rec, bool withTail, Project &p, const Folders &f) {
  ModelLoadResult result;
  const ModelFileRead read = readForLoad(TrimBlanks(name), f);
  if (!read.record) {
    result.message = read.problem;
    return result;
  }
  Modele work = *read.record;
  // The record takes the name as asked, not the one stored in the file.
  SetFixedText(work.Name, name);
  rec = work;
  result.loaded = true;

  if (!withTail) {
    // Without a tail, the record names none.
    SetFixedText(rec.TailName, kNoTail);
    return result;
  }
  result.tailSettled = true;
  const std::string tailName = ModeleTailName(rec);
  // A blank field names no model either.
  if (tailName != kNoTail && !tailName.empty() && rec.TailName[0] > 0) {
    const ModelFileRead tail = readForLoad(tailName, f);
    if (tail.record) {
      p.ModeleQueue = *tail.record;
      // The tail model's own tail is cleared, so tails never chain.
      SetFixedText(p.ModeleQueue.TailName, kNoTail);
    } else {
      // Tail elements must not keep sounding like the previous tail model.
      p.ModeleQueue = ModeleVide;
      std::string text = tail.problem.empty() ? "The model file of the tail model \"" + tailName +
                                                    "\" is missing: " + f.ViaExe + tailName + kModelExtension + "."
                                              : tail.problem;
      text += " The tail model \"" + tailName + "\" is empty";
      if (p.NbQueue > 0)
        text += ": the tail elements have no radiating length and give no level";
      text += ".";
      result.message = std::move(text);
    }
    // The queue takes the asked tail name even when its record is empty, so the name shown is the
    // one asked for.
    SetFixedText(p.ModeleQueue.Name, tailName);
    result.tailShown = true;
    result.tailCaption = tailName;
  } else {
    SetFixedText(p.ModeleQueue.Name, kNoTail);
    // With no tail, its angle returns to 0.
    rec.TailAngle = 0;
    result.tailShown = false;
  }
  return result;
}

ModelLoadResult LoadModelFile(const std::string &name, Modele &rec, bool withTail, Project &p, const Folders &f,
                              Dialogs &dialogs) {
  ModelLoadResult result = loadModel(name, rec, withTail, p, f);
  // A dialog appears only when there is a message.
  if (!result.message.empty())
    dialogs.MsgBox(result.message, MsgButtons::OK, MsgIcon::Exclamation);
  return result;
}

ModelLoadResult InModeleM(const std::string &prenom, Project &p, const Folders &f, Dialogs &dialogs) {
  // Loads the main model without its tail.
  return LoadModelFile(prenom, p.ModelePrincipal, false, p, f, dialogs);
}

// ---------------------------------------------------------------------------------------------
// The model table

namespace {

// Items of a text read as the list input does: separated by commas or line ends, blanks around
// an item ignored, an item in double quotes taken without them.
std::vector<std::string> tableItems(std::string_view text) {
  // The line ` "A, b" , 2 ,` yields three items: "A, b", "2" and an empty one after the last
  // comma.
  std::vector<std::string> items;
  for (const std::string &line : SplitLines(text)) {
    std::size_t i = 0;
    while (true) {
      while (i < line.size() && isSpaceOrTab(line[i]))
        ++i;
      std::string item;
      if (i < line.size() && line[i] == '"') {
        const std::size_t close = line.find('"', i + 1);
        // A quote with no closing quote takes the rest of the line.
        const std::size_t end = close == std::string::npos ? line.size() : close;
        item = line.substr(i + 1, end - i - 1);
        i = close == std::string::npos ? line.size() : close + 1;
        const std::size_t comma = line.find(',', i);
        // Anything between the closing quote and the next comma is dropped.
        i = comma == std::string::npos ? line.size() : comma;
      } else {
        const std::size_t comma = line.find(',', i);
        const std::size_t end = comma == std::string::npos ? line.size() : comma;
        item = line.substr(i, end - i);
        while (!item.empty() && isSpaceOrTab(item.back()))
          item.pop_back();
        i = end;
      }
      items.push_back(std::move(item));
      if (i >= line.size())
        break;
      ++i; // past the comma; a comma at the line end is followed by an empty item
    }
  }
  return items;
}

// A whole number for a 16-bit field, halves to even; nothing when it does not fit.
std::optional<std::int16_t> wholeNumber(double v) {
  // RoundEven turns 2.5 into 2; NaN fails both comparisons and gives nothing.
  const double r = RoundEven(v);
  if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
    return std::nullopt;
  return static_cast<std::int16_t>(r);
}

// The Single a length or value field keeps; values beyond its range become infinite.
float single(double v) {
  // ModeleProblems later reports these infinities as numbers too large for a field.
  if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
    return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

} // namespace

// Takes the first item as the length factor and skips the second, the header line, which has no
// commas and so is one item. Each row is then a name, ten numbers, Nbb or a bracketed list, five
// numbers and the polar file. The first bad row ends the reading with table.problem set; rows
// before it stay.
ModelTable ParseModelTable(std::string_view bytes) {
  ModelTable table;
  const std::vector<std::string> items = tableItems(DecodeFileText(bytes));
  std::size_t next = 0;
  auto take = [&]() -> std::optional<std::string> {
    if (next >= items.size())
      return std::nullopt;
    return items[next++];
  };
  auto factorItem = take();
  if (!factorItem)
    return table;
  table.factor = single(ParseNumber(*factorItem));
  if (!take())
    return table;
  const double factor = table.factor;

  while (next < items.size()) {
    const std::string name = *take();
    // A name under two characters, such as the empty item after a trailing comma, ends the table
    // with no problem set.
    if (CharCount(name) < 2)
      break;
    const std::string cutShort = "The row of model \"" + name + "\" ends before its polar-file name.";
    auto rangeProblem = [&](const char *column) {
      return "The row of model \"" + name + "\" holds a value out of range in column " + column + ".";
    };
    Modele m{};
    SetFixedText(m.Name, name);
    double v[10];
    bool complete = true;
    for (double &x : v) {
      auto it = take();
      if (!it) {
        complete = false;
        break;
      }
      x = ParseNumber(*it);
    }
    if (!complete) {
      table.problem = cutShort;
      break;
    }
    // Lengths are multiplied by the factor: with 2.54, a height of 7.5 becomes 19.05.
    m.HFront = factor * v[0];
    m.HBack = factor * v[1];
    m.Width = single(factor * v[2]);
    m.Depth = single(factor * v[3]);
    m.Piston = factor * v[4];
    // Weight is not multiplied by the factor; with any factor other than 1 it is divided by 2.2046
    // instead.
    m.Weight = single(table.factor == 1.0f ? v[5] : v[5] / 2.2046);
    m.YCG = single(factor * v[6]);
    m.YoBB = single(factor * v[7]);
    m.ZoBB = single(factor * v[8]);
    m.StepBB = single(factor * v[9]);

    auto afterStep = take();
    if (!afterStep) {
      table.problem = cutShort;
      break;
    }
    std::string nbbItem;
    const std::string trimmed = TrimBlanks(*afterStep);
    // A bracketed list spans several items because its numbers are split at commas: "(2.94 , 10)"
    // gives "(2.94" and "10)", which are read until an item holds ")".
    if (!trimmed.empty() && trimmed[0] == '(') {
      std::vector<double> list;
      std::string item = trimmed.substr(1);
      bool closed = false;
      while (true) {
        list.push_back(ParseNumber(item));
        if (item.find(')') != std::string::npos) {
          closed = true;
          break;
        }
        auto more = take();
        if (!more)
          break;
        item = *more;
      }
      // A list still open at the end of the text leaves the row cut short.
      auto nbb = closed ? take() : std::nullopt;
      if (!nbb) {
        table.problem = cutShort;
        break;
      }
      for (std::size_t k = 1; k <= list.size() && k <= static_cast<std::size_t>(kMaxHoles); ++k)
        m.StepList[k] = single(factor * list[k - 1]);
      // A two-entry list gives a skip length and the hole at which it applies: (2.94, 10) gives
      // LSkip 2.94 × factor and NSkip 10, and StepList(1) and StepList(2) fall back to StepBB.
      if (list.size() == 2) {
        m.LSkip = single(factor * list[0]);
        const auto n = wholeNumber(list[1]);
        if (!n) {
          table.problem = rangeProblem("Nbb list");
          break;
        }
        m.NSkip = *n;
        m.StepList[1] = m.StepBB;
        m.StepList[2] = m.StepBB;
      } else {
        m.NSkip = 0;
      }
      nbbItem = *nbb;
    } else {
      // Without a list, the skip length is the plain step and no hole is skipped.
      m.LSkip = m.StepBB;
      m.NSkip = 0;
      nbbItem = *afterStep;
    }

    double w[5];
    complete = true;
    for (double &x : w) {
      auto it = take();
      if (!it) {
        complete = false;
        break;
      }
      x = ParseNumber(*it);
    }
    auto plr = complete ? take() : std::nullopt;
    if (!plr) {
      table.problem = cutShort;
      break;
    }
    // Nbb is converted only now, after the whole row has been read.
    const auto nbb = wholeNumber(ParseNumber(nbbItem));
    const auto maxAS = wholeNumber(w[1]);
    if (!nbb || !maxAS) {
      table.problem = rangeProblem(!nbb ? "Nbb" : "Amax");
      break;
    }
    m.NBB = *nbb;
    m.StepAS = single(w[0]);
    m.MaxAS = *maxAS;
    m.SplLF = w[2];
    m.SplHF = w[3];
    m.FDiv = w[4];
    SetFixedText(m.PlrFile, *plr);
    // A value that single made infinite or that parsed as non-finite stops the table here.
    if (!ModeleProblems(m).empty()) {
      table.problem = "The row of model \"" + name + "\" holds a number too large for its field.";
      break;
    }
    table.rows.push_back(m);
  }
  return table;
}

// Rows longer than a source line are split over two adjacent literals.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
std::vector<std::string> BuiltInModelTable() {
  // The first line holds the factor, the second the header, then one row per model; each row here
  // is two adjacent literals joined into one string.
  return {
      "2.54",
      "Model   |  H   |   Hbsk| Width|Depth| Pist|Mass | CG  |Xbb  |Ybb |PasBB|        Nbb    |Adeg|Amax| LL |LH  "
      "|fdiv |  File.PLR",
      "\"QA100\" , 7.5  , 5.16  , 16.5 , 13.4, 6.9 , 19.5, 3.88, 0   , 1.7, 0.92,                15, 1   , 10 , 114, "
      "118, 1500, \"QA100.PLR\"",
      "\"QA200\" , 9.87 , 7     , 28.8 , 14.8, 9   , 60.5, 3.56, -0.9, 3.5, 1.47, (2.94 , 10)   , 20, 1   , 10 , 125, "
      "121, 1300, \"QA200.PLR\"",
      "\"QA300\" , 17.33, 15.13 , 50   , 21.4, 16  , 260 , 4.9 , 4   , 5  , 4   , (11   , 4)    , 12, 0.5 , 5  , 134, "
      "127, 1400, \"QA300.PLR\"",
      "\"QA400\" , 8.665, 7.565 , 50   , 21.4, 8   , 260 , 4.9 , 4   , 5  , 4   , (11   , 4)    , 12, 0.5 , 10 , 131, "
      "122, 1400, \"QA400.PLR\"",
      "\"QA500\" , 55.5 , 55.5  , 11.5 , 12  , 55.5, 110 , 0   , 0   , 0  , 0   ,                0 , 0   , 2  , 126, "
      "126, 1400, \"QA500.PLR\"",
      "\"QA600\" , 12   , 9     , 30   , 16  , 8   , 23  , 5   , -5  , 7  , 5   ,                20, 0.2 , 15 , 125, "
      "121, 1300, \"QA600.PLR\"",
  };
}
// NOLINTEND(bugprone-suspicious-missing-comma)

ModelTableRun makeModelFiles(Project &p, const Folders &f, std::string_view date) {
  // Each saved row becomes the main model in turn, so the last row saved is left in
  // p.ModelePrincipal; a row that fails to save only adds its message.
  ModelTableRun run;
  const std::string path = f.ViaExe + kModelTableFile;
  if (!FileExists(path)) {
    run.missing = true;
    return run;
  }
  auto bytes = ReadFileBytes(path);
  if (!bytes) {
    run.messages.push_back(bytes.message());
    return run;
  }
  ModelTable table = ParseModelTable(*bytes);
  for (Modele &row : table.rows) {
    if (Status s = SaveModelFile(row, f.ViaExe, date); !s) {
      run.messages.push_back(s.message());
      continue;
    }
    p.ModelePrincipal = row;
  }
  if (!table.problem.empty())
    run.messages.push_back("The model table " + path + " is not read to its end. " + table.problem);

  // The table is consumed once. An existing file of the new name is never replaced.
  const std::string done = f.ViaExe + kModelTableDoneFile;
  std::error_code ec;
  // The table is renamed only when no file of the done name exists and the check itself did not
  // fail; otherwise it stays where it is.
  if (!std::filesystem::exists(done, ec) && !ec)
    std::filesystem::rename(path, done, ec);
  return run;
}

// Writes the built-in lines as the table file.
Status restoreModelTable(const Folders &f) { return WriteTextLines(f.ViaExe + kModelTableFile, BuiltInModelTable()); }

TableOutcome ReadModelTable(Project &p, const Folders &f, Dialogs &dialogs, std::string_view date) {
  const ModelTableRun run = makeModelFiles(p, f, date);
  // A missing table ends the program whatever the answer; after a restore the user is told to run
  // it again.
  if (run.missing) {
    const MsgAnswer a = dialogs.MsgBox("File 'LspkHXQ.datt' is absent! Unless you want that it was restored?",
                                       MsgButtons::YesNo, MsgIcon::Question);
    if (a != MsgAnswer::Yes)
      return TableOutcome::EndProgram;
    if (Status s = restoreModelTable(f); !s) {
      dialogs.MsgBox(s.message(), MsgButtons::OK, MsgIcon::Exclamation);
      return TableOutcome::EndProgram;
    }
    dialogs.MsgBox("It is necessary rerun this programm", MsgButtons::OK, MsgIcon::Exclamation);
    return TableOutcome::EndProgram;
  }
  // Each collected message gets its own dialog, and the table still counts as read.
  for (const std::string &message : run.messages)
    dialogs.MsgBox(message, MsgButtons::OK, MsgIcon::Exclamation);
  return TableOutcome::Read;
}

} // namespace orq
