/*
 * Path, text and number helpers plus small geometry and level formulas, none of which keep state.
 * The path helpers treat "\" and "/" alike through lastSeparator. Several text helpers build on
 * TrimBlanks, which trims spaces only.
 */
#include "engine/module1.h"

#include <cmath>
#include <sys/stat.h>

#include "engine/compat.h"
#include "engine/state.h"

namespace orq {

namespace {

std::size_t lastSeparator(std::string_view path) { return path.find_last_of("\\/"); }

std::string_view fileName(std::string_view path) {
  const std::size_t s = lastSeparator(path);
  return s == std::string_view::npos ? path : path.substr(s + 1);
}

} // namespace

// Only spaces are trimmed, so tabs and line feeds stay. A text made only of blanks gives an empty
// string.
std::string TrimBlanks(std::string_view s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos)
    return {};
  const std::size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "é", stored as C3 A9,
// counts as 1.
std::size_t CharCount(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u)
      ++n;
  return n;
}

std::string FileBaseName(std::string_view path) {
  const std::string_view name = fileName(path);
  const std::size_t dot = name.rfind('.');
  // A dot at position 0 is not an extension, so ".cfg" stays whole. "a/b.c.txt" gives "b.c".
  if (dot == std::string_view::npos || dot == 0)
    return std::string(name);
  return std::string(name.substr(0, dot));
}

std::string FileFolder(std::string_view path) {
  const std::size_t s = lastSeparator(path);
  // The folder keeps its trailing separator, so "C:\a\b.txt" gives "C:\a\". A path whose only
  // separator is at position 0, such as "/x", gives an empty folder.
  if (s == std::string_view::npos || s == 0)
    return {};
  return std::string(path.substr(0, s + 1));
}

std::string FileExtension(std::string_view path) {
  const std::string_view name = fileName(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string ChangeExtension(std::string_view nameIn, std::string_view ext) {
  std::string name = TrimBlanks(nameIn);
  const std::size_t s = lastSeparator(name);
  const std::size_t start = s == std::string::npos ? 0 : s + 1;
  const std::size_t dot = name.rfind('.');
  // Only a dot after the last separator counts, so "a.b/c" with ".x" gives "a.b/c.x".
  if (dot != std::string::npos && dot >= start)
    name.erase(dot);
  return name + std::string(ext);
}

std::string WithBackslash(std::string_view folderIn) {
  std::string folder = TrimBlanks(folderIn);
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
    return folder;
  char sep = '/';
  const std::size_t s = lastSeparator(folder);
  if (s != std::string::npos)
    sep = folder[s];
  return folder + sep;
}

bool FileExists(const std::string &path) {
  if (path.empty())
    return false;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return false;
  // A failed stat gives false, and so does a folder; any other kind of entry counts as existing.
  return !S_ISDIR(st.st_mode);
}

double ClampValue(double lower, double value, double upper) {
  if (lower < upper) {
    if (value < lower)
      return lower;
    if (value > upper)
      return upper;
    return value;
  }
  // Descending bounds wrap. With lower 10 and upper 1, a value of 11 gives 1, 0 gives 10, and 5
  // passes unchanged.
  if (lower > upper) {
    if (value > lower)
      return upper;
    if (value < upper)
      return lower;
    return value;
  }
  return lower;
}

double ParseNumber(std::string_view textIn) {
  std::string text = TrimBlanks(textIn);
  // Only the first comma becomes a point; a second comma stops the scan like any other foreign
  // character.
  const std::size_t comma = text.find(',');
  if (comma != std::string::npos)
    text[comma] = '.';
  // Gather the longest leading number, skipping blanks, tabs and line feeds inside it.
  std::string num;
  bool digits = false;
  bool point = false;
  bool inExponent = false;
  bool exponentDigits = false;
  std::size_t mantissaEnd = 0;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n')
      continue;
    if (!inExponent) {
      if ((c == '+' || c == '-') && num.empty()) {
        num += c;
      } else if (c >= '0' && c <= '9') {
        num += c;
        digits = true;
      } else if (c == '.' && !point) {
        num += c;
        point = true;
      } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && digits) {
        mantissaEnd = num.size();
        num += 'e';
        inExponent = true;
      } else {
        break;
      }
    } else {
      // Within the exponent a sign is taken only right after the mark, so "2e-3" reads -3 while
      // "2e3-" stops at the sign.
      if ((c == '+' || c == '-') && num.back() == 'e') {
        num += c;
      } else if (c >= '0' && c <= '9') {
        num += c;
        exponentDigits = true;
      } else {
        break;
      }
    }
  }
  if (!digits)
    return 0;
  // A mark with no exponent digits is dropped together with its sign, so "3e" and "3e+" both read
  // 3.
  if (inExponent && !exponentDigits)
    num.erase(mantissaEnd);
  if (!num.empty() && num[0] == '+')
    num.erase(0, 1);
  if (num == "-" || num.empty())
    return 0;
  if (num.back() == '.')
    num.pop_back();
  if (num == "-" || num.empty())
    return 0;
  std::string cleaned = num;
  // For example, " 1 2,5e1x" gathers "12.5e1" and reads 125, and "-.5" becomes "-0.5". A failed
  // ParseDecimal gives 0, the same as a text with no digits.
  if (cleaned[0] == '-' && cleaned.size() > 1 && cleaned[1] == '.')
    cleaned.insert(1, "0");
  if (cleaned[0] == '.')
    cleaned.insert(0, "0");
  double v = 0;
  if (!ParseDecimal(cleaned, v))
    return 0;
  return v;
}

