// The Array window without its widgets: the property lists, the summary line, the rigging
// warning, the export of the module properties, the typed commands, and the fit, zoom and pan of
// the array view.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"
#include "engine/state.h"
#include "engine/units.h"
#include "views/core/arrayview.h"

namespace orq {

// Between a property's name and its value in both lists: a tab and "=".
inline constexpr const char *kForm4Separator = "\t=";

// A row of the module property list and the description shown under the list.
struct PropertyRow {
  std::string text;
  std::string description;
};

// The 26 rows of the module property list of the main model m.
std::vector<PropertyRow> ModulePropertyRows(const Modele &m, const Units &u);
// The array property list: counts, hinge angles, inclinations and the weight of the modules.
std::vector<std::string> ArrayPropertyRows(const Project &p, const Units &u);
// The summary line: model, counts, the weight with the bumper bar and the suspension hole.
std::string SummaryLine(const Project &p, const Units &u, const Suspension &s);
// The red warning for a suspension point off the bar's holes; empty when it lies on the bar.
std::string RiggingWarning(float EtatSuspension);

// The export file's text: rows 0 to 22 as 80-character fields with the description written in
// from column 20, then rows 23 and 24 unchanged, each line ended by CR LF.
std::string ModulePropertyExportText(const std::vector<PropertyRow> &rows);
// The export file's path: the program folder, the model list's name and ".txt".
std::string ModulePropertyExportPath(const std::string &ViaExe, const std::string &listName);
// Writes the export whole and renames it over the target; a failure names the path and the reason.
Status ExportModuleProperties(const std::string &ViaExe, const std::string &listName,
                              const std::vector<PropertyRow> &rows);

enum class Form4Command { None, Export, Kovu, List };
// The command a change of the summary box's text asks for: any case, surrounding blanks and zero
// characters ignored; none while the array view is selected.
Form4Command TextCommand(std::string_view text, bool arraySelected);

// A user scale: left, top, width and height.
struct ViewScale {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// The zoom bar's range and value.
struct ZoomBar {
  int minimum = 1;
  int maximum = 1;
  int value = 0;
};

// The view state of the array picture while the window is loaded.
struct ArrayViewState {
  double PressX = 0, PressY = 0;
  double LastX = 0, LastY = 0;
  double LastZoom = 0;
  double ViewAspect = 0;
  ViewScale Saved;
};

struct ArrayFit {
  ViewScale scale;
  ZoomBar bar;
};

// The fitted view, 4 x DemiCorde wide around the centre (DemiCorde set to 1110 when not above
// 1/32767), equally scaled on both axes of a picture of widthPx x heightPx, the height axis up,
// and the zoom bar for it: maximum 3 x the width, minimum a hundredth of it and at least 1.
ArrayFit FitArrayView(double &DemiCorde, const PointYZ &Centre, int widthPx, int heightPx);
// Saves the fitted or panned scale as the view the zoom centres on.
void SaveView(ArrayViewState &st, const ViewScale &scale);
// The scale for zoom bar value v, or none when it moved by at most 5 % of v since the last
// applied zoom. The width is never below the bar's minimum.
std::optional<ViewScale> ZoomView(ArrayViewState &st, const ZoomBar &bar, int v);
// The scale after the left button moved to (X, Y) in the current scale, or none when the move is
// within 1 % of the view on both axes; the saved view follows.
std::optional<ViewScale> PanView(ArrayViewState &st, const ViewScale &current, double X, double Y);

} // namespace orq
