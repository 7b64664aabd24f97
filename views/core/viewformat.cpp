#include "views/core/viewformat.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/compat.h"

namespace orq {

std::string FormatOneDecimal(double v, bool leadingZero) {
  // Rounded half away from zero at the first decimal, as the format patterns do.
  const double r = std::round(std::abs(v) * 10) / 10;
  std::array<char, 64> buf{};
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), r, std::chars_format::fixed, 1);
  std::string s(buf.data(), res.ptr);
  if (!leadingZero && s.size() >= 2 && s[0] == '0' && s[1] == '.') {
    s.erase(0, 1);
  }
  return (v < 0 && r != 0 ? "-" : "") + s;
}

std::string FormatWhole(double v) {
  const double r = std::round(v);
  return std::to_string(static_cast<long long>(r == 0 ? 0 : r));
}

std::string PrintedNumber(double v) { return PlainNumber(v) + " "; }

} // namespace orq
