// The program started in the three-dimensional mode in a temporary program folder laid out as the
// build lays it out (the model table beside the program), with scripted dialogs: the room view
// open on the project the start converted.
#pragma once

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/compat.h"
#include "engine/dialogs.h"
#include "engine/modelfile.h"
#include "engine/settings.h"
#include "mainwindow/core/application.h"
#include "mainwindow/form1.h"
#include "mainwindow/windows.h"
#include "room3d/form8.h"

namespace orq {

// Scripted answers; beforeFile runs when a file dialog would open and beforeMessage when a message
// would show, while the window shows what stands behind it.
struct RoomDialogs : ScriptedDialogs {
  std::function<void()> beforeFile;
  std::function<void(const std::string &text)> beforeMessage;
  std::string FileDialogWindow(const FileDialogSetup &setup) override {
    if (beforeFile) {
      beforeFile();
    }
    return ScriptedDialogs::FileDialogWindow(setup);
  }
  MsgAnswer MsgBox(const std::string &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                   const std::string &title = "ORQ") override {
    if (beforeMessage) {
      beforeMessage(text);
    }
    return ScriptedDialogs::MsgBox(text, buttons, icon, title);
  }
};

struct RoomStart {
  QTemporaryDir exeDir;
  QTemporaryDir cwd;
  Application app;
  RoomDialogs dialogs;
  MemorySettingsStore settings;
  std::unique_ptr<ApplicationWindows> windows;

  RoomStart() : RoomStart(std::string(), std::string()) {}
  // Starts from the given program folder (ending in "/") and current folder; empty ones are the
  // fixture's own temporary folders. prepare runs before the start, when the dialogs are there.
  RoomStart(const std::string &programFolder, const std::string &currentFolder,
            const std::function<void(RoomStart &)> &prepare = {}) {
    const std::string exe = programFolder.empty() ? exeDir.path().toStdString() + "/" : programFolder;
    EXPECT_TRUE(WriteTextLines(exe + kModelTableFile, BuiltInModelTable()).ok());
    app.dialogs = &dialogs;
    app.clock = [] { return 1000.0; };
    app.settings = &settings;
    windows = std::make_unique<ApplicationWindows>(app);
    if (prepare) {
      prepare(*this);
    }
    StartEnvironment e;
    e.argument = "/3D";
    e.programFolder = exe;
    e.currentDirectory = currentFolder.empty() ? cwd.path().toStdString() : currentFolder;
    e.getenv = [](const char *) { return std::nullopt; };
    windows->form1().Form_Load(e, 15000, 10000);
  }
  Form8 &room() { return windows->roomView(); }
  std::string temp(const std::string &name) const { return cwd.path().toStdString() + "/" + name; }
};

} // namespace orq
