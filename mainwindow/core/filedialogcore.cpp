/*
 * Holds one file dialog's state: the setup, a FolderBrowser for drive and folder, the matching
 * files and the name box. Each drive, folder or new-folder change that succeeds lists the files
 * again and clears the selection. A click copies the listed name into the name box, and OK joins
 * the shown folder with that text.
 */
#include "mainwindow/core/filedialogcore.h"

#include <algorithm>
#include <utility>

#include "engine/module1.h"

namespace orq {

Form5Core::Form5Core(FileDialogSetup setup, std::vector<std::string> drives, const std::string &startFolder)
    : setup_(std::move(setup)), browser_(std::move(drives), startFolder), nameText_(setup_.nameText) {
  if (!setup_.folder.empty()) {
    browser_.setFolder(WithBackslash(setup_.folder));
  }
  listFiles();
  const int proposed = FindEntry(files_, setup_.proposed);
  if (proposed >= 0) {
    File1_Click(proposed);
  }
}

bool Form5Core::okEnabled() const {
  if (setup_.openExisting) {
    // The comparison is exact and case-sensitive, unlike the constructor's FindEntry. A clicked
    // name always passes, because it is copied from the list.
    return std::find(files_.begin(), files_.end(), nameText_) != files_.end();
  }
  return !TrimBlanks(nameText_).empty();
}

void Form5Core::Drive1_Change(const std::string &drive) {
  if (browser_.setDrive(drive)) {
    listFiles();
  }
}

void Form5Core::Dir1_Change(const std::string &folder) {
  if (browser_.setFolder(folder)) {
    listFiles();
  }
}

void Form5Core::File1_Click(int index) {
  if (index < 0 || index >= static_cast<int>(files_.size())) {
    return;
  }
  selected_ = index;
  nameText_ = files_[static_cast<std::size_t>(index)];
}

void Form5Core::Text1_Change(const std::string &text) { nameText_ = text; }

std::string Form5Core::CommandFait_Click() const {
  if (!okEnabled()) {
    return {};
  }
  return WithBackslash(browser_.folder()) + nameText_;
}

bool Form5Core::Command1_Click(Dialogs &dlg) {
  if (!browser_.newFolder(dlg)) {
    return false;
  }
  listFiles();
  return true;
}

void Form5Core::listFiles() {
  files_ = ListFiles(browser_.folder(), setup_.pattern);
  // The old selection index referred to the previous list, so it is reset.
  selected_ = -1;
}

} // namespace orq
