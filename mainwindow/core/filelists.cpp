/*
 * Builds the lists behind the file and folder dialogs from the file system. MountRoots and
 * DriveList turn a mount table into drive roots. DriveOf, FolderChain and SubFolders describe the
 * shown folder, and ListFiles filters regular files with MatchesPattern. FolderBrowser first
 * normalises and checks a target folder, then updates drive, folder, chain and subfolders together
 * and remembers the last folder per drive, so a failed move changes nothing. File system errors
 * are taken through error codes and give empty lists or false.
 */
#include "mainwindow/core/filelists.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/compat.h"
#include "engine/module1.h"

namespace orq {

namespace fs = std::filesystem;

namespace {

// File systems that hold no user's files.
constexpr std::array<std::string_view, 22> kPseudoFileSystems = {
    "proc",    "sysfs",    "devpts", "devtmpfs",   "cgroup",    "cgroup2",    "securityfs",  "pstore",
    "debugfs", "tracefs",  "mqueue", "hugetlbfs",  "configfs",  "fusectl",    "binfmt_misc", "autofs",
    "bpf",     "efivarfs", "nsfs",   "rpc_pipefs", "selinuxfs", "fuse.portal"};

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool systemMount(std::string_view root) {
  // /run/media/ is tested first because it lies under /run/, which would otherwise leave out
  // removable media.
  if (startsWith(root, "/run/media/")) {
    return false;
  }
  for (const std::string_view area : {"/proc/", "/sys/", "/dev/", "/run/", "/snap/"}) {
    if (startsWith(root, area)) {
      return true;
    }
  }
  return false;
}

// The mount table writes a blank, a tab, a line feed and a backslash as "\" and three octal digits.
std::string decodeMountField(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        // Three octal digits give the byte: "\040" is 4*8 = 32, a blank.
        out += static_cast<char>(((digits[0] - '0') << 6) | ((digits[1] - '0') << 3) | (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

std::string withSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') {
    folder += '/';
  }
  return folder;
}

// The folder as an absolute, lexically normal path ending in "/"; empty when it cannot be made one.
std::string normalFolder(const std::string &folder) {
  if (TrimBlanks(folder).empty()) {
    return {};
  }
  std::error_code ec;
  // A relative folder is resolved against the current directory. lexically_normal then drops "."
  // and ".." parts without touching the disk, so "/a/b/../c" becomes "/a/c/".
  const fs::path abs = fs::absolute(fs::path(folder), ec);
  if (ec) {
    return {};
  }
  return withSlash(abs.lexically_normal().string());
}

bool readableFolder(const std::string &folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec) || ec) {
    return false;
  }
  // Opening an iterator checks that the folder can be listed, not only that it exists.
  const fs::directory_iterator it(folder, ec);
  return !ec;
}

bool equalNoCase(std::string_view a, std::string_view b) { return UpperAscii(a) == UpperAscii(b); }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Entries of folder (not hidden) whose kind passes keep, by name.
template <class Keep> std::vector<std::string> entries(const std::string &folder, Keep keep) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) {
    return names;
  }
  // The first iteration error ends the listing, and the names read so far are kept.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) {
      break;
    }
    std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') {
      continue;
    }
    std::error_code kindError;
    // An entry whose kind cannot be determined is dropped.
    if (keep(*it, kindError) && !kindError) {
      names.push_back(std::move(name));
    }
  }
  SortNames(names);
  return names;
}

} // namespace

std::vector<std::string> MountRoots(std::string_view mountTable) {
  std::vector<std::string> roots;
  std::istringstream lines{std::string(mountTable)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device;
    std::string mountPoint;
    std::string type;
    // Lines with fewer than three fields are skipped; only the device, mount point and type are
    // read.
    if (!(fields >> device >> mountPoint >> type)) {
      continue;
    }
    const std::string root = withSlash(decodeMountField(mountPoint));
    // withSlash never returns an empty string, so front() is valid. A decoded mount point that is
    // not absolute is dropped.
    if (root.front() != '/' || systemMount(root) ||
        std::find(kPseudoFileSystems.begin(), kPseudoFileSystems.end(), type) != kPseudoFileSystems.end()) {
      continue;
    }
    roots.push_back(root);
  }
  return roots;
}

std::vector<std::string> DriveList(const std::string &mountTablePath) {
  std::vector<std::string> drives{"/"};
  std::ifstream in(mountTablePath);
  if (!in) {
    return drives;
  }
  std::ostringstream table;
  table << in.rdbuf();
  std::vector<std::string> others;
  for (const std::string &root : MountRoots(table.str())) {
    // "/" is already first, so it is not added again. The other roots are kept once each and only
    // when readable, then sorted by bytes.
    if (root != "/" && std::find(others.begin(), others.end(), root) == others.end() && readableFolder(root)) {
      others.push_back(root);
    }
  }
  std::sort(others.begin(), others.end());
  drives.insert(drives.end(), others.begin(), others.end());
  return drives;
}

std::string DriveOf(const std::vector<std::string> &drives, std::string_view folder) {
  const std::string f = withSlash(std::string(folder));
  std::string best;
  for (const std::string &d : drives) {
    // Drives end in "/", so "/media/usb2/" is not inside "/media/usb/". For "/media/usb/docs",
    // both "/" and "/media/usb/" match, and the longer one wins.
    if (d.size() > best.size() && startsWith(f, d)) {
      best = d;
    }
  }
  return best;
}

