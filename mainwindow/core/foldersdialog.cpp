/*
 * Keeps the Folders dialog's state apart from any window. It holds six row folders, copied from a
 * Folders struct through kFolderRows' member pointers, plus a folder browser, the open panel's row
 * and the path text. Panel events keep pathText_ and the browser in step, and the panel's OK
 * writes the path into its row. Only Command5_Click copies the rows back into Form1Core.
 */
#include "mainwindow/core/foldersdialog.h"

#include <utility>

#include "engine/module1.h"

namespace orq {

Form6Core::Form6Core(const Folders &f, std::vector<std::string> drives, const std::string &startFolder)
    : browser_(std::move(drives), startFolder) {
  // Rows follow kFolderRows order, so Label4[5] holds ViaTemp.
  for (std::size_t i = 0; i < kFolderRows.size(); ++i) {
    Label4[i] = f.*kFolderRows[i].folder;
  }
  pathText_ = browser_.path();
}

std::string Form6Core::panelCaption() const {
  // Before any "..." the row is -1, giving an empty caption.
  return panelRow_ >= 0 ? kFolderRows[static_cast<std::size_t>(panelRow_)].caption : "";
}

void Form6Core::Command4_Click(int Index) {
  if (Index < 0 || Index >= kFolderRowCount) {
    return;
  }
  panelRow_ = Index;
  panelShown_ = true;
  // Drive and folder move together, so a folder that cannot be read leaves both where they were.
  browser_.setFolder(Label4[static_cast<std::size_t>(Index)]);
  pathText_ = browser_.path();
}

void Form6Core::Dir1_Change(const std::string &folder) {
  browser_.setFolder(folder);
  pathText_ = browser_.path();
}

void Form6Core::Drive1_Change(const std::string &drive) {
  // When setDrive returns false, the path box keeps its text.
  if (browser_.setDrive(drive)) {
    pathText_ = browser_.path();
  }
}

void Form6Core::Text2_Change(const std::string &text) {
  // The typed text stays in the box even when it names no folder.
  pathText_ = text;
  browser_.setFolder(text);
}

void Form6Core::DirOK_Click() {
  if (panelRow_ >= 0) {
    // With no row chosen yet, nothing is stored, but the panel still hides.
    Label4[static_cast<std::size_t>(panelRow_)] = WithBackslash(pathText_);
  }
  panelShown_ = false;
}

void Form6Core::Command2_Click() { panelShown_ = false; }

bool Form6Core::Command3_Click(Dialogs &dlg) {
  if (!browser_.newFolder(dlg)) {
    return false;
  }
  pathText_ = browser_.path();
  return true;
}

FoldersApplied Form6Core::Command5_Click(Form1Core &c, SettingsStore *store, const UserSettings &u) const {
  FoldersApplied applied;
  // Taken before the rows overwrite ViaTemp, so tempChanged can compare.
  applied.oldTemp = c.f.ViaTemp;
  for (std::size_t i = 0; i < kFolderRows.size(); ++i) {
    c.f.*kFolderRows[i].folder = Label4[i];
  }
  applied.tempChanged = c.f.ViaTemp != applied.oldTemp;
  RenouvelerTable(c, -1);
  if (store != nullptr) {
    SaveSettings(*store, c.f, u);
  }
  // Reset after saving, so SaveSettings sees ViaSource as it stood.
  c.f.ViaSource = c.f.ViaDefaultSource;
  return applied;
}

} // namespace orq
