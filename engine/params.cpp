/*
 * Writes the system-parameter rows' texts and limits and checks typed values against them.
 * MetParametre fills VarPar, LimiteBasse and LimiteHaute for a row, and RowHasLimits and
 * RowValueInRange read those limits back, so a row is written before its typed value is checked.
 */
#include "engine/params.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/compat.h"
#include "engine/module1.h"

namespace orq {

double Val(std::string_view text) {
  // ParseNumber takes the first "," as the point; Val stops at it.
  std::string s(text);
  // Example: "2,5" becomes "2#5", so ParseNumber meets no comma and stops before the "#", giving
  // 2.
  std::replace(s.begin(), s.end(), ',', '#');
  return ParseNumber(s);
}

std::string FormatFixed(double v, int decimals) {
  if (!std::isfinite(v))
    return PlainNumber(v);
  std::array<char, 400> buf{};
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, decimals);
  std::string s(buf.data(), res.ptr);
  // A value that rounds to zero keeps the minus sign from to_chars: -0.04 with 1 decimal gives
  // "-0.0", which holds only "-0." characters and becomes "0.0".
  if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-')
    s.erase(0, 1);
  return s;
}

std::string CountText(double v) { return PlainNumber(Round(v, 0)); }

std::string AngleText(double v) { return PlainNumber(Round(v, 1)) + " dg"; }

void MetParametre(TableModel &t, const Units &u, int Index, double Lower, double Value, double Upper, double Factor,
                  std::string_view Unit) {
  if (Index < 0 || Index >= kParRows)
    return;
  const auto slot = static_cast<std::size_t>(Index);
  if (Factor > kEpsilon) {
    t.VarPar[slot].Text = FormatValue(Value, Factor, Unit.empty() ? std::string_view(u.UniteEspace) : Unit);
    // The limits are kept divided by Factor: Upper 5 with Factor 3 is kept as 1.67.
    t.LimiteHaute[slot] = Round(Upper / Factor, 2);
    t.LimiteBasse[slot] = Round(Lower / Factor, 2);
  } else {
    t.LimiteHaute[slot] = Upper;
    t.LimiteBasse[slot] = Lower;
    // A non-positive Factor carries the decimals as its negative, held to 0..6: Factor -2 shows
    // 3.14159 as "3.14" followed by Unit.
    const int decimals = std::clamp(static_cast<int>(CLng(-Factor)), 0, 6);
    t.VarPar[slot].Text = PlainNumber(Round(Value, decimals)) + std::string(Unit);
  }
}

bool RowHasLimits(const TableModel &t, int Index) {
  if (Index < 0 || Index >= kParRows || Index == 16 || Index == 22 || Index == 24)
    return false;
  const auto slot = static_cast<std::size_t>(Index);
  // Equal limits, both 0 for instance, mean the row is not checked.
  return t.LimiteBasse[slot] != t.LimiteHaute[slot];
}

bool RowValueInRange(const TableModel &t, int Index, std::string_view text) {
  if (!RowHasLimits(t, Index))
    return true;
  const auto slot = static_cast<std::size_t>(Index);
  const double v = ParseNumber(text);
  return v >= t.LimiteBasse[slot] && v <= t.LimiteHaute[slot];
}

float ToSingle(double v) {
  if (std::isnan(v))
    return 0;
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(v, -kMax, kMax));
}

void HoldCounts(Project &p) {
  const double n = std::isfinite(p.NbElements) ? RoundEven(p.NbElements) : 1;
  p.NbElements = std::clamp(n, 1.0, static_cast<double>(kMaxElements));
  const double q = std::isfinite(p.NbQueue) ? RoundEven(p.NbQueue) : 0;
  // The queue gets only what the elements leave: with a maximum of 25, 20 elements and 9 queued
  // become 20 and 5, a total of 25.
  p.NbQueue = std::clamp(q, 0.0, kMaxElements - p.NbElements);
  p.NbTotal = p.NbElements + p.NbQueue;
}

} // namespace orq
