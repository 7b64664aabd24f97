// The one file dialog of the system: every choice of a file to open or to write goes through
// ShowFileDialog, which prepares the dialog window from its arguments, shows it modally through
// the dialog interface and hands the choice back in the same arguments.
#pragma once

#include <string>

#include "engine/dialogs.h"

namespace orq {

// All in and out, as ShowFileDialog changes them.
struct FileDialogArgs {
  std::string Path;    // the proposed path or empty; the chosen path on a confirmation
  std::string Caption; // the dialog's title
  std::string Filter;  // the file-type text; "(*" Ext ")" when it came empty
  bool OpenExisting = true;
  std::string Folder; // the folder to open on; always rewritten
  std::string Name;   // the base name to propose; the chosen base name on a confirmation
  std::string Ext;    // the extension with its dot; Path's when it came empty
};

inline constexpr int kFileChosen = 1;
inline constexpr int kFileCancelled = 2;

// How the window is prepared for args (steps 1 to 6, which complete Path, Ext and Filter).
FileDialogSetup PrepareFileDialog(FileDialogArgs &args);

// Shows the dialog: kFileChosen when a file was confirmed (Path, Folder and Name then describe
// it), kFileCancelled otherwise (Folder is then the folder the dialog opened on).
int ShowFileDialog(Dialogs &dlg, FileDialogArgs &args);

} // namespace orq
