#include "engine/filedialog.h"

#include "engine/compat.h"
#include "engine/module1.h"

namespace orq {

FileDialogSetup PrepareFileDialog(FileDialogArgs &a) {
  if (a.Path.empty()) {
    a.Path = a.Folder + ChangeExtension(a.Name, a.Ext);
  }
  const std::string folder = !a.Folder.empty() ? a.Folder : FileFolder(a.Path);
  if (a.Ext.empty()) {
    a.Ext = FileExtension(a.Path);
  }
  if (a.Filter.empty()) {
    a.Filter = "(*" + a.Ext + ")";
  }
  std::string proposed = ChangeExtension(FileBaseName(a.Path), a.Ext);
  // The default project is never proposed.
  if (UpperAscii(proposed) == "DEFAULT.LLA") {
    proposed.clear();
  }
  FileDialogSetup s;
  s.title = a.Caption;
  const std::size_t blank = a.Caption.find(' ');
  s.okCaption = blank == std::string::npos ? a.Caption : a.Caption.substr(0, blank);
  s.pattern = "*" + a.Ext;
  s.openExisting = a.OpenExisting;
  s.newFolderShown = !a.OpenExisting;
  s.nameText = a.OpenExisting ? s.pattern : proposed;
  s.typeText = a.Filter;
  s.folder = folder;
  s.proposed = proposed;
  return s;
}

int ShowFileDialog(Dialogs &dlg, FileDialogArgs &a) {
  const FileDialogSetup setup = PrepareFileDialog(a);
  const std::string chosen = dlg.FileDialogWindow(setup);
  a.Folder = setup.folder;
  if (chosen.empty()) {
    return kFileCancelled;
  }
  a.Path = chosen;
  a.Folder = FileFolder(a.Path);
  a.Name = FileBaseName(a.Path);
  return kFileChosen;
}

} // namespace orq
