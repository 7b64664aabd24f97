// Number texts of the views: fixed decimals with "." as the point.
#pragma once

#include <string>

namespace orq {

// The value with one decimal; with leadingZero "#0.0" (0.5 gives "0.5"), without it "#.0"
// (0.5 gives ".5", 0 gives ".0").
std::string FormatOneDecimal(double v, bool leadingZero = true);

// The value rounded to a whole number, halves away from zero ("##0").
std::string FormatWhole(double v);

// A number as the picture box prints it: a blank before a value that is not negative, "-"
// before a negative one, and one trailing blank.
std::string PrintedNumber(double v);

} // namespace orq
