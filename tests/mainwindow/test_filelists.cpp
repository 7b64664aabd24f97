// The lists and commands of the file and folder dialogs without a window, over folders the tests
// make.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/filedialog.h"
#include "engine/settings.h"
#include "mainwindow/core/filedialogcore.h"
#include "mainwindow/core/filelists.h"
#include "mainwindow/core/foldersdialog.h"
#include "tests/engine/project_fixture.h"

namespace orq {
namespace {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end; its path ends in "/".
class TempFolder {
public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "orq-lists-XXXXXX").string();
    // mkdtemp swaps the trailing XXXXXX for unique characters and creates the folder; the buffer
    // must be writable, which pattern.data() gives. The "/" is appended so paths built here
    // compare equal to the folder strings the code under test returns.
    path_ = std::string(::mkdtemp(pattern.data())) + "/";
  }
  // The error_code overload of remove_all is used so that a failed cleanup does not throw out of
  // the destructor.
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string &path() const { return path_; }
  // Creates the folder and any missing parents. The result ends in "/", the same form
  // FolderBrowser::folder() reports.
  std::string folder(const std::string &name) const {
    fs::create_directories(path_ + name);
    return path_ + name + "/";
  }
  // Writes a one-byte regular file. The temporary stream closes at the end of the statement, so
  // the file exists before the next line runs.
  void file(const std::string &name) const { std::ofstream(path_ + name) << "x"; }

private:
  std::string path_;
};

TEST(DriveList, TheMountedRootsWithTheRootFirstAndOnlyRealFolders) {
  const std::string table = "proc /proc proc rw 0 0\n"
                            "sysfs /sys sysfs rw 0 0\n"
                            "tmpfs /dev/shm tmpfs rw 0 0\n"
                            "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
                            "/dev/vda / ext4 rw 0 0\n"
                            "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                            "/dev/sdc1 /run/media/u/CARD vfat rw 0 0\n"
                            "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                            "/dev/loop1 /snap/core/1 squashfs ro 0 0\n"
                            "garbage\n"
                            "/dev/vda /etc/hosts ext4 rw 0 0\n";
  // MountRoots keeps the table's order, turns the escape \040 into a space and adds a final "/".
  // It drops the proc, sysfs, /dev/shm tmpfs, cgroup2, /run/user tmpfs and squashfs lines and the
  // one-word line. It does not check the disk, so "/etc/hosts/" stays even though it is a file.
  EXPECT_EQ(MountRoots(table),
            (std::vector<std::string>{"/media/usb stick/", "/", "/run/media/u/CARD/", "/etc/hosts/"}));

  TempFolder t;
  const std::string b = t.folder("b");
  const std::string a = t.folder("a b");
  t.file("plain");
  // The mount table is written with the space escaped, so DriveList can only find "a b/" by
  // decoding \040.
  std::string escaped = t.path() + "a\\040b";
  std::ofstream(t.path() + "mounts") << "x " << b << " ext4 rw 0 0\n"
                                     << "x " << escaped << " ext4 rw 0 0\n"
                                     << "x / ext4 rw 0 0\n"
                                     << "x " << b << " ext4 rw 0 0\n"
                                     << "x " << t.path() << "plain ext4 rw 0 0\n"
                                     << "x " << t.path() << "missing ext4 rw 0 0\n";
  // DriveList puts "/" first and sorts the rest ("a b/" before "b/"). It lists b only once, though
  // it is mounted twice. It drops "plain", a file, and "missing", which does not exist.
  EXPECT_EQ(DriveList(t.path() + "mounts"), (std::vector<std::string>{"/", a, b}));
  // An unreadable table still yields the root alone.
  EXPECT_EQ(DriveList(t.path() + "no such table"), (std::vector<std::string>{"/"}));
  // The machine's own table can hold anything, so only "root first" is checked.
  const std::vector<std::string> real = DriveList();
  ASSERT_FALSE(real.empty());
  EXPECT_EQ(real.front(), "/");
}

