/*
 * Numeric and text helpers with fixed rules: round-half-even rounding with saturating integer
 * conversion, number text with a leading space for non-negative values, strict decimal parsing,
 * conversion between UTF-8 and Windows-1252, line splitting over CR, LF and CRLF, and file reading
 * and writing. Text files are read as bytes, decoded as UTF-8 when the bytes are valid UTF-8 and
 * as Windows-1252 otherwise, then split into lines. They are written with CRLF after every line
 * into a temporary file that is renamed over the target, after following symbolic links so that a
 * link stays in place.
 */
#include "engine/compat.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace orq {

// nearbyint rounds in the current rounding mode, which by default is to nearest with ties to even:
// 2.5 gives 2, 3.5 gives 4.
double RoundEven(double v) { return std::nearbyint(v); }

// Rounds like RoundEven, then maps NaN to 0 and saturates near ±9.2e18 so the cast never leaves
// the range of long long.
long long CLng(double v) {
  const double r = std::nearbyint(v);
  if (std::isnan(r))
    return 0;
  if (r >= 9.2e18)
    return std::numeric_limits<long long>::max();
  if (r <= -9.2e18)
    return std::numeric_limits<long long>::min();
  return static_cast<long long>(r);
}

// Fix truncates toward zero and Int floors: -2.5 gives -2 and -3.
double Fix(double v) { return std::trunc(v); }

double Int(double v) { return std::floor(v); }

// Both operands are rounded to whole numbers before a division that truncates toward zero; a
// divisor that rounds to 0 gives 0. Example: IntDiv(7.5, 2.4) is 8 / 2 = 4.
long long IntDiv(double a, double b) {
  const long long d = CLng(b);
  if (d == 0)
    return 0;
  return CLng(a) / d;
}

namespace {

// Writes v with at most digits significant digits, in fixed notation unless the decimal exponent
// is at least digits or below -4. Trailing zeros are dropped, the zero before a leading point is
// omitted, and non-negative values get a leading space.
std::string plainNumber(double v, int digits) {
  if (std::isnan(v))
    return " NaN";
  if (std::isinf(v))
    return v > 0 ? " Inf" : "-Inf";
  std::array<char, 64> buf{};
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, digits - 1);
  const std::string sci(buf.data(), res.ptr);
  // The mantissa keeps only the digits, without sign or point; the exponent is read after skipping
  // a '+'.
  const bool negative = sci[0] == '-';
  const std::size_t ePos = sci.find('e');
  std::string mantissa;
  for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
    if (sci[i] != '.')
      mantissa += sci[i];
  int exponent = 0;
  std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
  while (mantissa.size() > 1 && mantissa.back() == '0')
    mantissa.pop_back();
  // A zero of either sign prints as " 0".
  if (mantissa == "0")
    return " 0";
  std::string body;
  const int n = static_cast<int>(mantissa.size());
  // With 15 digits: 1234.5 gives " 1234.5", 1200 gives " 1200", 0.00012 gives " .00012", 0.000012
  // gives " 1.2E-05" and -2e15 gives "-2E+15".
  if (exponent >= digits || exponent < -4) {
    body = mantissa.substr(0, 1);
    if (n > 1)
      body += "." + mantissa.substr(1);
    const int absExp = exponent < 0 ? -exponent : exponent;
    body += exponent < 0 ? "E-" : "E+";
    if (absExp < 10)
      body += '0';
    body += std::to_string(absExp);
  } else if (exponent >= 0) {
    if (n <= exponent + 1) {
      body = mantissa + std::string(static_cast<std::size_t>(exponent + 1 - n), '0');
    } else {
      const std::size_t whole = static_cast<std::size_t>(exponent) + 1; // digits before the point
      body = mantissa.substr(0, whole) + "." + mantissa.substr(whole);
    }
  } else {
    body = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  }
  return (negative ? "-" : " ") + body;
}

} // namespace

std::string PlainNumber(double v) { return plainNumber(v, 15); }

// Seven significant digits, so 0.1f prints " .1".
std::string PlainNumber(float v) {
  if (std::isnan(v) || std::isinf(v))
    return plainNumber(static_cast<double>(v), 7);
  std::array<char, 64> buf{};
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, 6);
  // The float rounded to 7 significant digits is exact in decimal, so reading it as a double and
  // writing it with 15 digits gives the same digits.
  double d = 0;
  std::from_chars(buf.data(), res.ptr, d);
  return plainNumber(d, 7);
}

