// The interface texts of the main window: every caption and tooltip as a pair of a Russian and an
// English wording joined by "==", the picker of the shown half, and the table that the main
// window's translation applies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/language.h"

namespace orq {

// What the translation passes besides the texts.
enum class TextAlso { None, DebugOnly, Hidden, FontSize };

// One row of the interface-text table: the control's name and index (-1 for a single control),
// caption and tooltip (pairs or plain texts; an empty text leaves the property as it is).
struct TextRow {
  std::string control;
  int index = -1;
  std::string caption;
  std::string tooltip;
  TextAlso also = TextAlso::None;
  int fontSize = 0;
};

// Every row the main window's translation applies, in order: the table rows, the parameter
// labels, hinge labels and plane column labels (captions from the project file's line labels),
// the plane buttons and the two-line Command33.
std::vector<TextRow> MainWindowTexts();

// The pair from which the snapshot buttons take their tooltip.
inline constexpr std::string_view kSnapshotTooltipPair = "Просмотр сохранённого снимка==View saved snapshot";

// Plain number text of a whole number: a blank in the place of the sign of a non-negative number.
std::string SignedNumberText(int n);

} // namespace orq
