#include "easelink/datafiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "easelink/exchange.h"
#include "engine/compat.h"
#include "engine/fronts.h"
#include "engine/geometry.h"
#include "engine/module1.h"

namespace orq {

namespace {

constexpr const char *kNoBreakSpace = "\xC2\xA0";
constexpr const char *kNoHinge = "999";
constexpr int kHinges = 24; // Ang positions a part has
constexpr int kFlags = 25;  // Off positions a part has
constexpr int kPolarRows = 22;
constexpr int kPolarSteps = 73;
constexpr int kCorrections = 22; // Eqv positions: bands 1 (100 Hz) to 22 (12.5 kHz)

void line(std::string &out, std::string_view text) {
  out += text;
  out += "\r\n";
}

void header(std::string &out, std::string_view name) { line(out, std::string(17, '_') + std::string(name)); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The splay of element n, or the mark of a hinge past the last element when n is no element of
// the table.
std::string splayText(const Project &p, long long n) {
  if (n < 0 || n >= kBatterieSlots)
    return kNoHinge;
  return LineNumber(p.Batterie[static_cast<std::size_t>(n)].Splay);
}

void offSection(std::string &out, const Project &p, long long first) {
  header(out, "Off");
  std::string flags;
  for (long long n = first; n < first + kFlags; ++n)
    flags += ElementNotListed(p, static_cast<int>(n)) ? " 1 " : " 0 ";
  line(out, flags);
}

void splSection(std::string &out, const Modele &m) {
  header(out, "Spl");
  for (int r = 0; r < kPolarRows; ++r) {
    std::string row;
    for (int k = 0; k < kPolarSteps; ++k)
      row += RowItem(m.Polar[static_cast<std::size_t>(r) * kPolarSteps + static_cast<std::size_t>(k)]);
    row += kNoHinge;
    line(out, row);
  }
}

// The equaliser as the files carry it: the reference level's per-band correction, or nothing
// while the project has no reference level (the values then belong to a project loaded before).
std::array<float, kBandCount> corrections(const Project &p) {
  if (!p.NiveauRef)
    return {};
  return p.Egaliseur;
}

void eqvSection(std::string &out, const Project &p, int cutOff) {
  header(out, "Eqv");
  const std::array<float, kBandCount> eq = corrections(p);
  std::string row;
  for (int m = 1; m <= kCorrections; ++m)
    row += RowItem(static_cast<float>(eq[static_cast<std::size_t>(m)] + RolloffDb(m, cutOff)));
  line(out, row);
}

void levSection(std::string &out, double low, double high, double band) {
  header(out, "Lev");
  line(out, LineNumber(low));
  line(out, LineNumber(high));
  line(out, LineNumber(band));
}

// The Lev section's split band: the plug-in takes the low level for its bands below it, its band k
// being band k of ours counted from 80 Hz. The section's level takes the low level below the
// model's crossover frequency, so the split is the first band whose frequency is not below it. A
// model without a crossover (0) keeps its stamped band; one past the last band splits above all.
double splitBand(const Modele &m) {
  if (m.FDiv == 0)
    return m.BandDiv;
  if (!(m.FDiv > 0))
    return 0; // a negative crossover: the high level everywhere, as the section takes it
  for (std::size_t k = 0; k < Frequences.size(); ++k)
    if (Frequences[k] >= m.FDiv)
      return static_cast<double>(k);
  return static_cast<double>(Frequences.size());
}

bool isCurved(const Modele &m) { return m.Type != 0 && m.Sagitta > 0; }

} // namespace

double GainValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
    ++i;
  std::string num;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-')
      num += '-';
    ++i;
  }
  bool digits = false;
  while (i < text.size() && isDigit(text[i])) {
    num += text[i++];
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    num += '.';
    ++i;
    while (i < text.size() && isDigit(text[i])) {
      num += text[i++];
      digits = true;
    }
  }
  if (!digits)
    return 0;
  if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (text[j] == '-' || text[j] == '+')
      exponent += text[j++];
    bool expDigits = false;
    while (j < text.size() && isDigit(text[j])) {
      exponent += text[j++];
      expDigits = true;
    }
    if (expDigits)
      num += exponent;
  }
  // from_chars wants a digit before the point.
  const std::size_t point = num.find('.');
  if (point != std::string::npos && (point == 0 || !isDigit(num[point - 1])))
    num.insert(point, "0");
  double v = 0;
  if (!ParseDecimal(num, v) || !std::isfinite(v))
    return 0;
  return v;
}

