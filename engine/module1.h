// Small shared procedures: paths, number parsing, key and value items, fixed text fields,
// and the numeric helpers every window uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/result.h"

namespace orq {

struct Coord3d {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

// Paths: "\" and "/" both separate folders.
std::string FileBaseName(std::string_view path);
std::string FileFolder(std::string_view path);
std::string FileExtension(std::string_view path);
std::string ChangeExtension(std::string_view name, std::string_view ext);
// Appends the separator the folder already uses ("\" or "/"), the native one when it has none.
std::string WithBackslash(std::string_view folder);
bool FileExists(const std::string &path);

// Ascending bounds limit the value; descending bounds wrap a step past one end to the other end.
double ClampValue(double lower, double value, double upper);

// The number a text spells, "," read as the point; 0 when the text begins with no number.
double ParseNumber(std::string_view text);

std::string ItemKey(std::string_view item);
std::string ItemValue(std::string_view item);
// Key, blanks, "|" and value in 121 characters; refused when key and value hold more than 120.
Result<std::string> PadListItem(std::string_view key, std::string_view value);

// Keystroke filter of numeric boxes: "," becomes "."; digits, ".", "-", backspace and Enter pass,
// anything else becomes 0.
void NumericKeyFilter(int &keyAscii);

// Zero characters become blanks, then blanks are trimmed from both ends.
std::string CleanFixedString(std::string_view text);

// Bearing of (X, Y) in degrees, 0 to below 360, clockwise from +Y; 0 for a vector of no length.
double AngleDeg(double X, double Y);
float BearingDeg(const Coord3d &P, const Coord3d &Q);
float Distance2D(const Coord3d &P, const Coord3d &Q);
float Distance3D(const Coord3d &P, const Coord3d &Q);
float Log10(double v);
// 10 log10 I + 93.98; empty for I at most 0.
std::optional<double> IntensityToSpl(double I);
// First-order high-pass response in dB at band I for a corner at band J; 0 when anything fails.
float RolloffDb(int I, int J);
// Fix(v) plus the fraction rounded to frac decimals, halves to even.
double Round(double value, int frac);

// Text with blanks trimmed from both ends (blanks only, as the program's Trim does).
std::string TrimBlanks(std::string_view s);
// Number of characters of a UTF-8 text.
std::size_t CharCount(std::string_view utf8);

} // namespace orq
