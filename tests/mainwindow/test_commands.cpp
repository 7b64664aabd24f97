// The main window's commands run over the state alone: no window, no Qt.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/settings.h"
#include "engine/version.h"
#include "mainwindow/core/menucommands.h"
#include "mainwindow/core/startup.h"
#include "mainwindow/core/tabcommands.h"
#include "mainwindow/core/viewcommands.h"
#include "tests/engine/project_fixture.h"

namespace orq {
namespace {

using testing::Fixture;

// The test runs twice, first with the section hidden, then shown. Switching on the emptied plane 3
// is expected to copy plane 0's Xa and Xb (100 and 2500), paint plane 3's four boxes white and
// call the Clair hook only when Picture1Visible is true.
TEST(PlaneCommands, AnEmptyPlaneTakesPlaneZerosExtentAndTheSectionRedrawsOnlyWhenShown) {
  for (const bool shown : {false, true}) {
    Fixture fx;
    int redraws = 0;
    fx.c.hooks.Clair = [&redraws] { ++redraws; };
    fx.t.Picture1Visible = shown;
    fx.p.Tribunes[0].Xa = 100;
    fx.p.Tribunes[0].Xb = 2500;
    // A default Tribune leaves plane 3 with no extent of its own, which is what makes the command
    // take plane 0's.
    fx.p.Tribunes[3] = Tribune{};
    CheckTri_Click(fx.c, 3, true);
    EXPECT_TRUE(fx.p.TribuneActive[3]);
    EXPECT_EQ(fx.p.Tribunes[3].Xa, 100);
    EXPECT_EQ(fx.p.Tribunes[3].Xb, 2500);
    EXPECT_EQ(redraws > 0, shown);
    for (int j = 0; j < 4; ++j) {
      // Plane 3's boxes are VarTri[12] to VarTri[15], four per plane; switching the plane off
      // turns the first of them light grey again.
      EXPECT_EQ(fx.t.VarTri[static_cast<std::size_t>(12 + j)].BackColor, kColourWhite);
    }
    CheckTri_Click(fx.c, 3, false);
    EXPECT_FALSE(fx.p.TribuneActive[3]);
    EXPECT_EQ(fx.t.VarTri[12].BackColor, kColourLightGrey);
  }
  Fixture fx;
  const Project before = fx.p;
  // Index 7 is past the planes and -1 is before them, so both calls must leave every active flag
  // as it was copied before.
  CheckTri_Click(fx.c, 7, true); // no such plane
  CheckTri_Click(fx.c, -1, true);
  EXPECT_EQ(fx.p.TribuneActive, before.TribuneActive);
}

// Plane 2 is vertical, so switching it on and off must not touch its coordinates. VarPar[7] reads
// " 1" with only plane 0 on and " 5" with planes 0 and 2 on, the values given by setting bit i for
// plane i (1 + 4 = 5).
TEST(PlaneCommands, AVerticalPlaneKeepsItsDistancesAndTheMaskIsStoredPositive) {
  Fixture fx;
  fx.p.Tribunes[0] = Tribune{100, 0, 2500, 0};
  fx.p.Tribunes[2] = Tribune{800, 0, 800, 600}; // vertical: equal X, different heights
  // All seven planes, 0 to 6, start off so the value in VarPar[7] reflects only the planes
  // switched on below.
  for (int i = 0; i <= 6; ++i) {
    fx.p.TribuneActive[i] = false;
  }
  CheckTri_Click(fx.c, 0, true);
  EXPECT_EQ(fx.t.VarPar[7].Text, " 1");
  CheckTri_Click(fx.c, 2, true);
  EXPECT_EQ(fx.p.Tribunes[2].Xa, 800);
  EXPECT_EQ(fx.p.Tribunes[2].Yb, 600);
  EXPECT_EQ(fx.t.VarPar[7].Text, " 5");
  CheckTri_Click(fx.c, 2, false);
  EXPECT_EQ(fx.p.Tribunes[2].Xb, 800);
  EXPECT_EQ(fx.t.VarPar[7].Text, " 1");
}

// With the section hidden, MenuOptimum_Click returns no positions and leaves LargeurVue alone.
// When the section is shown, it returns the vertical bar at the new LargeurVue and the horizontal
// bar at GaucheVue rounded by CLng.
TEST(ViewCommands, TheFitSetsTheViewAndTheBarsOnlyWhileTheSectionShows) {
  Fixture fx;
  fx.t.ProportionVue = 2;
  fx.t.Picture1Visible = false;
  const long width = fx.p.LargeurVue;
  EXPECT_FALSE(MenuOptimum_Click(fx.c));
  EXPECT_EQ(fx.p.LargeurVue, width);
  fx.t.Picture1Visible = true;
  const std::optional<SliderPositions> s = MenuOptimum_Click(fx.c);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->vertical, fx.p.LargeurVue);
  EXPECT_EQ(s->horizontal, static_cast<int>(CLng(fx.p.GaucheVue)));
  EXPECT_GT(fx.p.LargeurVue, 0);
}

// ControleSon forces ModeCouleur on when ModeLigne is off and leaves it off when ModeLigne is on.
// Clair returns false at once for a hidden section; when shown, it solves through SAPR and shows
// the laboratory menu only for a model of type 3.
TEST(ViewCommands, DisplayModeAndTheRedrawsStateHalf) {
  EngineState e;
  e.ModeLigne = false;
  e.ModeCouleur = false;
  ControleSon(e);
  EXPECT_TRUE(e.ModeCouleur);
  e.ModeLigne = true;
  e.ModeCouleur = false;
  ControleSon(e);
  EXPECT_FALSE(e.ModeCouleur);

  Fixture fx;
  int solves = 0;
  int levels = 0;
  fx.c.hooks.SAPR = [&solves] {
    ++solves;
    return Status::success();
  };
  fx.c.hooks.MetNuage = [&levels] { ++levels; };
  fx.t.Picture1Visible = false;
  // The final count of two solves after two shown redraws shows that this hidden call never
  // reaches SAPR.
  EXPECT_FALSE(Clair(fx.c, e));
  fx.t.Picture1Visible = true;
  fx.p.ModelePrincipal.Type = 3;
  EXPECT_TRUE(Clair(fx.c, e));
  EXPECT_TRUE(fx.t.MenuLaboratoireVisible);
  e.OptimaEnCours = true; // an optimisation keeps the level statistics as they are
  fx.p.ModelePrincipal.Type = 0;
  EXPECT_TRUE(Clair(fx.c, e));
  EXPECT_FALSE(fx.t.MenuLaboratoireVisible);
  // Each shown redraw solved once, but only the first updated the levels, because the second ran
  // with OptimaEnCours set.
  EXPECT_EQ(solves, 2);
  EXPECT_EQ(levels, 1);
  // Slider_Change updates the levels even though OptimaEnCours is still true.
  Slider_Change(fx.c);
  EXPECT_EQ(levels, 2);
}

// The start timeout expires only past 1025: 1025 itself does not expire and 1025.01 does. Label 0
// sets neither mode, label 2 sets Mode3D and label 1 leads to the EASE message. Empty modes give
// an empty message.
TEST(StartCommands, TimeOutModesAndTheSplayOptionOnContinuing) {
  StartTimeout t;
  EXPECT_FALSE(t.expired(1000));
  EXPECT_FALSE(t.expired(1025));
  EXPECT_TRUE(t.expired(1025.01));

  StartModes m;
  StartModeFromLabel(m, 0);
  EXPECT_FALSE(m.ModeEASE || m.Mode3D);
  StartModeFromLabel(m, 2);
  EXPECT_TRUE(m.Mode3D);
  // The +2 skips the two-character "==" marker, so only the text after it is checked.
  EXPECT_EQ(ModeNotAvailableMessage(m).substr(ModeNotAvailableMessage(m).find("==") + 2),
            "The room view is not available in this version; work goes on in the main window.");
  StartModeFromLabel(m, 1);
  EXPECT_NE(ModeNotAvailableMessage(m).find("The EASE window is not available"), std::string::npos);
  EXPECT_EQ(ModeNotAvailableMessage(StartModes{}), "");

  // A true second argument alone turns the editor mode on. Otherwise the program folder must match
  // with the current revision; the match ignores letter case and fails for another revision or a
  // subfolder.
  EXPECT_FALSE(ModuleEditorMode(StartModes{}, false, "/opt/orq/"));
  EXPECT_TRUE(ModuleEditorMode(StartModes{}, true, "/opt/orq/"));
  // The program folder as the start-up gives it: with its closing separator.
  const std::string revision = std::to_string(version::Revision);
  EXPECT_TRUE(ModuleEditorMode(StartModes{}, false, "d:\\ririr\\re71-" + revision + "\\"));
  EXPECT_FALSE(
      ModuleEditorMode(StartModes{}, false, "D:\\RIRIR\\RE71-" + std::to_string(version::Revision + 1) + "\\"));
  EXPECT_FALSE(ModuleEditorMode(StartModes{}, false, "D:\\RIRIR\\RE71-" + revision + "\\ORQ\\"));

  // The choice depends on the sign of VerDispersion and on which flag is set. A negative value
  // selects option 1 only with the first flag, zero selects option 0 only with the second flag,
  // and the other pairings select nothing.
  Project p;
  p.VerDispersion = -1;
  EXPECT_EQ(SplayOptionToSelect(p, true, false), 1);
  EXPECT_EQ(SplayOptionToSelect(p, false, true), std::nullopt);
  p.VerDispersion = 0;
  EXPECT_EQ(SplayOptionToSelect(p, false, true), 0);
  EXPECT_EQ(SplayOptionToSelect(p, true, false), std::nullopt);
}

// ReadFolders ends each folder with a slash and falls back to the program folder when the stored
// PLR folder is missing. It takes the temporary folder from TMPDIR, defaults the space unit to "m"
// and reads the size unit from the settings.
TEST(StartCommands, FoldersFromTheEnvironmentAndTheSettings) {
  Application app;
  MemorySettingsStore settings;
  settings.setValue("[Path]", "PLR", "/no/such/folder/");
  settings.setValue("[Settings]", "Size units", "in");
  app.settings = &settings;
  StartEnvironment env;
  env.programFolder = "/opt/orq";
  env.currentDirectory = "/home/eng";
  // The getenv stub answers only TMPDIR, so every other variable reads as unset.
  env.getenv = [](const char *name) -> std::optional<std::string> {
    return std::string(name) == "TMPDIR" ? std::optional<std::string>("/scratch") : std::nullopt;
  };
  const std::optional<LastProjectMenu> last = ReadFolders(app, env);
  EXPECT_EQ(app.folders.ViaExe, "/opt/orq/");
  EXPECT_EQ(app.folders.ViaSource, "/home/eng/");
  EXPECT_EQ(app.folders.ViaPLR, "/opt/orq/"); // the stored folder does not exist
  EXPECT_EQ(app.folders.ViaTemp, "/scratch/");
  EXPECT_EQ(app.units.UniteEspace, "m");
  EXPECT_EQ(app.units.UniteTaille, "in");
  ASSERT_TRUE(last);
  EXPECT_EQ(last->caption, "--");

  Application bare;
  // Without a settings store it returns no last-project menu, yet the help folder is still set
  // from the program folder.
  EXPECT_FALSE(ReadFolders(bare, env)); // without a settings store nothing is read or shown
  EXPECT_EQ(bare.folders.ViaHelp, "/opt/orq/");
}

// Across tabs 10 to 16, the status is cleared on every tab but 11, and the modules button is
// hidden on every tab but 15. The optimisation runs only on 12. The band plot, together with its
// colour scale maximum, comes only on 13.
TEST(MenuCommands, TabsRefreshTheirPanelAndClearTheStatusExceptOnParameters) {
  struct Case {
    int tab;
    bool statusCleared;
    bool modulesButtonHidden;
    bool optimisation;
    bool bandPlot;
  };
  // Fields per row: tab, status cleared, modules button hidden, optimisation run, band plot drawn.
  const Case cases[] = {
      {10, true, true, false, false}, {11, false, true, false, false}, {12, true, true, true, false},
      {13, true, true, false, true},  {14, true, true, false, false},  {15, true, false, false, false},
      {16, true, true, false, false},
  };
  for (const Case &k : cases) {
    Fixture fx;
    EngineState e;
    ModelListHooks listHooks;
    // Each case builds fresh lists and state, so counts and the colour scale never carry over from
    // an earlier tab.
    ModelLists lists(fx.p, fx.f, fx.dlg, listHooks);
    int cleared = 0, optimised = 0, plotted = 0;
    fx.c.hooks.ClearStatus = [&cleared] { ++cleared; };
    fx.c.hooks.FasOptima = [&optimised] { ++optimised; };
    fx.c.hooks.DessinBandeTribunes = [&plotted] { ++plotted; };
    EXPECT_EQ(TabStripOption_Click(fx.c, e, lists, k.tab), k.modulesButtonHidden) << k.tab;
    EXPECT_EQ(cleared == 1, k.statusCleared) << k.tab;
    EXPECT_EQ(optimised == 1, k.optimisation) << k.tab;
    EXPECT_EQ(plotted == 1, k.bandPlot) << k.tab;
    EXPECT_EQ(e.ColourScaleMax.has_value(), k.bandPlot) << k.tab;
  }
}

// The gesture needs button 2 and shift 2, with x strictly between the left edge 7740 and 7740 +
// 1368 = 9108. Both edges fail and 9107.5 passes.
TEST(MenuCommands, OnlyCtrlWithTheRightButtonOverTheModulesButtonWritesTheProgramFolder) {
  struct Case {
    double x;
    int button, shift;
    bool gesture;
  };
  // The Modules button stands from 7740 to 9108 twips along the strip.
  const Case cases[] = {{8000, 2, 2, true},  {7740, 2, 2, false}, {9108, 2, 2, false}, {8000, 1, 2, false},
                        {8000, 2, 3, false}, {8000, 2, 0, false}, {9107.5, 2, 2, true}};
  for (const Case &k : cases) {
    EXPECT_EQ(HiddenTabGesture(7740, 1368, k.x, k.button, k.shift), k.gesture) << k.x << " " << k.button;
  }
  MemorySettingsStore settings;
  Folders f;
  f.ViaExe = "/opt/orq/";
  // Without the gesture nothing is written; with it, ViaExe goes to [Path] Exe followed by one
  // trailing space.
  EXPECT_FALSE(TabStrip1_MouseUp(f, &settings, false));
  EXPECT_EQ(settings.value("[Path]", "Exe"), std::nullopt);
  EXPECT_TRUE(TabStrip1_MouseUp(f, &settings, true));
  EXPECT_EQ(settings.value("[Path]", "Exe"), "/opt/orq/ ");
}

// GridLinesShown marks a line for every "1" when lines are on: here entries 0, 30, 31, 40 and the
// added 41, five in all. When lines are off, nothing is marked.
TEST(MenuCommands, GridLinesBandListAndClosingTheWindow) {
  std::vector<std::string> marks(41, "0");
  marks[0] = marks[30] = marks[31] = marks[40] = "1";
  // The 42nd entry checks that the list is used at its full length, not cut at 41.
  marks.push_back("1"); // a line the grid drawing added
  const std::vector<bool> on = GridLinesShown(true, marks);
  EXPECT_EQ(std::count(on.begin(), on.end(), true), 5);
  EXPECT_TRUE(on[31] && on[40] && on[41]);
  const std::vector<bool> off = GridLinesShown(false, marks);
  EXPECT_EQ(std::count(off.begin(), off.end(), true), 0);

  Fixture fx;
  EngineState e;
  int plotted = 0;
  fx.c.hooks.DessinBandeTribunes = [&plotted] { ++plotted; };
  Combo5_Click(fx.c, e, 11);
  EXPECT_EQ(fx.p.BandeCourante, 11); // " 1000 Hz"
  EXPECT_EQ(plotted, 1);
  EXPECT_TRUE(e.ColourScaleMax.has_value());
  // Neither no selection (-1) nor index 23 changes band 11 or plots again.
  Combo5_Click(fx.c, e, -1); // no selection
  Combo5_Click(fx.c, e, 23);
  EXPECT_EQ(fx.p.BandeCourante, 11);
  EXPECT_EQ(plotted, 1);
  combo5_Scroll(fx.p, 0);
  EXPECT_EQ(fx.p.BandeCourante, 22);

  int asked = 0;
  // answer(yes) builds a question that counts each time it is asked and replies yes. The count
  // shows which cases ask at all.
  auto answer = [&asked](bool yes) {
    return [&asked, yes] {
      ++asked;
      return yes;
    };
  };
  // The first three cases settle without asking. Only (false, true, false) asks, and the reply
  // then picks Stay for no or End for yes.
  EXPECT_EQ(FormUnloadAction(true, true, false, answer(false)), UnloadAction::CloseSilently);
  EXPECT_EQ(FormUnloadAction(false, false, false, answer(false)), UnloadAction::CloseSilently);
  EXPECT_EQ(FormUnloadAction(false, true, true, answer(false)), UnloadAction::ReturnToRoomView);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(FormUnloadAction(false, true, false, answer(false)), UnloadAction::Stay);
  EXPECT_EQ(FormUnloadAction(false, true, false, answer(true)), UnloadAction::End);
  EXPECT_EQ(asked, 2);
}

// A first start writes the built-in model table, prepares the model files and creates Default.LLA.
// Plane 0 is switched on, the model at list index 1 is chosen, the translation callback runs once
// and no message is shown.
TEST(StartCommands, AFirstStartMakesTheModelFilesWritesTheDefaultProjectAndContinuesOnIt) {
  namespace fs = std::filesystem;
  // The process id in the folder name keeps test processes that run at the same time apart.
  const fs::path dir = fs::temp_directory_path() / ("orq-first-start-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string exe = dir.string() + "/";
  ASSERT_TRUE(WriteTextLines(exe + kModelTableFile, BuiltInModelTable()).ok());
  {
    Application app;
    ScriptedDialogs dlg;
    // The core works on the app's own project, folders, table and units, so what the commands
    // write can be read back through app.
    Form1Core c{app.project, app.folders, app.table, app.units, dlg, {}};
    WindowModelListHooks hooks(c, app.engine);
    ModelLists lists(app.project, app.folders, dlg, hooks);
    StartEnvironment env;
    env.programFolder = dir.string();
    env.currentDirectory = dir.string();
    ReadFolders(app, env);
    ASSERT_EQ(PrepareModelFiles(c, lists), ModelFilesOutcome::Ready);
    ASSERT_GE(lists.names().size(), 2u);
    int translations = 0;
    CreateDefaultProject(c, hooks, lists, env, [&translations] { ++translations; });
    EXPECT_EQ(translations, 1);
    EXPECT_TRUE(FileExists(exe + "Default.LLA"));
    EXPECT_TRUE(app.project.TribuneActive[0]);
    EXPECT_EQ(ModeleName(app.project.ModelePrincipal), lists.names()[1]);
    EXPECT_TRUE(dlg.messages.empty()) << dlg.lastMessage();

    // Continuing without a current project reads the default project.
    app.folders.Fichier.clear();
    app.folders.ViaFichierLLA.clear();
    // Seven elements are set only so that loading the default project's two can be seen.
    app.project.NbElements = 7;
    LoadProjectOnContinue(c);
    EXPECT_EQ(app.folders.Fichier, "Default.LLA");
    EXPECT_EQ(app.project.NbElements, 2);
  }
  fs::remove_all(dir);
}

} // namespace
} // namespace orq