namespace {

std::size_t separatorOf(std::string_view item) {
  const std::size_t bar = item.find('|');
  // A bar anywhere wins over "=", so "a=b|c" gives the key "a=b" and the value "c".
  return bar != std::string_view::npos ? bar : item.find('=');
}

} // namespace

std::string ItemKey(std::string_view item) {
  const std::size_t s = separatorOf(item);
  if (s == std::string_view::npos)
    return std::string(item);
  return TrimBlanks(item.substr(0, s));
}

std::string ItemValue(std::string_view item) {
  const std::size_t s = separatorOf(item);
  if (s == std::string_view::npos)
    return {};
  // The value keeps its leading blanks, and an all-blank value becomes empty.
  std::string v(item.substr(s + 1));
  const std::size_t e = v.find_last_not_of(' ');
  v.erase(e == std::string::npos ? 0 : e + 1);
  return v;
}

Result<std::string> PadListItem(std::string_view key, std::string_view value) {
  // Characters, not bytes, are counted, so the bar stays at the same column for non-ASCII text. A
  // key of 10 and a value of 30 characters get 80 blanks.
  const std::size_t used = CharCount(key) + CharCount(value);
  if (used > 120)
    return Status::failure("The name and the path together are longer than 120 characters.");
  return std::string(key) + std::string(120 - used, ' ') + "|" + std::string(value);
}

void NumericKeyFilter(int &keyAscii) {
  if (keyAscii == 44)
    keyAscii = 46;
  const bool pass =
      (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == '-' || keyAscii == 8 || keyAscii == 13;
  if (!pass)
    keyAscii = 0;
}

std::string CleanFixedString(std::string_view text) {
  std::string s(text);
  // Inner zero bytes stay as blanks, so "A\0B\0" gives "A B".
  for (char &c : s)
    if (c == '\0')
      c = ' ';
  return TrimBlanks(s);
}

double AngleDeg(double X, double Y) {
  if (std::fabs(X) <= kEpsilon && std::fabs(Y) <= kEpsilon)
    return 0;
  constexpr double kDeg = 57.29577951308232;
  // A and B split the plane along the two diagonals. When they agree, |X| is at least |Y|, so atan
  // takes Y / X; otherwise it takes X / Y, which keeps the argument within ±1. For (1, 1), A is
  // true and B is false, so u = 45 and the result is 45. For (-1, 1) the last case applies, u =
  // -45 and the result is 315.
  const bool A = X > -Y;
  const bool B = X > Y;
  const double u = (A == B) ? std::atan(Y / X) * kDeg : std::atan(X / Y) * kDeg;
  if (A && B)
    return 90 - u;
  if (A && !B)
    return X >= 0 ? u : u + 360;
  if (B && !A)
    return u + 180;
  return 270 - u;
}

// X is taken as Q minus P but Y as P minus Q, so a Q with a smaller Y than P lies toward
// AngleDeg's +Y.
float BearingDeg(const Coord3d &P, const Coord3d &Q) { return static_cast<float>(AngleDeg(Q.X - P.X, P.Y - Q.Y)); }

float Distance2D(const Coord3d &P, const Coord3d &Q) {
  const double dx = P.X - Q.X;
  const double dy = P.Y - Q.Y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

float Distance3D(const Coord3d &P, const Coord3d &Q) {
  const double dx = P.X - Q.X;
  const double dy = P.Y - Q.Y;
  const double dz = P.Z - Q.Z;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

float Log10(double v) { return static_cast<float>(std::log(v) / std::log(10.0)); }

std::optional<double> IntensityToSpl(double I) {
  if (!(I > 0))
    return std::nullopt;
  return std::log(I) * 8.68588963806504 * 0.5 + 93.98;
}

float RolloffDb(int I, int J) {
  if (I < 0 || I >= kBandCount || J < 0 || J >= kBandCount)
    return 0;
  // A ratio r = 1 gives about -3.01 dB.
  const double r = Frequences[static_cast<std::size_t>(J)] / Frequences[static_cast<std::size_t>(I)];
  const double v = 8.68588963806504 * std::log(1 / std::sqrt(1 + r * r));
  return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

double Round(double value, int frac) {
  // Only the fraction past Fix(value) is scaled and rounded. For example, 2.3456 with frac 2
  // scales 0.3456 to 34.56, which rounds to 35 and gives 2.35.
  const double whole = Fix(value);
  const double scale = std::pow(10.0, frac);
  return whole + static_cast<double>(CLng(scale * (value - whole))) / scale;
}

} // namespace orq