TEST(DriveList, TheDriveOfAFolderIsTheLongestRootHoldingIt) {
  const std::vector<std::string> drives{"/", "/home/", "/home/u/media/"};
  // The longest listed root that is a prefix wins. The folder's own trailing "/" is optional, as
  // the next case shows. "/homer/" does not fall under "/home/" because the root's final "/" must
  // match too. A path under no root gives "".
  EXPECT_EQ(DriveOf(drives, "/home/u/media/x/"), "/home/u/media/");
  EXPECT_EQ(DriveOf(drives, "/home/u/media"), "/home/u/media/");
  EXPECT_EQ(DriveOf(drives, "/home/u/"), "/home/");
  EXPECT_EQ(DriveOf(drives, "/homer/"), "/");
  EXPECT_EQ(DriveOf(drives, "C:\\P\\"), "");
  // FolderChain lists every ancestor from the root down to the folder itself, each ending in "/".
  EXPECT_EQ(FolderChain("/home/u/"), (std::vector<std::string>{"/", "/home/", "/home/u/"}));
  EXPECT_EQ(FolderChain("/"), (std::vector<std::string>{"/"}));
}

TEST(FileLists, PatternsAndNamesMatchWithoutRegardToCase) {
  struct Case {
    const char *name;
    const char *pattern;
    bool match;
  };
  // "*" may match nothing, so ".LLA" fits "*.LLA". The rest of the pattern must still reach the
  // end of the name, so "a.LLAX" fails. "?" stands for exactly one character.
  for (const Case &c :
       {Case{"A.PLR", "*.plr", true}, Case{"a.plr", "*.PLR", true}, Case{"a.b.LLA", "*.LLA", true},
        Case{"a.LLAX", "*.LLA", false}, Case{"LLA", "*.LLA", false}, Case{".LLA", "*.LLA", true},
        Case{"abc", "a?c", true}, Case{"ac", "a?c", false}, Case{"x", "*", true}, Case{"hall.html", "*.HTML", true}}) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
  }
  const std::vector<std::string> listed{"a.LLA", "HOUSE.lla", "house.LLA"};
  // FindEntry returns the first index whose name equals the target when case is ignored. Entries 1
  // and 2 both match here, and 1 is returned. An empty target or no match gives -1.
  EXPECT_EQ(FindEntry(listed, "house.LLA"), 1);
  EXPECT_EQ(FindEntry(listed, "A.lla"), 0);
  EXPECT_EQ(FindEntry(listed, ""), -1);
  EXPECT_EQ(FindEntry(listed, "b.LLA"), -1);

  TempFolder t;
  for (const char *f : {"b.plr", "A.PLR", "c.txt", ".hidden.plr", "C.Plr"}) {
    t.file(f);
  }
  t.folder("d.plr");
  t.folder("Zeta");
  t.folder("alpha");
  t.folder(".cache");
  // Only regular files that match the pattern are listed, sorted without regard to case. The
  // folder "d.plr" and the dot file ".hidden.plr" are left out.
  EXPECT_EQ(ListFiles(t.path(), "*.plr"), (std::vector<std::string>{"A.PLR", "b.plr", "C.Plr"}));
  // SubFolders also sorts without regard to case and skips ".cache", a name starting with a dot.
  EXPECT_EQ(SubFolders(t.path()), (std::vector<std::string>{"alpha", "d.plr", "Zeta"}));
  // A folder that does not exist gives empty lists, not an error.
  EXPECT_TRUE(ListFiles(t.path() + "missing/", "*").empty());
  EXPECT_TRUE(SubFolders(t.path() + "missing/").empty());
}

