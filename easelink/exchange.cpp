#include "easelink/exchange.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/compat.h"
#include "engine/module1.h"

namespace orq {

std::string ExchangeFolder() {
  const char *over = std::getenv("EASE_HXQ_DIR");
  if (over != nullptr && *over != '\0')
    return WithBackslash(over);
  // The folder the plug-in inside wine reads, "C:\ease-hxq\" of the wine prefix, when there is one.
  const char *prefix = std::getenv("WINEPREFIX");
  if (prefix != nullptr && *prefix != '\0')
    return WithBackslash(WithBackslash(prefix) + "drive_c/ease-hxq");
  const char *home = std::getenv("HOME");
  if (home == nullptr || *home == '\0')
    return {};
  const std::string wine = WithBackslash(home) + ".wine";
  struct stat st {};
  if (::stat(wine.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    return WithBackslash(wine) + "drive_c/ease-hxq/";
  return WithBackslash(WithBackslash(home) + "ease-hxq");
}

std::string PluginFileName(int slot, bool tail) {
  if (slot < 0 || slot > 15)
    return {};
  std::string name = tail ? "HXQ=S" : "HXQ-S";
  name += "0123456789ABCDEF"[slot];
  name += ".Datt";
  return name;
}

namespace {

std::string cannotWrite(const std::string &path, int err) {
  return "The file cannot be written: " + path + " (" + std::strerror(err) + ")";
}

// A new file beside `path` with a name made of the target's and a random suffix: longer than the
// target's, so a lookup of the target's name without regard to case never finds it.
std::optional<std::string> uniqueName(const std::string &path, const char *tag, int &fd) {
  std::string pattern = path + tag + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd = ::mkstemp(name.data());
  if (fd < 0)
    return std::nullopt;
  return std::string(name.data());
}

bool writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    done += static_cast<std::size_t>(w);
  }
  return true;
}

// One target of the pair: the complete new file under its temporary name, and how to put the
// old file back.
struct Target {
  std::string shown; // the path as the caller gave it, for messages
  std::string path;  // the file replaced: the end of shown's chain of symbolic links
  std::string_view bytes;
  std::string temp;
  bool existed = false;
  mode_t mode = 0644;
  std::string backup;                  // a second name of the old file, when the folder allows one
  std::optional<std::string> oldBytes; // else its bytes
  bool replaced = false;
};

void removeQuietly(const std::string &path) {
  if (!path.empty())
    ::unlink(path.c_str());
}

// Writes the temporary file whole and durable; false with errno set on failure.
bool writeTemp(Target &t) {
  int fd = -1;
  const auto name = uniqueName(t.path, ".~tmp", fd);
  if (!name)
    return false;
  t.temp = *name;
  bool ok = writeAll(fd, t.bytes);
  int err = errno;
  if (ok && ::fchmod(fd, t.mode) != 0) {
    ok = false;
    err = errno;
  }
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  errno = err;
  return ok;
}

// Keeps a way back to the old file before it is replaced: a hard link under a temporary name,
// or, where the folder has no hard links, its bytes.
bool keepOld(Target &t) {
  if (!t.existed)
    return true;
  int fd = -1;
  const auto name = uniqueName(t.path, ".~old", fd);
  if (name) {
    ::close(fd);
    ::unlink(name->c_str());
    if (::link(t.path.c_str(), name->c_str()) == 0) {
      t.backup = *name;
      return true;
    }
  }
  Result<std::string> bytes = ReadFileBytes(t.path);
  if (!bytes)
    return false;
  t.oldBytes = std::move(*bytes);
  return true;
}

void restoreOld(Target &t, const detail::RenameStep &renameStep) {
  if (!t.replaced)
    return;
  if (!t.existed) {
    ::unlink(t.path.c_str());
  } else if (!t.backup.empty()) {
    if (renameStep(t.backup.c_str(), t.path.c_str()) == 0)
      t.backup.clear();
  } else if (t.oldBytes) {
    (void)WriteFileAtomic(t.path, *t.oldBytes);
  }
}

} // namespace

namespace detail {

Status WriteFilePair(const std::string &firstPath, std::string_view firstBytes, const std::string &secondPath,
                     std::string_view secondBytes, const RenameStep &renameStep) {
  std::array<Target, 2> targets;
  targets[0].shown = firstPath;
  targets[0].bytes = firstBytes;
  targets[1].shown = secondPath;
  targets[1].bytes = secondBytes;

  for (Target &t : targets) {
    // A link stays a link: its target is the file written, kept and put back.
    const Result<std::string> resolved = WriteTarget(t.shown);
    if (!resolved)
      return resolved.status();
    t.path = *resolved;
    if (IsReadOnlyFile(t.path))
      return Status::failure("The file is write-protected: " + t.shown);
    struct stat st {};
    if (::stat(t.path.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode))
        return Status::failure("A folder has the file's name: " + t.shown);
      t.existed = true;
      t.mode = st.st_mode & 07777;
    }
  }

  auto cleanUp = [&] {
    for (Target &t : targets) {
      removeQuietly(t.temp);
      removeQuietly(t.backup);
    }
  };

  for (Target &t : targets) {
    if (!writeTemp(t)) {
      const int err = errno;
      cleanUp();
      return Status::failure(cannotWrite(t.shown, err));
    }
  }
  for (Target &t : targets) {
    if (!keepOld(t)) {
      const int err = errno;
      cleanUp();
      return Status::failure(cannotWrite(t.shown, err));
    }
  }
  for (Target &t : targets) {
    if (renameStep(t.temp.c_str(), t.path.c_str()) != 0) {
      const int err = errno;
      for (Target &back : targets)
        restoreOld(back, renameStep);
      cleanUp();
      return Status::failure(cannotWrite(t.shown, err));
    }
    t.temp.clear();
    t.replaced = true;
  }
  cleanUp();
  return Status::success();
}

} // namespace detail

Status WriteFilePair(const std::string &firstPath, std::string_view firstBytes, const std::string &secondPath,
                     std::string_view secondBytes) {
  return detail::WriteFilePair(firstPath, firstBytes, secondPath, secondBytes,
                               [](const char *from, const char *to) { return std::rename(from, to); });
}

} // namespace orq
