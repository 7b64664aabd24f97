// The application's windows over a temporary program folder laid out as the build lays it out,
// with scripted dialogs, a fake clock and settings in memory. A test starts the main window
// itself, with the environment `env` gives it.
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
#include "mainwindow/form1.h"
#include "mainwindow/windows.h"
#include "tests/engine/own_folder.h"
#include "tests/mainwindow/startup_fixture.h"

namespace orq {

// Scripted answers, except that a test may show the program's own file dialog instead and drive it
// with the user's input: fileWindow, when set, shows it and hands back what it confirmed.
class WindowDialogs : public ScriptedDialogs {
public:
  std::function<std::string(const FileDialogSetup &)> fileWindow;
  std::string FileDialogWindow(const FileDialogSetup &setup) override {
    if (!fileWindow) {
      return ScriptedDialogs::FileDialogWindow(setup);
    }
    fileSetups.push_back(setup);
    return fileWindow(setup);
  }
};

class AppWindows : public ::testing::Test {
protected:
  Application app;
  WindowDialogs dialogs;
  // The program and current folders on short paths of known length: the windows show them whole
  // (the Folders window's rows) wherever the temporary folder lies.
  QTemporaryDir exeDir{QString::fromStdString(testing::ShortFolderPattern())};
  QTemporaryDir cwd{QString::fromStdString(testing::ShortFolderPattern())};
  MemorySettingsStore settings;
  std::unique_ptr<ApplicationWindows> windows;

  void SetUp() override {
    // The model table, from which the first start makes the model files.
    ASSERT_TRUE(WriteTextLines(exe() + kModelTableFile, BuiltInModelTable()).ok());
    app.dialogs = &dialogs;
    app.clock = [] { return 1000.0; };
    app.settings = &settings;
    windows = std::make_unique<ApplicationWindows>(app);
  }
  void TearDown() override { windows.reset(); }
  Form1 &form() { return windows->form1(); }
  std::string exe() const { return exeDir.path().toStdString() + "/"; }
  StartEnvironment env(std::string arg = {}) const { return TestStartEnvironment(exeDir, cwd, std::move(arg)); }
  // The main window on the default project, past the start screen and shown, with no message left.
  void continueToTheMainWindow() {
    form().Form_Load(env(), 15000, 12000);
    form().MenuContinue_Click();
    form().show();
    dialogs.messages.clear();
  }
};

} // namespace orq
