// The report from the real main window: its pictures, its page and the window it gives back.
#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

#include "mainwindow/core/report.h"
#include "tests/mainwindow/startup_fixture.h"
#include "ui/canvaswidget.h"

namespace orq {
namespace {

class ReportWindow : public StartUp {
protected:
  QTemporaryDir out;
  // Each test runs in the shown working window, with reports going to a temporary folder. The
  // scripted chooser answers Hall.v2.HTML.
  void SetUp() override {
    StartUp::SetUp();
    form->Form_Load(env(), 15000, 12000);
    form->MenuContinue_Click();
    form->show();
    app.folders.ViaRapport = out.path().toStdString() + "/";
    dialogs.files = {app.folders.ViaRapport + "Hall.v2.HTML"};
  }
  // The background of the plot canvas. The report has to give it back unchanged after drawing its
  // white plots.
  Colour plotBack() { return static_cast<CanvasWidget *>(form->widget("PictureFrec"))->canvas().BackColor; }
};

TEST_F(ReportWindow, WritesThePageWithTheSectionAndPlotPicturesAndGivesTheWindowBack) {
  // A stub that writes two small "BM" files and returns an empty string on success.
  app.windows.SaveArrayPictures = [](const std::string &a, const std::string &b) {
    return WriteFileAtomic(a, "BM") && WriteFileAtomic(b, "BM") ? std::string() : std::string("no");
  };
  int active = 0;
  // Counts the active flags among the seven planes.
  for (int i = 0; i <= 6; ++i) {
    active += app.project.TribuneActive[i] ? 1 : 0;
  }
  ASSERT_GT(active, 0);
  const Colour back = plotBack();
  form->MenuRapport_Click();
  EXPECT_EQ(dialogs.lastMessage().rfind("Attention! The report has been placed in the following file:   " +
                                            app.folders.ViaRapport + "Hall.v2.html !",
                                        0),
            0u)
      << dialogs.lastMessage();
  EXPECT_TRUE(std::filesystem::is_regular_file(app.folders.ViaRapport + "Hall.v2.html"));
  const std::string P = app.folders.ViaRapport + "Hall.v2.files/";
  int pictures = 0;
  for (const auto &entry : std::filesystem::directory_iterator(P)) {
    (void)entry;
    ++pictures;
  }
  // Three fixed pictures plus eight for each active plane.
  EXPECT_EQ(pictures, 3 + (8 * active));
  // 1.bmp comes from the window itself, so it is a real picture larger than the stub files.
  EXPECT_GT(std::filesystem::file_size(P + "1.bmp"), 1000u);
  // After the report the window is enabled again, no override cursor is left, and the plot
  // background is restored.
  EXPECT_TRUE(form->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(plotBack(), back);
}

TEST_F(ReportWindow, WithoutTheArrayWindowsPicturesItEndsWithTheMessageAndWritesNoPage) {
  // With no Array pictures the report ends with its failure message before any page is written.
  app.windows.SaveArrayPictures = nullptr;
  form->MenuRapport_Click();
  EXPECT_EQ(
      dialogs.lastMessage().rfind("The report could not be written: " + app.folders.ViaRapport + "Hall.v2.html", 0), 0u)
      << dialogs.lastMessage();
  EXPECT_FALSE(std::filesystem::exists(app.folders.ViaRapport + "Hall.v2.html"));
  EXPECT_TRUE(form->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace orq
