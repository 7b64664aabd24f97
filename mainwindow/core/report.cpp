/*
 * Builds the HTML project report. GatherReportPage collects texts and figures into a ReportPage,
 * ReportLines turns that page into HTML lines, and Rapport drives the run once the user agrees: it
 * saves the pictures through the ReportSteps callbacks, then writes the page. Pictures 1 to 3 are
 * fixed, and each active plane then takes one picture per band of kReportBands, numbered from 4.
 * The page and makePictures must walk the planes and bands in the same order, or the image links
 * point at the wrong files.
 */
#include "mainwindow/core/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/compat.h"
#include "engine/filedialog.h"
#include "engine/modelfile.h"
#include "engine/planes.h"

namespace orq {

namespace {

constexpr const char *kQ = "\"";

// Each heading is preceded by a horizontal rule; level 2 with "Comments" gives
// <HR><H2>Comments</h2>.
std::string heading(int level, std::string_view text) {
  const std::string n = std::to_string(level);
  return "<HR><H" + n + ">" + std::string(text) + "</h" + n + ">";
}

std::string row(std::string_view label, std::string_view value) {
  return "<TR><TD>" + std::string(label) + "</TD><TD>" + std::string(value) + "</TD></TR>";
}

// The source path is percent-encoded and the alt text HTML-escaped; more is appended raw inside
// the tag, as with " WIDTH=800".
std::string image(const std::string &folder, int n, std::string_view alt, std::string_view more = "") {
  return "<IMG SRC=" + std::string(kQ) + PercentEncodePath(folder + ReportPictureName(n)) + kQ + " ALT=" + kQ +
         HtmlEscape(alt) + kQ + std::string(more) + ">";
}

// "##0.0": one decimal, halves away from zero.
std::string oneDecimal(double v) {
  // Rounding the magnitude and restoring the sign sends halves away from zero (1.25 gives 1.3,
  // -1.25 gives -1.3). A value that rounds to zero, such as -0.04, prints 0.0 rather than -0.0.
  const double r = std::round(std::abs(v) * 10) / 10;
  std::array<char, 64> buf{};
  std::snprintf(buf.data(), buf.size(), "%s%.1f", v < 0 && r != 0 ? "-" : "", r);
  std::string s(buf.data());
  // snprintf follows the C locale's decimal point, so a comma is turned back into a point.
  for (char &c : s) {
    if (c == ',') {
      c = '.'; // a locale with a decimal comma
    }
  }
  return s;
}

const char *kHeaderRow = "<TR><TH>Parameter</TH><TH>Value</TH></TR>";

std::string separatorOf(const std::string &folder) {
  // A folder that already ends in a separator needs none added.
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) {
    return {};
  }
  // A backslash is used only for a folder written with backslashes alone; otherwise "/" is used,
  // an empty folder included.
  return folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos ? "\\" : "/";
}

void run(const std::function<void()> &f) {
  if (f) {
    f();
  }
}

} // namespace

// Escapes the four characters that matter in element text and in double-quoted attributes; every
// other character, apostrophes and non-ASCII bytes included, passes through.
std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

std::string PercentEncodePath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    // Unreserved URI characters plus / and : pass unchanged. Every other byte becomes %XX in
    // upper-case hex, each byte of a multibyte UTF-8 character included, so a space becomes %20.
    const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~' || c == '/' || c == ':';
    if (safe) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string ReportPictureName(int n) {
  std::array<char, 32> buf{};
  // The number is written in upper-case hexadecimal without padding: picture 10 is A.bmp, and
  // picture 26 is 1A.bmp.
  std::snprintf(buf.data(), buf.size(), "%X.bmp", static_cast<unsigned>(n));
  return buf.data();
}

std::string ReportFilePath(const std::string &ViaRapport, const std::string &FichierRapport) {
  return ViaRapport + FichierRapport + ".html";
}

std::string ReportPictureFolder(const std::string &ViaRapport, const std::string &FichierRapport) {
  const std::string folder = ViaRapport + FichierRapport + ".files";
  const std::string sep = separatorOf(ViaRapport);
  // The folder ends in the report folder's own trailing separator when it has one, else in the one
  // separatorOf picks; "/r/" and "a" give "/r/a.files/".
  return folder + (sep.empty() ? std::string(1, ViaRapport.back()) : sep);
}

