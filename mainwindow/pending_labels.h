// Stand-in for the project file's line-label table until the project files are built; the same
// interface, so the window switches to the real table as soon as it exists.
#pragma once

#include <string>
#include <string_view>

namespace orq {

enum class LabelFamily { Label1, Label2, Label3 };

inline std::string_view LabelCaption(LabelFamily family, int index) {
  static const std::string_view label1[26] = {
      "Elements",     "Growth",       "Piston",        "Inclination", "Y",        "Z",        "Sections",
      "Listening",    "Ear level",    "Y ref.",        "Z ref.",      "Language", "Accuracy", "dB step",
      "Mesure",       "Grid size",    "Model",         "Source",      "Report",   "Help",     "Ver. Dispersion",
      "Articulation", "Elements OFF", "Tail Elements", "Tail Model",  "Tail Gain"};
  static const std::string_view label3[4] = {"Ya", "Za", "Yb", "Zb"};
  static std::string label2[26];
  switch (family) {
  case LabelFamily::Label1:
    return index >= 0 && index < 26 ? label1[index] : std::string_view{};
  case LabelFamily::Label2:
    if (index < 0 || index >= 26) {
      return {};
    }
    label2[index] = "Hinge  " + std::to_string(index + 1);
    return label2[index];
  case LabelFamily::Label3:
    return index >= 0 && index < 4 ? label3[index] : std::string_view{};
  }
  return {};
}

} // namespace orq
