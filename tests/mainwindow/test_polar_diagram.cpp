// The horizontal polar diagram drawn from the model's table and from a polar file.
#include <QCheckBox>
#include <QListWidget>
#include <gtest/gtest.h>

#include "canvas/recordingcanvas.h"
#include "engine/compat.h"
#include "mainwindow/polardiagram.h"
#include "tests/mainwindow/startup_fixture.h"
#include "ui/canvaswidget.h"

namespace orq {
namespace {

std::vector<std::string> curveOf(const RecordingCanvas &pic, const std::string &colour) {
  std::vector<std::string> lines;
  for (const std::string &call : pic.calls) {
    if ((call.starts_with("Line") || call.starts_with("PSet") || call.starts_with("Print")) &&
        (call.ends_with(", " + colour) || call.starts_with("Print"))) {
      lines.push_back(call);
    }
  }
  return lines;
}

TEST(PolarDiagram, MinusSixtyIsTheCentreFromTheTableAndBeyondItFromTheFile) {
  Modele m;
  m.Polar.fill(0);
  m.Polar[0] = -60; // 100 Hz at 0 degrees
  RecordingCanvas pic;
  DrawPolarGrid(pic);
  // The number of calls the grid made. Resizing back to it later drops everything drawn after the
  // grid, so each drawing is checked on its own.
  const std::size_t grid = pic.calls.size();
  DrawPolarFromTable(pic, m, 1);
  // The table's curve is in pure red, matched as the decimal text of RGB(255, 0, 0) at the end of
  // each call.
  const std::vector<std::string> table = curveOf(pic, std::to_string(RGB(255, 0, 0)));
  ASSERT_EQ(table.size(), 73u);
  // A level of -60 is the diagram's centre, so the 0 degree point of the first segment falls on
  // the origin.
  EXPECT_TRUE(table[0].starts_with("Line 0, 0, 0, 0,")) << table[0];

  pic.calls.resize(grid);
  // Band 0 has no table block, so nothing is added and the call count stays at the grid's.
  DrawPolarFromTable(pic, m, 0); // 80 Hz has no block
  EXPECT_EQ(pic.calls.size(), grid);

  // A file block with centre frequency 100 and two points: -60 at 0 degrees and 0 at 90 degrees.
  PolarFileBlock block{true, 100, {{0, -60}, {90, 0}}};
  DrawPolarFromFile(pic, block);
  const std::vector<std::string> file = curveOf(pic, std::to_string(pic.ForeColor));
  ASSERT_GE(file.size(), 3u);
  // The first collected call carries the frequency 100. Print calls are collected whatever their
  // colour.
  EXPECT_NE(file[0].find(" 100"), std::string::npos) << file[0];
  EXPECT_TRUE(file.back().starts_with("Line -10, 0, ")) << file.back();
  pic.calls.resize(grid);
  // A default-constructed block draws nothing, as the unchanged call count shows.
  DrawPolarFromFile(pic, PolarFileBlock{});
  EXPECT_EQ(pic.calls.size(), grid);
}

using PolarWindow = StartUp;

TEST_F(PolarWindow, PlrDrawsEachTimeFromTheModelOrTheFile) {
  form->Form_Load(env(), 15000, 12000);
  form->MenuContinue_Click();
  form->show();
  auto *diagram = static_cast<CanvasWidget *>(form->widget("Picture7"));
  // Counts only exact pure-red pixels. More than 20 means a table curve was drawn, which a few
  // stray pixels would not reach.
  const auto painted = [diagram] {
    const QImage &img = diagram->canvas().Image();
    int red = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        red += img.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
      }
    }
    return red > 20;
  };
  // Every polar value is -6, so whichever row is selected has a table curve to draw.
  app.project.ModelePrincipal.Polar.fill(-6);
  form->Command15_Click(3);
  EXPECT_FALSE(form->widget("Frame11")->isHidden());
  EXPECT_EQ(static_cast<QListWidget *>(form->widget("List4"))->currentRow(), 0);
  EXPECT_TRUE(painted());
  EXPECT_GT(diagram->canvas().WidthPx(), 50);
  // Clearing the canvas lets the next painted() see only what the following click draws.
  diagram->canvas().Cls();
  EXPECT_FALSE(painted());
  form->Command15_Click(3); // the same row again still draws
  EXPECT_TRUE(painted());
  EXPECT_NE(form->widget("Check4")->toolTip().indexOf("The information from a file "), -1);

  // From the file, the curve is in the fore colour: no light red.
  ASSERT_TRUE(WriteTextLines(exe() + "T.plr", {"Center Frequency 100", "0\t-3", "90\t-6"}).ok());
  // With Check4 ticked, the plr file in ViaPLR replaces the table. Selecting row 21 redraws from
  // the file in the fore colour, so no pure red is left.
  SetFixedText(app.project.ModelePrincipal.PlrFile, "T.plr");
  app.folders.ViaPLR = exe();
  static_cast<QCheckBox *>(form->widget("Check4"))->setChecked(true);
  static_cast<QListWidget *>(form->widget("List4"))->setCurrentRow(21); // 100 Hz
  EXPECT_FALSE(painted());

  // The Modules tab as the Array window's keyword will show it, with the file's diagram.
  form->widget("TabStripOption", 15)->show();
  // The Modules tab is shown, clicked, and its diagram redrawn from the file before the window is
  // grabbed.
  form->TabStripOption_Click(15);
  form->Command15_Click(3);
  static_cast<QListWidget *>(form->widget("List4"))->setCurrentRow(21);
  EXPECT_FALSE(form->widget("FrameTab", 15)->isHidden());
  form->grab().save(QStringLiteral(ORQ_TEST_OUTPUT "/orq-modules.png"));
}

} // namespace
} // namespace orq