// Accepts an optional leading '+', which from_chars alone does not, and fails unless the whole
// text is a number: no spaces, no trailing characters, not empty. out is left unchanged on
// failure.
bool ParseDecimal(std::string_view text, double &out) {
  if (text.empty())
    return false;
  std::string s(text);
  std::size_t start = 0;
  if (s[0] == '+')
    start = 1;
  if (start >= s.size())
    return false;
  const char *first = s.data() + start;
  const char *last = s.data() + s.size();
  double v = 0;
  const auto res = std::from_chars(first, last, v, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != last)
    return false;
  out = v;
  return true;
}

// Rejects overlong forms (lead bytes C0 and C1, three-byte values below U+0800, four-byte values
// below U+10000), surrogates, values above U+10FFFF, stray continuation bytes and sequences cut
// off by the end.
bool IsValidUtf8(std::string_view b) {
  std::size_t i = 0;
  const std::size_t n = b.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(b[i]);
    int extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07u;
    } else {
      return false;
    }
    // The last continuation byte, at i + extra, must lie inside the text.
    if (i + static_cast<std::size_t>(extra) >= n)
      return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(b[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xC0u) != 0x80u)
        return false;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; 0 marks the five unassigned bytes.
constexpr std::array<std::uint16_t, 32> kCp1252High = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

// Encodes cp in one to four bytes by its range; cp itself is not checked.
void AppendUtf8(std::string &out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char &c : out)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char &c : out)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Bytes 00..7F and A0..FF stand for the code point of the same value; only 80..9F go through the
// table.
std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    std::uint32_t cp = c;
    if (c >= 0x80 && c <= 0x9F) {
      cp = kCp1252High[c - 0x80];
      if (cp == 0)
        cp = c; // unassigned bytes map to the C1 control of the same value, so nothing is lost
    }
    AppendUtf8(out, cp);
  }
  return out;
}

// A sequence is decoded from its lead byte without checking the continuation bytes; a byte that
// starts no sequence, or a sequence cut off by the end, is taken as the code point of its own
// value. ASCII and U+00A0..U+00FF become one byte, code points in the table become its byte, the
// C1 controls of the unassigned bytes become those bytes, so Cp1252ToUtf8's output comes back
// unchanged, and anything else becomes '?'.
std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::uint32_t cp = c;
    std::size_t len = 1;
    if (c >= 0xC0 && c < 0xE0 && i + 1 < text.size()) {
      cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      len = 2;
    } else if (c >= 0xE0 && c < 0xF0 && i + 2 < text.size()) {
      cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
      len = 3;
    } else if (c >= 0xF0 && i + 3 < text.size()) {
      cp = 0x110000; // outside the code page
      len = 4;
    }
    i += len;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    char mapped = '?';
    for (std::size_t k = 0; k < kCp1252High.size(); ++k)
      if (kCp1252High[k] == cp || (kCp1252High[k] == 0 && cp == 0x80 + k))
        mapped = static_cast<char>(0x80 + k);
    out += mapped;
  }
  return out;
}

// A byte order mark is dropped only from valid UTF-8; pure ASCII is valid UTF-8 and passes
// unchanged.
std::string DecodeFileText(std::string_view bytes) {
  if (IsValidUtf8(bytes)) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
      bytes.remove_prefix(3);
    return std::string(bytes);
  }
  return Cp1252ToUtf8(bytes);
}

// A line ends at CR, LF or CRLF; next is the position after that end, or the text size on a last
// line without one. Example: "a\r\nb" at 0 gives "a" and 3, "a\rb" gives "a" and 2.
TextLine LineAt(std::string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  const std::size_t end = text.find_first_of("\r\n", pos);
  if (end == std::string_view::npos)
    return {text.substr(pos), text.size()};
  const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
  return {text.substr(pos, end - pos), end + (crLf ? 2 : 1)};
}

// A final line end adds no empty line: "a\n" gives one line, "a\n\n" two, and "" none.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    const TextLine line = LineAt(text, pos);
    lines.emplace_back(line.text);
    pos = line.next;
  }
  return lines;
}

