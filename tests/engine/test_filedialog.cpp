// The file dialog procedure over the dialog interface: how it prepares the window and what it
// hands back on a confirmation and on a Cancel.
#include <gtest/gtest.h>

#include "engine/filedialog.h"

namespace orq {
namespace {

FileDialogArgs Args(std::string caption, bool openExisting, std::string folder, std::string name, std::string ext) {
  FileDialogArgs a;
  a.Caption = std::move(caption);
  a.OpenExisting = openExisting;
  a.Folder = std::move(folder);
  a.Name = std::move(name);
  a.Ext = std::move(ext);
  return a;
}

TEST(ShowFileDialog, AnEmptyPathIsBuiltFromFolderNameAndExtensionAndTheWindowIsPreparedFromIt) {
  for (const bool open : {true, false}) {
    ScriptedDialogs dlg;
    FileDialogArgs a = Args("Open a File ", open, "C:\\P\\", "house", ".LLA");
    EXPECT_EQ(ShowFileDialog(dlg, a), kFileCancelled);
    EXPECT_EQ(a.Path, "C:\\P\\house.LLA");
    EXPECT_EQ(a.Filter, "(*.LLA)");
    ASSERT_EQ(dlg.fileSetups.size(), 1U);
    const FileDialogSetup &s = dlg.fileSetups[0];
    EXPECT_EQ(s.title, "Open a File ");
    EXPECT_EQ(s.okCaption, "Open");
    EXPECT_EQ(s.pattern, "*.LLA");
    EXPECT_EQ(s.folder, "C:\\P\\");
    EXPECT_EQ(s.proposed, "house.LLA");
    EXPECT_EQ(s.typeText, "(*.LLA)");
    EXPECT_EQ(s.openExisting, open);
    EXPECT_EQ(s.newFolderShown, !open);
    EXPECT_EQ(s.nameText, open ? "*.LLA" : "house.LLA");
  }
}

TEST(ShowFileDialog, CaptionFilterExtensionAndTheDefaultProject) {
  struct Case {
    std::string caption, path, filter, ext;
    std::string okCaption, typeText, pattern, proposed;
  };
  const Case cases[] = {
      {"Save", "/p/hall.LLA", "Zaza Zivo Array (*.LLA)", ".LLA", "Save", "Zaza Zivo Array (*.LLA)", "*.LLA",
       "hall.LLA"},
      // No extension given: the path's own.
      {"Export into File ", "/p/hall.LLB", "", "", "Export", "(*.LLB)", "*.LLB", "hall.LLB"},
      // The default project is never proposed, whatever its letter case.
      {"Save a File ", "/p/default.lla", "", ".LLA", "Save", "(*.LLA)", "*.LLA", ""},
      {"Save a File ", "/p/DEFAULT.LLA", "", ".LLA", "Save", "(*.LLA)", "*.LLA", ""},
      {"Save a File ", "/p/Default.lla", "", ".lla", "Save", "(*.lla)", "*.lla", ""},
  };
  for (const Case &c : cases) {
    ScriptedDialogs dlg;
    FileDialogArgs a = Args(c.caption, false, "", "ignored", c.ext);
    a.Path = c.path;
    a.Filter = c.filter;
    ShowFileDialog(dlg, a);
    const FileDialogSetup &s = dlg.fileSetups.at(0);
    EXPECT_EQ(s.okCaption, c.okCaption) << c.caption;
    EXPECT_EQ(s.typeText, c.typeText) << c.path;
    EXPECT_EQ(a.Filter, c.typeText) << c.path;
    EXPECT_EQ(s.pattern, c.pattern) << c.path;
    EXPECT_EQ(s.proposed, c.proposed) << c.path;
    EXPECT_EQ(s.nameText, c.proposed) << c.path;
    EXPECT_EQ(s.folder, "/p/") << "the folder comes from the path when none is given";
  }
}

TEST(ShowFileDialog, AConfirmationSplitsThePathAndACancelKeepsNameAndProposal) {
  ScriptedDialogs dlg;
  dlg.files = {"/home/u/new/hall 2.LLA", "", "/house.LLA"};
  FileDialogArgs a = Args("Save a File ", false, "/home/u/p/", "hall", ".LLA");
  EXPECT_EQ(ShowFileDialog(dlg, a), kFileChosen);
  EXPECT_EQ(a.Path, "/home/u/new/hall 2.LLA");
  EXPECT_EQ(a.Folder, "/home/u/new/");
  EXPECT_EQ(a.Name, "hall 2");

  // Cancel after a confirmed showing: Name stays, Folder is the folder the dialog opened on, and
  // the path given in stays.
  a.Folder = "/home/u/p/";
  a.Path.clear();
  EXPECT_EQ(ShowFileDialog(dlg, a), kFileCancelled);
  EXPECT_EQ(a.Name, "hall 2");
  EXPECT_EQ(a.Folder, "/home/u/p/");
  EXPECT_EQ(a.Path, "/home/u/p/hall 2.LLA");

  // A file in the root folder keeps "/" as its folder.
  EXPECT_EQ(ShowFileDialog(dlg, a), kFileChosen);
  EXPECT_EQ(a.Folder, "/");
  EXPECT_EQ(a.Name, "house");
  FileDialogArgs next = Args("Open a File ", true, a.Folder, a.Name, ".LLA");
  ShowFileDialog(dlg, next);
  EXPECT_EQ(dlg.fileSetups.back().folder, "/");
}

} // namespace
} // namespace orq
