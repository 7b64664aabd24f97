// The EASE window on an exchange folder of two data sets made from the 16-element, 3-plane project,
// narrow and with its details, as the user sees it: whole texts, no control over another one, and
// the controls that only show or wait for a change disabled.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "easelink/datafiles.h"
#include "easelink/datasetstore.h"
#include "easelink/window/form9.h"
#include "engine/compat.h"
#include "engine/project_fixture.h"
#include "engine/projectfile.h"
#include "tests/easelink/idle_host.h"
#include "tests/engine/own_folder.h"
#include "tests/ui/tabwalk.h"
#include "tests/ui/windowcheck.h"

namespace orq {
namespace {

TEST(EaseWindowLook, NarrowAndWithDetailsShowsWholeTextsAndNoOverlaps) {
  // The rows' paths are as long as they are meant to be wherever the temporary folder lies, and
  // fit the store's records.
  QTemporaryDir dir(QString::fromStdString(testing::ShortFolderPattern()));
  ASSERT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString() + "/";
  const std::string project = std::string(ORQ_TEST_DATA) + "/project/views16.LLA";
  const std::string command =
      std::string(ORQ_EASE_FIXTURE) + " '" + root + "ex' '" + root + "projects' '" + project + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ::setenv("EASE_HXQ_DIR", (root + "ex").c_str(), 1);
  testing::Fixture fx;
  ASSERT_TRUE(InFile(fx.c, project));
  EngineState engine;
  StartModes modes;
  modes.ModeEASE = true;
  Form9Host host = IdleForm9Host();
  QPointer<Form9> w = new Form9(modes, fx.c, engine, std::move(host));
  w->Form_Load();
  QApplication::processEvents();
  ASSERT_EQ(w->controls().get<QListWidget>(QStringLiteral("List1"))->count(), 2);

  // The set counts only show; "Apply" waits for a change; the active set cannot be deleted.
  WindowCheck check;
  check.disabled = {"List2", "Command22(1)", "CommandDel"};
  for (const bool details : {false, true}) {
    if (details) {
      w->controls().get<QPushButton>(QStringLiteral("Check1"))->click();
      QApplication::processEvents();
    }
    int looked = 0;
    const QStringList findings = LookOver(w, check, &looked);
    EXPECT_GT(looked, details ? 30 : 10);
    if (details) {
      // Rows whose paths are too long for them still tell their projects apart.
      const auto *row2 = w->controls().get<QLabel>(QStringLiteral("Label13"), 2);
      EXPECT_TRUE(row2->text().endsWith(QStringLiteral("Hall right.LLA"))) << row2->text().toStdString();
      EXPECT_EQ(row2->toolTip(), QString::fromStdString(root + "projects/Hall right.LLA"));
    }
    EXPECT_TRUE(findings.isEmpty()) << (details ? "details" : "narrow") << ":\n" << findings.join('\n').toStdString();
  }
  delete w;
  ::unsetenv("EASE_HXQ_DIR");
}

// An exchange folder whose active set fills all 15 rows, each with its own project of a long name.
bool WriteFifteenRows(const std::string &folder, const std::string &projects, const std::string &project) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  fs::create_directories(projects);
  testing::Fixture fx;
  EngineState engine;
  std::array<SetRow, kSetRows> rows;
  for (int r = 0; r < kSetRows; ++r) {
    const std::string path = projects + "Concert hall, balcony array " + std::to_string(r) + ".LLA";
    fs::copy_file(project, path, fs::copy_options::overwrite_existing);
    rows[static_cast<std::size_t>(r)] = {path, r % 3 == 0 ? "0" : "-12.5", r % 4 == 1 ? 8 : 0};
    if (!InFile(fx.c, path)) {
      return false;
    }
    const SetRow &row = rows[static_cast<std::size_t>(r)];
    if (!FasEase(fx.p, engine, fx.t.Tag, "/", r, EaseRow{row.GainText, true, true, row.CutOff}, folder)) {
      return false;
    }
  }
  // Writing the data files may have begun a store; the set is written afresh.
  const std::string store = DataSetStorePath(folder);
  fs::remove(store);
  DataSetStore header;
  header.SetInteger(1, 1);
  header.SetInteger(2, 1);
  return header.Save(store) && CommandAdd(store, NewSet{"Main hall, all fifteen arrays", "", 15, rows}) &&
         WriteSelectedSet(store, 1);
}

// The screens users meet, each less a title bar of 30 px.
class EaseWindowAtSize : public ::testing::TestWithParam<QSize> {};

TEST_P(EaseWindowAtSize, FifteenRowsWithDetailsShowWholeAndFitTheWorkingArea) {
  // The rows' paths are as long as they are meant to be wherever the temporary folder lies, and
  // fit the store's records.
  QTemporaryDir dir(QString::fromStdString(testing::ShortFolderPattern()));
  ASSERT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString() + "/";
  ASSERT_TRUE(WriteFifteenRows(root + "ex/", root + "projects/", std::string(ORQ_TEST_DATA) + "/project/views16.LLA"));
  ::setenv("EASE_HXQ_DIR", (root + "ex").c_str(), 1);
  testing::Fixture fx;
  EngineState engine;
  StartModes modes;
  modes.ModeEASE = true;
  Form9Host host = IdleForm9Host();
  Form9 w(modes, fx.c, engine, std::move(host));
  w.Form_Load();
  QApplication::processEvents();
  w.controls().get<QPushButton>(QStringLiteral("Check1"))->click();
  QApplication::processEvents();
  ::unsetenv("EASE_HXQ_DIR");

  const auto *last = w.controls().get<QLabel>(QStringLiteral("Label13"), 15);
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(last->isHidden());
  EXPECT_TRUE(last->text().endsWith(QStringLiteral("array 15.LLA"))) << last->text().toStdString();
  WindowCheck check;
  check.disabled = {"List2", "Command22(1)", "CommandDel"};
  int looked = 0;
  QStringList findings = LookOver(&w, check, &looked);
  findings << FitsWorkingArea(&w, GetParam(), 30);
  findings << WalkWithTab(&w);
  EXPECT_GT(looked, 60);
  EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, EaseWindowAtSize,
                         ::testing::Values(QSize(1024, 768), QSize(1280, 1024), QSize(1600, 1000), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                           return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace
} // namespace orq
