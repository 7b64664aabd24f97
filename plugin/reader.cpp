// Reading the data files and the outline file, and the text of the logs.
#include <charconv>
#include <cmath>

#include "plugin/core.h"

namespace kestrune {

namespace {

// Tests the six ASCII whitespace characters directly, so a byte of a UTF-8 sequence is never taken
// as a blank.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Whitespace-delimited tokens of a text, each read whole whatever its length.
class Tokens {
public:
  explicit Tokens(std::string_view text) : text_(text) {}
  // Skips blanks, then takes the run of non-blank characters. At the end of the text it returns
  // false and leaves `token` unchanged. The token is a view into the given text, so that text must
  // outlive its use.
  bool next(std::string_view &token) {
    while (pos_ < text_.size() && isBlank(text_[pos_]))
      ++pos_;
    if (pos_ >= text_.size())
      return false;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !isBlank(text_[pos_]))
      ++pos_;
    token = text_.substr(start, pos_ - start);
    return true;
  }

private:
  std::string_view text_;
  // Only moves forward. Once it reaches the end, every later call returns false.
  std::size_t pos_ = 0;
};

// A token that is wholly a decimal number ("999", "-12.5", ".5", "1E-07", "+3"). A number past
// the range of a double reads as NaN, which every use of a number treats as unusable.
bool parseNumber(std::string_view token, double &out) {
  // `from_chars` rejects a leading '+', so one '+' is stripped first. A lone "+" then becomes
  // empty and fails, and "++3" still fails.
  if (!token.empty() && token.front() == '+')
    token.remove_prefix(1);
  if (token.empty())
    return false;
  const char *end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, out, std::chars_format::general);
  // Trailing characters are refused: for "12abc", `ptr` stops at 'a'. On `invalid_argument`, `ptr`
  // stays at the start, which differs from `end` for any non-empty token.
  if (ptr != end)
    return false;
  // For "1e999", `ptr` reaches `end` with `result_out_of_range`. The value becomes NaN and the
  // token still counts as a number.
  if (ec == std::errc::result_out_of_range) {
    out = std::nan("");
    return true;
  }
  return ec == std::errc();
}

// A token of at least 18 characters whose 18th names a section.
char sectionOf(std::string_view token) {
  // Index 17 is the 18th character, so shorter tokens can never name a section.
  if (token.size() < 18)
    return 0;
  switch (token[17]) {
  case 'D':
  case 'L':
  case 'A':
  case 'K':
  case 'O':
  case 'S':
  case 'E':
  case 'P':
    return token[17];
  default:
    return 0;
  }
}

class PartReader {
public:
  PartReader(std::string_view text, PartData &out, LogText &log, std::string &error)
      : tokens_(text), out_(out), log_(log), error_(error) {}

  // The first token is the source name, and every later token is read as a section header followed
  // by that section's values. An unknown header is only logged. A failing section stops the read,
  // with `error_` already set by `fail`.
  bool run() {
    std::string_view token;
    // On an empty text, `source` keeps its old value and the read still succeeds.
    if (tokens_.next(token))
      out_.source = std::string(logCut(token));
    log_.put("\n ||Source: '%s'\n ", {out_.source});
    while (tokens_.next(token)) {
      log_.put("\n ||%s", {logCut(token)});
      bool ok = true;
      switch (sectionOf(token)) {
      case 'D':
        ok = readDim();
        break;
      case 'L':
        ok = readLev();
        break;
      case 'A':
      case 'K':
        ok = readAng();
        break;
      case 'O':
        ok = readOff();
        break;
      case 'S':
        ok = readSpl();
        break;
      case 'E':
        ok = readEqv();
        break;
      case 'P':
        ok = readPair();
        break;
      // A stray number or other unknown token is logged, and reading goes on with the next token.
      default:
        log_.put("\n ||%s< - Incorrect!", {logCut(token)});
        break;
      }
      if (!ok)
        return false;
    }
    // Pressures are recomputed from the final levels. If no Lev section appears, they come from
    // whatever levels `out_` already held. Example: level 96 gives exp(0) = 1, and 116 gives
    // exp(20 × 0.11515) ≈ 10.
    out_.pressA = static_cast<float>(std::exp((out_.levelA - 96) * 0.11515));
    out_.pressB = static_cast<float>(std::exp((out_.levelB - 96) * 0.11515));
    return true;
  }

private:
  // A missing token or a non-number fails, with a reason naming the section. NaN from an
  // overflowing token passes here, so each caller checks its own ranges.
  bool number(double &value, const char *section) {
    std::string_view token;
    if (!tokens_.next(token))
      return fail(std::string("the ").append(section).append(" section ends before all its numbers"));
    if (!parseNumber(token, value)) {
      log_.put("\n ||%s< - Incorrect!", {logCut(token)});
      std::string reason = "\"";
      reason.append(logCut(token));
      reason.append("\" in the ").append(section).append(" section is not a number");
      return fail(std::move(reason));
    }
    return true;
  }

