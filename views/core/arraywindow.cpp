/*
 * Builds the texts of the Array window and of the model-properties export, and holds the window's
 * zoom and pan arithmetic. ModulePropertyRows feeds ModulePropertyExportText, which pads each row
 * to a fixed-width field with its description set in at a fixed column; ExportModuleProperties
 * writes that text to a file named after the list. FitArrayView computes the first view and the
 * zoom bar's range. SaveView records a view and its aspect in ArrayViewState, which ZoomView and
 * PanView then read and update. ZoomView does nothing while the recorded aspect is 0, and PanView
 * does nothing while the saved view has no extent.
 */
#include "views/core/arraywindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/compat.h"
#include "engine/geometry.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/modulecommands.h"
#include "views/core/viewformat.h"

namespace orq {

namespace {

constexpr double kEps = 1.0 / 32767;
// Width, in characters, of each exported field line.
constexpr std::size_t kExportField = 80;
constexpr std::size_t kDescriptionColumn = 19; // column 20, counted from 0
// Rows from this index on are written as plain text, and only up to index 24.
constexpr int kExportFieldRows = 23;

std::string quoted(const std::string &s) { return "\"" + s + "\""; }

// All stored characters of a text field, zero characters shown as blanks.
std::string storedText(std::span<const std::uint8_t> field) {
  std::string s = FixedText(field);
  std::replace(s.begin(), s.end(), '\0', ' ');
  return s;
}

std::string row(const char *caption, const std::string &value) {
  return caption + std::string(kForm4Separator) + value;
}

// The text cut into its characters (UTF-8 sequences), so the export's columns count characters.
std::vector<std::string> characters(const std::string &s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0U) == 0x80U) {
      ++n;
    }
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// The row's text is padded with blanks or cut to 80 characters, then the parenthesised description
// overwrites it from column 20 and is cut at column 80. A text longer than 19 characters loses its
// end under the description.
std::string exportField(const PropertyRow &r) {
  std::vector<std::string> field = characters(r.text);
  field.resize(kExportField, " ");
  const std::vector<std::string> inserted = characters("(" + r.description + ")");
  for (std::size_t k = 0; k < inserted.size() && kDescriptionColumn + k < kExportField; ++k) {
    field[kDescriptionColumn + k] = inserted[k];
  }
  std::string out;
  for (const std::string &c : field) {
    out += c;
  }
  return out;
}

} // namespace

// The order of the rows is the export's order: the first 23 become fields, the next two become
// plain lines, and any after those are not written.
std::vector<PropertyRow> ModulePropertyRows(const Modele &m, const Units &u) {
  const auto size = [&u](double v) { return FormatSize(u, v); };
  const auto dg = [](double v) { return FormatOneDecimal(v) + " dg"; };
  // A Type past the end of the shape names shows as an empty quoted shape.
  const std::string shape = m.Type < kFrontShapeNames.size() ? kFrontShapeNames[m.Type] : "";
  // A model with no skip shows None; otherwise the count and the length show as "count/length".
  const std::string skip = m.NSkip != 0 ? FormatWhole(m.NSkip) + "/" + size(m.LSkip) : "None";
  return {
      {row("Name", quoted(CleanFixedString(FixedText(m.Name)))), "Device model name"},
      {row("H front", size(m.HFront)), "Frontal panel height"},
      {row("H back", size(m.HBack)), "Rear panel height"},
      {row("Width", size(m.Width)), "Frontal panel width"},
      {row("Depth", size(m.Depth)), "Box depth"},
      {row("Piston", size(m.Piston)), "Radiating section height"},
      {row("Weight", FormatWeight(u, m.Weight)), "Weight"},
      {row("Y CG", size(m.YCG)), "Distance from the forward panel to a centre of gravity"},
      {row("Yo bb", size(m.YoBB)), "Distance from the frontal panel plane to the first hole"},
      {row("Zo bb", size(m.ZoBB)), "Elevation of the first hole above the module"},
      {row("step bb", size(m.StepBB)), "Distance between holes"},
      {row("N bb", FormatWhole(m.NBB)), "Number of holes"},
      {row("Yf bb", size(m.YfBB)), "Front edge of the bumper bar"},
      {row("N/L skyp", skip), "After the hole / Distance skip"},
      {row("Step AS", dg(m.StepAS)), "Step of splay angle change"},
      {row("Max AS", dg(m.MaxAS)), "Maximum splay angle"},
      {row("SPL LF", FormatWhole(m.SplLF) + " dB"), "Maximum level of sound pressure at low frequencies"},
      {row("SPL HF", FormatWhole(m.SplHF) + " dB"), "Maximum level of sound pressure at high frequencies"},
      {row("f  div", FormatWhole(m.FDiv) + " Hz"), "Crossover frequency"},
      {row("Arrow", size(m.Sagitta)), "Arrow"},
      {row("Type", quoted(shape)), "Choice of type of loudspeaker"},
      {row("Z top", size(m.ZTop)), "Elevation of the top above the module"},
      {row("Weight BB", FormatWeight(u, m.WeightBB)), "Weight of Bumper Bar"},
      {row("Tail angle", dg(m.TailAngle)), "The angle, under which hangs a tail"},
      {row("Tail name", quoted(storedText(m.TailName))), "Choice of model of loudspeaker of tail "},
      {row("PLR file", quoted(storedText(m.PlrFile))), "File of directional characteristic"},
  };
}

