// The application object: it owns the program's shared state and hands the windows a reference.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/dialogs.h"
#include "engine/engine_state.h"
#include "engine/settings.h"
#include "engine/state.h"
#include "engine/tablemodel.h"
#include "engine/units.h"
#include "room3d/core/scene.h"

namespace orq {

// What the start-up reads besides the settings: the command line, the program's own name and
// folder, the current directory and the environment.
struct StartEnvironment {
  std::string argument;
  std::string exeBaseName = "ORQ";
  std::string programFolder;
  std::string currentDirectory;
  std::function<std::optional<std::string>(const char *)> getenv;
  // The platform's temporary folder, the scratch folder's parent after TMP and TEMP; empty when
  // there is none to take.
  std::string tempPath;
};

// How a window asks for another one: the application object that owns the windows fills these in,
// so no window includes another window's header to call it. An empty link does nothing.
struct WindowLinks {
  std::function<void()> ShowAbout;   // the About box over the main window
  std::function<void()> ShowFolders; // the Folders window, without waiting for it
  std::function<void()> ShowGallery; // the room view's picture gallery, without waiting for it
  // The room view, loaded afresh.
  std::function<void()> ShowRoomView;
  // The Array window, loaded on first use; its "M" box is shown exactly when mBoxVisible.
  std::function<void(bool mBoxVisible)> ShowArray;
  // Saves the Array window's array picture as picture2 and its module picture as picture3 (BMP),
  // loading the window when it is not open and unloading it after; "" on success, else the reason.
  std::function<std::string(const std::string &picture2, const std::string &picture3)> SaveArrayPictures;
  std::function<void()> ShowPolar; // the polar diagram window, without waiting for it
  std::function<void()> ShowEase;  // the EASE window, which hides the main window while it is open
  // Ends the program: every window closes and the event loop ends, the gallery included.
  std::function<void()> EndProgram;
};

struct Application {
  Project project;
  Folders folders;
  StartModes modes;
  Units units;
  // The parameter boxes of the main window: the widgets mirror this model.
  TableModel table;
  EngineState engine;
  bool LangueRusse = false;
  std::string PoliceEcran;
  int Marge = 60;
  // Seconds of a clock that never jumps; tests give a fake one.
  std::function<double()> clock;
  Dialogs *dialogs = nullptr;
  // The per-user settings store; none in tests that need no settings.
  SettingsStore *settings = nullptr;
  WindowLinks windows;
  // The room scene of the room view; it outlives the window.
  Scene scene;
};

} // namespace orq