  // Always returns false, so that a caller can write `return fail(...)`.
  bool fail(std::string reason) {
    error_ = std::move(reason);
    log_.put("\n ||Bad data file: %s\n ", {error_});
    return false;
  }

  static bool within(double v, double low, double high) { return v >= low && v <= high; }

  bool readDim() {
    double count = 0, height = 0, piston = 0;
    if (!number(count, "Dim") || !number(height, "Dim") || !number(piston, "Dim"))
      return false;
    if (!std::isfinite(count))
      return fail("the element count is not a number");
    // Clamping to ±1e6 before truncating keeps the int cast in range. For example, 3.7 reads as 3,
    // and 1e9 reads as 1000000.
    const double read = std::trunc(std::fmax(-1e6, std::fmin(1e6, count)));
    out_.elemCountRead = static_cast<int>(read);
    // `elemCountRead` keeps the value as read for the log. `elemCount` is held to 1..kMaxElements,
    // so 0 or a negative count becomes 1.
    out_.elemCount = out_.elemCountRead < 1 ? 1 : out_.elemCountRead > kMaxElements ? kMaxElements : out_.elemCountRead;
    out_.elemHeight = static_cast<float>(height);
    out_.pistonHeight = static_cast<float>(piston);
    log_.put("\n || Tous Elements    %i ", {out_.elemCountRead});
    if (out_.elemCount != out_.elemCountRead)
      log_.put("< - Out of 1..25, held to %i ", {out_.elemCount});
    log_.put("\n || Die Hohe des Elementes  %f ", {out_.elemHeight});
    log_.put("\n || Die Hohe des Pistones   %f ", {out_.pistonHeight});
    // The heights are stored before this check. A NaN height fails `within`, because its
    // comparisons are false.
    if (!within(out_.elemHeight, 0, kMaxHeight) || !within(out_.pistonHeight, 0, kMaxHeight))
      return fail("the element and piston heights must lie between 0 and 10 m");
    return true;
  }

  bool readLev() {
    double a = 0, b = 0, div = 0;
    if (!number(a, "Lev") || !number(b, "Lev") || !number(div, "Lev"))
      return false;
    out_.levelA = static_cast<float>(a);
    out_.levelB = static_cast<float>(b);
    out_.octaveDiv = static_cast<float>(div);
    const bool levelsOk = within(out_.levelA, -kMaxLevelMagnitude, kMaxLevelMagnitude) &&
                          within(out_.levelB, -kMaxLevelMagnitude, kMaxLevelMagnitude);
    // Out-of-range or NaN levels get pressure 0, shown only in the log, before the failure below.
    out_.pressA = levelsOk ? static_cast<float>(std::exp((out_.levelA - 96) * 0.11515)) : 0.0f;
    out_.pressB = levelsOk ? static_cast<float>(std::exp((out_.levelB - 96) * 0.11515)) : 0.0f;
    log_.put("\n || SPL (P) maxL %f dB  ( %f Pa) ", {out_.levelA, out_.pressA});
    log_.put("\n || SPL (P) maxH %f dB  ( %f Pa) ", {out_.levelB, out_.pressB});
    // Split index k is band k, whose frequency is entry k - 1.
    if (std::isfinite(out_.octaveDiv) && out_.octaveDiv >= 1 && out_.octaveDiv < 23) {
      const int k = static_cast<int>(out_.octaveDiv);
      log_.put("\n || Octave div = %f, ( f = %f Hz )", {out_.octaveDiv, kBandFrequencies[k - 1]});
    } else {
      log_.put("\n || Octave div = %f", {out_.octaveDiv});
    }
    if (!levelsOk)
      return fail("the levels must lie between -300 and 300 dB");
    // Only a non-finite split fails. A finite split outside 1..22 is still accepted.
    if (!std::isfinite(out_.octaveDiv))
      return fail("the split band is not a number");
    return true;
  }

