// Units of length: the space unit for distances in the section, the size unit for module
// dimensions (weights follow it), the formatters of lengths, weights and levels, and the reader
// of typed lengths with an optional unit suffix. Lengths are held in centimetres.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orq {

struct UnitDef {
  const char *name;
  double factor; // centimetres per unit
};

// Space units in index order, and size units in index order.
inline constexpr std::array<UnitDef, 6> kSpaceUnits = {
    {{"m", 100}, {"ms", 33.4}, {"ft", 30.48}, {"yd", 91.44}, {"cm", 1}, {"in", 2.54}}};
inline constexpr std::array<UnitDef, 3> kSizeUnits = {{{"cm", 1}, {"in", 2.54}, {"ft", 30.48}}};
// Menu captions of the space units offered in the menu (indexes 0..3) and of the size units.
inline constexpr std::array<const char *, 4> kSpaceMenuCaptions = {"m (Meters)", "ms (Sound Milliseconds)", "ft (Feet)",
                                                                   "yd (Yards)"};
inline constexpr std::array<const char *, 3> kSizeMenuCaptions = {"cm (Centimeters)", "in (Inch)", "ft (Feet)"};

struct Units {
  std::string UniteEspace = "m";
  double FacteurEspace = 100;
  std::optional<int> IndexEspace = 0;
  std::string UniteTaille = "cm";
  double FacteurTaille = 1;
  std::optional<int> IndexTaille = 0;
};

// Sets the space unit from a name or a menu caption ("m (Meters)" gives "m"). Returns the unit's
// index, empty for a name not in the list (metres are then used).
std::optional<int> DefMesureA(Units &u, std::string_view iMes);
// The same for the size unit (centimetres for a name not in the list).
std::optional<int> DefMesureB(Units &u, std::string_view iMes);

// V / Factor with two decimals and "." as the point, no decimals when they are "00", then a blank
// and the unit. A value that shows as zero carries no sign.
std::string FormatValue(double V, double Factor, std::string_view Unit);
std::string FormatSpace(const Units &u, double V);
std::string FormatSize(const Units &u, double V);
// " ##0.0 kg", or pounds when the size unit is not centimetres.
std::string FormatWeight(const Units &u, double Kg);
// A TAB, "+" when asked for and V > 0, V with two decimals, " dB"; empty text for no level.
std::string FormatDb(std::optional<double> V, bool ShowSign);

// A length read from a text, with the warning the user is to see when its unit was not understood.
struct LengthReading {
  double value = 0;    // centimetres
  std::string warning; // empty when the text named no unit or a known one
};

// A typed length in centimetres. Without a suffix the number is read in the caller's unit (the
// space unit when sizeFactor is not given, the size unit otherwise); with one of the suffixes m,
// ms, ft, yd, cm, in in that unit. Any other suffix is read in the caller's unit too, and the
// reading carries the warning that says so; the caller shows it.
LengthReading ParseLength(const Units &u, std::string_view Text, std::optional<double> sizeFactor = std::nullopt);

} // namespace orq
