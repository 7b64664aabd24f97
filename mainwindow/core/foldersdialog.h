// The Folders dialog without a window: six rows, one per folder the program keeps, each changed in
// a folder panel and stored only by the dialog's OK. The window Form6 shows this state and
// forwards its events here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/dialogs.h"
#include "engine/settings.h"
#include "engine/state.h"
#include "engine/tablemodel.h"
#include "mainwindow/core/filelists.h"

namespace orq {

inline constexpr int kFolderRowCount = 6;

// One row: its caption and the folder variable it shows and stores.
struct FolderRow {
  const char *caption;
  std::string Folders::*folder;
};

// "Source", "Rapport", "Help", "EASE", "PLR", "TMP", top to bottom.
inline constexpr std::array<FolderRow, kFolderRowCount> kFolderRows = {{
    {"Source", &Folders::ViaDefaultSource},
    {"Rapport", &Folders::ViaRapport},
    {"Help", &Folders::ViaHelp},
    {"EASE", &Folders::ViaEASE},
    {"PLR", &Folders::ViaPLR},
    {"TMP", &Folders::ViaTemp},
}};

// What the dialog's OK changed that its caller acts on: the scratch folder ViaTemp.
struct FoldersApplied {
  bool tempChanged = false;
  std::string oldTemp; // ViaTemp before the OK
};

class Form6Core {
public:
  // The rows from the folder variables; the panel's lists stand on startFolder.
  Form6Core(const Folders &f, std::vector<std::string> drives, const std::string &startFolder);

  // Label4(0) to Label4(5): the folders the rows show, stored only by Command5_Click.
  std::array<std::string, kFolderRowCount> Label4;

  // The panel Frame1: its row (its Tag; -1 before the first "..."), whether it is shown, its
  // caption, the path box Text2 and the lists.
  int panelRow() const { return panelRow_; }
  bool panelShown() const { return panelShown_; }
  std::string panelCaption() const;
  const std::string &pathText() const { return pathText_; }
  const FolderBrowser &browser() const { return browser_; }

  // "..." of row Index: the panel opens on the row's folder (the lists stay where they were when
  // it cannot be read) and the path box shows the folder list's folder.
  void Command4_Click(int Index);
  void Dir1_Change(const std::string &folder);
  void Drive1_Change(const std::string &drive);
  // The path box changed: the folder list follows when the text is a folder.
  void Text2_Change(const std::string &text);
  // The panel's OK: the row takes the path box's folder with its final separator.
  void DirOK_Click();
  // The panel's Cancel: the row keeps its folder.
  void Command2_Click();
  // The new-folder command in the panel's folder list.
  bool Command3_Click(Dialogs &dlg);

  // The dialog's OK: the six folder variables take the rows, every parameter row is rewritten,
  // the settings are saved (when there is a store) and the project folder becomes the default
  // project folder. The caller moves the scratch copies when ViaTemp changed.
  FoldersApplied Command5_Click(Form1Core &c, SettingsStore *store, const UserSettings &u) const;

private:
  FolderBrowser browser_;
  int panelRow_ = -1;
  bool panelShown_ = false;
  std::string pathText_;
};

} // namespace orq
