#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

#include "mainwindow/commandline.h"
#include "mainwindow/form1.h"
#include "mainwindow/settingsstore.h"

namespace orq {
namespace {

TEST(CommandLine, SwitchesPathsAndTheThreeDimensionalExecutable) {
  struct Case {
    const char *arg;
    const char *exe;
    bool ease, lspk, threeD;
    const char *project;
  };
  const Case cases[] = {
      {"/EASE", "ORQ", true, false, false, ""},
      {"  /lspk ", "ORQ", false, true, false, ""},
      {"/3d", "ORQ", false, false, true, ""},
      {"/EASE x", "ORQ", false, false, false, ""}, // a switch-like word, ignored
      {"/nothing", "ORQ", false, false, false, ""},
      {"", "ORQ", false, false, false, ""},
      {"/home/eng/hall.lla", "ORQ", false, false, false, "/home/eng/hall.lla"},
      {"\"C:\\Projects\\hall.lla\"", "ORQ", false, false, false, "\"C:\\Projects\\hall.lla\""},
      {"hall.txt", "ORQ", false, false, false, "hall.txt"},
      {"hall.lla", "qm58-3d", false, false, true, "hall.lla"},
      {"", "QM58-3D", false, false, true, ""},
  };
  for (const Case &c : cases) {
    const CommandLine cl = ParseCommandLine(c.arg, c.exe);
    EXPECT_EQ(cl.ModeEASE, c.ease) << c.arg;
    EXPECT_EQ(cl.ModeLSPK, c.lspk) << c.arg;
    EXPECT_EQ(cl.Mode3D, c.threeD) << c.arg;
    EXPECT_EQ(cl.TextCommand, c.project) << c.arg;
  }
}

TEST(CommandLine, ProjectLocationSplitsQuotesAndForcesTheExtension) {
  QTemporaryDir dir;
  const std::string d = dir.path().toStdString();
  struct Case {
    std::string text;
    std::string folder;
    std::string file;
  };
  const Case cases[] = {
      {"\"C:\\Projects\\hall.lla\"", "C:\\Projects\\", "hall.LLA"},
      {"hall.txt", d + "/", "hall.LLA"},
      {"\"" + d + "/my hall.lla\"", d + "/", "my hall.LLA"},
      {"sub/dir/x", "sub/dir/", "x.LLA"},
  };
  for (const Case &c : cases) {
    const ProjectLocation loc = LocateProject(c.text, d);
    EXPECT_EQ(loc.ViaSource, c.folder) << c.text;
    EXPECT_EQ(loc.Fichier, c.file) << c.text;
  }
  // An existing file whose extension differs only in letter case is the one opened.
  QFile f(dir.filePath("stage.lla"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(LocateProject(d + "/stage.LLA", d).Fichier, "stage.lla");
  EXPECT_EQ(LocateProject(d + "/Stage.lla", d).Fichier, "Stage.LLA"); // the name itself must match
}

TEST(CommandLine, ScratchFolderLooksAtTmpTempTmpdirThenTheProgramFolder) {
  auto env = [](std::map<std::string, std::string> vars) {
    return [vars](const char *n) -> std::optional<std::string> {
      auto it = vars.find(n);
      return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
  };
  EXPECT_EQ(ScratchFolder(env({{"TMP", "/t1"}, {"TEMP", "/t2"}, {"TMPDIR", "/t3"}}), "/exe/"), "/t1/");
  EXPECT_EQ(ScratchFolder(env({{"TMP", ""}, {"TEMP", "/t2"}}), "/exe/"), "/t2/");
  EXPECT_EQ(ScratchFolder(env({{"TMPDIR", "/t3/"}}), "/exe/"), "/t3/");
  EXPECT_EQ(ScratchFolder(env({}), "/exe/"), "/exe/");
}

TEST(SettingsStore, ValuesRoundTripPerSectionAndMissingKeysGiveNothing) {
  QTemporaryDir dir;
  const std::string file = dir.filePath("ORQ.ini").toStdString();
  {
    QtSettingsStore s("ORQ", file);
    s.setValue("[Path]", "Source", "C:\\a,b\\");
    s.setValue("[Settings]", "Space units", "ft");
  }
  QtSettingsStore s("ORQ", file);
  EXPECT_EQ(s.value("[Path]", "Source"), "C:\\a,b\\");
  EXPECT_EQ(s.value("[Settings]", "Space units"), "ft");
  EXPECT_EQ(s.value("[Settings]", "Source"), std::nullopt);
  EXPECT_EQ(s.value("[Path]", "Help"), std::nullopt);
}

class StartUp : public ::testing::Test {
protected:
  Application app;
  ScriptedDialogs dialogs;
  double now = 1000;
  QTemporaryDir exeDir;
  QTemporaryDir cwd;
  MemorySettingsStore settings;
  std::unique_ptr<Form1> form;

  void SetUp() override {
    app.dialogs = &dialogs;
    app.clock = [this] { return now; };
    app.settings = &settings;
    form = std::make_unique<Form1>(app);
  }
  StartEnvironment env(std::string arg = {}) {
    StartEnvironment e;
    e.argument = std::move(arg);
    e.programFolder = exeDir.path().toStdString();
    e.currentDirectory = cwd.path().toStdString();
    e.getenv = [](const char *) { return std::nullopt; };
    return e;
  }
};

TEST_F(StartUp, StartScreenContinuesAfterMoreThanTwentyFiveSecondsOnTheMonotonicClock) {
  form->Form_Load(env(), 15000, 12000);
  ASSERT_TRUE(form->startScreenUp());
  EXPECT_FALSE(form->action("Menu", 0)->isVisible());
  EXPECT_TRUE(form->action("MenuContinue")->isVisible());
  EXPECT_TRUE(form->widget("FrameTab", 10)->isHidden());
  EXPECT_EQ(static_cast<QLabel *>(form->widget("Label19", 0))->text(), " initialize ");
  form->Timer2_Timer(); // first tick: the time-out starts counting
  now += 25;
  form->Timer2_Timer();
  EXPECT_TRUE(form->startScreenUp());
  now += 1;
  form->Timer2_Timer();
  EXPECT_FALSE(form->startScreenUp());
  EXPECT_FALSE(form->Timer2.isActive());
}

TEST_F(StartUp, ContinuingShowsTheWorkingWindowOnThePlanesTabAndTheThousandHertzBand) {
  form->Form_Load(env(), 15000, 12000);
  form->MenuContinue_Click();
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(form->action("Menu", i)->isVisible());
    EXPECT_TRUE(form->action("Menu", i)->isEnabled());
  }
  EXPECT_FALSE(form->action("MenuContinue")->isVisible());
  EXPECT_TRUE(form->widget("Image3")->isHidden());
  for (const char *n : {"ToolBar1", "ToolBar2", "Frame2", "StatusBar1", "TabStrip1", "Label5", "Picture10"}) {
    EXPECT_FALSE(form->widget(n)->isHidden()) << n;
  }
  for (int k = 11; k <= 16; ++k) {
    EXPECT_TRUE(form->widget("FrameTab", k)->isHidden());
  }
  EXPECT_FALSE(form->widget("FrameTab", 10)->isHidden());
  EXPECT_EQ(static_cast<QComboBox *>(form->widget("Combo5"))->currentIndex(), 11);
  EXPECT_EQ(app.project.BandeCourante, 11);
  EXPECT_TRUE(form->widget("TabStripOption", 15)->isHidden()); // the module editor is not on
  EXPECT_TRUE(dialogs.messages.empty());
  form->grab().save(QStringLiteral(ORQ_TEST_OUTPUT "/working-window.png"));
}

TEST_F(StartUp, GesturesOfTheStartScreen) {
  form->Form_Load(env(), 15000, 12000);
  form->label19_Click(1); // the EASE window is asked for
  EXPECT_TRUE(app.modes.ModeEASE);
  EXPECT_FALSE(form->startScreenUp());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("EASE window"), std::string::npos);
  EXPECT_FALSE(form->isHidden()); // shown again after the EASE mode hid it
}

TEST_F(StartUp, CommandLineModesAndProjectsContinueAtOnce) {
  form->Form_Load(env("/3D"), 15000, 12000);
  EXPECT_TRUE(app.modes.Mode3D);
  EXPECT_FALSE(form->startScreenUp());
  ASSERT_EQ(dialogs.messages.size(), 1u);

  Application app2;
  app2.dialogs = &dialogs;
  Form1 named(app2);
  named.Form_Load(env("\"" + cwd.path().toStdString() + "/hall.lla\""), 15000, 12000);
  EXPECT_FALSE(named.startScreenUp());
  EXPECT_EQ(app2.folders.Fichier, "hall.LLA");
  EXPECT_EQ(app2.folders.ViaSource, cwd.path().toStdString() + "/");
}

TEST_F(StartUp, FoldersFromTheSettingsOnlyWhenTheyExist) {
  settings.setValue("[Path]", "Source", cwd.path().toStdString() + "/");
  settings.setValue("[Path]", "Rapport", "/no/such/folder/");
  settings.setValue("[Settings]", "Space units", "ft");
  settings.setValue("[Settings]", "Insurance", "/no/such/project.LLA");
  form->Form_Load(env(), 15000, 12000);
  const std::string exe = exeDir.path().toStdString() + "/";
  EXPECT_EQ(app.folders.ViaExe, exe);
  EXPECT_EQ(app.folders.ViaDefaultSource, cwd.path().toStdString() + "/");
  EXPECT_EQ(app.folders.ViaSource, app.folders.ViaDefaultSource);
  EXPECT_EQ(app.folders.ViaRapport, cwd.path().toStdString() + "/"); // the stored one is gone
  EXPECT_EQ(app.folders.ViaEASE, exe);
  EXPECT_EQ(app.folders.ViaTemp, exe);
  EXPECT_EQ(app.units.UniteEspace, "ft");
  EXPECT_EQ(app.units.UniteTaille, "cm");
  // A last project that has gone is forgotten.
  EXPECT_EQ(form->action("MenuLast")->text(), "--");
  EXPECT_EQ(settings.value("[Settings]", "Insurance"), "");
}

} // namespace
} // namespace orq