std::string SourceLine(const std::string &tag, const std::string &programFolder) {
  const std::string path = tag.empty() ? WithBackslash(programFolder) + "Default.LLA" : tag;
  std::string out;
  for (char c : path) {
    if (c == ' ')
      out += kNoBreakSpace;
    else
      out += c;
  }
  return out;
}

std::string PathFromSourceLine(std::string_view lineBytes) {
  const std::string text = DecodeFileText(lineBytes);
  // Character by character: in UTF-8 the byte A0 also ends letters such as "à" (C3 A0); only the
  // character U+00A0 (C2 A0, C2 always opening a character) is the written blank.
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    const std::string_view ch = std::string_view(text).substr(i, len);
    if (ch == kNoBreakSpace)
      out += ' ';
    else if (ch != "\r" && ch != "\n")
      out += ch;
    i += ch.size();
  }
  return out;
}

Result<std::string> ReadSourceLine(const std::string &path) {
  Result<std::string> bytes = ReadFileBytes(path);
  if (!bytes)
    return bytes.status();
  const std::string &b = *bytes;
  const std::size_t end = b.find_first_of("\r\n");
  return PathFromSourceLine(std::string_view(b).substr(0, end));
}

std::string LineNumber(double v) {
  std::string s = PlainNumber(v);
  if (!s.empty() && s[0] == ' ')
    s.erase(0, 1);
  return s;
}

std::string LineNumber(float v) {
  std::string s = PlainNumber(v);
  if (!s.empty() && s[0] == ' ')
    s.erase(0, 1);
  return s;
}

std::string RowItem(double v) { return PlainNumber(v) + " "; }

std::string RowItem(float v) { return PlainNumber(v) + " "; }

std::string OutlineFileText(Project &p, EngineState &e, const std::string &source) {
  // Whatever happens here, the array is left solved with its own top angle.
  struct Restore {
    Project &p;
    EngineState &e;
    ~Restore() { SAPR(p, e, std::nullopt, true); }
  } restore{p, e};
  SAPR(p, e, 0.0, true);

  const Modele &m = p.ModelePrincipal;
  const int last = SolvedElementCount(p);
  const float a = static_cast<float>(p.Batterie[static_cast<std::size_t>(last)].Inclination * 0.0174532925199433);
  const double h = (m.HBack - m.HFront) * 0.5;
  const float yb = static_cast<float>(p.PointBas.Y - m.Depth * std::cos(static_cast<double>(a)) -
                                      h * std::sin(static_cast<double>(a)));
  const float zb = static_cast<float>(p.PointBas.Z + m.Depth * std::sin(static_cast<double>(a)) -
                                      h * std::cos(static_cast<double>(a)));

  std::string out;
  line(out, source);
  line(out, LineNumber(m.Width / 100));
  line(out, LineNumber(0.0));
  line(out, LineNumber(0.0));
  line(out, LineNumber(m.Depth / 100));
  line(out, LineNumber(h / 100));
  line(out, LineNumber((p.PointHaut.Y - yb) / 100));
  line(out, LineNumber((zb - p.PointHaut.Z) / 100));
  line(out, LineNumber((p.PointHaut.Y - p.PointBas.Y) / 100));
  line(out, LineNumber((p.PointBas.Z - p.PointHaut.Z) / 100));
  line(out, kNoHinge);
  std::string zeros;
  for (int k = 0; k < kPolarSteps; ++k)
    zeros += " 0  ";
  line(out, zeros + kNoHinge);
  return out;
}

