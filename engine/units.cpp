/*
 * Keeps the current space and size units with their centimetre factors, writes centimetre values
 * as text in those units, and reads typed lengths back into centimetres. DefMesureA and DefMesureB
 * match a trimmed two-character head against the unit tables, so a menu caption works as a name.
 * All formatters go through one fixed-point helper that always uses "." as the point. ParseLength
 * takes its factor from a unit suffix, or from the caller's unit when there is none.
 */
#include "engine/units.h"

#include <charconv>
#include <cmath>

#include "engine/compat.h"
#include "engine/module1.h"

namespace orq {

namespace {

std::string unitHead(std::string_view iMes) {
  // Example: "m (Meters)" gives "m " and then "m" after trimming; "ms (Sound Milliseconds)" gives
  // "ms".
  const std::size_t n = CharCount(iMes) >= 2 ? 2 : iMes.size();
  return TrimBlanks(iMes.substr(0, n));
}

// x with a fixed number of decimals and "." as the point; a result that shows as zero has no sign.
std::string fixed(double x, int decimals) {
  if (!std::isfinite(x))
    return std::isnan(x) ? "NaN" : (x > 0 ? "Inf" : "-Inf");
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
  std::string s(buf, r.ptr);
  // Rounding can leave a bare minus: -0.001 with two decimals gives "-0.00". The minus is dropped
  // when only '-', '0' and '.' are left.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
    s.erase(0, 1);
  return s;
}

} // namespace

std::optional<int> DefMesureA(Units &u, std::string_view iMes) {
  const std::string head = unitHead(iMes);
  std::optional<int> index;
  for (std::size_t i = 0; i < kSpaceUnits.size(); ++i)
    if (head == kSpaceUnits[i].name)
      index = static_cast<int>(i);
  u.IndexEspace = index;
  // An unknown head leaves IndexEspace empty but still applies entry 0 (metres), so the factor and
  // the name stay usable.
  const auto &def = kSpaceUnits[static_cast<std::size_t>(index.value_or(0))];
  u.FacteurEspace = def.factor;
  u.UniteEspace = def.name;
  return index;
}

std::optional<int> DefMesureB(Units &u, std::string_view iMes) {
  const std::string head = unitHead(iMes);
  std::optional<int> index;
  for (std::size_t i = 0; i < kSizeUnits.size(); ++i)
    if (head == kSizeUnits[i].name)
      index = static_cast<int>(i);
  u.IndexTaille = index;
  // As for the space unit: an unknown head leaves IndexTaille empty and applies entry 0
  // (centimetres).
  const auto &def = kSizeUnits[static_cast<std::size_t>(index.value_or(0))];
  u.FacteurTaille = def.factor;
  u.UniteTaille = def.name;
  return index;
}

std::string FormatValue(double V, double Factor, std::string_view Unit) {
  // A factor at or below 1/32767, zero included, leaves V unscaled rather than dividing by it.
  const double x = Factor > 1.0 / 32767 ? V / Factor : V;
  std::string t = fixed(x, 2);
  // Example in metres: 250 gives "2.50", which is kept; 300 gives "3.00", which is redone as "3".
  if (t.size() >= 2 && t.compare(t.size() - 2, 2, "00") == 0)
    t = fixed(x, 0);
  return t + " " + std::string(Unit);
}

std::string FormatSpace(const Units &u, double V) { return FormatValue(V, u.FacteurEspace, u.UniteEspace); }

std::string FormatSize(const Units &u, double V) { return FormatValue(V, u.FacteurTaille, u.UniteTaille); }

std::string FormatWeight(const Units &u, double Kg) {
  // Any size factor other than 1 shows pounds, at 0.45359 kg to the pound.
  if (u.FacteurTaille != 1)
    return " " + fixed(Kg / 0.45359, 1) + " lb";
  return " " + fixed(Kg, 1) + " kg";
}

std::string FormatDb(std::optional<double> V, bool ShowSign) {
  if (!V)
    return {};
  std::string s = "\t";
  if (ShowSign && *V > 0)
    s += "+";
  return s + fixed(*V, 2) + " dB";
}

LengthReading ParseLength(const Units &u, std::string_view Text, std::optional<double> sizeFactor) {
  LengthReading reading;
  // When sizeFactor is given, text with no unit is read in the size unit, and the warning then
  // names UniteTaille.
  const double factor = sizeFactor.value_or(u.FacteurEspace);
  const std::string t = TrimBlanks(Text);
  std::string suffix;
  // The suffix starts at the first byte above '9', so digits, signs, points and blanks before it
  // stay with the number.
  for (std::size_t i = 0; i < t.size(); ++i)
    if (static_cast<unsigned char>(t[i]) > '9') {
      suffix = t.substr(i);
      break;
    }
  // The key is padded with '_': no suffix gives "__", "m" gives "m_", "in" stays "in".
  const std::string key = (TrimBlanks(suffix.substr(0, std::min<std::size_t>(2, suffix.size()))) + "__").substr(0, 2);
  // Only a whole two-character key of the table names a unit: "mi" or "sf" straddle two keys.
  static constexpr std::string_view kKeys = "__m_msftydcmin";
  int unit = -1;
  // Keys sit at even offsets, so half the offset is the unit number: "__" 0, "m_" 1, "ms" 2, "ft"
  // 3, "yd" 4, "cm" 5, "in" 6, matching kFactors.
  for (std::size_t p = 0; p + 1 < kKeys.size(); p += 2)
    if (kKeys.substr(p, 2) == key)
      unit = static_cast<int>(p / 2);
  // An unknown suffix is warned about and then read as if there were none, in the caller's unit.
  if (unit < 0) {
    reading.warning =
        "Incorrect unit of measurements. Value we shall interpret as " + (sizeFactor ? u.UniteTaille : u.UniteEspace);
    unit = 0;
  }
  const double number = ParseNumber(t);
  static constexpr std::array<double, 7> kFactors = {0, 100, 33.4, 30.48, 91.44, 1, 2.54};
  // Example with the space unit in metres: "3" gives 300, "3 ft" gives 91.44, "3 cm" gives 3.
  reading.value = unit == 0 ? number * factor : number * kFactors[static_cast<std::size_t>(unit)];
  return reading;
}

} // namespace orq