std::vector<std::string> ReportLines(const ReportPage &page) {
  std::vector<std::string> L;
  L.emplace_back("<!DOCTYPE html>");
  L.push_back("<HTML LANG=" + std::string(kQ) + "en-US" + kQ + ">");
  L.emplace_back("<HEAD>");
  L.push_back("<META CHARSET=" + std::string(kQ) + "utf-8" + kQ + ">");
  L.push_back("<TITLE>" + HtmlEscape(page.Fichier) + "</TITLE>");
  L.emplace_back("</HEAD>");
  L.emplace_back("<BODY>");
  L.push_back(heading(1, "The report on the project " + std::string(kQ) + HtmlEscape(page.FichierRapport) + kQ + " "));
  L.push_back(heading(2, "Comments"));
  // page.comment goes in as given, unlike the names and table texts, which pass through
  // HtmlEscape.
  L.push_back(page.comment);
  L.push_back(heading(2, "System parameters"));
  L.emplace_back("<TABLE BORDER>");
  L.emplace_back(kHeaderRow);
  L.push_back(row("Model:", HtmlEscape(page.modelName)));
  for (const ReportRow &r : page.parameters) {
    L.push_back(row(HtmlEscape(r.label), HtmlEscape(r.value)));
  }
  L.push_back(row("Weight", HtmlEscape(page.weight)));
  L.emplace_back("</TABLE>");
  if (page.moduleRows) {
    L.push_back(heading(2, "Module parameters"));
    L.emplace_back("<TABLE BORDER>");
    L.emplace_back(kHeaderRow);
    for (const ReportRow &r : *page.moduleRows) {
      L.push_back(row(HtmlEscape(r.label), HtmlEscape(r.value)));
    }
    L.emplace_back("</TABLE>");
  }
  L.push_back(heading(2, "Table of splay angles") + "<TABLE BORDER>");
  L.emplace_back("<TR><TH>Hinge number");
  L.emplace_back("</TH><TH>Splay angle");
  L.emplace_back("</TH><TH>Inclination of the element axis</TH></TR>");
  // Row 1 of the splay table is the system inclination and row j is hinge j - 1; each row is
  // pushed as two lines.
  for (std::size_t j = 1; j <= page.splays.size(); ++j) {
    const std::string label = j == 1 ? "System Inclination" : " " + std::to_string(j - 1);
    L.push_back("<TR><TD>" + label + "</TD><TD>" + oneDecimal(page.splays[j - 1].first));
    L.push_back("</TD><TD>" + oneDecimal(page.splays[j - 1].second) + "</TD></TR>");
  }
  L.emplace_back("</TABLE>");
  L.push_back(heading(2, "Table of Listening planes") + "<TABLE BORDER WIDTH=" + kQ + "80%" + kQ + ">");
  L.emplace_back("<TR><TH>      Name      </TH><TH>");
  L.emplace_back("Distance <BR>to the front edge</TH><TH>");
  L.emplace_back("Height<BR>of the front edge</TH><TH>");
  L.emplace_back("Distance<BR>to the rear edge</TH><TH>");
  L.emplace_back("Height<BR>of the rear edge</TH></TR>");
  for (const ReportPlane &pl : page.planes) {
    std::string line = "<TR><TD>" + HtmlEscape(pl.name);
    for (const std::string &edge : pl.edges) {
      line += "</TD><TD>" + HtmlEscape(edge);
    }
    L.push_back(line + "</TD></TR>");
  }
  L.emplace_back("</TABLE>");
  L.push_back(heading(2, "Continuous SPL") + "<TABLE BORDER>");
  L.emplace_back(kHeaderRow);
  // Without statistics, all six value cells stay empty. Factor -1 negates the lower peak before
  // formatting, as PlaneStatsLines does.
  const auto stat = [&page](double PlaneStats::*field, bool sign, double factor = 1) {
    return page.stats ? FormatDb(factor * ((*page.stats).*field), sign) : std::string();
  };
  L.push_back(row("Max SPL", stat(&PlaneStats::SplMax, false)));
  L.push_back(row("Average SPL", stat(&PlaneStats::SplAverage, false)));
  L.push_back(row("Min SPL", stat(&PlaneStats::SplMin, false)));
  L.push_back(row("SPL dispersion  +/-   ", stat(&PlaneStats::SplDispersion, false)));
  L.push_back(row("SPL peak values", stat(&PlaneStats::SplPeakAbove, true)));
  L.push_back(row("", stat(&PlaneStats::SplPeakBelow, false, -1)));
  L.emplace_back("</TABLE>");
  const std::string &P = page.pictureFolder;
  const char *section = "System configuration and venue cross-section";
  L.push_back(heading(2, section));
  L.push_back(image(P, 1, section, " WIDTH=800"));
  L.push_back(heading(2, "Array geometry"));
  L.push_back(image(P, 2, "Array geometry"));
  const char *bumper = "Side view of bumper bar with top module";
  L.push_back(heading(2, bumper));
  L.push_back(image(P, 3, bumper));
  L.push_back("<P>Hole # " + std::to_string(page.TrouSuspension) + "</P>");
  L.push_back(heading(2, "SPL distribution along the listening planes"));
  // Pictures 1 to 3 come first; numbering goes on from 4 in plane order, then band order, matching
  // makePictures.
  int n = 3;
  for (const ReportPlane &pl : page.planes) {
    L.push_back(heading(3, HtmlEscape(pl.name)));
    for (const int b : kReportBands) {
      ++n;
      const std::string caption = "Frequency " + PlainNumber(Frequences[static_cast<std::size_t>(b)]) + " Hz";
      L.push_back("<P STYLE=" + std::string(kQ) + "text-align:center" + kQ + ">" + caption + "</P>");
      L.push_back(image(P, n, pl.name + ", " + caption));
    }
  }
  L.emplace_back("<HR></BODY>");
  L.emplace_back("</HTML>");
  return L;
}