std::string BaseFileText(Project &p, const EaseRow &row, const std::string &source) {
  const Modele &m = p.ModelePrincipal;
  const double G = GainValue(row.GainText);
  float chord = 0;
  std::array<float, 25> angles{};
  const bool curved = isCurved(m) && FitFrontSegments(p, chord, angles);

  std::string out;
  line(out, source);
  header(out, "Dim");
  if (curved) {
    // The split array: element 1 is a silent spacer, elements 2 to 25 the chords.
    line(out, "25");
    line(out, LineNumber(chord / 100));
    line(out, LineNumber(chord / 100));
  } else {
    line(out, LineNumber(p.NbElements));
    line(out, LineNumber(m.HFront / 100));
    line(out, LineNumber(m.Piston / 100));
  }
  levSection(out, G + m.SplLF, G + m.SplHF, splitBand(m));
  header(out, "Ang");
  for (int j = 1; j <= kHinges; ++j) {
    if (curved)
      line(out, LineNumber(angles[static_cast<std::size_t>(j)]));
    else
      line(out, j + 1 <= p.NbTotal ? splayText(p, j + 1) : kNoHinge);
  }
  if (curved) {
    // The switches over the split array's 25 elements: against the project's own (smaller) count,
    // a chord numbered past it would compare as a count from the bottom, match the spacer's " 1 "
    // and be switched off.
    Project split = p;
    split.NbElements = 25;
    split.NbQueue = 0;
    split.NbTotal = 25;
    offSection(out, split, 1);
  } else {
    offSection(out, p, 1);
  }
  splSection(out, m);
  if (row.Equaliser)
    eqvSection(out, p, row.HighPass ? row.CutOff - 1 : -1);
  return out;
}

std::string TailFileText(const Project &p, const EaseRow &row, const std::string &source) {
  const Modele &m = p.ModeleQueue;
  const double G = GainValue(row.GainText);
  const long long main = CLng(p.NbElements);

  std::string out;
  line(out, source);
  header(out, "Dim");
  line(out, LineNumber(p.NbQueue));
  line(out, LineNumber(m.HFront / 100));
  line(out, LineNumber(m.Piston / 100));
  if (p.GainQueue != 0) {
    // A tail gain sets the tail's level relative to the main elements' in every band, as the
    // section's level takes it: the main model's levels and split, lowered by the gain. The
    // plug-in divides these by the base's levels, which leaves the gain alone.
    const Modele &b = p.ModelePrincipal;
    levSection(out, b.SplLF + p.GainQueue + G, b.SplHF + p.GainQueue + G, splitBand(b));
  } else {
    // Without a gain the tail plays at its own model's levels.
    levSection(out, m.SplLF + G, m.SplHF + G, splitBand(m));
  }
  header(out, "Ang");
  for (int j = 1; j <= kHinges; ++j)
    line(out, j + 1 <= p.NbQueue ? splayText(p, main + j + 1) : kNoHinge);
  offSection(out, p, main + 1);
  splSection(out, m);
  if (row.Equaliser)
    eqvSection(out, p, -1);
  return out;
}

void SealPair(std::string &base, std::string &tail) {
  // FNV-1a over both texts: the same pair always gets the same key, another pair another one.
  std::uint64_t hash = 14695981039346656037ULL;
  auto mix = [&hash](std::string_view text) {
    for (const char c : text) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ULL;
    }
  };
  mix(base);
  mix(std::string_view("\0", 1));
  mix(tail);
  std::string key(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4)
    key[static_cast<std::size_t>(i)] = "0123456789ABCDEF"[hash & 0xF];
  for (std::string *text : {&base, &tail}) {
    header(*text, "Pair");
    line(*text, key);
  }
}

Status FasEase(Project &p, EngineState &e, const std::string &tag, const std::string &programFolder, int Index,
               const EaseRow &row, const std::string &folder) {
  if (Index < 0 || Index > 15)
    return Status::failure("There is no exchange slot " + std::to_string(Index) + ".");
  if (folder.empty())
    return Status::failure("The exchange folder cannot be named: neither EASE_HXQ_DIR nor HOME is set.");
  const std::string dir = WithBackslash(folder);
  const std::string source = SourceLine(tag, programFolder);
  if (Index == 0)
    return WriteFileAtomic(dir + PluginFileName(0, false), OutlineFileText(p, e, source));
  std::string base = BaseFileText(p, row, source);
  std::string tail = TailFileText(p, row, source);
  SealPair(base, tail);
  return WriteFilePair(dir + PluginFileName(Index, false), base, dir + PluginFileName(Index, true), tail);
}

Status FasEase(Project &p, EngineState &e, const std::string &tag, const std::string &programFolder, int Index,
               const EaseRow &row) {
  return FasEase(p, e, tag, programFolder, Index, row, ExchangeFolder());
}

} // namespace orq
