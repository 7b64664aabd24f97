/*
 * Describes each parameter row and module-panel box once in a constant table, then drives both
 * directions from it. kRows gives each VarPar row a value getter, a text form, limits and a store
 * function: writeParRow turns a row into text and limits in the TableModel, writeTwin copies a
 * written source row into its optimisation twin, and readParRow parses the text back through the
 * row's ReadAs case. kModFields does the same for the VarMod boxes of the main model, with a
 * variant of pointer-to-member so that one table covers double, float and 16-bit members. The
 * tables are constant, so these functions share no state beyond the TableModel, Project and Modele
 * they are passed.
 */
#include "engine/paramrows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/params.h"

namespace orq {

namespace {

// Minus the bit mask of the active planes: a set flag counts -1, so plane 0 alone gives -1.
double planeMask(const Project &p) {
  // Starts at 0 and subtracts 2^i for each active plane, so planes 0 and 2 active give -(1 + 4) =
  // -5.
  double v = 0;
  for (int i = 0; i <= 6; ++i)
    v += std::pow(2.0, i) * (p.TribuneActive[i] ? -1 : 0);
  return v;
}

// The flags from the mask as a whole number; minus a mask gives the same flags as the mask.
void storePlaneMask(Project &p, double v) {
  // CLng turns the number into a whole number; the mask is usually negative, coming from
  // planeMask.
  const long long mask = CLng(v);
  for (int i = 0; i <= 6; ++i) {
    const long long bit = 1LL << i;
    // mask % (2·bit) keeps bits 0..i and dividing by bit isolates bit i; C++ truncates toward
    // zero, so a negative mask gives -1 or 0 instead of 1 or 0. For -5: bit 1 gives -1/1, bit 2
    // gives -1/2 = 0, bit 4 gives -5/4 = -1, so planes 0 and 2 are set, as with 5. Bits above 6
    // are ignored.
    p.TribuneActive[i] = (mask % (bit * 2)) / bit != 0;
  }
}

// Kept in row order, and findParRow returns the first match. Rows with no store stay at
// ReadAs::Nothing and are display only (1, 2, 6, 14, 16 and the twins 30–33). Row 6 always shows
// 1. Row 14 shows IndexEspace plus a tenth of IndexTaille, so indexes 2 and 3 show 2.3.
const ParRow kRows[] = {
    {.row = 0,
     .form = RowForm::Count,
     .lower = 1,
     .upper = 25,
     .value = [](const Project &p, const Units &) { return p.NbElements; },
     .readAs = ReadAs::Val,
     .store = [](Project &p, double v) { p.NbElements = v; }},
    // Rows 1 and 2 are written only with the module panel (the single-row refresh of 16).
    {.row = 1,
     .form = RowForm::Size,
     .value = [](const Project &p, const Units &) { return p.ModelePrincipal.HFront; },
     .inFull = false,
     .inSingle = false},
    {.row = 2,
     .form = RowForm::Size,
     .value = [](const Project &p, const Units &) { return p.ModelePrincipal.Piston; },
     .inFull = false,
     .inSingle = false},
    {.row = 3,
     .form = RowForm::Angle,
     .lower = -90,
     .upper = 90,
     .value = [](const Project &p, const Units &) { return -p.AngleDepart; },
     .readAs = ReadAs::Number,
     .store = [](Project &p, double v) { p.AngleDepart = -v; }},
    {.row = 4,
     .form = RowForm::Space,
     .lower = -300,
     .upper = 30000,
     .value = [](const Project &p, const Units &) { return p.PointHaut.Y; },
     .readAs = ReadAs::Length,
     .store = [](Project &p, double v) { p.PointHaut.Y = v; }},
    {.row = 5,
     .form = RowForm::Space,
     .lower = 20,
     .upper = 10000,
     .value = [](const Project &p, const Units &) { return p.PointHaut.Z; },
     .readAs = ReadAs::Length,
     .store = [](Project &p, double v) { p.PointHaut.Z = v; }},
    {.row = 6,
     .form = RowForm::Count,
     .lower = 1,
     .upper = 6,
     .value = [](const Project &, const Units &) { return 1.0; }},
    {.row = 7,
     .form = RowForm::Count,
     .lower = 0,
     .upper = 256,
     .value = [](const Project &p, const Units &) { return planeMask(p); },
     .readAs = ReadAs::Val,
     .store = storePlaneMask},
    {.row = 8,
     .form = RowForm::Space,
     .lower = 0,
     .upper = 250,
     .value = [](const Project &p, const Units &) { return p.HauteurOreilles; },
     .readAs = ReadAs::Length,
     .store = [](Project &p, double v) { p.HauteurOreilles = v; }},
    {.row = 9,
     .form = RowForm::Space,
     .lower = 20,
     .upper = 100000,
     .value = [](const Project &p, const Units &) { return p.PointRef.Y; },
     .readAs = ReadAs::Length,
     .store = [](Project &p, double v) { p.PointRef.Y = v; }},
    {.row = 10,
     .form = RowForm::Space,
     .lower = 20,
     .upper = 10000,
     .value = [](const Project &p, const Units &) { return p.PointRef.Z; },
     .readAs = ReadAs::Length,
     .store = [](Project &p, double v) { p.PointRef.Z = v; }},
    {.row = 12,
     .form = RowForm::Count,
     .lower = 1,
     .upper = 50,
     .value = [](const Project &p, const Units &) { return p.Precision; },
     .readAs = ReadAs::Val,
     .store = [](Project &p, double v) { p.Precision = v; }},
    {.row = 13,
     .form = RowForm::Count,
     .lower = 1,
     .upper = 12,
     .value = [](const Project &p, const Units &) { return p.PasDb; },
     .readAs = ReadAs::Val,
     .store = [](Project &p, double v) { p.PasDb = v; }},
    // The units in use, shown only: a project file carries them, reading one does not change them.
    {.row = 14,
     .form = RowForm::Decimals1,
     .lower = 0,
     .upper = 3.3,
     .value = [](const Project &,
                 const Units &u) { return u.IndexEspace.value_or(0) + u.IndexTaille.value_or(0) / 10.0; }},
    {.row = 15,
     .form = RowForm::Count,
     .lower = 0,
     .upper = 1000,
     .value = [](const Project &p, const Units &) { return p.PasGrille; },
     .notAboveZero = "Auto",
     .readAs = ReadAs::Val,
     .store = [](Project &p, double v) { p.PasGrille = v; }},
    // Not read back: a project load chooses the main model by this row's text. The single-row
    // refresh writes rows 16 and 23 together (its index 23, and 16 through it).
    {.row = 16,
     .form = RowForm::Text,
     .text = [](const Project &p) { return ModeleName(p.ModelePrincipal); },
     .inSingle = false},
    {.row = 20,
     .form = RowForm::Angle,
     .lower = 0,
     .upper = 180,
     .upperRule = UpperRule::DispersionMaxFull,
     .value = [](const Project &p, const Units &) -> double { return p.VerDispersion; },
     .readAs = ReadAs::Number,
     .store = [](Project &p, double v) { p.VerDispersion = ToSingle(v); }},
    {.row = 21,
     .form = RowForm::Decimals2,
     .lower = 0,
     .upper = 1,
     .value = [](const Project &p, const Units &) -> double { return p.Articulation; },
     .readAs = ReadAs::Number,
     .store = [](Project &p, double v) { p.Articulation = ToSingle(v); }},
    {.row = 22,
     .form = RowForm::Text,
     .text = [](const Project &p) { return p.ElementsOff; },
     .readAs = ReadAs::Text,
     .storeText = [](Project &p, const std::string &s) { p.ElementsOff = s; }},
    {.row = 23,
     .form = RowForm::Count,
     .lower = 0,
     .upperRule = UpperRule::TailRoom,
     .value = [](const Project &p, const Units &) { return p.NbQueue; },
     .notAboveZero = "None",
     .withTail = true,
     .inSingle = false,
     .readAs = ReadAs::Val,
     .store = [](Project &p, double v) { p.NbQueue = v; }},
    {.row = 25,
     .form = RowForm::Count,
     .lower = -50,
     .upper = 0,
     .value = [](const Project &p, const Units &) { return p.GainQueue; },
     .readAs = ReadAs::Number,
     .store = [](Project &p, double v) { p.GainQueue = v; }},
    // The twins of the optimisation tab: written with their own limits, then showing their source's text.
    {.row = 30,
     .form = RowForm::Count,
     .lower = 1,
     .upper = 25,
     .value = [](const Project &p, const Units &) { return p.NbElements; },
     .inSingle = false,
     .twinOf = 0},
    {.row = 31,
     .form = RowForm::Angle,
     .lower = -90,
     .upper = 90,
     .value = [](const Project &p, const Units &) { return -p.AngleDepart; },
     .inSingle = false,
     .twinOf = 3},
    {.row = 32,
     .form = RowForm::Angle,
     .lower = 0,
     .upper = 180,
     .value = [](const Project &p, const Units &) -> double { return p.VerDispersion; },
     .inSingle = false,
     .twinOf = 20},
    {.row = 33,
     .form = RowForm::Decimals2,
     .lower = 0,
     .upper = 1,
     .value = [](const Project &p, const Units &) -> double { return p.Articulation; },
     .inSingle = false,
     .twinOf = 21,
     .twin = TwinForm::Percent},
};

// The upper limit written for a row. DispersionMaxFull uses the table's VerDispersionMax only on a
// full refresh and the fixed upper on a single-row one. TailRoom ignores row.upper and depends on
// the project, so it changes with NbElements.
double upperLimit(const TableModel &t, const Project &p, const ParRow &row, Refresh refresh) {
  switch (row.upperRule) {
  case UpperRule::Fixed:
    break;
  case UpperRule::DispersionMaxFull:
    if (refresh == Refresh::Full)
      return t.VerDispersionMax;
    break;
  case UpperRule::TailRoom:
    return kMaxElements - p.NbElements;
  }
  return row.upper;
}

} // namespace

std::span<const ParRow> parameterRows() { return kRows; }

const ParRow *findParRow(int row) {
  const auto it = std::find_if(std::begin(kRows), std::end(kRows), [row](const ParRow &r) { return r.row == row; });
  return it == std::end(kRows) ? nullptr : &*it;
}

void writeParRow(TableModel &t, const Project &p, const Units &u, const ParRow &row, Refresh refresh) {
  // A tail row is left untouched, not cleared, while row 23's label is hidden.
  if (row.withTail && !t.Label1[23].Visible)
    return;
  // VarPar is indexed by the row number itself, not by the row's position in kRows.
  std::string &text = t.VarPar[static_cast<std::size_t>(row.row)].Text;
  // Text rows have no value function, so they must return before value is called.
  if (row.form == RowForm::Text) {
    text = row.text(p);
    return;
  }
  const double value = row.value(p, u);
  const double upper = upperLimit(t, p, row, refresh);
  switch (row.form) {
  case RowForm::Count:
    // The last two arguments follow RowForm: 0, -1 or -2 for the rounding of Count, Decimals1,
    // Decimals2 and Angle rows, and for Space rows the space-unit factor and unit name.
    MetParametre(t, u, row.row, row.lower, value, upper, 0, "");
    break;
  case RowForm::Decimals1:
    MetParametre(t, u, row.row, row.lower, value, upper, -1, "");
    break;
  case RowForm::Decimals2:
    MetParametre(t, u, row.row, row.lower, value, upper, -2, "");
    break;
  case RowForm::Angle:
    MetParametre(t, u, row.row, row.lower, value, upper, -1, " dg");
    break;
  case RowForm::Space:
    MetParametre(t, u, row.row, row.lower, value, upper, u.FacteurEspace, u.UniteEspace);
    break;
  case RowForm::Size:
    // Size rows only set the text; no limits reach the table for them.
    text = FormatSize(u, value);
    break;
  case RowForm::Text:
    break;
  }
  // Applied after MetParametre has set the text, so it overwrites it. The negated test also
  // catches NaN. PasGrille 0 shows "Auto" and NbQueue 0 shows "None".
  if (row.notAboveZero && !(value > 0))
    text = row.notAboveZero;
}

// Reads the source row's current text, so it must run after the source row has been written. For
// Percent the source's leading number is scaled: "0.35" becomes 35 followed by "%".
void writeTwin(TableModel &t, const ParRow &twin) {
  const std::string &source = t.VarPar[static_cast<std::size_t>(twin.twinOf)].Text;
  std::string &text = t.VarPar[static_cast<std::size_t>(twin.row)].Text;
  text = twin.twin == TwinForm::Percent ? PlainNumber(Val(source) * 100) + "%" : source;
}

// Only Length rows can return a warning. Nothing rows store nothing, and their null store is never
// called.
std::string readParRow(Project &p, const Units &u, const ParRow &row, std::string_view text) {
  switch (row.readAs) {
  case ReadAs::Nothing:
    break;
  case ReadAs::Val:
    // Val takes the leading number, with a comma ending it; Number takes a comma as the decimal
    // point.
    row.store(p, Val(text));
    break;
  case ReadAs::Number:
    row.store(p, ParseNumber(text));
    break;
  case ReadAs::Length: {
    LengthReading length = ParseLength(u, text);
    row.store(p, length.value);
    return std::move(length.warning);
  }
  case ReadAs::Text:
    row.storeText(p, std::string(text));
    break;
  }
  return {};
}

// ---------------------------------------------------------------------------------------------
// The module panel

namespace {

// Boxes 20 and 24 have no entry. PlrFile and FirmName hold no member (monostate) and are handled
// by their own functions. NBB and NSkip are held to 0..50; every other whole-number member keeps
// the default 16-bit bounds.
const ModField kModFields[] = {
    {1, ModForm::Size, &Modele::HFront},
    {2, ModForm::Size, &Modele::HBack},
    {3, ModForm::Size, &Modele::Width},
    {4, ModForm::Size, &Modele::Depth},
    {5, ModForm::Size, &Modele::Piston},
    {6, ModForm::Weight, &Modele::Weight},
    {7, ModForm::Size, &Modele::YCG},
    {8, ModForm::Size, &Modele::YoBB},
    {9, ModForm::Size, &Modele::ZoBB},
    {10, ModForm::Size, &Modele::StepBB},
    {11, ModForm::Whole, &Modele::NBB, 0, 50},
    {12, ModForm::Size, &Modele::YfBB},
    {13, ModForm::Skip, &Modele::NSkip, 0, 50},
    {14, ModForm::Degrees, &Modele::StepAS},
    {15, ModForm::Degrees, &Modele::MaxAS},
    {16, ModForm::Decibels, &Modele::SplLF},
    {17, ModForm::Decibels, &Modele::SplHF},
    {18, ModForm::Hertz, &Modele::FDiv},
    {19, ModForm::Size, &Modele::Sagitta},
    {21, ModForm::Size, &Modele::ZTop},
    {22, ModForm::Weight, &Modele::WeightBB},
    {23, ModForm::Degrees, &Modele::TailAngle},
    {25, ModForm::PlrFile, {}},
    {26, ModForm::FirmName, {}},
};

// The monostate alternative reads as 0; any member alternative is read from m and widened to
// double.
double fieldValue(const Modele &m, const ModMember &field) {
  return std::visit(
      [&m](auto member) -> double {
        if constexpr (std::is_same_v<decltype(member), std::monostate>)
          return 0;
        else
          return static_cast<double>(m.*member);
      },
      field);
}

// A double field takes the value as it is, a Single field its nearest Single (held to the range
// of a Single), a whole-number field the value rounded and held to the field's bounds.
void storeField(Modele &m, const ModField &f, double v) {
  // A monostate field matches no branch, so storing into it does nothing. A whole-number value is
  // rounded by CLng and then clamped: 60.4 read into NBB becomes 60, then 50.
  if (const auto *d = std::get_if<double Modele::*>(&f.field))
    m.**d = v;
  else if (const auto *s = std::get_if<float Modele::*>(&f.field))
    m.**s = ToSingle(v);
  else if (const auto *w = std::get_if<std::int16_t Modele::*>(&f.field))
    m.**w = static_cast<std::int16_t>(std::clamp(static_cast<double>(CLng(v)), f.lowest, f.highest));
}

} // namespace

std::span<const ModField> moduleFields() { return kModFields; }

// The value is read once, whatever the form; for PlrFile and FirmName it is the monostate 0 and is
// not used.
std::string modFieldText(const ModField &f, const Modele &m, const Units &u) {
  const double v = fieldValue(m, f.field);
  switch (f.form) {
  case ModForm::Size:
    return FormatSize(u, v);
  case ModForm::Weight:
    return FormatWeight(u, v);
  case ModForm::Whole:
    return std::to_string(static_cast<int>(v));
  case ModForm::Degrees:
    return FormatFixed(v, 1) + " dg";
  case ModForm::Decibels:
    return FormatFixed(v, 1) + " dB";
  case ModForm::Hertz:
    return FormatFixed(v, 0) + " Hz";
  case ModForm::Skip:
    // NSkip 0 shows "None"; otherwise the count, a slash and LSkip formatted as a size.
    return v == 0 ? std::string("None") : PlainNumber(v) + "/" + FormatSize(u, m.LSkip);
  case ModForm::PlrFile:
    return ModelePlrFile(m);
  case ModForm::FirmName:
    return FirmNameText(m);
  }
  return {};
}

// Every form except PlrFile is read back; its name comes in through the caption instead.
bool modFieldIsRead(const ModField &f) { return f.form != ModForm::PlrFile; }

std::string readModField(Modele &m, const Units &u, const ModField &f, std::string_view text) {
  std::string warning;
  // Parses in the size unit and keeps the warning of the last length parsed, which becomes
  // readModField's result.
  auto size = [&](std::string_view s) {
    LengthReading length = ParseLength(u, s, u.FacteurTaille);
    warning = std::move(length.warning);
    return length.value;
  };
  switch (f.form) {
  case ModForm::Size:
    storeField(m, f, size(text));
    break;
  case ModForm::Weight: {
    const double v = ParseNumber(text);
    // When the size unit factor is not 1, the text is taken as pounds and converted to kilograms:
    // 22.046 is stored as 10.
    storeField(m, f, u.FacteurTaille != 1 ? v / 2.2046 : v);
    break;
  }
  case ModForm::Whole:
  case ModForm::Degrees:
  case ModForm::Decibels:
  case ModForm::Hertz:
    storeField(m, f, ParseNumber(text));
    break;
  case ModForm::Skip: {
    // NSkip comes from ParseNumber of the whole text. LSkip is parsed as a size from what follows
    // the first slash, and is 0 when there is no slash.
    storeField(m, f, ParseNumber(text));
    const std::size_t slash = text.find('/');
    m.LSkip = slash == std::string_view::npos ? 0.0f : ToSingle(size(text.substr(slash + 1)));
    break;
  }
  case ModForm::PlrFile:
    break;
  case ModForm::FirmName:
    // Blanks around the typed name are trimmed before it is stored.
    SetFirmName(m, TrimBlanks(text));
    break;
  }
  // Empty unless a size was parsed and its unit was not understood.
  return warning;
}

} // namespace orq