TEST(NewFolder, TheNameIsTrimmedAndMadeUniqueWithApostrophes) {
  const std::vector<std::string> listed{"New Folder", "New Folder'", "new folder''"};
  // Apostrophes are appended until the name is unused. The comparison is case-sensitive, so "new
  // folder''" does not block "New Folder''".
  EXPECT_EQ(NewFolderName(listed, "New Folder"), "New Folder''");
  // The trimmed "New Folder'" is taken, so one more apostrophe gives "New Folder''".
  EXPECT_EQ(NewFolderName(listed, "  New Folder' "), "New Folder''");
  EXPECT_EQ(NewFolderName(listed, "new folder"), "new folder") << "letter case counts";
  EXPECT_EQ(NewFolderName(listed, "   "), std::nullopt);
  EXPECT_EQ(NewFolderName(listed, ""), std::nullopt);
}

TEST(NewFolder, TheCommandCreatesTheFolderAndMovesIntoItOrSaysWhyNot) {
  TempFolder t;
  t.folder("New Folder");
  t.folder("New Folder'");
  FolderBrowser b(DriveList(), t.path());
  ScriptedDialogs dlg;
  // Each newFolder call takes the next answer in turn: a real name, a cancel, a blank, a name
  // already used by a file, and a name whose parent "a" does not exist.
  dlg.inputs = {std::string("New Folder"), std::nullopt, std::string("  "), std::string("taken"), std::string("a/b")};
  ASSERT_TRUE(b.newFolder(dlg));
  EXPECT_EQ(dlg.prompts.at(0), "Creation Folder");
  // "New Folder" and "New Folder'" already exist, so the created folder gets two apostrophes, and
  // the browser moves into it.
  EXPECT_EQ(b.folder(), t.path() + "New Folder''/");
  EXPECT_TRUE(fs::is_directory(t.path() + "New Folder''"));

  // Cancel and a blank answer end the command.
  ASSERT_TRUE(b.setFolder(t.path()));
  EXPECT_FALSE(b.newFolder(dlg));
  EXPECT_FALSE(b.newFolder(dlg));
  EXPECT_TRUE(dlg.messages.empty());
  // The listing still holds exactly the three "New Folder" variants, so nothing was created.
  EXPECT_EQ(b.subfolders().size(), 3U);

  // A name the file system refuses: a message names the folder and the reason; the list stays.
  t.file("taken");
  // Making a folder where the file "taken" stands fails. The message carries the full path and the
  // file system's reason.
  EXPECT_FALSE(b.newFolder(dlg));
  ASSERT_EQ(dlg.messages.size(), 1U);
  EXPECT_NE(dlg.lastMessage().find(t.path() + "taken"), std::string::npos);
  EXPECT_NE(dlg.lastMessage().find("exists"), std::string::npos);
  // "a/b" fails without creating the parent "a". Each failure adds exactly one message and leaves
  // the browser where it was.
  EXPECT_FALSE(b.newFolder(dlg));
  EXPECT_EQ(dlg.messages.size(), 2U);
  EXPECT_FALSE(fs::exists(t.path() + "a"));
  EXPECT_EQ(b.folder(), t.path());
}

