/*
 * Start-up steps the main window runs in order. ReadFolders fills the folders and units from the
 * start environment and the settings store. PrepareModelFiles makes sure the model lists exist.
 * CreateDefaultProject or OpenNamedProject then sets the current project. On leaving the start
 * screen, ModuleEditorMode, LoadProjectOnContinue and SplayOptionToSelect set the remaining state.
 * Every step works on the shared Form1Core or Application, so each later step reads the folders an
 * earlier one wrote.
 */
#include "mainwindow/core/startup.h"

#include <filesystem>
#include <system_error>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/projectfile.h"
#include "engine/version.h"
#include "mainwindow/core/commandline.h"
#include "mainwindow/core/programfolder.h"
#include "mainwindow/core/tabcommands.h"

namespace orq {

namespace {

// Falls back to "/tmp" when the library cannot name a scratch folder, so the caller always gets a
// path.
std::string systemTempFolder() {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::temp_directory_path(ec);
  return ec ? std::string("/tmp") : p.string();
}

} // namespace

std::optional<LastProjectMenu> ReadFolders(Application &app, const StartEnvironment &env) {
  Folders &f = app.folders;
  // Every default folder comes from the program folder or the current directory, each with its
  // closing separator.
  f.ViaExe = WithBackslash(env.programFolder);
  f.ViaDefaultSource = WithBackslash(env.currentDirectory);
  f.ViaSource = f.ViaDefaultSource;
  f.ViaRapport = f.ViaDefaultSource;
  f.ViaHelp = f.ViaExe;
  f.ViaPLR = f.ViaExe;
  // Without an environment reader, every variable reads as unset.
  auto getenv = env.getenv ? env.getenv : [](const char *) { return std::optional<std::string>(); };
  f.ViaTemp = ScratchFolder(getenv, env.tempPath, f.ViaExe);
  // Scratch copies are written on every load: a program folder that cannot take them gives way
  // to the system's scratch folder.
  if (f.ViaTemp == f.ViaExe && !FolderWritable(f.ViaExe)) {
    f.ViaTemp = WithBackslash(systemTempFolder());
  }
  app.units.UniteEspace = "m";
  app.units.UniteTaille = "cm";

  // Without a settings store, every key reads as absent, so the defaults set above stay.
  auto read = [&app](const char *section, const char *key) -> std::optional<std::string> {
    if (app.settings == nullptr) {
      return std::nullopt;
    }
    return app.settings->value(section, key);
  };
  // A stored folder replaces the variable only through DirOrDefault, with the variable's present
  // value as the fallback.
  auto folder = [&](const char *key, std::string &var) {
    if (const std::optional<std::string> v = read(kSectionPath, key)) {
      var = DirOrDefault(*v, var);
    }
  };
  folder("Source", f.ViaDefaultSource);
  folder("Rapport", f.ViaRapport);
  // Unlike the other folders, a missing EASE key still goes through DirOrDefault, with a fixed
  // default path and the program folder as the fallback.
  f.ViaEASE = DirOrDefault(read(kSectionPath, "EASE").value_or("c:\\Program Files\\EASE 4.0\\Easepath\\"), f.ViaExe);
  folder("PLR", f.ViaPLR);
  folder("Help", f.ViaHelp);
  folder("Temp", f.ViaTemp);
  if (auto v = read(kSectionSettings, "Space units")) {
    app.units.UniteEspace = *v;
  }
  if (auto v = read(kSectionSettings, "Size units")) {
    app.units.UniteTaille = *v;
  }
  std::optional<LastProjectMenu> last;
  if (app.settings != nullptr) {
    last = UpdateLastProject(*app.settings, "");
  }
  // ViaSource was copied before the settings were read, so it is set again to follow the default
  // source folder.
  f.ViaSource = f.ViaDefaultSource;
  return last;
}

void LoadMainModel(Form1Core &c, WindowModelListHooks &hooks, const std::string &name) {
  hooks.modelLoaded(LoadModelFile(name, c.p.ModelePrincipal, true, c.p, c.f, c.dlg));
}

ModelFilesOutcome PrepareModelFiles(Form1Core &c, ModelLists &lists) {
  const std::string &exe = c.f.ViaExe;
  // A program folder with no model files, which therefore cannot take the files made from the
  // model table, ends the start.
  if (ListModelFiles(exe).empty() && !FolderWritable(exe)) {
    c.dlg.MsgBox(UnwritableFolderMessage(exe, true), MsgButtons::OK, MsgIcon::Critical);
    return ModelFilesOutcome::EndProgram;
  }
  if (lists.RemplirModeles() == TableOutcome::EndProgram) {
    return ModelFilesOutcome::EndProgram;
  }
  // A fill that succeeds may still leave no names; that also ends the program, with the same
  // message.
  if (lists.names().empty()) {
    c.dlg.MsgBox(UnwritableFolderMessage(exe, true), MsgButtons::OK, MsgIcon::Critical);
    return ModelFilesOutcome::EndProgram;
  }
  return ModelFilesOutcome::Ready;
}

void CreateDefaultProject(Form1Core &c, WindowModelListHooks &hooks, const ModelLists &lists,
                          const StartEnvironment &env, const std::function<void()> &translation) {
  Folders &f = c.f;
  IniVar(c.p, f, env.currentDirectory, env.programFolder);
  // The second model of the list, as a new project always had.
  const std::vector<std::string> &names = lists.names();
  // With fewer than two models, the loader is given an empty name.
  LoadMainModel(c, hooks, names.size() > 1 ? names[1] : std::string());
  if (translation) {
    translation();
  }
  // The refreshes work only while the tab strip shows.
  c.t.TabStrip1Visible = true;
  RenouvelerTable(c, -1);
  CheckTri_Click(c, 0, true);
  c.t.TabStrip1Visible = false;
  // The name goes with one trailing blank: a name of exactly "Default.LLA" would be asked for.
  std::string name = std::string(kDefaultProject) + " ";
  bool written = false;
  if (!FolderWritable(f.ViaExe)) {
    c.dlg.MsgBox(UnwritableFolderMessage(f.ViaExe, false), MsgButtons::OK, MsgIcon::Exclamation);
  } else {
    written = ExFile(c, f.ViaExe, name, false);
  }
  if (!written) {
    // The defaults stay in memory as the current project, so continuing reads no missing file.
    f.Fichier = kDefaultProject;
    c.t.Caption = std::string(version::ProductName) + " - (Default)";
  }
}

bool OpenNamedProject(Form1Core &c, const std::string &text, const std::string &currentDirectory) {
  const ProjectLocation loc = LocateProject(text, currentDirectory);
  c.f.Fichier = loc.Fichier;
  c.f.ViaSource = loc.ViaSource;
  if (InFile(c, loc.ViaSource + loc.Fichier)) {
    return true;
  }
  c.f.Fichier.clear();
  c.f.ViaSource = c.f.ViaDefaultSource;
  return false;
}

// Any other index changes nothing. The flags are only ever set here, so two clicks can leave both
// set.
void StartModeFromLabel(StartModes &modes, int Index) {
  if (Index == 1) {
    modes.ModeEASE = true;
  } else if (Index == 2) {
    modes.Mode3D = true;
  }
}

bool ModuleEditorMode(const StartModes &modes, bool menuLSPKChecked, const std::string &viaExe) {
  const std::string developerFolder =
      "D:\\RIRIR\\RE71" + TrimBlanks(PlainNumber(-static_cast<double>(version::Revision)));
  // The program folder comes with its closing separator, the developer folder without.
  std::string folder = viaExe;
  // Every trailing separator is stripped, so "X\" and "X" compare alike; the comparison is made on
  // the upper-cased ASCII text.
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
    folder.pop_back();
  return modes.ModeLSPK || menuLSPKChecked || UpperAscii(folder) == developerFolder;
}

void LoadProjectOnContinue(Form1Core &c) {
  Folders &folders = c.f;
  // A current project is kept as it is.
  if (!folders.Fichier.empty()) {
    return;
  }
  if (!folders.ViaFichierLLA.empty()) {
    InFile(c, folders.ViaFichierLLA);
  } else {
    // Fichier takes the default name whatever InFile2 reports.
    InFile2(c, folders.ViaExe + std::string(kDefaultProject), false);
    folders.Fichier = kDefaultProject;
  }
}

std::optional<int> SplayOptionToSelect(const Project &p, bool automaticChecked, bool manualChecked) {
  // For example, a dispersion of -1 with manual unchecked gives 1, while a dispersion of 0 with
  // automatic already checked gives nothing.
  if (p.VerDispersion < 0 && !manualChecked) {
    return 1;
  }
  if (p.VerDispersion >= 0 && !automaticChecked) {
    return 0;
  }
  return std::nullopt;
}

// EASE is checked first, so when both modes are set only its message is returned.
std::string ModeNotAvailableMessage(const StartModes &modes) {
  if (modes.ModeEASE) {
    return "Окно EASE пока недоступно; работа продолжается в главном окне.==The EASE window is not available in this "
           "version; work goes on in the main window.";
  }
  if (modes.Mode3D) {
    return "Трёхмерный вид пока недоступен; работа продолжается в главном окне.==The room view is not available in "
           "this version; work goes on in the main window.";
  }
  return {};
}

} // namespace orq