  bool readAng() {
    // Fills `ea[1..24]` and leaves `ea[0]` as it was. The A and K sections write the same array,
    // so the later one wins.
    for (int j = 1; j <= 24; ++j) {
      double v = 0;
      if (!number(v, "Ang"))
        return false;
      out_.ea[j] = static_cast<float>(v);
    }
    log_.put("\n");
    for (int j = 1; j <= 24; ++j)
      log_.put("  %f ", {out_.ea[j]});
    return true;
  }

  bool readOff() {
    // Reads kMaxElements flags whatever the element count is.
    for (int v = 0; v < kMaxElements; ++v) {
      double flag = 0;
      if (!number(flag, "Off"))
        return false;
      // Only exactly 1 switches an element on. The values 0, 2, 0.5 and NaN all leave it off.
      out_.elemOn[v] = flag == 1;
    }
    log_.put("\n");
    for (int v = 0; v < kMaxElements; ++v) {
      log_.put(" ||  Angle ( %i ) = %f ", {v, out_.ea[v]});
      log_.put(out_.elemOn[v] ? "On \n" : "Off \n");
    }
    return true;
  }

  bool readSpl() {
    // Takes one number per cell of `plr`, row by row, with no range check.
    for (auto &row : out_.plr)
      for (float &value : row) {
        double v = 0;
        if (!number(v, "Spl"))
          return false;
        value = static_cast<float>(v);
      }
    log_.put("\n || PLR orig   0 ,0    %f ", {out_.plr[0][0]});
    log_.put("\n || PLR debut  1 ,1    %f ", {out_.plr[1][1]});
    log_.put("\n || PLR midia  10,30   %f ", {out_.plr[10][30]});
    log_.put("\n || PLR final  21,72   %f ", {out_.plr[21][72]});
    log_.put("\n || PLR kraj           %f ", {out_.plr[11][73]});
    return true;
  }

  // The key that the base and the tail file of one save share.
  bool readPair() {
    std::string_view token;
    // The key goes through `logCut`, so two keys that differ only past the log limit compare
    // equal.
    if (!tokens_.next(token))
      return fail("the Pair section ends before its key");
    out_.pairKey = std::string(logCut(token));
    log_.put("\n || Pair %s ", {out_.pairKey});
    return true;
  }

  bool readEqv() {
    for (float &value : out_.eqv) {
      double v = 0;
      if (!number(v, "Eqv"))
        return false;
      value = static_cast<float>(v);
    }
    bool ok = true;
    // Every correction is logged before the range result is used, so the log shows all of them
    // even when one fails.
    for (std::size_t m = 0; m < out_.eqv.size(); ++m) {
      log_.put("\n || Fr =  %f Eqv =  %f ", {kBandFrequencies[m], out_.eqv[m]});
      ok = ok && within(out_.eqv[m], -kMaxLevelMagnitude, kMaxLevelMagnitude);
    }
    if (!ok)
      return fail("the corrections must lie between -300 and 300 dB");
    return true;
  }

