#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

#include "engine/compat.h"
#include "engine/fronts.h"
#include "engine/modelfile.h"
#include "engine/modellists.h"
#include "engine/module1.h"
#include "engine/version.h"
#include "mainwindow/core/commandline.h"
#include "mainwindow/core/viewfit.h"
#include "mainwindow/form1.h"
#include "tests/mainwindow/startup_fixture.h"
#include "ui/settingsstore.h"

namespace orq {
namespace {

QString boxText(Form1 &form, const char *name, int index) {
  return static_cast<QLineEdit *>(form.widget(name, index))->text();
}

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

TEST(CommandLine, ScratchFolderLooksAtTmpTempTmpdirTheSystemsTemporaryFolderThenTheProgramFolder) {
  auto env = [](std::map<std::string, std::string> vars) {
    return [vars](const char *n) -> std::optional<std::string> {
      auto it = vars.find(n);
      return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
  };
  EXPECT_EQ(ScratchFolder(env({{"TMP", "/t1"}, {"TEMP", "/t2"}, {"TMPDIR", "/t3"}}), "/sys", "/exe/"), "/t1/");
  EXPECT_EQ(ScratchFolder(env({{"TMP", ""}, {"TEMP", "/t2"}}), "/sys", "/exe/"), "/t2/");
  EXPECT_EQ(ScratchFolder(env({{"TMPDIR", "/t3/"}}), "/sys", "/exe/"), "/t3/");
  EXPECT_EQ(ScratchFolder(env({{"TMP", " "}}), "/sys", "/exe/"), "/sys/");
  EXPECT_EQ(ScratchFolder(env({}), "", "/exe/"), "/exe/");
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

// The store's file may be a symbolic link (a chain of relative ones here): a write goes to the
// file at its end and every link stays a link.
TEST(SettingsStore, WritesThroughSymbolicLinks) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  fs::create_directories(root / "real");
  fs::create_symlink("real/ORQ.ini", root / "mid.ini");
  fs::create_symlink("mid.ini", root / "ORQ.ini");
  {
    QtSettingsStore s("ORQ", (root / "ORQ.ini").string());
    s.setValue("[Settings]", "Space units", "ft");
  }
  EXPECT_TRUE(fs::is_symlink(root / "ORQ.ini"));
  EXPECT_TRUE(fs::is_symlink(root / "mid.ini"));
  QtSettingsStore s("ORQ", (root / "real" / "ORQ.ini").string());
  EXPECT_EQ(s.value("[Settings]", "Space units"), "ft");
}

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
  // The debug-only parameter captions stay hidden when the rows are shown again.
  for (int p : {1, 2, 6, 7, 11, 14, 17, 18, 19, 21, 24}) {
    EXPECT_TRUE(form->widget("Label1", p)->isHidden()) << p;
  }
  EXPECT_FALSE(form->widget("Label1", 0)->isHidden());
  // The window's own 24-point font reaches none of its controls: captions, coloured plane
  // buttons and rows created by the layout keep the interface font; the captions of the tables
  // take it, or a smaller one where they would not read whole in it.
  const double size = QApplication::font().pointSizeF();
  for (const auto &[name, index] :
       {std::pair{"Command18", 0}, std::pair{"Command18", 6}, std::pair{"VarPar", 3}, std::pair{"Label3", 0}}) {
    EXPECT_EQ(form->widget(name, index)->font().pointSizeF(), size) << name << index;
  }
  for (const auto &[name, index] :
       {std::pair{"Label1", 0}, std::pair{"Label1", 25}, std::pair{"Label2", 0}, std::pair{"Label4", 9}}) {
    EXPECT_LE(form->widget(name, index)->font().pointSizeF(), size) << name << index;
    EXPECT_GE(form->widget(name, index)->font().pointSizeF(), 6) << name << index;
  }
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

// The start-up of a shown window lets events run while it waits for the client area: a
// "Continue" or a click on the start picture in that time runs only after the load has ended.
TEST_F(StartUp, AGestureDuringTheLoadContinuesAfterIt) {
  for (const bool onPicture : {false, true}) {
    SCOPED_TRACE(onPicture ? "click on the start picture" : "menu Continue");
    QTemporaryDir folder;
    Application first;
    first.dialogs = &dialogs;
    first.settings = &settings;
    first.clock = [this] { return now; };
    dialogs.messages.clear();
    ASSERT_TRUE(WriteTextLines(folder.path().toStdString() + "/" + kModelTableFile, BuiltInModelTable()).ok());
    Form1 window(first);
    window.show();
    QTimer::singleShot(0, &window, [&window, onPicture] {
      if (onPicture) {
        QWidget *picture = window.widget("Image3");
        const QPointF at = picture->rect().center();
        QMouseEvent release(QEvent::MouseButtonRelease, at, picture->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &release);
      } else {
        window.action("MenuContinue")->trigger();
      }
    });
    StartEnvironment e = env();
    e.programFolder = folder.path().toStdString();
    window.Form_Load(e);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();
    EXPECT_FALSE(window.startScreenUp());
    EXPECT_TRUE(window.widget("Image3")->isHidden());
    EXPECT_FALSE(window.widget("Picture1")->isHidden());
    EXPECT_EQ(first.folders.Fichier, "Default.LLA");
    EXPECT_EQ(boxText(window, "VarPar", 0), " 2");
  }
}

// Run from the developer folder of this revision, continuing enters the module-editor mode (the
// report then lists the module's rows).
TEST_F(StartUp, TheDeveloperFolderEntersTheModuleEditorMode) {
  form->Form_Load(env(), 15000, 12000);
  app.folders.ViaExe = WithBackslash("D:\\RIRIR\\RE71-" + std::to_string(version::Revision));
  ASSERT_EQ(app.folders.ViaExe.back(), '\\');
  form->MenuContinue_Click();
  EXPECT_TRUE(app.modes.ModeLSPK);
}

TEST_F(StartUp, CommandLineModesAndProjectsContinueAtOnce) {
  form->Form_Load(env("/3D"), 15000, 12000);
  EXPECT_TRUE(app.modes.Mode3D);
  EXPECT_FALSE(form->startScreenUp());
  ASSERT_EQ(dialogs.messages.size(), 1u);

  // A project of four elements named on the command line is read before the window shows.
  const std::string hall = cwd.path().toStdString() + "/hall.LLA";
  ASSERT_TRUE(WriteFileAtomic(hall, elements(4)).ok());
  Application app2;
  app2.dialogs = &dialogs;
  Form1 named(app2);
  named.Form_Load(env("\"" + cwd.path().toStdString() + "/hall.lla\""), 15000, 12000);
  EXPECT_FALSE(named.startScreenUp());
  EXPECT_EQ(app2.folders.Fichier, "hall.LLA");
  EXPECT_EQ(app2.folders.ViaSource, cwd.path().toStdString() + "/");
  EXPECT_EQ(boxText(named, "VarPar", 0), " 4");
  EXPECT_EQ(app2.project.NbElements, 4);
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// A file named on the command line that the reader refuses binds nothing: the window holds the
// default project as after a plain start (written first on a first start), closing it untouched
// asks nothing and opens no model chooser, and the refused file stays as it was.
TEST_F(StartUp, ARefusedCommandLineFileIsNeverWrittenOver) {
  struct Case {
    const char *name;
    std::optional<std::string> bytes; // none: the file does not exist
    const char *message;
  };
  const std::vector<Case> cases = {
      {"notes.LLA", std::string("Notes on the hall, no ORQ.\r\n"), " is not a project file."},
      {"gone.LLA", std::nullopt, "\" does not exist"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = cwd.path().toStdString() + "/" + c.name;
    if (c.bytes) {
      ASSERT_TRUE(WriteFileAtomic(path, *c.bytes).ok());
    }
    const bool firstStart = !FileExists(exe() + "Default.LLA");
    Application started;
    ScriptedDialogs asked;
    started.dialogs = &asked;
    started.clock = [] { return 1000.0; };
    started.settings = &settings;
    Form1 window(started);
    window.Form_Load(env(path), 15000, 12000);
    ASSERT_EQ(asked.messages.size(), 1u);
    EXPECT_NE(asked.messages[0].text.find(path + c.message), std::string::npos) << asked.messages[0].text;
    EXPECT_EQ(FileExists(exe() + "Default.LLA"), true) << (firstStart ? "a first start" : "a later start");
    EXPECT_EQ(started.folders.Fichier, "Default.LLA");
    EXPECT_EQ(started.folders.ViaSource, cwd.path().toStdString() + "/");
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("ORQ - (Default)")))
        << window.windowTitle().toStdString();
    EXPECT_EQ(boxText(window, "VarPar", 0), " 2");
    EXPECT_EQ(static_cast<QComboBox *>(window.widget("Combo1"))->currentText(), "QA200");
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    window.windowHandle()->close(); // the close box; every question would be answered Yes
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(asked.messages.size(), 1u) << asked.lastMessage();
    EXPECT_TRUE(asked.chooserShown.empty());
    if (c.bytes) {
      const Result<std::string> after = ReadFileBytes(path);
      ASSERT_TRUE(after);
      EXPECT_EQ(*after, *c.bytes);
    } else {
      EXPECT_FALSE(FileExists(path));
    }
  }
}

// With TMP and TEMP unset the scratch copies go into the system's temporary folder, not into the
// program folder, where every file dialog over it would list them; closing takes them away.
TEST_F(StartUp, TheScratchFolderLiesInTheSystemsTemporaryFolder) {
  QTemporaryDir systemTemp;
  StartEnvironment e = env();
  e.tempPath = systemTemp.path().toStdString();
  form->Form_Load(e, 15000, 12000);
  form->MenuContinue_Click();
  const auto scratch = [](const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("orq-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
  };
  EXPECT_EQ(scratch(exeDir.path()), QStringList());
  EXPECT_EQ(scratch(systemTemp.path()).size(), 1);
  form->show();
  ASSERT_NE(form->windowHandle(), nullptr);
  form->windowHandle()->close();
  EXPECT_EQ(scratch(systemTemp.path()), QStringList());
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();
}

TEST_F(StartUp, AfterAFirstStartClosingAsksNothing) {
  // The start-up's switch writes the mask, the refresh of the whole table minus the mask: the
  // same planes, so no change to ask about.
  form->Form_Load(env(), 15000, 12000);
  form->MenuContinue_Click();
  bool cancel = true;
  form->Form_Unload(cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StartUp, FirstStartWritesTheDefaultProjectAndTheBoxesShowIt) {
  form->Form_Load(env(), 15000, 12000);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(ListModelFiles(exe()).empty());
  EXPECT_TRUE(FileExists(exe() + "Default.LLA"));
  EXPECT_EQ(app.folders.Fichier, "Default.LLA");
  // Two elements of the second model of the list, plane 1 on.
  EXPECT_EQ(boxText(*form, "VarPar", 0), " 2");
  EXPECT_EQ(static_cast<QLabel *>(form->widget("Label1", 0))->text(), "Elements");
  EXPECT_EQ(static_cast<QComboBox *>(form->widget("Combo1"))->currentText(), "QA200");
  EXPECT_EQ(ModeleName(app.project.ModelePrincipal), "QA200");
  EXPECT_TRUE(static_cast<QCheckBox *>(form->widget("CheckTri", 0))->isChecked());
  EXPECT_EQ(boxText(*form, "VarTri", 2), QString::fromStdString(app.table.VarTri[2].Text));
  // The start-up's tick of plane 0 stores the positive mask.
  const Result<std::string> written = ReadFileBytes(exe() + "Default.LLA");
  ASSERT_TRUE(written);
  EXPECT_NE(written->find("Listening          | 1\r\n"), std::string::npos);

  // Continuing solves the geometry, fits the view and presses the manual splay option.
  form->MenuContinue_Click();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_GT(app.project.LargeurVue, 0);
  EXPECT_DOUBLE_EQ(app.project.Batterie[1].Z, app.project.PointHaut.Z);
  EXPECT_LT(app.project.PointBas.Z, app.project.PointHaut.Z);
  EXPECT_TRUE(static_cast<QRadioButton *>(form->widget("Option6", 1))->isChecked());
  EXPECT_FALSE(form->widget("Command33")->isHidden());

  // A typed text goes into the model; the project takes it when the editors commit it.
  auto *box = static_cast<QLineEdit *>(form->widget("VarPar", 0));
  box->selectAll();
  box->insert(QStringLiteral("3"));
  EXPECT_EQ(app.table.VarPar[0].Text, "3");
  EXPECT_EQ(app.project.NbElements, 2);
}

TEST_F(StartUp, LaterStartsReadTheDefaultProjectWhenContinuing) {
  form->Form_Load(env(), 15000, 12000);
  ASSERT_TRUE(WriteFileAtomic(exe() + "Default.LLA", elements(3)).ok());
  Application app2;
  app2.dialogs = &dialogs;
  Form1 second(app2);
  second.Form_Load(env(), 15000, 12000);
  EXPECT_TRUE(app2.folders.Fichier.empty());
  second.MenuContinue_Click();
  EXPECT_EQ(app2.folders.Fichier, "Default.LLA");
  EXPECT_EQ(boxText(second, "VarPar", 0), " 3");
  EXPECT_EQ(app2.project.NbElements, 3);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StartUp, UnwritableProgramFolderIsNamedInTheMessage) {
  form->Form_Load(env(), 15000, 12000); // makes the model files
  ASSERT_TRUE(QFile::remove(QString::fromStdString(exe() + "Default.LLA")));
  QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
  ASSERT_TRUE(QFile::setPermissions(exeDir.path(), readOnly));
  QTemporaryDir bare;
  ASSERT_TRUE(QFile::setPermissions(bare.path(), readOnly));

  // Without the default project the start goes on with the defaults in memory.
  Application app2;
  app2.dialogs = &dialogs;
  Form1 second(app2);
  second.Form_Load(env(), 15000, 12000);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("program folder " + exe() + " cannot be written"), std::string::npos);
  EXPECT_FALSE(second.startAborted());
  EXPECT_FALSE(FileExists(exe() + "Default.LLA"));
  EXPECT_EQ(boxText(second, "VarPar", 0), " 2");
  second.MenuContinue_Click(); // nothing asks for the file that could not be written
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(app2.project.NbElements, 2);
  EXPECT_NE(app2.folders.ViaTemp, exe()); // the scratch copies go where they can be written

  // Without model files the program ends: they cannot be made.
  Application app3;
  app3.dialogs = &dialogs;
  Form1 third(app3);
  StartEnvironment e = env();
  e.programFolder = bare.path().toStdString();
  third.Form_Load(e, 15000, 12000);
  EXPECT_TRUE(third.startAborted());
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.messages[1].text.find(bare.path().toStdString() + "/"), std::string::npos);
  EXPECT_FALSE(FileExists(bare.path().toStdString() + "/" + kModelTableFile));

  QFile::setPermissions(exeDir.path(), readOnly | QFile::WriteOwner);
  QFile::setPermissions(bare.path(), readOnly | QFile::WriteOwner);
}

TEST_F(StartUp, LoadingAnotherModelLiftsTheSplitModelsSaveBan) {
  form->Form_Load(env(), 15000, 12000);
  form->MenuContinue_Click();
  app.engine.SplitModelCurrent = true;
  form->LoadModelFile("NoSuchModel"); // nothing loaded: the flat split stays in memory
  EXPECT_FALSE(ModelSaveAllowed(app.engine));
  auto *combo1 = static_cast<QComboBox *>(form->widget("Combo1"));
  ASSERT_EQ(combo1->itemText(3), "QA400");
  emit combo1->activated(3);
  EXPECT_EQ(ModeleName(app.project.ModelePrincipal), "QA400");
  EXPECT_TRUE(ModelSaveAllowed(app.engine));
  EXPECT_EQ(boxText(*form, "VarPar", 16), "QA400");
  EXPECT_EQ(combo1->currentIndex(), 3);
}

TEST(ViewFit, ArrayAndActivePlanesWithTheMarginToTheRightAndAtTheTop) {
  Project p;
  p.Centre = {50, 200};
  p.PointHaut = {100, 300};
  p.PointBas = {120, 150};
  p.HauteurOreilles = 150;
  p.TribuneActive[0] = true;
  p.Tribunes[0] = {200, 0, 1000, 100};
  p.Tribunes[1] = {-5000, 0, 9000, 0}; // not active
  struct Case {
    double ratio;
    long width;
  };
  // Horizontal extent 950 (50 to 1000); height 300 (the top point) times the ratio.
  for (const Case c : {Case{2, 1045}, Case{4, 1320}}) {
    const ViewFit fit = FitSectionView(p, c.ratio);
    EXPECT_EQ(fit.LargeurVue, c.width) << c.ratio;
    EXPECT_DOUBLE_EQ(fit.GaucheVue, 50);
  }
  p.Tribunes[0] = {-1000, 0, 50000, 0};
  const ViewFit wide = FitSectionView(p, 2);
  EXPECT_EQ(wide.LargeurVue, 32767); // held to the zoom bar's range
  EXPECT_DOUBLE_EQ(wide.GaucheVue, -300);
  EXPECT_EQ(FitSectionView(Project{}, 2).LargeurVue, 200);
  // A scene 40 m wide and 10 m high at ratio 2: 4400 cm from its front-most point.
  p.Tribunes[0] = {-200, 0, 3800, 1000 - p.HauteurOreilles};
  const ViewFit scene = FitSectionView(p, 2);
  EXPECT_EQ(scene.LargeurVue, 4400);
  EXPECT_DOUBLE_EQ(scene.GaucheVue, -200);
  // With no active plane the array alone: from the front-most of its points, as high as its top.
  p.TribuneActive[0] = false;
  const ViewFit array = FitSectionView(p, 2);
  EXPECT_DOUBLE_EQ(array.GaucheVue, 50);
  EXPECT_EQ(array.LargeurVue, 660);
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

TEST_F(StartUp, EverySolveSetsThePlaneBoxesFromTheActiveFlags) {
  form->Form_Load(env(), 15000, 12000);
  form->MenuContinue_Click();
  app.project.TribuneActive[0] = false;
  app.project.TribuneActive[4] = true;
  form->SAPR();
  for (int p = 0; p < 7; ++p)
    EXPECT_EQ(static_cast<QCheckBox *>(form->widget("CheckTri", p))->isChecked(), p == 4) << p;
  // Setting the boxes is no click: the flags stay as they were, and the boxes' colours follow.
  EXPECT_FALSE(app.project.TribuneActive[0]);
  EXPECT_TRUE(app.project.TribuneActive[4]);
  EXPECT_EQ(app.table.VarTri[0].BackColor, kColourLightGrey);
  EXPECT_EQ(app.table.VarTri[16].BackColor, kColourWhite);
}

} // namespace
} // namespace orq
