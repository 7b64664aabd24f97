// The file dialog window's state and events without a window: the drive, folder and file lists,
// the name box and OK. The window Form5 shows this state and forwards its events here.
#pragma once

#include <string>
#include <vector>

#include "engine/dialogs.h"
#include "mainwindow/core/filelists.h"

namespace orq {

class Form5Core {
public:
  // Prepares one showing from setup: the lists are placed on setup.folder when it can be read,
  // else they stand on startFolder; the proposed file is selected when the list holds it
  // (without regard to case), which also puts its name into the name box.
  Form5Core(FileDialogSetup setup, std::vector<std::string> drives, const std::string &startFolder);

  const FileDialogSetup &setup() const { return setup_; }
  const FolderBrowser &browser() const { return browser_; }
  // File1: the files of the shown folder that match the pattern, and the selected one (-1: none).
  const std::vector<std::string> &files() const { return files_; }
  int selected() const { return selected_; }
  // Text1, the name box; it takes typing only when a file is to be written.
  const std::string &nameText() const { return nameText_; }
  bool nameEnabled() const { return !setup_.openExisting; }
  // Whether OK does something now. Writing: the name box holds something besides blanks.
  // Choosing an existing file: the name box names a file listed in the shown folder.
  bool okEnabled() const;

  void Drive1_Change(const std::string &drive);
  void Dir1_Change(const std::string &folder);
  void File1_Click(int index);
  void Text1_Change(const std::string &text);
  // OK: the shown folder with its final separator and the name box's text, unchanged; empty
  // while OK is not enabled.
  std::string CommandFait_Click() const;
  // The new-folder command in the shown folder; the file list follows the folder list into it.
  bool Command1_Click(Dialogs &dlg);

private:
  void listFiles();

  FileDialogSetup setup_;
  FolderBrowser browser_;
  std::vector<std::string> files_;
  int selected_ = -1;
  std::string nameText_;
};

} // namespace orq
