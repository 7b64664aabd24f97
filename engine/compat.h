// Number conversions, the plain number text, text encodings and whole-file writes that
// the whole engine shares, so every figure is rounded and written one way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace orq {

// The threshold above which a length, angle, count or weight counts as positive.
inline constexpr double kEpsilon = 3.05185094475746E-05;

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundEven(double v);
// RoundEven as a whole number; values past the range of long long saturate.
long long CLng(double v);
// Drops the fraction (towards zero).
double Fix(double v);
// Rounds down.
double Int(double v);
// Integer division of fractional operands: both rounded halves to even, then the quotient truncated.
// Returns 0 for a divisor that rounds to 0 (callers guard against it where it matters).
long long IntDiv(double a, double b);

// The plain number text: a blank before a non-negative number, "-" before a negative one, "." as
// the point, no 0 before the point, 15 significant digits for a double (7 for a float), exponent
// form ("1E+15", "1.5E-07") for extreme magnitudes. A value that shows as zero never shows "-".
std::string PlainNumber(double v);
std::string PlainNumber(float v);

// Reads a decimal number ("1.5", "-2E3", ".5") with std::from_chars, independent of the locale.
// Returns false when the text is not wholly a number.
bool ParseDecimal(std::string_view text, double &out);

// Text encodings. Inside the program text is UTF-8; files written on Windows may be Windows-1252.
bool IsValidUtf8(std::string_view bytes);
// Appends one code point in UTF-8.
void AppendUtf8(std::string &out, std::uint32_t cp);
// Letters A to Z in lower case; every other byte unchanged.
std::string LowerAscii(std::string_view s);
// Letters a to z in upper case; every other byte unchanged.
std::string UpperAscii(std::string_view s);
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters outside Windows-1252 become "?".
std::string Utf8ToCp1252(std::string_view text);
// Bytes of a file as text: UTF-8 when valid (a leading byte-order mark dropped), else Windows-1252.
std::string DecodeFileText(std::string_view bytes);

// One line of a text that starts at pos: the line without its end, and the position after the end.
// CR LF, LF alone and CR alone (old Mac files) each end a line.
struct TextLine {
  std::string_view text;
  std::size_t next = 0;
};
TextLine LineAt(std::string_view text, std::size_t pos);
// Splits text into lines on CR LF, LF alone or CR alone; a final line end opens no further line.
std::vector<std::string> SplitLines(std::string_view text);
// The text with every line end (CR LF, LF alone, CR alone) written as CR LF.
std::string WithCrLfLineEnds(std::string_view text);
// Joins lines, each ended by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string> &lines);

// Whole files. Reading gives the bytes; a missing or unreadable file fails with a message naming it.
Result<std::string> ReadFileBytes(const std::string &path);
Result<std::vector<std::string>> ReadTextLines(const std::string &path);
// The file that a write to `path` replaces: the end of path's chain of symbolic links (a relative
// link read against the link's own folder), or path itself when it is no link. A link that points
// at nothing gives the path it names, so the write creates that file and the link stays a link.
// A chain that loops, or runs on past any real one, fails with a message naming path.
Result<std::string> WriteTarget(const std::string &path);
// Writes the bytes to a new file beside the target and renames it over the target, so a failure
// leaves the old file as it was. A read-only target is refused, never replaced. A symbolic link is
// written through: the file at the end of its chain gets the bytes and the link stays a link.
Status WriteFileAtomic(const std::string &path, std::string_view bytes);
Status WriteTextLines(const std::string &path, const std::vector<std::string> &lines);
// True when the path names an existing file that cannot be written.
bool IsReadOnlyFile(const std::string &path);

} // namespace orq