// Hinge k's angle is the splay of element k+1, so hinges run 1..total−1 while inclinations run
// 1..total.
std::vector<std::string> ArrayPropertyRows(const Project &p, const Units &u) {
  std::vector<std::string> rows;
  rows.push_back(row("Model", quoted(CleanFixedString(FixedText(p.ModelePrincipal.Name)))));
  rows.push_back(row("Elements", PlainNumber(static_cast<double>(p.NbElements))));
  rows.push_back(row("Elements Tail", PlainNumber(static_cast<double>(p.NbQueue))));
  if (p.NbQueue != 0) {
    rows.push_back(row("Tail Model    ", quoted(CleanFixedString(FixedText(p.ModeleQueue.Name)))));
    rows.push_back(row("Tail Elements ", PlainNumber(static_cast<double>(p.NbQueue))));
  }
  rows.emplace_back("----Angles of hinges");
  const int total = SolvedElementCount(p);
  for (int k = 1; k <= total - 1; ++k) {
    rows.push_back("Hinge #" + PlainNumber(static_cast<double>(k)) + kForm4Separator +
                   PlainNumber(p.Batterie[static_cast<std::size_t>(k) + 1].Splay));
  }
  rows.emplace_back("----Angles of inclination ");
  for (int k = 1; k <= total; ++k) {
    rows.push_back("Element #" + PlainNumber(static_cast<double>(k)) + kForm4Separator +
                   PlainNumber(p.Batterie[static_cast<std::size_t>(k)].Inclination));
  }
  rows.emplace_back("----");
  // Counts only the elements' weights; SummaryLine also adds the bar's weight.
  const double weight = static_cast<double>(p.ModelePrincipal.Weight) * p.NbElements +
                        static_cast<double>(p.ModeleQueue.Weight) * p.NbQueue;
  rows.push_back(row("Weight", FormatWeight(u, weight)));
  return rows;
}

// Fields are tab-separated, and the " *" after the hole number matches the asterisk that
// RiggingWarning's text opens with.
std::string SummaryLine(const Project &p, const Units &u, const Suspension &s) {
  const Modele &m = p.ModelePrincipal;
  std::string t = "Model " + quoted(CleanFixedString(FixedText(m.Name))) + "\t";
  t += "Elements = " + PlainNumber(static_cast<double>(p.NbElements)) + "\t";
  if (p.NbQueue != 0) {
    t += "Tail " + quoted(CleanFixedString(FixedText(m.TailName))) + "\t";
    t += "Tail Elements = " + PlainNumber(static_cast<double>(p.NbQueue)) + "\t";
  }
  const double weight =
      static_cast<double>(m.Weight) * p.NbElements + m.WeightBB + static_cast<double>(p.ModeleQueue.Weight) * p.NbQueue;
  t += "Weight = " + FormatWeight(u, weight) + "\t";
  const bool off = s.EtatSuspension == 1 || s.EtatSuspension == 2;
  t += "Hole # " + PlainNumber(static_cast<double>(s.TrouSuspension)) + (off ? " *" : "");
  return t;
}

std::string RiggingWarning(float EtatSuspension) {
  // Any state other than 1 or 2 gives no warning.
  if (EtatSuspension == 1) {
    return "* Attention! Requires frontal pull (hung system) or rear support (ground surface mounted system)";
  }
  if (EtatSuspension == 2) {
    return "* Attention! Requires pull-back support";
  }
  return "";
}

std::string ModulePropertyExportText(const std::vector<PropertyRow> &rows) {
  std::vector<std::string> lines;
  // At most 25 lines, joined with CR LF.
  for (int i = 0; i < kExportFieldRows && i < static_cast<int>(rows.size()); ++i) {
    lines.push_back(exportField(rows[static_cast<std::size_t>(i)]));
  }
  for (std::size_t i = kExportFieldRows; i < 25 && i < rows.size(); ++i) {
    lines.push_back(rows[i].text);
  }
  return JoinLinesCrLf(lines);
}

// The parts are joined with nothing between them: ViaExe "dir/" and name "M1" give "dir/M1.txt".
std::string ModulePropertyExportPath(const std::string &ViaExe, const std::string &listName) {
  return ViaExe + listName + ".txt";
}

