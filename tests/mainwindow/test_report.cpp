// The HTML report over the state, with scripted dialogs and a temporary folder: the page, its
// pictures, and how each failure ends.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sys/stat.h>

#include "engine/compat.h"
#include "engine/geometry.h"
#include "mainwindow/core/report.h"
#include "tests/engine/own_folder.h"
#include "tests/engine/project_fixture.h"

namespace fs = std::filesystem;

namespace orq {
namespace {

// Returns an empty string when the file cannot be read, so a missing page compares as empty.
std::string readAll(const std::string &path) {
  const Result<std::string> r = ReadFileBytes(path);
  return r ? *r : std::string();
}

// A fresh folder for one test, with its final separator, in the process's own folder (removed when
// the process ends).
std::string scratchFolder(const std::string &name) {
  // One folder is owned for the whole process. Each named subfolder is wiped and made again, so a
  // rerun starts empty.
  static const orq::testing::OwnFolder own(orq::testing::TempFolderPattern("orq-report"));
  const fs::path dir = fs::path(own.path()) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string() + "/";
}

ReportPage twoPlanePage() {
  ReportPage page;
  page.Fichier = "Arena";
  page.FichierRapport = "Arena report";
  // The comment holds markup and a CRLF, so the page has to escape it and keep its line break.
  page.comment = "System description\r\nMain hang, <b>left</b> side";
  page.modelName = "Box12";
  page.parameters = {{"Elements", "3"}, {"Inclination", "-2 deg"}, {"Y", "1 m"}, {"Z", "8 m"}};
  page.weight = " 95.5 kg";
  page.splays = {{-2.0F, 2.0}, {0.0F, 2.04}, {3.25F, -1.05}};
  page.planes = {{"Listening plane  # 1", {" 5 m", " 0", " 25 m", " 1 m"}},
                 {"Listening plane  # 3", {" 30 m", " 2 m", " 40 m", " 6 m"}}};
  page.stats = PlaneStats{101.5, 98.25, 90, 2.5, 3.25, 8.25};
  page.TrouSuspension = 4;
  return page;
}

// Bundles what one Rapport call needs. The log records the order in which the step callbacks run,
// and pictures holds every path saved.
struct ReportRun {
  ScriptedDialogs dlg;
  ReportRequest request;
  ReportSteps steps;
  ReportPage page;
  std::vector<std::string> log;
  std::set<std::string> pictures;