TEST(FolderBrowser, AFolderOrDriveThatCannotBeReadLeavesTheListsWhereTheyWere) {
  TempFolder t;
  const std::string sub = t.folder("sub");
  FolderBrowser b({"/"}, sub);
  EXPECT_EQ(b.folder(), sub);
  // path() is folder() without its final "/".
  EXPECT_EQ(b.path(), sub.substr(0, sub.size() - 1));
  EXPECT_EQ(b.drive(), "/");
  // A path that does not exist or cannot be read, including an empty one, returns false and
  // changes nothing.
  EXPECT_FALSE(b.setFolder("C:\\P\\"));
  EXPECT_FALSE(b.setFolder(t.path() + "missing"));
  EXPECT_FALSE(b.setFolder(""));
  EXPECT_EQ(b.folder(), sub);
  // ".." is resolved, so the browser lands on the parent in "/"-terminated form.
  EXPECT_TRUE(b.setFolder(sub + ".."));
  EXPECT_EQ(b.folder(), t.path());
  EXPECT_EQ(b.subfolders(), (std::vector<std::string>{"sub"}));

  // A drive returns to the folder last shown on it.
  FolderBrowser d({"/", t.path()}, sub);
  // The drive is the longest root holding the start folder, here the temp folder rather than "/".
  EXPECT_EQ(d.drive(), t.path());
  EXPECT_TRUE(d.setDrive("/"));
  EXPECT_EQ(d.folder(), "/");
  // Each drive remembers the folder last shown on it, so coming back restores sub instead of the
  // drive's top.
  EXPECT_TRUE(d.setDrive(t.path()));
  EXPECT_EQ(d.folder(), sub);
  // A drive that cannot be read fails, and the shown folder stays.
  EXPECT_FALSE(d.setDrive(t.path() + "gone/"));
  EXPECT_EQ(d.folder(), sub);

  // A start folder that does not exist falls back to the root.
  FolderBrowser fallback({"/"}, t.path() + "missing/");
  EXPECT_EQ(fallback.folder(), "/");
}

// A dialog run without a window: the setup opens a Form5Core, the script acts on it, and OK answers.
class CoreFileDialogs : public ScriptedDialogs {
public:
  std::function<void(Form5Core &)> act;
  std::string startFolder = "/";
  // Records the setup and builds the dialog core with only the root drive and startFolder to fall
  // back on. It then runs the script and returns whatever OK gives back. ShowFileDialog turns that
  // answer into kFileChosen or kFileCancelled.
  std::string FileDialogWindow(const FileDialogSetup &setup) override {
    fileSetups.push_back(setup);
    Form5Core form(setup, {"/"}, startFolder);
    if (act) {
      act(form);
    }
    return form.CommandFait_Click();
  }
};

TEST(FileDialog, OpenModeConfirmsOnlyAFileListedInTheShownFolder) {
  TempFolder t;
  t.file("HOUSE.lla");
  t.file("a.LLA");
  t.file("notes.txt");
  const std::string empty = t.folder("empty");

  CoreFileDialogs dlg;
  FileDialogArgs a;
  a.Caption = "Open a File ";
  a.Folder = t.path();
  a.Name = "house";
  a.Ext = ".LLA";
  dlg.act = [&](Form5Core &f) {
    // Only "*.LLA" names are listed, sorted without regard to case. The proposal "house" + ".LLA"
    // selects "HOUSE.lla" and shows the listed spelling. In open mode the name box cannot be typed
    // in.
    EXPECT_EQ(f.files(), (std::vector<std::string>{"a.LLA", "HOUSE.lla"}));
    EXPECT_EQ(f.selected(), 1) << "the proposal is selected without regard to case";
    EXPECT_EQ(f.nameText(), "HOUSE.lla");
    EXPECT_FALSE(f.nameEnabled());
  };
  EXPECT_EQ(ShowFileDialog(dlg, a), kFileChosen);
  // The path uses the listed spelling, and Name becomes its stem without the extension.
  EXPECT_EQ(a.Path, t.path() + "HOUSE.lla");
  EXPECT_EQ(a.Name, "HOUSE");

  // Without a listed file OK does nothing: not the pattern, not a name left from another folder.
  const std::vector<std::function<void(Form5Core &)>> refusals = {
      [](Form5Core &f) { f.Text1_Change("*.LLA"); },
      [&](Form5Core &f) { f.Dir1_Change(empty); },
      [](Form5Core &f) { f.Text1_Change("missing.LLA"); },
      [](Form5Core &f) { f.File1_Click(7); },
  };
  // Typing the pattern, moving to an empty folder, typing an unlisted name and clicking a row past
  // the end all leave no listed file chosen. Each run therefore ends cancelled, and each setup
  // opens with the pattern in the name box.
  for (const auto &act : refusals) {
    a.Name = "nothing";
    a.Path.clear();
    dlg.act = act;
    EXPECT_EQ(ShowFileDialog(dlg, a), kFileCancelled);
    EXPECT_EQ(dlg.fileSetups.back().nameText, "*.LLA");
  }
  dlg.act = [](Form5Core &f) {
    // Name "nothing" matches no file, so nothing is selected and OK starts disabled. Clicking row
    // 0 selects "a.LLA" and enables it.
    EXPECT_FALSE(f.okEnabled());
    f.File1_Click(0);
    EXPECT_TRUE(f.okEnabled());
  };
  EXPECT_EQ(ShowFileDialog(dlg, a), kFileChosen);
  EXPECT_EQ(a.Path, t.path() + "a.LLA");
}