std::string WithCrLfLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t pos = 0; pos < text.size();) {
    const TextLine line = LineAt(text, pos);
    out += line.text;
    // Only the last line can lack an end, and it stays without one.
    if (line.next > pos + line.text.size())
      out += "\r\n";
    pos = line.next;
  }
  return out;
}

// Every line, the last included, ends with CRLF.
std::string JoinLinesCrLf(const std::vector<std::string> &lines) {
  std::string out;
  for (const auto &l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

Result<std::string> ReadFileBytes(const std::string &path) {
  struct stat st {};
  // Anything but a regular file, a folder included, is reported as not found.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return Status::failure("File not found: " + path);
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return Status::failure("The file cannot be read: " + path);
  std::ostringstream ss;
  ss << in.rdbuf();
  // bad() after the copy catches a read error partway through the file.
  if (in.bad())
    return Status::failure("The file cannot be read: " + path);
  return ss.str();
}

Result<std::vector<std::string>> ReadTextLines(const std::string &path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes)
    return bytes.status();
  return SplitLines(DecodeFileText(*bytes));
}

// A file that cannot be examined, such as a missing one, counts as writable, so writing may create
// it.
bool IsReadOnlyFile(const std::string &path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return false;
  // Judged by the permission bits as well, since the superuser may write any file.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return true;
  return ::access(path.c_str(), W_OK) != 0;
}

// Follows the chain of symbolic links from path to the first name that is not a link, which need
// not exist; a name that cannot be examined counts as no link. Relative link targets are taken
// from the link's folder, and a chain longer than 41 links fails.
Result<std::string> WriteTarget(const std::string &path) {
  namespace fs = std::filesystem;
  // The system's own limit on links followed in one path lookup.
  constexpr int kMaxLinks = 40;
  fs::path at(path);
  for (int n = 0; n <= kMaxLinks; ++n) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(at, ec)))
      return at.string();
    const fs::path to = fs::read_symlink(at, ec);
    if (ec)
      return Status::failure("The file cannot be written: " + path + " (" + ec.message() + ")");
    // Joined without folding "..": the system reads "dir/../x" through dir's own link, as it
    // reads the link itself.
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
  return Status::failure("The file cannot be written: " + path + " (its symbolic links form a loop)");
}

Status WriteFileAtomic(const std::string &path, std::string_view bytes) {
  // Renaming over a link would put a plain file in its place: the new file replaces the link's
  // target instead, beside it, so the rename stays within one folder.
  const Result<std::string> resolved = WriteTarget(path);
  if (!resolved)
    return resolved.status();
  const std::string &target = *resolved;
  if (IsReadOnlyFile(target))
    return Status::failure("The file is write-protected: " + path);
  struct stat old {};
  // An existing file's permission bits are kept; a new file gets 0644.
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode))
    return Status::failure("A folder has the file's name: " + path);
  // mkstemp replaces the XXXXXX with unique characters and creates the file exclusively, beside
  // the target.
  std::string tmpl = target + ".~tmpXXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0)
    return Status::failure("The file cannot be written: " + path + " (" + std::strerror(errno) + ")");
  const std::string tmp(name.data());
  std::size_t done = 0;
  bool ok = true;
  // A partial write continues where it stopped, and a write interrupted by a signal is retried.
  while (done < bytes.size()) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR)
        continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(w);
  }
  if (ok)
    ok = ::fchmod(fd, existed ? (old.st_mode & 07777) : 0644) == 0;
  // The data is flushed to disk before the rename, so the name never points at data not yet
  // written.
  if (ok)
    ok = ::fsync(fd) == 0;
  // A failing close counts too, since it can report a failed write.
  if (::close(fd) != 0)
    ok = false;
  if (ok)
    ok = ::rename(tmp.c_str(), target.c_str()) == 0;
  if (!ok) {
    // The reason is taken before unlink, which may overwrite errno; the temporary file is removed
    // on any failure.
    const std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return Status::failure("The file cannot be written: " + path + " (" + why + ")");
  }
  return Status::success();
}

// Each line, the last included, is written with CRLF after it.
Status WriteTextLines(const std::string &path, const std::vector<std::string> &lines) {
  return WriteFileAtomic(path, JoinLinesCrLf(lines));
}

} // namespace orq