  // Steps that note what they do and write a small file for every picture.
  explicit ReportRun(const std::string &folder, const std::string &name = "Arena report") {
    request.ViaRapport = folder;
    request.FichierRapport = name;
    page = twoPlanePage();
    page.FichierRapport = name;
    // Records each path and writes a two-byte "BM" file, so every picture the page names really
    // exists.
    const auto save = [this](const std::string &path) {
      pictures.insert(path);
      return WriteFileAtomic(path, "BM");
    };
    steps.SaveSection = save;
    // An empty string means success. "no" is returned as soon as either picture fails, and the
    // second is then not written.
    steps.SaveArrayPictures = [save](const std::string &a, const std::string &b) {
      return save(a) && save(b) ? std::string() : std::string("no");
    };
    steps.UnloadArrayWindow = [this] { log.emplace_back("unload array"); };
    steps.SetBusy = [this](bool busy) { log.emplace_back(busy ? "busy" : "enabled"); };
    steps.BeginPlots = [this] { log.emplace_back("white"); };
    steps.EndPlots = [this] { log.emplace_back("restored"); };
    steps.SaveProfile = [save](int, int, const std::string &path) { return save(path); };
    // Takes the picture folder from the request at the moment the page is asked for, so a name
    // changed later is followed.
    steps.Page = [this] {
      page.pictureFolder = ReportPictureFolder(request.ViaRapport, request.FichierRapport);
      return page;
    };
    steps.Closing = [this] { log.emplace_back("closing"); };
  }
  std::string pagePath() const { return ReportFilePath(request.ViaRapport, request.FichierRapport); }
};

// Every SRC of the page, decoded back to a path.
std::vector<std::string> sources(const std::string &html) {
  // Captures each SRC value and turns every %XX pair back into one byte from its hexadecimal
  // digits. For example, "/a%20b" becomes "/a b".
  std::vector<std::string> out;
  const std::regex src("SRC=\"([^\"]*)\"");
  for (std::sregex_iterator it(html.begin(), html.end(), src), end; it != end; ++it) {
    const std::string enc = (*it)[1];
    std::string dec;
    for (std::size_t i = 0; i < enc.size(); ++i) {
      if (enc[i] == '%' && i + 2 < enc.size()) {
        dec += static_cast<char>(std::stoi(enc.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        dec += enc[i];
      }
    }
    out.push_back(dec);
  }
  return out;
}

// tidy's verdict on a page: exit 0 means no warning and no error.
void expectTidy(const std::string &path) {
#ifdef ORQ_TIDY
  // The path is single-quoted for the shell. Both output streams are merged, and an exit status of
  // 0 is expected.
  const std::string cmd = std::string(ORQ_TIDY) + " -q -e '" + path + "' 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << path;
#else
  (void)path;
  GTEST_SKIP() << "tidy is not installed";
#endif
}

TEST(ReportTexts, NamesEscapesAndPaths) {
  // Picture names are the number in hexadecimal: 10 gives A, 16 gives 10, and 19 gives 13.
  for (const auto &[n, name] : std::vector<std::pair<int, std::string>>{
           {1, "1.bmp"}, {9, "9.bmp"}, {10, "A.bmp"}, {15, "F.bmp"}, {16, "10.bmp"}, {19, "13.bmp"}}) {
    EXPECT_EQ(ReportPictureName(n), name);
  }
  // Only <, >, & and the double quote are escaped; the single quote stays as it is.
  EXPECT_EQ(HtmlEscape("<script>\"a\" & 'b'</script>"), "&lt;script&gt;&quot;a&quot; &amp; 'b'&lt;/script&gt;");
  // é is two UTF-8 bytes, hence %C3%A9. Slashes and the characters _~-.: stay unencoded.
  EXPECT_EQ(PercentEncodePath("/a b/é%#?\"<>x_~-.:"), "/a%20b/%C3%A9%25%23%3F%22%3C%3Ex_~-.:");
  // The page keeps the whole chosen name; only the picture folder's name says ".files".
  EXPECT_EQ(ReportFilePath("/r/", "Hall.v2"), "/r/Hall.v2.html");
  EXPECT_EQ(ReportPictureFolder("/r/", "Hall.v2"), "/r/Hall.v2.files/");
  // A folder given with backslashes gets a backslash after its ".files" name too.
  EXPECT_EQ(ReportPictureFolder("C:\\r\\", "Hall"), "C:\\r\\Hall.files\\");
}

TEST(ReportTexts, TheChosenNameIsKeptWholeForThePageAndItsFolder) {
  ScriptedDialogs dlg;
  Folders f;
  f.ViaRapport = "/r/";
  f.Fichier = "Hall";
  std::string FichierRapport = "old";
  // No file is scripted, so the chooser gives nothing: the call returns false and the name stays
  // "old". The dialog was still set up for saving.
  EXPECT_FALSE(ChooseReportFile(dlg, f, FichierRapport));
  EXPECT_EQ(FichierRapport, "old");
  ASSERT_EQ(dlg.fileSetups.size(), 1u);
  EXPECT_EQ(dlg.fileSetups[0].title, "Create of the Report");
  EXPECT_FALSE(dlg.fileSetups[0].openExisting);

  // The folder is split off and the extension is dropped whatever its case. That leaves "Hall.v2",
  // and the page then takes a lower-case ".html".
  dlg.files = {"/s/Hall.v2.HTML"};
  ASSERT_TRUE(ChooseReportFile(dlg, f, FichierRapport));
  EXPECT_EQ(f.ViaRapport, "/s/");
  EXPECT_EQ(FichierRapport, "Hall.v2");
  EXPECT_EQ(ReportFilePath(f.ViaRapport, FichierRapport), "/s/Hall.v2.html");
}

TEST(Report, TwoPlanesGiveNineteenPicturesAndTheGoldenPage) {
  ReportRun run(scratchFolder("golden"));
  run.request.active[0] = true;
  run.request.active[2] = true;
  ASSERT_TRUE(Rapport(run.dlg, run.request, run.steps));

  const std::string P = ReportPictureFolder(run.request.ViaRapport, run.request.FichierRapport);
  // Two active planes give 3 + 8 × 2 = 19 pictures, named in hexadecimal from 1 to 13.
  std::vector<std::string> expected;
  for (const char *n :
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "10", "11", "12", "13"}) {
    expected.push_back(P + n + ".bmp");
  }
  EXPECT_EQ(run.pictures, std::set<std::string>(expected.begin(), expected.end()));

  std::string html = readAll(run.pagePath());
  // The page refers to the pictures in exactly this order.
  EXPECT_EQ(sources(html), expected);
  for (const std::string &s : sources(html)) {
    EXPECT_TRUE(fs::is_regular_file(s)) << s;
  }
  expectTidy(run.pagePath());
  // The golden page names the picture folder @P@.
  const std::string encoded = PercentEncodePath(P);
  for (std::size_t at = html.find(encoded); at != std::string::npos; at = html.find(encoded, at)) {
    html.replace(at, encoded.size(), "@P@");
  }
  EXPECT_EQ(html, readAll(std::string(ORQ_TEST_DATA) + "/report/two_planes.html"));

  // Two messages: the question before writing and the notice after it.
  ASSERT_EQ(run.dlg.messages.size(), 2u);
  EXPECT_EQ(run.dlg.messages[0].text, "Attention! The report will be saved as : <<" + run.request.ViaRapport +
                                          "Arena report. html >>  8 Mb of memory space required. Do you agree?");
  EXPECT_EQ(run.dlg.messages[0].title, "Report");
  EXPECT_EQ(run.dlg.messages[1].text,
            "Attention! The report has been placed in the following file:   " + run.pagePath() +
                " !   To view the report click the appropriate file with HTML extension.");
  // The Array window is unloaded before and after the plots. Busy and enabled surround the whole
  // work, white and restored surround the plots, and closing comes last.
  EXPECT_EQ(run.log, (std::vector<std::string>{"unload array", "busy", "white", "restored", "unload array", "enabled",
                                               "closing"}));
}

TEST(Report, WithoutActivePlanesOrModuleEditorThePlotSectionHoldsOnlyItsHeading) {
  ReportRun run(scratchFolder("noplane"));
  // With no planes and no active flags, only the three pictures that do not depend on planes are
  // saved.
  run.page.planes.clear();
  ASSERT_TRUE(Rapport(run.dlg, run.request, run.steps));
  const std::string html = readAll(run.pagePath());
  EXPECT_EQ(run.pictures.size(), 3u);
  EXPECT_EQ(html.find("Module parameters"), std::string::npos);
  EXPECT_NE(html.find("<HR><H2>SPL distribution along the listening planes</h2>\r\n<HR></BODY>\r\n</HTML>\r\n"),
            std::string::npos);
  expectTidy(run.pagePath());

  // In the module-editor mode the 23 module rows follow the system parameters. The second report
  // of the name reuses its picture folder and removes nothing else from it.
  const std::string notes = ReportPictureFolder(run.request.ViaRapport, run.request.FichierRapport) + "notes.txt";
  ASSERT_TRUE(WriteFileAtomic(notes, "mine"));
  // Setting 23 module rows switches the page to include its Module parameters section.
  run.page.moduleRows = std::vector<ReportRow>(23, ReportRow{"Height", "40 cm"});
  ASSERT_TRUE(Rapport(run.dlg, run.request, run.steps));
  const std::string editor = readAll(run.pagePath());
  EXPECT_NE(editor.find("<HR><H2>Module parameters</h2>"), std::string::npos);
  EXPECT_EQ(readAll(notes), "mine");
  EXPECT_EQ(run.dlg.lastMessage().rfind("Attention! The report has been placed", 0), 0u);
  expectTidy(run.pagePath());
}

TEST(Report, CancelAtTheQuestionWritesAndRedrawsNothing) {
  ReportRun run(scratchFolder("cancel"));
  // Cancel at the question makes Rapport return false. No step runs and neither the page nor its
  // folder is created.
  run.dlg.answers = {MsgAnswer::Cancel};
  EXPECT_FALSE(Rapport(run.dlg, run.request, run.steps));
  EXPECT_TRUE(run.log.empty());
  EXPECT_FALSE(fs::exists(run.pagePath()));
  EXPECT_FALSE(fs::exists(ReportPictureFolder(run.request.ViaRapport, run.request.FichierRapport)));
}

TEST(Report, EveryFailureEndsWithItsMessageTheCleanUpAndTheOldPage) {
  // breakIt spoils the run before Rapport is called. log is the step order expected up to the
  // failure.
  struct Case {
    const char *name;
    std::function<void(ReportRun &)> breakIt;
    std::vector<std::string> log;
  };
  const std::vector<std::string> afterPlots{"unload array", "busy",    "white",  "restored",
                                            "unload array", "enabled", "closing"};
  // A failure at the Array window's pictures stops before busy, so no plot runs.
  const std::vector<std::string> atArray{"unload array", "unload array", "enabled", "closing"};
  const std::vector<Case> cases{
      {"no Array window", [](ReportRun &r) { r.steps.SaveArrayPictures = nullptr; }, atArray},
      {"Array window fails",
       [](ReportRun &r) {
         r.steps.SaveArrayPictures = [](const std::string &, const std::string &) {
           return std::string("no pictures");
         };
       },
       atArray},
      {"picture folder is a file",
       [](ReportRun &r) {
         const std::string P = ReportPictureFolder(r.request.ViaRapport, r.request.FichierRapport);
         // A file stands where the picture folder would go (its path without the final separator),
         // so the folder cannot be made. Only the Array window is unloaded and the window
         // re-enabled.
         ASSERT_TRUE(WriteFileAtomic(P.substr(0, P.size() - 1), "x"));
       },
       {"unload array", "enabled", "closing"}},
      {"plot fails",
       [](ReportRun &r) {
         r.steps.SaveProfile = [](int, int, const std::string &) { return Status::failure("full"); };
       },
       afterPlots},
      {"page write-protected", [](ReportRun &r) { ::chmod(r.pagePath().c_str(), 0444); }, afterPlots},
  };
  for (const Case &c : cases) {
    ReportRun run(scratchFolder("fail"));
    run.request.active[1] = true;
    // An old page is written first, so each case can check that the failure leaves it unchanged.
    ASSERT_TRUE(WriteFileAtomic(run.pagePath(), "old page"));
    c.breakIt(run);
    // Rapport returns true here because the question was accepted. The failure shows only in the
    // second message.
    ASSERT_TRUE(Rapport(run.dlg, run.request, run.steps));
    EXPECT_EQ(readAll(run.pagePath()), "old page") << c.name;
    ASSERT_EQ(run.dlg.messages.size(), 2u) << c.name;
    EXPECT_EQ(run.dlg.messages[1].text.rfind("The report could not be written: " + run.pagePath(), 0), 0u)
        << c.name << ": " << run.dlg.messages[1].text;
    EXPECT_EQ(run.log, c.log) << c.name;
    ::chmod(run.pagePath().c_str(), 0644);
  }
}

TEST(Report, NamesWithMarkupBlanksAndAccentsAreEscapedAndTheirPicturesFound) {
  // The folder and the report name hold markup, quotes, %, #, ? and UTF-8, which the page has to
  // escape or encode and still find.
  ReportRun run(scratchFolder("odd <dir> & \"quoted\" %#?"), "R\xC3\xA9sum\xC3\xA9 <script>alert(1)</script> & \"x\"");
  run.request.active[0] = true;
  run.page.Fichier = "Hall <script> & \"main\" \xC3\xA9";
  run.page.comment = "A plain comment";
  run.page.planes.resize(1);
  ASSERT_TRUE(Rapport(run.dlg, run.request, run.steps));
  const std::string html = readAll(run.pagePath());
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find("<TITLE>Hall &lt;script&gt; &amp; &quot;main&quot; \xC3\xA9</TITLE>"), std::string::npos);
  EXPECT_NE(html.find("The report on the project \"R\xC3\xA9sum\xC3\xA9 &lt;script&gt;"), std::string::npos);
  const std::vector<std::string> src = sources(html);
  // One active plane gives 3 + 8 × 1 = 11 pictures.
  ASSERT_EQ(src.size(), 11u);
  for (const std::string &s : src) {
    EXPECT_TRUE(fs::is_regular_file(s)) << s;
  }
  expectTidy(run.pagePath());
}

TEST(ReportPageData, FromTheStateWithoutSamplesTheStatisticsStayEmpty) {
  testing::Fixture fx;
  fx.p.ModelePrincipal.Weight = 10;
  fx.p.ModelePrincipal.WeightBB = 5.5F;
  fx.p.ModeleQueue = testing::MakeModel("TailBox", 1, 10);
  fx.p.ModeleQueue.Weight = 20;
  fx.p.NbElements = 3;
  fx.p.NbQueue = 2;
  fx.p.NbTotal = 5;
  fx.f.Fichier = "Hall";
  fx.f.ViaRapport = "/r/";
  EngineState e;
  e.OptimaEnCours = true;
  // The geometry is solved first. Statistics are then planted in the engine state to see whether
  // the page uses them.
  ASSERT_TRUE(SAPR(fx.p, e, std::nullopt, true));
  e.Stats = PlaneStats{1, 2, 3, 4, 5, 6};
  // With all seven planes inactive, the planted statistics are ignored.
  for (int i = 0; i <= 6; ++i) {
    fx.p.TribuneActive[i] = false;
  }
  ReportTexts texts;
  texts.planeNames[0] = "Listening plane  # 1";
  texts.TrouSuspension = 2;
  ReportPage page = GatherReportPage(fx.p, e, fx.u, fx.f, false, "Hall.v2", texts);
  EXPECT_FALSE(page.stats);
  EXPECT_FALSE(page.moduleRows);
  // The expected 75.5 equals 3 × 10 + 2 × 20 + 5.5.
  EXPECT_EQ(page.weight, " 75.5 kg");
  // One splay per element of NbTotal, which is 5.
  EXPECT_EQ(page.splays.size(), 5u);
  EXPECT_EQ(page.pictureFolder, "/r/Hall.v2.files/");
  const std::vector<std::string> lines = ReportLines(page);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<TR><TD>Max SPL</TD><TD></TD></TR>"), lines.end());
  // The hole number comes from texts.TrouSuspension.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<P>Hole # 2</P>"), lines.end());

  // An active plane with levels gives current statistics.
  fx.p.TribuneActive[0] = true;
  fx.p.Tribunes[0] = {500, 0, 2500, 100};
  fx.p.HauteurOreilles = 120;
  // Plane 0 is now active with edges, and the true argument makes moduleRows present.
  page = GatherReportPage(fx.p, e, fx.u, fx.f, true, "Hall.v2", texts);
  ASSERT_TRUE(page.stats);
  EXPECT_EQ(*page.stats, e.Stats);
  EXPECT_TRUE(page.moduleRows);
  ASSERT_EQ(page.planes.size(), 1u);
  EXPECT_EQ(page.planes[0].name, "Listening plane  # 1");
  // Each plane edge is formatted with the project's space units.
  EXPECT_EQ(page.planes[0].edges[0], FormatSpace(fx.u, 500));
}

} // namespace
} // namespace orq
