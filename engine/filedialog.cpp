#include "engine/filedialog.h"

#include "engine/compat.h"
#include "engine/module1.h"

namespace orq {

namespace {

// The folder of a confirmed path. A file in the root folder ("/house.LLA") keeps "/" as its folder,
// where FileFolder gives nothing for a separator in the first place.
std::string chosenFolder(const std::string &path) {
  std::string folder = FileFolder(path);
  if (folder.empty() && !path.empty() && (path.front() == '/' || path.front() == '\\')) {
    folder = path.substr(0, 1);
  }
  return folder;
}

} // namespace

FileDialogSetup PrepareFileDialog(FileDialogArgs &a) {
  if (a.Path.empty()) {
    a.Path = a.Folder + ChangeExtension(a.Name, a.Ext);
  }
  const std::string folder = !a.Folder.empty() ? a.Folder : chosenFolder(a.Path);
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
  a.Folder = chosenFolder(a.Path);
  a.Name = FileBaseName(a.Path);
  return kFileChosen;
}

} // namespace orq
