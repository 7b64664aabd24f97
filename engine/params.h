// The system-parameter rows: the number texts they use, the procedure that writes one row's text
// and keeps its limits, and the range check of a typed row. What each row shows is in paramrows.h.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/state.h"
#include "engine/tablemodel.h"
#include "engine/units.h"

namespace orq {

// Rows hidden from the user (shown only in debug mode).
inline constexpr std::array<int, 11> kHiddenRows = {1, 2, 6, 7, 11, 14, 17, 18, 19, 21, 24};
// Rows an import of a bunch takes.
inline constexpr std::array<int, 10> kImportRows = {0, 1, 2, 16, 20, 21, 22, 23, 24, 25};

// The leading number of a text as Val reads it: blanks, tabs and line feeds skipped, "." the only
// decimal point (so "2,5" reads 2), 0 when there is none.
double Val(std::string_view text);

// The value with the pattern "#0.0" (decimals 1) or "#0" (decimals 0): at least one digit before
// the point, "." as the point, no sign on a value that shows as zero.
std::string FormatFixed(double v, int decimals);

// Str text of v rounded to whole units or decimals; the count form of the rows.
std::string CountText(double v);
// An angle: the Str text of v rounded to one decimal, then " dg".
std::string AngleText(double v);

// Writes row Index's text and keeps its limits. Factor above 1/32767: the row is a length, shown
// with FormatValue in Unit (the space unit when Unit is empty), limits divided by Factor and
// rounded to 2 decimals. Otherwise Factor is minus the number of decimals and the limits are kept
// as given.
void MetParametre(TableModel &t, const Units &u, int Index, double Lower, double Value, double Upper, double Factor,
                  std::string_view Unit);

// True when the row has limits to check (rows 16, 22 and 24 and rows whose limits are equal have none).
bool RowHasLimits(const TableModel &t, int Index);
// The range check of a typed row: the leading number of the text (a unit suffix is not taken into
// account) within the row's limits. Rows without limits always pass.
bool RowValueInRange(const TableModel &t, int Index, std::string_view text);

// A Single from a double: values beyond the range of a Single become its largest value, NaN 0.
float ToSingle(double v);

// Holds the element counts to what the tables can take: NbElements 1..25, NbQueue
// 0..25 - NbElements, both whole numbers, NbTotal their sum.
void HoldCounts(Project &p);

} // namespace orq