std::vector<std::string> FolderChain(std::string_view folder) {
  std::vector<std::string> chain;
  std::string built;
  std::size_t start = 0;
  if (startsWith(folder, "/")) {
    built = "/";
    chain.push_back(built);
    start = 1;
  }
  while (start < folder.size()) {
    std::size_t end = folder.find('/', start);
    if (end == std::string_view::npos) {
      end = folder.size();
    }
    // Empty parts from doubled slashes are skipped, so "/a//b" gives "/", "/a/" and "/a/b/". A
    // relative folder starts its chain at its first part.
    if (end > start) {
      built += std::string(folder.substr(start, end - start)) + "/";
      chain.push_back(built);
    }
    start = end + 1;
  }
  return chain;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy matching with one step back to the last "*".
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starP = std::string_view::npos;
  std::size_t starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || upper(pattern[p]) == upper(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  // Trailing stars match an empty rest, so "a*" matches "a".
  while (p < pattern.size() && pattern[p] == '*') {
    ++p;
  }
  return p == pattern.size();
}

void SortNames(std::vector<std::string> &names) {
  std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
    const std::string ua = UpperAscii(a);
    const std::string ub = UpperAscii(b);
    // Names equal but for case fall back to byte order, which keeps the comparison a strict order:
    // "B" comes before "b".
    return ua != ub ? ua < ub : a < b;
  });
}

std::vector<std::string> SubFolders(const std::string &folder) {
  return entries(folder, [](const fs::directory_entry &e, std::error_code &ec) { return e.is_directory(ec); });
}

std::vector<std::string> ListFiles(const std::string &folder, std::string_view pattern) {
  std::vector<std::string> files =
      entries(folder, [](const fs::directory_entry &e, std::error_code &ec) { return e.is_regular_file(ec); });
  // Filtering after listing keeps the sorted order.
  std::erase_if(files, [pattern](const std::string &name) { return !MatchesPattern(name, pattern); });
  return files;
}

int FindEntry(const std::vector<std::string> &entries, std::string_view name) {
  if (name.empty()) {
    return -1;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (equalNoCase(entries[i], name)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::optional<std::string> NewFolderName(const std::vector<std::string> &subfolders, std::string_view answer) {
  std::string name = TrimBlanks(answer);
  if (name.empty()) {
    return std::nullopt;
  }
  // The comparison is case-sensitive. With "Data" listed, the answer "data" is kept unchanged;
  // with "data" listed, it becomes "data'".
  while (std::find(subfolders.begin(), subfolders.end(), name) != subfolders.end()) {
    name += '\'';
  }
  return name;
}

Status CreateFolder(const std::string &folder, const std::string &name) {
  const std::string target = WithBackslash(folder) + name;
  std::string reason;
  // A name with "/" names a path rather than one folder, and "." and ".." name existing folders,
  // so all of these are refused before the file system is touched.
  if (name.find('/') != std::string::npos || name == "." || name == "..") {
    reason = "the name is not a folder name";
  } else {
    std::error_code ec;
    // create_directory returns false without an error when the folder already exists, so that case
    // is reported as file_exists.
    if (!fs::create_directory(target, ec)) {
      reason = (ec ? ec : std::make_error_code(std::errc::file_exists)).message();
    }
  }
  if (reason.empty()) {
    return Status::success();
  }
  return Status::failure("The folder " + target + " cannot be created: " + reason + ".");
}

FolderBrowser::FolderBrowser(std::vector<std::string> drives, const std::string &startFolder)
    : drives_(std::move(drives)) {
  // An empty drive list gets "/", so DriveOf always has a root to match.
  if (drives_.empty()) {
    drives_.emplace_back("/");
  }
  // If neither startFolder nor "/" can be read, the browser still stands on "/" with no subfolders
  // listed.
  if (!setFolder(startFolder) && !setFolder("/")) {
    folder_ = "/";
    drive_ = DriveOf(drives_, folder_);
    chain_ = FolderChain(folder_);
  }
}

std::string FolderBrowser::path() const {
  // "/home/a/" shows as "/home/a", and "/" stays "/".
  return folder_.size() > 1 && folder_.back() == '/' ? folder_.substr(0, folder_.size() - 1) : folder_;
}

bool FolderBrowser::setDrive(const std::string &drive) {
  const auto last = lastOnDrive_.find(drive);
  // A remembered folder that can no longer be read falls back to the drive's root.
  if (last != lastOnDrive_.end() && setFolder(last->second)) {
    return true;
  }
  return setFolder(drive);
}

bool FolderBrowser::setFolder(const std::string &folder) {
  const std::string target = normalFolder(folder);
  if (target.empty() || !readableFolder(target)) {
    return false;
  }
  folder_ = target;
  drive_ = DriveOf(drives_, folder_);
  // Recorded on each successful move so that setDrive can return here.
  lastOnDrive_[drive_] = folder_;
  chain_ = FolderChain(folder_);
  refresh();
  return true;
}

void FolderBrowser::refresh() { subfolders_ = SubFolders(folder_); }

bool FolderBrowser::newFolder(Dialogs &dlg) {
  const std::optional<std::string> answer = dlg.InputBox("Creation Folder", "ORQ", "New Folder");
  if (!answer) {
    return false;
  }
  // A blank answer cancels without a message.
  const std::optional<std::string> name = NewFolderName(subfolders_, *answer);
  if (!name) {
    return false;
  }
  const Status made = CreateFolder(folder_, *name);
  if (!made) {
    dlg.MsgBox(made.message(), MsgButtons::OK, MsgIcon::Exclamation);
    return false;
  }
  // folder_ ends in "/", so folder_ + name is the new folder's path. If it cannot be entered, the
  // subfolders are read again so that the new one appears.
  if (!setFolder(folder_ + *name)) {
    refresh();
  }
  return true;
}

} // namespace orq
