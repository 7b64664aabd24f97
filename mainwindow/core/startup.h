// The start-up of ORQ without its window: folders and settings, the model files, the default
// project, and the state half of leaving the start screen. The main window calls these in the
// order of its start-up and shows the result.
#pragma once

#include <optional>
#include <string>

#include "engine/modellists.h"
#include "engine/settings.h"
#include "engine/tablemodel.h"
#include "mainwindow/core/application.h"
#include "mainwindow/core/listhooks.h"

namespace orq {

// Folders and units from the program folder, the current directory, the environment and the
// settings store. Returns what the menu item "Last" shows, when there is a settings store.
std::optional<LastProjectMenu> ReadFolders(Application &app, const StartEnvironment &env);

// Loads the named model file into the main model, with its tail, and tells the lists' hooks.
void LoadMainModel(Form1Core &c, WindowModelListHooks &hooks, const std::string &name);

enum class ModelFilesOutcome { Ready, EndProgram };
// The model lists, made from the model table when the program folder has no model files yet.
// A program folder that cannot take them ends the program with a message naming it.
ModelFilesOutcome PrepareModelFiles(Form1Core &c, ModelLists &lists);

// The project of a first start: the defaults with the second model of the list and plane 0 on,
// written as "Default.LLA" in the program folder. translation gives the rows their captions and
// debug visibility first. When the file cannot be written the defaults stay in memory as the
// current project.
void CreateDefaultProject(Form1Core &c, WindowModelListHooks &hooks, const ModelLists &lists,
                          const StartEnvironment &env, const std::function<void()> &translation);

// Reads the project named on the command line (text as given) as the current project. A file the
// reader refuses (missing, or no project) binds nothing: no current project and the default project
// folder, as on a plain start, so nothing is ever saved over the refused file. False then.
bool OpenNamedProject(Form1Core &c, const std::string &text, const std::string &currentDirectory);

// The time-out of the start screen: it continues once more than 25 seconds have passed on the
// monotonic clock since its first tick.
class StartTimeout {
public:
  bool expired(double now) {
    if (!start_) {
      start_ = now;
    }
    return now - *start_ > 25;
  }

private:
  std::optional<double> start_;
};

// A click on the start screen's label Index: 1 chooses the EASE mode, 2 the room view.
void StartModeFromLabel(StartModes &modes, int Index);

// The module-editor mode on continuing: asked on the command line or in the menu, or the program
// runs from its developer's own folder.
bool ModuleEditorMode(const StartModes &modes, bool menuLSPKChecked, const std::string &viaExe);

// Step 8 of continuing: without a current project, the last one or else the default project.
void LoadProjectOnContinue(Form1Core &c);

// The splay option a continued project selects: 1 (manual) for a negative dispersion, 0
// (automatic) otherwise; empty when the option already shows it.
std::optional<int> SplayOptionToSelect(const Project &p, bool automaticChecked, bool manualChecked);

// The message shown when the start asked for a window this version does not have; empty when
// none was asked for.
std::string ModeNotAvailableMessage(const StartModes &modes);

} // namespace orq
