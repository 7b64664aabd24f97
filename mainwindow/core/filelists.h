// The lists of the file and folder dialogs without a window: the drives (the roots of the mounted
// volumes), the folder chain and the subfolders of a folder, the files of a folder that match a
// pattern, and the new-folder command both dialogs share. Names and patterns are compared without
// regard to letter case (ASCII letters); the new folder's name is compared with regard to it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogs.h"
#include "engine/result.h"

namespace orq {

// The mount points of a mount table in the format of /proc/self/mounts, in the table's order, its
// octal escapes ("\040" for a blank) decoded, each ending in "/". Pseudo file systems (proc,
// sysfs, cgroup, ...) and the system's own mounts under /proc, /sys, /dev, /run and /snap (removable
// media under /run/media stay) are left out.
std::vector<std::string> MountRoots(std::string_view mountTable);

// The drive list: "/" first, then the other roots of mountTablePath that are folders, in name
// order, each once. Just "/" when the table cannot be read.
std::vector<std::string> DriveList(const std::string &mountTablePath = "/proc/self/mounts");

// The drive that holds folder: the longest drive that is folder or one of its parents; empty for
// a folder no drive holds (a relative or a Windows path).
std::string DriveOf(const std::vector<std::string> &drives, std::string_view folder);

// The folders from the root down to folder, each ending in "/": "/", "/home/", "/home/a/".
std::vector<std::string> FolderChain(std::string_view folder);

// Whether name matches pattern ("*" any run, "?" one character) without regard to case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Sorts names without regard to case (names equal but for case in byte order).
void SortNames(std::vector<std::string> &names);

// The names of the subfolders of folder, sorted; hidden ones (a name beginning with ".") are left
// out. Empty when the folder cannot be read.
std::vector<std::string> SubFolders(const std::string &folder);

// The names of the files of folder that match pattern, sorted; hidden files are left out. Empty
// when the folder cannot be read.
std::vector<std::string> ListFiles(const std::string &folder, std::string_view pattern);

// The position of the first entry equal to name without regard to case; -1 when there is none or
// name is empty.
int FindEntry(const std::vector<std::string> &entries, std::string_view name);

// The name the new-folder command creates for the user's answer: the answer trimmed of blanks,
// with "'" appended while a listed subfolder has that name (with regard to case). Empty when the
// trimmed answer is empty.
std::optional<std::string> NewFolderName(const std::vector<std::string> &subfolders, std::string_view answer);

// Creates the folder name in folder; a failure carries the message the user sees, naming the
// folder and the system's reason.
Status CreateFolder(const std::string &folder, const std::string &name);

// A drive list and a folder list kept in step. The shown folder always exists as a folder when
// it was set and ends in "/"; a folder or drive that cannot be read leaves the lists where they are.
class FolderBrowser {
public:
  // Starts on startFolder, or on "/" when that cannot be read.
  FolderBrowser(std::vector<std::string> drives, const std::string &startFolder);

  const std::vector<std::string> &drives() const { return drives_; }
  const std::string &drive() const { return drive_; }
  // The shown folder with its final "/".
  const std::string &folder() const { return folder_; }
  // The shown folder as a path box shows it: without its final "/", except the root.
  std::string path() const;
  const std::vector<std::string> &chain() const { return chain_; }
  const std::vector<std::string> &subfolders() const { return subfolders_; }

  // Moves to the folder last shown on drive (its root the first time); false, and nothing
  // changes, when it cannot be read.
  bool setDrive(const std::string &drive);
  // Moves to folder when it is a folder that can be read; false, and nothing changes, otherwise.
  bool setFolder(const std::string &folder);
  // Reads the subfolders of the shown folder again.
  void refresh();
  // The new-folder command: asks for the name ("Creation Folder", proposing "New Folder"), makes it
  // unique among the listed subfolders, creates it and moves into it. A folder that cannot be
  // created gives a message naming it and the reason; the lists then stay. True when created.
  bool newFolder(Dialogs &dlg);

private:
  std::vector<std::string> drives_;
  std::string drive_;
  std::string folder_;
  std::vector<std::string> chain_;
  std::vector<std::string> subfolders_;
  std::map<std::string, std::string> lastOnDrive_;
};

} // namespace orq
