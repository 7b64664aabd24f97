/*
 * Tests the text side of the Array window: module and array property rows, the summary line and
 * rigging warnings, the fixed-width export and its file, typed commands, and the fit, zoom and pan
 * arithmetic. Rows are built from ViewModel or ViewProject and compared as exact strings. split
 * and padded rebuild the CR LF lines and 80-column padding that the export text must have. The
 * zoom and pan checks share one ArrayViewState. SaveView runs first so ZoomView has a view to
 * centre on, and each PanView that passes its threshold moves that saved view for later zooms.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../engine/file_helpers.h"
#include "engine/compat.h"
#include "view_fixture.h"
#include "views/core/arraywindow.h"

namespace orq {
namespace {

using testing::SetText;
using testing::ViewModel;
using testing::ViewProject;

// Cuts at every occurrence of by and keeps empty pieces, so "a\r\nb\r\n" gives {"a", "b", ""}.
std::vector<std::string> split(const std::string &s, const std::string &by) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t next; (next = s.find(by, at)) != std::string::npos; at = next + by.size()) {
    out.push_back(s.substr(at, next - at));
  }
  out.push_back(s.substr(at));
  return out;
}

// Pads or cuts to exactly 80 characters, the width of each export line.
std::string padded(std::string s) {
  s.resize(80, ' ');
  return s;
}

TEST(ArrayWindow, ModuleRows) {
  Modele m = ViewModel("Box12");
  m.Weight = 31.25F;
  m.StepAS = 0.5F;
  m.MaxAS = 10;
  m.Type = 3;
  SetText(m.TailName, "Sub");
  const Units u;
  const std::vector<PropertyRow> rows = ModulePropertyRows(m, u);
  ASSERT_EQ(rows.size(), 26U);
  EXPECT_EQ(rows[0].text, "Name\t=\"Box12\"");
  EXPECT_EQ(rows[1].text, "H front\t=40 cm");
  EXPECT_EQ(rows[6].text, "Weight\t=" + FormatWeight(u, 31.25));
  EXPECT_EQ(rows[11].text, "N bb\t=0");
  EXPECT_EQ(rows[13].text, "N/L skyp\t=None");
  EXPECT_EQ(rows[14].text, "Step AS\t=0.5 dg");
  EXPECT_EQ(rows[15].text, "Max AS\t=10.0 dg");
  EXPECT_EQ(rows[16].text, "SPL LF\t=110 dB");
  EXPECT_EQ(rows[18].text, "f  div\t=1500 Hz");
  EXPECT_EQ(rows[20].text, "Type\t=\"Arc\"");
  EXPECT_EQ(rows[24].text, "Tail name\t=\"Sub             \""); // all 16 stored characters
  EXPECT_EQ(rows[25].description, "File of directional characteristic");
  // With skips set the row shows count/length in the size unit; with none it reads None.
  m.NSkip = 3;
  m.LSkip = 15;
  EXPECT_EQ(ModulePropertyRows(m, u)[13].text, "N/L skyp\t=3/15 cm");
}

TEST(ArrayWindow, ArrayRowsSummaryAndWarning) {
  Project p = ViewProject();
  p.ModelePrincipal.Weight = 30;
  p.ModelePrincipal.WeightBB = 12;
  const Units u;
  std::vector<std::string> rows = ArrayPropertyRows(p, u);
  const std::vector<std::string> head{"Model\t=\"Box12\"",         "Elements\t= 3",  "Elements Tail\t= 0",
                                      "----Angles of hinges",      "Hinge # 1\t= 0", "Hinge # 2\t= 3",
                                      "----Angles of inclination "};
  // Twelve rows: model and two counts, the hinge header and two hinges, the inclination header and
  // three elements, a separator, and the weight.
  ASSERT_EQ(rows.size(), 12U);
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 7), head);
  EXPECT_EQ(rows[7], "Element # 1\t=" + PlainNumber(p.Batterie[1].Inclination));
  EXPECT_EQ(rows[10], "----");
  EXPECT_EQ(rows[11], "Weight\t=" + FormatWeight(u, 90)); // the modules alone

  Suspension s;
  // The summary adds the bar weight 12 to the modules' 3 x 30 = 90, giving 102.
  s.TrouSuspension = 2;
  EXPECT_EQ(SummaryLine(p, u, s),
            "Model \"Box12\"\tElements =  3\tWeight = " + FormatWeight(u, 102) + "\tHole #  2"); // with the bar
  // A nonzero EtatSuspension appends " *" to the hole, matching the star that opens
  // RiggingWarning.
  s.EtatSuspension = 2;
  EXPECT_EQ(SummaryLine(p, u, s).substr(SummaryLine(p, u, s).size() - 11), "Hole #  2 *");
  EXPECT_EQ(RiggingWarning(2), "* Attention! Requires pull-back support");
  EXPECT_EQ(RiggingWarning(1),
            "* Attention! Requires frontal pull (hung system) or rear support (ground surface mounted system)");
  EXPECT_EQ(RiggingWarning(0), "");

  // One element and a tail of two.
  p.NbElements = 1;
  p.NbQueue = 2;
  p.NbTotal = 3;
  p.ModeleQueue = ViewModel("Sub");
  p.ModeleQueue.Weight = 20;
  SetText(p.ModelePrincipal.TailName, "SubTail");
  rows = ArrayPropertyRows(p, u);
  EXPECT_EQ(rows[3], "Tail Model    \t=\"Sub\"");
  EXPECT_EQ(rows[4], "Tail Elements \t= 2");
  EXPECT_EQ(rows.back(), "Weight\t=" + FormatWeight(u, 70));
  s.EtatSuspension = 0;
  EXPECT_EQ(SummaryLine(p, u, s), "Model \"Box12\"\tElements =  1\tTail \"SubTail\"\tTail Elements =  2\tWeight = " +
                                      FormatWeight(u, 82) + "\tHole #  2");
  // A lone element without a tail has no hinge rows and one inclination row.
  p.NbElements = 1;
  p.NbQueue = 0;
  p.NbTotal = 1;
  rows = ArrayPropertyRows(p, u);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string &r) { return r.rfind("Hinge", 0) == 0; }), 0);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string &r) { return r.rfind("Element #", 0) == 0; }),
            1);
}

TEST(ArrayWindow, ExportTextByteForByte) {
  Modele m = ViewModel("Box12");
  m.Weight = 1e20F; // a weight text running past the inserted description
  const Units u;
  const std::vector<PropertyRow> rows = ModulePropertyRows(m, u);
  const std::vector<std::string> lines = split(ModulePropertyExportText(rows), "\r\n");
  ASSERT_EQ(lines.size(), 26U); // 25 lines, each ended by CR LF
  EXPECT_EQ(lines[25], "");
  // Each description in parentheses is written over the row text from column 19, after padding
  // shorter text with spaces. The weight line shows this: "(Weight)" replaces characters 19 to 26
  // and the rest of the text follows it.
  EXPECT_EQ(lines[0], padded("Name\t=\"Box12\"      (Device model name)"));
  EXPECT_EQ(lines[7], padded("Y CG\t=20 cm        (Distance from the forward panel to a centre of gravity)"));
  const std::string weight = rows[6].text;
  ASSERT_GT(weight.size(), 27U);
  EXPECT_EQ(lines[6], padded(weight.substr(0, 19) + "(Weight)" + weight.substr(27)));
  EXPECT_EQ(lines[16], padded("SPL LF\t=110 dB     (Maximum level of sound pressure at low frequencies)"));
  EXPECT_EQ(lines[16].size(), 80U);
  // The last two rows are exported as bare text, with no description or padding.
  EXPECT_EQ(lines[23], rows[23].text);
  EXPECT_EQ(lines[24], rows[24].text);
}

TEST(ArrayWindow, ExportWritesBesideTheProgramAndReportsFailures) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("orq_export_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string via = dir.string() + "/";
  const std::vector<PropertyRow> rows = ModulePropertyRows(ViewModel("Box12"), Units{});
  // The file is named after the model with .txt in the given directory and holds exactly the
  // export text.
  ASSERT_TRUE(ExportModuleProperties(via, "Box12", rows));
  EXPECT_EQ(testing::slurp(via + "Box12.txt"), ModulePropertyExportText(rows));

  // A blank name fails, and the message names the directory.
  const Status empty = ExportModuleProperties(via, "  ", rows);
  EXPECT_FALSE(empty);
  EXPECT_NE(empty.message().find(via), std::string::npos);

  // Root ignores directory permissions, so the refused case runs only for other users. Mode 0500
  // makes the write fail, and mode 0700 is put back so remove_all can delete the directory.
  if (geteuid() != 0) {
    chmod(dir.c_str(), 0500);
    const Status refused = ExportModuleProperties(via, "Other", rows);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.message().find(via + "Other.txt"), std::string::npos);
    chmod(dir.c_str(), 0700);
  }
  std::filesystem::remove_all(dir);
}

TEST(ArrayWindow, TypedCommands) {
  struct Case {
    const char *text;
    bool arraySelected;
    Form4Command want;
  };
  for (const Case c :
       {Case{"export", false, Form4Command::Export}, Case{"  ExPoRt ", false, Form4Command::Export},
        Case{"export", true, Form4Command::None}, Case{"kovu", false, Form4Command::Kovu},
        Case{"LIST", false, Form4Command::List}, Case{"LIST", true, Form4Command::None},
        Case{"exports", false, Form4Command::None}, Case{"Model \"Box12\"\tElements = 3", false, Form4Command::None}}) {
    // export and LIST give None while an array is selected; "exports" and a summary line match no
    // command.
    EXPECT_EQ(TextCommand(c.text, c.arraySelected), c.want) << c.text;
  }
}

TEST(ArrayWindow, FitZoomAndPanThresholds) {
  double demi = 0;
  // The height is -0.75 of the width, the 300/400 ratio of the last two arguments. The bar spans
  // 44 to 3 x 4440 = 13320, and its value is 13320 - 4440 = 8880.
  const ArrayFit fit = FitArrayView(demi, PointYZ{100, 500}, 400, 300);
  EXPECT_EQ(demi, 1110);
  EXPECT_DOUBLE_EQ(fit.scale.width, 4440);
  EXPECT_DOUBLE_EQ(fit.scale.left, 100 - 2220);
  EXPECT_DOUBLE_EQ(fit.scale.height, -3330);
  EXPECT_EQ(fit.bar.maximum, 13320);
  EXPECT_EQ(fit.bar.minimum, 44);
  EXPECT_EQ(fit.bar.value, 8880);

  ArrayViewState st;
  SaveView(st, fit.scale);
  // The bar value maps to a width of maximum - value, so 8880 gives back 4440.
  std::optional<ViewScale> z = ZoomView(st, fit.bar, 8880);
  ASSERT_TRUE(z);
  EXPECT_DOUBLE_EQ(z->width, 4440);
  EXPECT_FALSE(ZoomView(st, fit.bar, 9300)); // 4.5 % of the value
  z = ZoomView(st, fit.bar, 9400);           // 5.5 %
  ASSERT_TRUE(z);
  // 13320 - 9400 = 3920, with the height taken from the saved aspect.
  EXPECT_DOUBLE_EQ(z->width, 13320 - 9400);
  EXPECT_DOUBLE_EQ(z->height, z->width / st.ViewAspect);
  EXPECT_DOUBLE_EQ(z->left + z->width / 2, 100); // centred on the saved view
  // At the bar's maximum the width stays at the bar's minimum.
  z = ZoomView(st, fit.bar, fit.bar.maximum);
  ASSERT_TRUE(z);
  EXPECT_DOUBLE_EQ(z->width, 44);

  // Panning: a move within 1 % of the saved view redraws nothing.
  st.PressX = 0;
  st.PressY = 0;
  const ViewScale now = fit.scale;
  // A move of 40 by -30 stays within 1 % of the width 4440 (44.4) and of the height 3330 (33.3),
  // while 50 goes past 44.4.
  EXPECT_FALSE(PanView(st, now, 40, -30));
  std::optional<ViewScale> pan = PanView(st, now, 50, 0);
  ASSERT_TRUE(pan);
  // A pan shifts left by minus the move and also stores the result as the saved view.
  EXPECT_DOUBLE_EQ(pan->left, now.left - 50);
  EXPECT_DOUBLE_EQ(st.Saved.left, now.left - 50);
  // The next zoom centres on the panned view.
  z = ZoomView(st, fit.bar, 8880);
  ASSERT_TRUE(z);
  // Centre 100 - 50 = 50.
  EXPECT_DOUBLE_EQ(z->left + z->width / 2, 50);
}

} // namespace
} // namespace orq