ReportPage GatherReportPage(const Project &p, EngineState &e, const Units &u, const Folders &f, bool ModeLSPK,
                            const std::string &FichierRapport, const ReportTexts &texts) {
  ReportPage page;
  page.Fichier = f.Fichier;
  page.FichierRapport = FichierRapport;
  page.comment = texts.comment;
  page.modelName = CleanFixedText(p.ModelePrincipal.Name);
  page.parameters.assign(texts.parameters.begin(), texts.parameters.end());
  // The weight is NbElements times the main model's Weight, plus its WeightBB, plus NbQueue times
  // ModeleQueue's Weight.
  page.weight = FormatWeight(u, (static_cast<double>(p.ModelePrincipal.Weight) * p.NbElements) +
                                    static_cast<double>(p.ModelePrincipal.WeightBB) +
                                    (static_cast<double>(p.ModeleQueue.Weight) * p.NbQueue));
  if (ModeLSPK) {
    page.moduleRows.emplace(texts.moduleRows.begin(), texts.moduleRows.end());
  }
  // NbTotal is clamped to 0..kBatterieSlots - 2 before truncation. Batterie is read from index 1,
  // so entry 0 of splays is Batterie[1].
  const int total = static_cast<int>(std::clamp(p.NbTotal, 0.0, double(kBatterieSlots - 2)));
  for (int j = 1; j <= total; ++j) {
    const Element &el = p.Batterie[static_cast<std::size_t>(j)];
    page.splays.emplace_back(el.Splay, el.Inclination);
  }
  // Only the active planes among the seven are listed, in index order, the same order makePictures
  // numbers their pictures in.
  for (int i = 0; i <= 6; ++i) {
    if (p.TribuneActive[i]) {
      const Tribune &t = p.Tribunes[static_cast<std::size_t>(i)];
      page.planes.push_back({texts.planeNames[static_cast<std::size_t>(i)],
                             {FormatSpace(u, t.Xa), FormatSpace(u, t.Ya), FormatSpace(u, t.Xb), FormatSpace(u, t.Yb)}});
    }
  }
  // e.Stats is copied only when BlizSonTribun returns more than one value; otherwise the report's
  // SPL cells stay empty.
  if (BlizSonTribun(p, e, true, texts.fastCalc).size() > 1) {
    page.stats = e.Stats;
  }
  page.pictureFolder = ReportPictureFolder(f.ViaRapport, FichierRapport);
  page.TrouSuspension = texts.TrouSuspension;
  return page;
}

