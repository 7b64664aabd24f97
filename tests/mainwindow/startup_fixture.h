// A main window started in a temporary program folder laid out as the build lays it out, with
// scripted dialogs, a fake clock and settings in memory.
#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/compat.h"
#include "engine/dialogs.h"
#include "engine/modelfile.h"
#include "engine/settings.h"
#include "mainwindow/form1.h"

namespace orq {

// A start in the program folder exe from the folder cwd, with arg on the command line and no
// environment variables.
inline StartEnvironment TestStartEnvironment(const QTemporaryDir &exe, const QTemporaryDir &cwd, std::string arg) {
  StartEnvironment e;
  e.argument = std::move(arg);
  e.programFolder = exe.path().toStdString();
  e.currentDirectory = cwd.path().toStdString();
  e.getenv = [](const char *) { return std::nullopt; };
  return e;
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
    // The program folder as the build lays it out: the model table, from which the first start
    // makes the model files.
    ASSERT_TRUE(WriteTextLines(exe() + kModelTableFile, BuiltInModelTable()).ok());
    app.dialogs = &dialogs;
    app.clock = [this] { return now; };
    app.settings = &settings;
    form = std::make_unique<Form1>(app);
  }
  std::string exe() const { return exeDir.path().toStdString() + "/"; }
  // The default project of the first start with another number of elements.
  std::string elements(int n) const {
    Result<std::string> bytes = ReadFileBytes(exe() + "Default.LLA");
    std::string text = bytes ? *bytes : std::string();
    const std::string row = "Elements           | 2";
    const std::size_t at = text.find(row);
    if (at != std::string::npos) {
      text.replace(at, row.size(), "Elements           | " + std::to_string(n));
    }
    return text;
  }
  StartEnvironment env(std::string arg = {}) const { return TestStartEnvironment(exeDir, cwd, std::move(arg)); }
};

} // namespace orq
