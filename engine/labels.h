// The captions of the parameter labels (Label1), the hinge labels (Label2) and the plane column
// labels (Label3). They are the line labels of the project file as well as the captions of the
// main window, so both take them from this one table.
#pragma once

#include <array>
#include <string_view>

namespace orq {

enum class LabelFamily { Label1, Label2, Label3 };

// Captions of Label1(0..25), the system-parameter rows. Only the shown (English) wording of these
// captions is known, so each entry is that wording alone: a text without "==" reads the same in
// both languages. "Y" and "Z" are plain texts in every language.
inline constexpr std::array<std::string_view, 26> kLabel1Captions = {
    "Elements",     "Growth",       "Piston",        "Inclination", "Y",        "Z",        "Sections",
    "Listening",    "Ear level",    "Y ref.",        "Z ref.",      "Language", "Accuracy", "dB step",
    "Mesure",       "Grid size",    "Model",         "Source",      "Report",   "Help",     "Ver. Dispersion",
    "Articulation", "Elements OFF", "Tail Elements", "Tail Model",  "Tail Gain"};

// Captions of Label2(0..25): "Hinge " and the hinge number with the blank of its sign.
inline constexpr std::array<std::string_view, 26> kLabel2Captions = {
    "Hinge  1",  "Hinge  2",  "Hinge  3",  "Hinge  4",  "Hinge  5",  "Hinge  6",  "Hinge  7",  "Hinge  8",  "Hinge  9",
    "Hinge  10", "Hinge  11", "Hinge  12", "Hinge  13", "Hinge  14", "Hinge  15", "Hinge  16", "Hinge  17", "Hinge  18",
    "Hinge  19", "Hinge  20", "Hinge  21", "Hinge  22", "Hinge  23", "Hinge  24", "Hinge  25", "Hinge  26"};

// Captions of Label3(0..3), the plane table's columns (plain texts).
inline constexpr std::array<std::string_view, 4> kLabel3Captions = {"Ya", "Za", "Yb", "Zb"};

// The stored caption text of one label; empty for an index outside the family.
constexpr std::string_view LabelCaption(LabelFamily family, int index) {
  switch (family) {
  case LabelFamily::Label1:
    return index >= 0 && index < 26 ? kLabel1Captions[static_cast<std::size_t>(index)] : std::string_view{};
  case LabelFamily::Label2:
    return index >= 0 && index < 26 ? kLabel2Captions[static_cast<std::size_t>(index)] : std::string_view{};
  case LabelFamily::Label3:
    return index >= 0 && index < 4 ? kLabel3Captions[static_cast<std::size_t>(index)] : std::string_view{};
  }
  return {};
}

// The shown half of a caption: the text after the first "==", or the whole text without one.
constexpr std::string_view LabelShown(LabelFamily family, int index) {
  const std::string_view t = LabelCaption(family, index);
  const std::size_t sep = t.find("==");
  return sep == std::string_view::npos ? t : t.substr(sep + 2);
}

} // namespace orq