namespace {

// Steps 3 to 6: the pictures. Returns the failure's reason, empty on success.
std::string makePictures(const ReportRequest &r, const ReportSteps &steps, const std::string &P) {
  // Each callback is optional, and a missing save step is skipped without error, but a missing
  // SaveArrayPictures counts as a failure.
  run(steps.DoEvents);
  run(steps.DrawSection);
  std::error_code ec;
  // is_directory confirms the result, so a path already taken by something other than a folder
  // also fails here.
  std::filesystem::create_directories(P, ec);
  if (ec || !std::filesystem::is_directory(P, ec)) {
    return "The folder cannot be made: " + P + (ec ? " (" + ec.message() + ")" : std::string());
  }
  if (steps.SaveSection) {
    if (const Status s = steps.SaveSection(P + ReportPictureName(1)); !s) {
      return s.message();
    }
  }
  std::string arrayFailure = steps.SaveArrayPictures
                                 ? steps.SaveArrayPictures(P + ReportPictureName(2), P + ReportPictureName(3))
                                 : std::string("The Array window cannot give its pictures.");
  // The array window is unloaded whether or not its pictures saved, before any failure is
  // returned.
  run(steps.UnloadArrayWindow);
  if (!arrayFailure.empty()) {
    return arrayFailure;
  }
  if (steps.SetBusy) {
    steps.SetBusy(true);
  }
  run(steps.DoEvents);
  run(steps.BeginPlots);
  std::string failure;
  int n = 3;
  // The outer loop stops at the first failure; n counts only active planes, so it stays in step
  // with ReportLines.
  for (int i = 0; i <= 6 && failure.empty(); ++i) {
    if (!r.active[i]) {
      continue;
    }
    for (const int b : kReportBands) {
      ++n;
      if (steps.SaveProfile) {
        if (const Status s = steps.SaveProfile(i, b, P + ReportPictureName(n)); !s) {
          failure = s.message();
          break;
        }
      }
    }
  }
  // EndPlots and DoEvents run even after a failed profile save.
  run(steps.EndPlots);
  run(steps.DoEvents);
  return failure;
}

} // namespace

bool ChooseReportFile(Dialogs &dlg, Folders &f, std::string &FichierRapport) {
  // On cancel, f.ViaRapport and FichierRapport stay as they were; on a choice, the chosen folder
  // and name replace them.
  FileDialogArgs a{"", "Create of the Report", "Microsoft HTML (*.HTML)", false, f.ViaRapport, f.Fichier, ".HTML"};
  if (ShowFileDialog(dlg, a) != kFileChosen) {
    return false;
  }
  f.ViaRapport = a.Folder;
  FichierRapport = a.Name;
  return true;
}

bool Rapport(Dialogs &dlg, const ReportRequest &r, const ReportSteps &steps) {
  run(steps.RefreshTable);
  const std::string shown = r.ViaRapport + r.FichierRapport;
  const MsgAnswer a = dlg.MsgBox("Attention! The report will be saved as : <<" + shown +
                                     ". html >>  8 Mb of memory space required. Do you agree?",
                                 MsgButtons::OKCancel, MsgIcon::Question, r.title);
  // The function returns false only when the user declines; once the user agrees it returns true
  // whether or not the report was written.
  if (a != MsgAnswer::OK) {
    return false;
  }
  const std::string P = ReportPictureFolder(r.ViaRapport, r.FichierRapport);
  const std::string path = ReportFilePath(r.ViaRapport, r.FichierRapport);
  std::string failure = makePictures(r, steps, P);
  // The HTML page is written only after every picture has saved, so a picture failure leaves no
  // page.
  if (failure.empty()) {
    const ReportPage page = steps.Page ? steps.Page() : ReportPage{};
    if (const Status s = WriteFileAtomic(path, JoinLinesCrLf(ReportLines(page))); !s) {
      failure = s.message();
    }
  }
  const std::string message = failure.empty()
                                  ? "Attention! The report has been placed in the following file:   " + path +
                                        " !   To view the report click the appropriate file with HTML extension."
                                  : "The report could not be written: " + path + "\r\n" + failure;
  // The outcome, success or failure, is always shown before the clean-up steps run.
  dlg.MsgBox(message, MsgButtons::OK, MsgIcon::Exclamation, r.title);
  // UnloadArrayWindow runs again here, and SetBusy(false) runs even when the picture step failed
  // before setting busy.
  run(steps.UnloadArrayWindow);
  if (steps.SetBusy) {
    steps.SetBusy(false);
  }
  run(steps.Closing);
  return true;
}

} // namespace orq