TEST(FileDialog, SaveModeReturnsTheTypedNameUnchangedAndNeverProposesTheDefaultProject) {
  TempFolder t;
  t.file("default.lla");
  CoreFileDialogs dlg;
  dlg.startFolder = t.folder("start");
  FileDialogArgs a;
  a.Caption = "Save a File ";
  a.OpenExisting = false;
  // In save mode the folder of Path is shown in place of startFolder. The name "Default.LLA" is
  // never proposed, even though "default.lla" exists there.
  a.Path = t.path() + "Default.LLA";
  a.Ext = ".LLA";
  dlg.act = [&](Form5Core &f) {
    EXPECT_EQ(f.browser().folder(), t.path());
    EXPECT_EQ(f.selected(), -1);
    EXPECT_EQ(f.nameText(), "");
    EXPECT_FALSE(f.okEnabled());
    f.Text1_Change("   ");
    EXPECT_FALSE(f.okEnabled());
    // The typed text is kept exactly, spaces included, and no extension is added. A text of only
    // spaces leaves OK disabled.
    f.Text1_Change(" my hall ");
  };
  EXPECT_EQ(ShowFileDialog(dlg, a), kFileChosen);
  EXPECT_EQ(a.Path, t.path() + " my hall ");

  // A folder that does not exist leaves the lists where they stand.
  a.Path.clear();
  a.Folder = "C:\\P\\";
  a.Name = "house";
  dlg.act = [&](Form5Core &f) {
    // The folder "C:\P\" cannot be shown, so the browser stays on startFolder. Name and Ext are
    // still joined into the proposal even though no such file exists.
    EXPECT_EQ(f.browser().folder(), dlg.startFolder);
    EXPECT_EQ(f.nameText(), "house.LLA");
  };
  EXPECT_EQ(ShowFileDialog(dlg, a), kFileChosen);
  EXPECT_EQ(a.Path, dlg.startFolder + "house.LLA");

  // The new folder becomes the shown folder and the name box keeps its text.
  a.Path = t.path() + "hall.LLA";
  a.Folder.clear();
  dlg.inputs = {std::string("Reports")};
  // Command1 asks for a name through dlg and creates "Reports" under the shown folder. The browser
  // moves into it, and the kept name "hall.LLA" is joined to the new folder.
  dlg.act = [&](Form5Core &f) { EXPECT_TRUE(f.Command1_Click(dlg)); };
  EXPECT_EQ(ShowFileDialog(dlg, a), kFileChosen);
  EXPECT_EQ(a.Path, t.path() + "Reports/hall.LLA");
  // The folder chosen in the dialog is written back to Folder with its final "/".
  EXPECT_EQ(a.Folder, t.path() + "Reports/");
}