  Tokens tokens_;
  PartData &out_;
  LogText &log_;
  std::string &error_;
};

// If the digits do not fit in the buffer, `to_chars` fails and nothing is appended.
void appendFixed(std::string &to, double v, int precision, std::chars_format format) {
  char buffer[512];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, format, precision);
  if (ec == std::errc())
    to.append(buffer, ptr);
}

} // namespace

// Returns a prefix of at most kLogTextLimit bytes. `text[n]` is the first byte dropped. While it
// is a UTF-8 continuation byte, the cut moves back so the split sequence is dropped whole.
// Example: with limit 4, "abc\xC3\xA9x" has `text[4]` = 0xA9, so the cut moves to 3 and yields
// "abc".
std::string_view logCut(std::string_view text) {
  if (text.size() <= kLogTextLimit)
    return text;
  std::size_t n = kLogTextLimit;
  // Never end inside a UTF-8 sequence.
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
    --n;
  return text.substr(0, n);
}

// A small printf in which each '%' and the character after it take the next argument. `%i` prints
// int arguments and prints 0 for doubles. `%f` and `%g` print 6 digits. `%s` prints the string. A
// '%' that ends the pattern, or comes after the arguments run out, is copied as it stands.
void LogText::put(std::string_view pattern, std::initializer_list<Arg> args) {
  auto arg = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '%' || i + 1 >= pattern.size() || arg == args.end()) {
      text_ += c;
      continue;
    }
    const char conversion = pattern[++i];
    const Arg &a = *arg++;
    const double real = a.kind == Arg::Kind::Int ? static_cast<double>(a.i) : a.d;
    switch (conversion) {
    case 'i':
      text_ += std::to_string(a.kind == Arg::Kind::Int ? a.i : 0);
      break;
    case 'f':
      appendFixed(text_, real, 6, std::chars_format::fixed);
      break;
    case 'g':
      appendFixed(text_, real, 6, std::chars_format::general);
      break;
    case 's':
      text_ += a.s;
      break;
    // An unknown conversion, "%%" included, is copied literally and gives its argument back to the
    // next conversion.
    default:
      text_ += '%';
      text_ += conversion;
      --arg;
      break;
    }
  }
}

// Each '\n' becomes "\r\n", so a stored "\r\n" turns into "\r\r\n". The reserve allows one extra
// byte per eight characters.
std::string LogText::fileText() const {
  std::string out;
  out.reserve(text_.size() + text_.size() / 8);
  for (char c : text_) {
    if (c == '\n')
      out += '\r';
    out += c;
  }
  return out;
}

// Each call uses a new reader. Fields of `out` that no section in the text sets keep their old
// values.
bool readPartText(std::string_view text, PartData &out, LogText &log, std::string &error) {
  return PartReader(text, out, log, error).run();
}

// The first token is the source, then exactly ten numbers follow, and any tokens after them are
// ignored. On failure, the values read before the bad token are already stored.
bool readOutlineText(std::string_view text, Outline &out, LogText &log) {
  static constexpr const char *kLabels[10] = {" x= %f \n",  " y1= %f \n", " z1= %f \n", " y2= %f \n", " z2= %f \n",
                                              " y3= %f \n", " z3= %f \n", " y4= %f \n", " z4= %f \n", " ks= %f \n"};
  Tokens tokens(text);
  std::string_view token;
  if (tokens.next(token))
    out.source = std::string(logCut(token));
  log.put("*** File    %s ***\n ", {out.source});
  for (int i = 0; i < 10; ++i) {
    double v = 0;
    // A missing token, a non-number, NaN, or a value that does not stay finite as a float all
    // reject the outline.
    if (!tokens.next(token) || !parseNumber(token, v) || !std::isfinite(static_cast<float>(v))) {
      log.put(" Fewer than ten numbers: the outline is not used \n");
      return false;
    }
    out.values[i] = static_cast<float>(v);
    log.put(kLabels[i], {out.values[i]});
  }
  return true;
}

} // namespace kestrune
