// A scratch folder per test, removed afterwards, and small file helpers.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace orq::testing {

class ScratchDir {
public:
  // The folder name comes from the running test's suite and name, or "x" outside a test.
  ScratchDir() {
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("orq-") + (info ? info->test_suite_name() + std::string("-") + info->name() : "x");
    // Parameterized test names contain '/', which would otherwise create nested folders.
    for (char &c : name)
      if (c == '/')
        c = '_';
    // The process id keeps parallel test runs apart, and remove_all clears anything an earlier run
    // left under the same name.
    path_ = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // Owner permissions are added to every entry first, so folders or files that a test made
  // read-only can still be removed. The error_code overloads keep the destructor from throwing.
  ~ScratchDir() {
    std::error_code ec;
    for (auto &e : std::filesystem::recursive_directory_iterator(path_, ec))
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  // Copying is disabled so that two objects never remove the same folder.
  ScratchDir(const ScratchDir &) = delete;
  ScratchDir &operator=(const ScratchDir &) = delete;

  // The folder with a final separator, as the program's folder variables hold it.
  std::string folder() const { return path_.string() + "/"; }
  std::string file(const std::string &name) const { return folder() + name; }

  void write(const std::string &name, const std::string &bytes) const {
    // Binary mode with truncation writes CR LF pairs and NUL bytes exactly as given and replaces
    // any earlier file.
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string read(const std::string &name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

private:
  std::filesystem::path path_;
};

} // namespace orq::testing
