// A save killed part-way leaves the old file. Each writer runs in a child process that SIGKILLs
// itself after k bytes reached its files, or just before or after one of its file operations
// (fsync, link, rename, unlink, fchmod); the parent then checks that every target holds the old
// file or the new one byte for byte, and that no other file carries a name that is looked up.
//
// The child's file calls go through the definitions below, which this test program puts in place
// of the C library's; they only count and kill when a child has armed them.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

// Before the exchange fixture, whose model helper shares the table model's name.
#include "project_fixture.h"

#include "easelink/datafiles.h"
#include "easelink/exchange.h"
#include "easelink_fixture.h"
#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/projectfile.h"
#include "plugin/core.h"
#include "room3d/core/scenefile.h"

namespace {

long long bytesLeft = -1; // bytes the child may still write to regular files; -1 without limit
int pointsLeft = -1;      // operation boundaries the child may still pass; -1 without limit

[[noreturn]] void die() {
  ::kill(::getpid(), SIGKILL);
  for (;;)
    ::pause();
}

void boundary() {
  if (pointsLeft == 0)
    die();
  if (pointsLeft > 0)
    --pointsLeft;
}

bool regularFile(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

// NOLINTBEGIN: the C library's names, defined so that the writers' calls come here.
extern "C" ssize_t write(int fd, const void *buf, size_t n) {
  if (bytesLeft < 0 || !regularFile(fd))
    return ::syscall(SYS_write, fd, buf, n);
  if (bytesLeft == 0)
    die();
  const size_t part = std::min<size_t>(n, static_cast<size_t>(bytesLeft));
  const ssize_t done = ::syscall(SYS_write, fd, buf, part);
  if (done > 0)
    bytesLeft -= done;
  if (bytesLeft == 0)
    die();
  return done;
}

extern "C" int fsync(int fd) {
  boundary();
  const int r = static_cast<int>(::syscall(SYS_fsync, fd));
  boundary();
  return r;
}

extern "C" int fchmod(int fd, mode_t mode) noexcept {
  boundary();
  const int r = static_cast<int>(::syscall(SYS_fchmod, fd, mode));
  boundary();
  return r;
}

extern "C" int rename(const char *from, const char *to) noexcept {
  boundary();
  const int r = static_cast<int>(::syscall(SYS_rename, from, to));
  boundary();
  return r;
}

extern "C" int link(const char *from, const char *to) noexcept {
  boundary();
  const int r = static_cast<int>(::syscall(SYS_link, from, to));
  boundary();
  return r;
}

extern "C" int unlink(const char *path) noexcept {
  boundary();
  const int r = static_cast<int>(::syscall(SYS_unlink, path));
  boundary();
  return r;
}
// NOLINTEND

namespace orq::testing {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

bool sameIgnoringCase(const std::string &a, const std::string &b) { return LowerAscii(a) == LowerAscii(b); }

// Every name the plug-in looks up in its exchange folder, whatever the case on disk.
bool pluginLooksUp(const std::string &name) {
  for (int slot = 0; slot <= 15; ++slot)
    for (bool tail : {false, true})
      if (!PluginFileName(slot, tail).empty() && sameIgnoringCase(name, PluginFileName(slot, tail)))
        return true;
  return false;
}

// One writer: its targets, what they hold before, and the call that saves the new contents.
struct Save {
  std::string what;
  std::vector<std::string> targets; // file names in the folder
  std::vector<std::string> oldBytes;
  std::function<Status(const std::string &folder)> write;
  // For files read together: checks the folder as a whole, given how many targets are new.
  std::function<void(const std::string &folder, std::size_t replaced)> together;
};

class KilledSave : public ::testing::Test {
protected:
  ScratchDir dir;
  std::string folder() const { return dir.folder(); }

  // The folder as it was before the save: only the old targets.
  void resetOld(const Save &s) {
    for (const auto &entry : fs::directory_iterator(folder()))
      fs::remove_all(entry.path());
    for (std::size_t i = 0; i < s.targets.size(); ++i) {
      std::ofstream out(fs::path(folder()) / s.targets[i], std::ios::binary);
      out << s.oldBytes[i];
    }
  }

  // The new contents, from a save that runs to its end.
  std::vector<std::string> newBytes(const Save &s) {
    resetOld(s);
    const Status st = s.write(folder());
    EXPECT_TRUE(st.ok()) << s.what << ": " << st.message();
    std::vector<std::string> out;
    for (const auto &t : s.targets)
      out.push_back(readAll(fs::path(folder()) / t));
    return out;
  }

  // Runs the save in a child that dies at the given byte count or operation boundary. True when
  // the child was killed, false when the save ran to its end first.
  bool killedRun(const Save &s, long long bytes, int points) {
    resetOld(s);
    const pid_t child = ::fork();
    if (child == 0) {
      bytesLeft = bytes;
      pointsLeft = points;
      const Status st = s.write(folder());
      bytesLeft = -1;
      pointsLeft = -1;
      ::_exit(st.ok() ? 0 : 3);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), SIGKILL);
      return true;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << s.what << ": the save failed unkilled";
    return false;
  }

  // Each target old or new, whole; nothing else under a name that is looked up. Returns how many
  // targets hold the new bytes.
  std::size_t checkFolder(const Save &s, const std::vector<std::string> &fresh, const std::string &when) {
    SCOPED_TRACE(s.what + ", killed " + when);
    std::size_t replaced = 0;
    for (std::size_t i = 0; i < s.targets.size(); ++i) {
      const fs::path p = fs::path(folder()) / s.targets[i];
      EXPECT_TRUE(fs::is_regular_file(p)) << s.targets[i] << " is gone";
      const std::string now = readAll(p);
      const bool isOld = now == s.oldBytes[i];
      const bool isNew = now == fresh[i];
      EXPECT_TRUE(isOld || isNew) << s.targets[i] << " is neither the old file nor the new one (" << now.size()
                                  << " bytes)";
      replaced += isNew && !isOld ? 1 : 0;
    }
    for (const auto &entry : fs::directory_iterator(folder())) {
      const std::string name = entry.path().filename().string();
      if (std::find(s.targets.begin(), s.targets.end(), name) != s.targets.end())
        continue;
      EXPECT_FALSE(pluginLooksUp(name)) << "left under a name the plug-in reads: " << name;
      for (const auto &t : s.targets) {
        const std::string ext = fs::path(t).extension().string();
        const std::string leftExt = fs::path(name).extension().string();
        EXPECT_FALSE(sameIgnoringCase(ext, leftExt)) << "left with a target's extension: " << name;
      }
    }
    if (s.together)
      s.together(folder(), replaced);
    return replaced;
  }

  // Kills the save after k bytes for k spread over everything it writes, and at every operation
  // boundary until it runs to its end.
  void killEverywhere(const Save &s) {
    const std::vector<std::string> fresh = newBytes(s);
    for (std::size_t i = 0; i < s.targets.size(); ++i)
      ASSERT_NE(fresh[i], s.oldBytes[i]) << s.what << ": the new contents must differ from the old";
    long long total = 0;
    for (const auto &b : fresh)
      total += static_cast<long long>(b.size());
    std::vector<long long> cuts = {0, 1, total - 1, total};
    for (int step = 1; step < 16; ++step)
      cuts.push_back(total * step / 16);
    for (const auto &b : fresh)
      cuts.push_back(static_cast<long long>(b.size())); // the end of the first file
    for (long long k : cuts) {
      if (killedRun(s, k, -1)) {
        checkFolder(s, fresh, "after " + std::to_string(k) + " bytes");
      } else {
        ADD_FAILURE() << s.what << ": not killed after " << k << " of " << total << " bytes";
      }
    }
    int points = 0;
    for (; points < 200 && killedRun(s, -1, points); ++points)
      checkFolder(s, fresh, "at operation boundary " + std::to_string(points));
    EXPECT_GE(points, 2) << s.what << ": the writer passed too few file operations";
    EXPECT_LT(points, 200) << s.what << ": the save never ran to its end";
    // Run to its end: the new files, and nothing left over.
    EXPECT_EQ(checkFolder(s, fresh, "never"), s.targets.size());
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(folder()))
      ++entries;
    EXPECT_EQ(entries, s.targets.size()) << s.what << ": files left beside the targets";
  }
};

TEST_F(KilledSave, ProjectFile) {
  Fixture fx;
  const std::string oldText = ProjectFileText(fx.t);
  // A large project: every element's row filled with long text.
  for (auto &row : fx.t.VarPar)
    row.Text = std::string(200, 'x') + row.Text;
  Save s{"project", {"hall.LLA"}, {oldText}, [&fx](const std::string &folder) {
           return WriteFileAtomic(folder + "hall.LLA", ProjectFileText(fx.t));
         }};
  killEverywhere(s);
}

TEST_F(KilledSave, ModelFile) {
  Modele old = TableModel("QA100");
  Modele m = TableModel("QA600");
  SetName(m.Name, "QA100");
  ASSERT_TRUE(SaveModelFile(old, folder(), "01-02-2024").ok());
  const std::string name = fs::path(ModelFilePath(folder(), "QA100")).filename().string();
  Save s{"model", {name}, {readAll(fs::path(folder()) / name)}, [&m](const std::string &folder) {
           return SaveModelFile(m, folder, "01-02-2024");
         }};
  killEverywhere(s);
}

TEST_F(KilledSave, SceneFile) {
  auto scene = std::make_unique<Scene>();
  ASSERT_TRUE(OutFile3d(*scene, folder() + "room.LLC", "01-02-2027").ok());
  const std::string oldBytes = readAll(fs::path(folder()) / "room.LLC");
  for (int e = 0; e < 6; ++e) // six arrays: about 180 kB
    scene->EmePresent[e] = -1;
  Save s{"scene", {"room.LLC"}, {oldBytes}, [&scene](const std::string &folder) {
           return OutFile3d(*scene, folder + "room.LLC", "01-02-2027");
         }};
  killEverywhere(s);
}

TEST_F(KilledSave, ExchangePair) {
  Project old = MakeProject(6, 2);
  Project p = MakeProject(12, 4);
  EngineState e;
  const EaseRow row{"-1", true, true, 0};
  std::string oldBase = BaseFileText(old, row, "/p/old.LLA");
  std::string oldTail = TailFileText(old, row, "/p/old.LLA");
  SealPair(oldBase, oldTail);
  Save s{"exchange pair",
         {PluginFileName(3, false), PluginFileName(3, true)},
         {oldBase, oldTail},
         [&](const std::string &folder) { return FasEase(p, e, "/p/new.LLA", "/opt/orq", 3, row, folder); }};
  // Both files old or both new is a pair the plug-in sums; one of each it must refuse.
  s.together = [](const std::string &folder, std::size_t replaced) {
    kestrune::PartData base;
    kestrune::PartData tail;
    kestrune::LogText log;
    std::string error;
    ASSERT_TRUE(kestrune::readPartText(readAll(fs::path(folder) / PluginFileName(3, false)), base, log, error));
    ASSERT_TRUE(kestrune::readPartText(readAll(fs::path(folder) / PluginFileName(3, true)), tail, log, error));
    EXPECT_EQ(kestrune::pairMatches(base, tail), replaced != 1) << replaced << " of the pair replaced";
  };
  killEverywhere(s);
}

} // namespace
} // namespace orq::testing
