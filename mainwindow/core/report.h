// The HTML report: the page built from plain data (escaped texts, percent-encoded picture paths,
// the pictures numbered in upper-case hexadecimal) and the report's run in its ten steps, with
// the window work behind a table of steps so the run is tested without windows.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogs.h"
#include "engine/engine_state.h"
#include "engine/result.h"
#include "engine/state.h"
#include "engine/units.h"

namespace orq {

// The bands of the plane plots: 80, 160, 315, 630, 1250, 2500, 5000 and 10000 Hz.
inline constexpr std::array<int, 8> kReportBands = {0, 3, 6, 9, 12, 15, 18, 21};

// &, <, > and " as character references; every other byte unchanged.
std::string HtmlEscape(std::string_view text);
// Every byte outside letters, digits, "-", ".", "_", "~", "/" and ":" as %XX (upper-case hex),
// so a path with blanks, accents, "%", "#", "?" or quotes is a valid URI.
std::string PercentEncodePath(std::string_view path);
// Picture n of the report: "1.bmp" ... "9.bmp", "A.bmp" ... "F.bmp", "10.bmp", ...
std::string ReportPictureName(int n);
// The page ViaRapport & FichierRapport & ".html" and its picture folder, with its separator.
std::string ReportFilePath(const std::string &ViaRapport, const std::string &FichierRapport);
std::string ReportPictureFolder(const std::string &ViaRapport, const std::string &FichierRapport);

struct ReportRow {
  std::string label;
  std::string value;
};

// One active listening plane: its button's tooltip and its edges as shown.
struct ReportPlane {
  std::string name;
  std::array<std::string, 4> edges; // Xa, Ya, Xb, Yb
};

// Everything the page shows, as texts and numbers; inserted texts are escaped by the builder.
struct ReportPage {
  std::string Fichier;
  std::string FichierRapport;
  std::string comment; // written unchanged: it may hold the user's own markup
  std::string modelName;
  std::vector<ReportRow> parameters; // rows 0, 3, 4, 5: caption and box text
  std::string weight;
  std::optional<std::vector<ReportRow>> moduleRows; // only in the module-editor mode
  std::vector<std::pair<float, double>> splays;     // per element: splay, inclination
  std::vector<ReportPlane> planes;                  // the active planes, in order
  std::optional<PlaneStats> stats;                  // empty when no plane gave a level
  std::string pictureFolder;                        // P, with its final separator
  int TrouSuspension = 0;
};

// The page's lines, each to be ended by CR LF.
std::vector<std::string> ReportLines(const ReportPage &page);

// What the window gives the page besides the state: captions and box texts as shown.
struct ReportTexts {
  std::array<ReportRow, 4> parameters;  // Label1 / VarPar rows 0, 3, 4, 5
  std::array<ReportRow, 23> moduleRows; // Label4 / VarMod rows 0..22
  std::array<std::string, 7> planeNames;
  std::string comment;
  int TrouSuspension = 0;
  bool fastCalc = false; // the planes' quick sampling
};

// The page's data from the state. Samples the levels along the active planes (wide band), which
// leaves the statistics in e.Stats.
ReportPage GatherReportPage(const Project &p, EngineState &e, const Units &u, const Folders &f, bool ModeLSPK,
                            const std::string &FichierRapport, const ReportTexts &texts);

// The window work of the report. An empty step does nothing, except SaveArrayPictures, which
// fails when empty.
struct ReportSteps {
  std::function<void()> RefreshTable; // every parameter box; the file window unloaded
  std::function<void()> DoEvents;
  std::function<void()> DrawSection;                          // fitted, with array, planes and reference marker
  std::function<Status(const std::string &path)> SaveSection; // the section view's image
  // The Array window's two pictures (the window loaded for it); "" on success, else the reason.
  std::function<std::string(const std::string &picture2, const std::string &picture3)> SaveArrayPictures;
  std::function<void()> UnloadArrayWindow;
  std::function<void(bool busy)> SetBusy; // main window disabled with the hourglass, or enabled again
  std::function<void()> BeginPlots;       // white background of the band plot, "Plots" tab selected
  std::function<Status(int plane, int band, const std::string &path)> SaveProfile; // cleared, drawn, saved
  std::function<void()> EndPlots; // background restored, picture cleared
  std::function<ReportPage()> Page;
  std::function<void()> Closing; // shown and enabled, status cleared, the section view redrawn
};

struct ReportRequest {
  std::string ViaRapport;
  std::string FichierRapport;
  PlaneFlags active;
  std::string title = "Report"; // the caption of the menu item
};

// The menu "Report": asks for the report's folder and name in the file window, starting with the
// project's name in ViaRapport. True on a choice, which becomes ViaRapport and FichierRapport.
bool ChooseReportFile(Dialogs &dlg, Folders &f, std::string &FichierRapport);

// The whole report. Returns false when it was cancelled at the question.
bool Rapport(Dialogs &dlg, const ReportRequest &r, const ReportSteps &steps);

} // namespace orq
