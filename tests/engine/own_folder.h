// A folder of a test's own: made fresh under a unique name, so two runs side by side never share
// it, and removed with all it holds afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace orq::testing {

// A pattern for mkdtemp or QTemporaryDir in the temporary folder, wherever TMPDIR puts it.
inline std::string TempFolderPattern(const std::string &stem = "orq") {
  return (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
}

// A pattern for a folder on a short path of known length ("/tmp/orq-XXXXXX", 15 characters), for
// a test whose paths end in a record of fixed size or in a box of fixed width: the temporary
// folder may be any length, and the result must not depend on it. Where /tmp cannot be written,
// the temporary folder serves.
inline std::string ShortFolderPattern() {
  std::error_code ec;
  if (std::filesystem::is_directory("/tmp", ec) && ::access("/tmp", W_OK | X_OK) == 0) {
    return "/tmp/orq-XXXXXX";
  }
  return TempFolderPattern();
}

class OwnFolder {
public:
  explicit OwnFolder(std::string pattern = TempFolderPattern()) {
    if (::mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
    }
  }
  ~OwnFolder() {
    if (path_.empty()) {
      return;
    }
    std::error_code ec;
    for (const auto &e : std::filesystem::recursive_directory_iterator(path_, ec)) {
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(path_, ec);
  }
  OwnFolder(const OwnFolder &) = delete;
  OwnFolder &operator=(const OwnFolder &) = delete;

  // Empty when the folder could not be made.
  const std::string &path() const { return path_; }
  // The folder with a final separator, as the program's folder variables hold it.
  std::string folder() const { return path_ + "/"; }

private:
  std::string path_;
};

} // namespace orq::testing