Status ExportModuleProperties(const std::string &ViaExe, const std::string &listName,
                              const std::vector<PropertyRow> &rows) {
  const std::string path = ModulePropertyExportPath(ViaExe, listName);
  // A blank name fails before anything is written, and the message still names the path.
  if (TrimBlanks(listName).empty()) {
    return Status::failure("The module properties could not be written to " + path + ": the model has no name.");
  }
  const Status written = WriteFileAtomic(path, ModulePropertyExportText(rows));
  if (!written) {
    return Status::failure("The module properties could not be written to " + path + ": " + written.message());
  }
  return Status::success();
}

Form4Command TextCommand(std::string_view text, bool arraySelected) {
  if (arraySelected) {
    return Form4Command::None;
  }
  // The word is cleaned and upper-cased, so "export" also matches; while the array is selected, no
  // text is a command.
  const std::string word = UpperAscii(CleanFixedString(text));
  if (word == "EXPORT") {
    return Form4Command::Export;
  }
  if (word == "KOVU") {
    return Form4Command::Kovu;
  }
  if (word == "LIST") {
    return Form4Command::List;
  }
  return Form4Command::None;
}

ArrayFit FitArrayView(double &DemiCorde, const PointYZ &Centre, int widthPx, int heightPx) {
  // A half-chord at or below kEps is replaced by 1110, in the caller's variable too.
  if (DemiCorde <= kEps) {
    DemiCorde = 1110;
  }
  const double dc = DemiCorde;
  // e keeps the view's proportions to the widget's; a zero width falls back to 2·dc.
  const double e = widthPx > 0 ? 2 * dc * heightPx / widthPx : 2 * dc;
  ArrayFit fit;
  // For example, dc 1000 and 800×600 pixels give e 1500: a view 4000 wide centred on Centre.Y, and
  // 3000 high going down from Centre.Z + 1500 (a negative height).
  fit.scale = {Centre.Y - 2 * dc, Centre.Z + e, 4 * dc, -2 * e};
  const double w = fit.scale.width;
  // The bar spans 0.01 to 3 view widths, its maximum capped at the int range. The value max − w
  // gives back the fitted width: 12000 − 8000 shows 4000 wide in ZoomView.
  fit.bar.maximum = static_cast<int>(std::nearbyint(std::min(3 * w, 2147483647.0)));
  fit.bar.minimum = std::max(1, static_cast<int>(std::nearbyint(0.01 * w)));
  fit.bar.value = std::clamp(static_cast<int>(std::nearbyint(fit.bar.maximum - w)), fit.bar.minimum, fit.bar.maximum);
  return fit;
}

void SaveView(ArrayViewState &st, const ViewScale &scale) {
  // With the negative heights of FitArrayView the aspect is negative, and ZoomView's height takes
  // that sign from it.
  st.ViewAspect = scale.height != 0 ? scale.width / scale.height : 0;
  st.Saved = scale;
}

std::optional<ViewScale> ZoomView(ArrayViewState &st, const ZoomBar &bar, int v) {
  // A new value is applied when there was none before, when it is 0, or when it differs from the
  // last one by more than 5% of the new value.
  const bool apply = st.LastZoom == 0 || v == 0 || std::abs(st.LastZoom - v) / v > 0.05;
  if (!apply || st.ViewAspect == 0) {
    return std::nullopt;
  }
  ViewScale s;
  // The width is the bar's maximum less the value, and never less than the bar's minimum or 1.
  s.width = std::max<double>(bar.maximum - v, std::max(1, bar.minimum));
  s.height = s.width / st.ViewAspect;
  // The zoom is centred on the saved view, which ZoomView does not change, so each zoom scales the
  // saved view rather than the last zoom.
  s.left = st.Saved.left + (st.Saved.width - s.width) / 2;
  s.top = st.Saved.top + (st.Saved.height - s.height) / 2;
  st.LastZoom = v;
  return s;
}

std::optional<ViewScale> PanView(ArrayViewState &st, const ViewScale &current, double X, double Y) {
  if (st.Saved.width == 0 || st.Saved.height == 0) {
    return std::nullopt;
  }
  // Moves of under 1% of the saved width and height since the last pan are ignored.
  const bool moved =
      std::abs(st.LastX - X) / st.Saved.width > 0.01 || std::abs(st.LastY - Y) / std::abs(st.Saved.height) > 0.01;
  if (!moved) {
    return std::nullopt;
  }
  ViewScale s = current;
  // The view shifts by the press point minus the current point, and the result becomes the saved
  // view that the next zoom centres on.
  s.left += st.PressX - X;
  s.top += st.PressY - Y;
  st.Saved = s;
  st.LastX = X;
  st.LastY = Y;
  return s;
}

} // namespace orq