TEST(FoldersDialog, RowsPanelAndTheDialogsOK) {
  TempFolder t;
  testing::Fixture fx;
  fx.f.ViaDefaultSource = t.folder("src");
  fx.f.ViaRapport = t.folder("rep");
  // Help points at a folder that does not exist, so the panel's handling of a missing row can be
  // tested.
  fx.f.ViaHelp = "/gone/help/";
  fx.f.ViaEASE = t.folder("ease");
  fx.f.ViaPLR = t.folder("plr");
  fx.f.ViaTemp = t.folder("tmp");
  fx.f.ViaSource = t.folder("elsewhere");
  const std::string start = t.folder("start");
  // The core copies each row's folder from fx.f into Label4 and starts its browser on start.
  Form6Core d(fx.f, {"/"}, start);

  std::vector<std::string> captions;
  for (const FolderRow &r : kFolderRows) {
    captions.emplace_back(r.caption);
  }
  // The rows come in this fixed order, so Label4 index 0 is Source and index 5 is TMP.
  EXPECT_EQ(captions, (std::vector<std::string>{"Source", "Rapport", "Help", "EASE", "PLR", "TMP"}));
  EXPECT_EQ(d.Label4[0], fx.f.ViaDefaultSource);
  EXPECT_EQ(d.Label4[5], fx.f.ViaTemp);
  EXPECT_FALSE(d.panelShown());

  // The panel's OK without touching the lists stores the folder with its final "/".
  d.Command4_Click(0);
  EXPECT_TRUE(d.panelShown());
  EXPECT_EQ(d.panelCaption(), "Source");
  // The path box shows the row's folder without its final "/".
  EXPECT_EQ(d.pathText(), t.path() + "src");
  d.DirOK_Click();
  EXPECT_FALSE(d.panelShown());
  // OK on the panel with no change stores the row's folder with its final "/".
  EXPECT_EQ(d.Label4[0], t.path() + "src/");

  // A folder that no longer exists: the lists stay; the panel's Cancel keeps the row.
  d.Command4_Click(2);
  // "/gone/help/" cannot be shown, so the browser stays on src, the folder last shown.
  EXPECT_EQ(d.pathText(), t.path() + "src");
  d.Dir1_Change(t.path());
  d.Command2_Click();
  // Command2 is the panel's Cancel. Moving the lists to the temp folder before it leaves the row
  // unchanged.
  EXPECT_EQ(d.Label4[2], "/gone/help/");

  // A new scratch folder through the path box, then the dialog's OK.
  const std::string newTemp = t.folder("scratch");
  d.Command4_Click(5);
  // Typing a readable folder in the path box moves the browser there.
  d.Text2_Change(newTemp);
  EXPECT_EQ(d.browser().folder(), newTemp);
  d.DirOK_Click();
  EXPECT_EQ(d.Label4[5], newTemp);

  // Rewriting every parameter row is shown by overwriting the first row's text before OK.
  fx.t.VarPar[0].Text = "stale";
  MemorySettingsStore store;
  const std::string oldTemp = fx.f.ViaTemp;
  // Command5 copies the rows back into fx.f and writes the Path section of the store. Source also
  // sets ViaSource. It reports whether the TMP row changed and what it held before.
  const FoldersApplied applied = d.Command5_Click(fx.c, &store, UserSettings{});
  EXPECT_TRUE(applied.tempChanged);
  EXPECT_EQ(applied.oldTemp, oldTemp);
  EXPECT_EQ(fx.f.ViaTemp, newTemp);
  // The Help row was cancelled, so it keeps its missing folder.
  EXPECT_EQ(fx.f.ViaHelp, "/gone/help/");
  EXPECT_EQ(fx.f.ViaSource, t.path() + "src/");
  EXPECT_NE(fx.t.VarPar[0].Text, "stale") << "every parameter row is rewritten";
  EXPECT_EQ(store.value(kSectionPath, "Temp"), newTemp);
  EXPECT_EQ(store.value(kSectionPath, "Source"), t.path() + "src/");

  // Unchanged rows: nothing to move, and no store is no fault.
  Form6Core again(fx.f, {"/"}, start);
  // A fresh dialog with no row changed reports no TMP change, and a null store is accepted.
  EXPECT_FALSE(again.Command5_Click(fx.c, nullptr, UserSettings{}).tempChanged);
}

} // namespace
} // namespace orq
