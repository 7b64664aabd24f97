// The system-parameter rows (VarPar) and the module-panel boxes (VarMod), each described once:
// what it shows, in which text form, with which limits, and how its text is read back. The
// refreshes of the boxes and their read-back in the table model are all driven by these tables.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/state.h"
#include "engine/tablemodel.h"
#include "engine/units.h"

namespace orq {

// Which refresh writes a row: the full refresh of the table (RenouvelerTable) or the refresh of
// one row after a single change (RenouvelerTable2).
enum class Refresh { Full, Single };

enum class RowForm {
  Count,     // the Str text of the value rounded to whole units
  Decimals1, // rounded to one decimal
  Decimals2, // rounded to two decimals
  Angle,     // rounded to one decimal, then " dg"
  Space,     // a length in the space unit; the limits are kept in that unit
  Size,      // a length in the size unit; the row keeps no limits
  Text,      // a text as kept; the row keeps no limits
};

// Where a row's upper limit comes from.
enum class UpperRule {
  Fixed,             // ParRow::upper
  DispersionMaxFull, // VerDispersionMax after a full refresh, ParRow::upper after a single-row refresh
  TailRoom,          // what the tables leave beside the main elements: 25 - NbElements
};

// How a row's text goes back into the project.
enum class ReadAs {
  Nothing, // display only
  Val,     // the leading number, "," ending it
  Number,  // ParseNumber: "," taken as the point
  Length,  // ParseLength in the space unit
  Text,    // the text itself
};

// A twin row of the optimisation tab shows its source row's text, or its percent form.
enum class TwinForm { Copy, Percent };

struct ParRow {
  int row = 0;
  RowForm form = RowForm::Count;
  double lower = 0;
  double upper = 0;
  UpperRule upperRule = UpperRule::Fixed;
  double (*value)(const Project &, const Units &) = nullptr; // the number shown (not for Text rows)
  std::string (*text)(const Project &) = nullptr;            // the text shown by a Text row
  const char *notAboveZero = nullptr;                        // shown instead of a value not above 0
  bool withTail = false; // written only while the tail rows are shown (row 23's label visible)
  bool inFull = true;    // written by the full refresh for its own index and for -1
  bool inSingle = true;  // written by the single-row refresh for its own index
  ReadAs readAs = ReadAs::Nothing;
  void (*store)(Project &, double) = nullptr;                  // a number read back
  void (*storeText)(Project &, const std::string &) = nullptr; // a text read back
  int twinOf = -1;                                             // the row this twin repeats
  TwinForm twin = TwinForm::Copy;
};

// Every parameter row that shows a project value, in row order; the read-back takes them in this order.
std::span<const ParRow> parameterRows();
// The description of a row, nullptr when the row shows no project value (11, 17, 18, 19, 24).
const ParRow *findParRow(int row);

// Writes the row's text and limits from the project, as the given refresh does.
void writeParRow(TableModel &t, const Project &p, const Units &u, const ParRow &row, Refresh refresh);
// The twin's text from its source row's text (the percent form is 100 times the source's value, then "%").
void writeTwin(TableModel &t, const ParRow &twin);
// Reads a row's text back into the project. Returns the warning of a length whose unit was not
// understood, empty otherwise.
std::string readParRow(Project &p, const Units &u, const ParRow &row, std::string_view text);

// Module-panel boxes (VarMod 1..26 without 20 and 24), all of the main model.
enum class ModForm {
  Size,     // a length in the size unit; a typed unit suffix wins
  Weight,   // kg, or lb when the size unit is not centimetres
  Whole,    // the whole number as text, no leading blank
  Degrees,  // "#0.0", then " dg"
  Decibels, // "#0.0", then " dB"
  Hertz,    // "#0", then " Hz"
  Skip,     // NSkip "/" LSkip as a size, "None" when NSkip is 0
  PlrFile,  // the polar-file name; shown only (the caption Label18 is what is read back)
  FirmName, // the firm name, stored two bytes a character
};

using ModMember = std::variant<std::monostate, double Modele::*, float Modele::*, std::int16_t Modele::*>;

struct ModField {
  int box = 0;
  ModForm form = ModForm::Size;
  ModMember field;
  double lowest = -32768; // a whole-number field read back is held to these bounds
  double highest = 32767;
};

std::span<const ModField> moduleFields();
// The box text of a field of the model.
std::string modFieldText(const ModField &f, const Modele &m, const Units &u);
// True when the box is read back into the model.
bool modFieldIsRead(const ModField &f);
// Reads a box's text into the model. Returns the warning of a length whose unit was not
// understood, empty otherwise.
std::string readModField(Modele &m, const Units &u, const ModField &f, std::string_view text);

} // namespace orq
