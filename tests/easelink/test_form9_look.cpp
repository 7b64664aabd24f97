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
#include <gtest/gtest.h>

#include "easelink/window/form9.h"
#include "engine/project_fixture.h"
#include "engine/projectfile.h"
#include "tests/ui/windowcheck.h"

namespace orq {
namespace {

TEST(EaseWindowLook, NarrowAndWithDetailsShowsWholeTextsAndNoOverlaps) {
  QTemporaryDir dir;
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
  Form9Host host;
  host.hideMain = [] {};
  host.showMain = [] {};
  host.endProgram = [] {};
  host.showArray = [] {};
  host.toRoom = [](const std::string &, const std::array<std::string, kSetRows> &, EaseRelation &) {};
  host.importToRoom = [](const std::array<std::string, kSetRows> &, int, const std::string &) {};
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

} // namespace
} // namespace orq
