#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "easelink/exchange.h"
#include "easelink_fixture.h"
#include "engine/module1.h"

namespace orq::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const ScratchDir &dir) {
  std::vector<std::string> out;
  for (const auto &entry : fs::directory_iterator(dir.folder()))
    out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Sets an environment variable for one scope.
class EnvVar {
public:
  EnvVar(const char *name, const char *value) : name_(name) {
    if (const char *old = std::getenv(name))
      old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

private:
  const char *name_;
  std::optional<std::string> old_;
};

// ORQ and the plug-in's Linux build name the same folder: the one the plug-in inside wine reads
// when there is a wine prefix.
TEST(EaseExchange, DefaultFolderRule) {
  ScratchDir home;
  struct Case {
    const char *what;
    const char *over;   // EASE_HXQ_DIR
    const char *prefix; // WINEPREFIX
    bool homeWine;      // ~/.wine is a folder
    bool homeWineFile;  // ~/.wine is a file
    bool noHome;
    std::string want;
  };
  const std::string h = home.folder();
  const Case cases[] = {
      {"WINEPREFIX set", nullptr, "/srv/pfx", false, false, false, "/srv/pfx/drive_c/ease-hxq/"},
      {"WINEPREFIX before ~/.wine", nullptr, "/srv/pfx/", true, false, false, "/srv/pfx/drive_c/ease-hxq/"},
      {"~/.wine present", nullptr, nullptr, true, false, false, h + ".wine/drive_c/ease-hxq/"},
      {"empty WINEPREFIX, ~/.wine present", nullptr, "", true, false, false, h + ".wine/drive_c/ease-hxq/"},
      {"neither", nullptr, nullptr, false, false, false, h + "ease-hxq/"},
      {"~/.wine a file", nullptr, nullptr, false, true, false, h + "ease-hxq/"},
      {"EASE_HXQ_DIR over both", "/srv/exchange", "/srv/pfx", true, false, false, "/srv/exchange/"},
      {"empty EASE_HXQ_DIR", "", nullptr, false, false, false, h + "ease-hxq/"},
      {"no home, WINEPREFIX set", nullptr, "/srv/pfx", false, false, true, "/srv/pfx/drive_c/ease-hxq/"},
      {"no home, nothing set", nullptr, nullptr, false, false, true, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    fs::remove_all(home.file(".wine"), ec);
    if (c.homeWine)
      fs::create_directories(home.file(".wine"));
    if (c.homeWineFile)
      home.write(".wine", "x");
    EnvVar over("EASE_HXQ_DIR", c.over);
    EnvVar prefix("WINEPREFIX", c.prefix);
    EnvVar homeVar("HOME", c.noHome ? nullptr : h.c_str());
    EXPECT_EQ(ExchangeFolder(), c.want);
    const fs::path plugin = kestrune::exchangeFolder();
    EXPECT_EQ(plugin.empty() ? std::string() : WithBackslash(plugin.string()), c.want) << "the plug-in's folder";
  }
}

TEST(EaseExchange, FileNames) {
  struct Case {
    int slot;
    bool tail;
    const char *name;
  };
  for (const Case &c :
       {Case{0, false, "HXQ-S0.Datt"}, Case{1, false, "HXQ-S1.Datt"}, Case{1, true, "HXQ=S1.Datt"},
        Case{10, false, "HXQ-SA.Datt"}, Case{15, true, "HXQ=SF.Datt"}, Case{16, false, ""}, Case{-1, false, ""}})
    EXPECT_EQ(PluginFileName(c.slot, c.tail), c.name) << c.slot;
}

TEST(EaseExchange, PairReplacesBothFilesAndKeepsTheirMode) {
  ScratchDir dir;
  dir.write("HXQ-S1.Datt", "old base");
  fs::permissions(dir.file("HXQ-S1.Datt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFilePair(dir.file("HXQ-S1.Datt"), "new base", dir.file("HXQ=S1.Datt"), "new tail").ok());
  EXPECT_EQ(dir.read("HXQ-S1.Datt"), "new base");
  EXPECT_EQ(dir.read("HXQ=S1.Datt"), "new tail");
  EXPECT_EQ(fs::status(dir.file("HXQ-S1.Datt")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"HXQ-S1.Datt", "HXQ=S1.Datt"}));
}

// While the new pair is being put in place, the plug-in's lookup finds only the old files, and
// both new files are complete before the first one takes its name.
TEST(EaseExchange, TemporaryFilesAreCompleteAndNeverTakenForDataFiles) {
  ScratchDir dir;
  dir.write("HXQ-S1.Datt", "old base");
  dir.write("HXQ=S1.Datt", "old tail");
  int calls = 0;
  const Status s = detail::WriteFilePair(
      dir.file("HXQ-S1.Datt"), "new base", dir.file("HXQ=S1.Datt"), "new tail", [&](const char *from, const char *to) {
        if (++calls == 1) {
          for (const char *name : {"HXQ-S1.Datt", "hxq-s1.datt", "HXQ=S1.Datt", "HXQ=S1.DATT"}) {
            const auto found = kestrune::findFile(dir.folder(), name);
            EXPECT_TRUE(found && (found->filename() == "HXQ-S1.Datt" || found->filename() == "HXQ=S1.Datt")) << name;
          }
          int complete = 0;
          for (const std::string &n : Names(dir))
            if (n.find(".~tmp") != std::string::npos)
              complete += dir.read(n) == "new base" || dir.read(n) == "new tail" ? 1 : 0;
          EXPECT_EQ(complete, 2);
        }
        return std::rename(from, to);
      });
  ASSERT_TRUE(s.ok()) << s.message();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(dir.read("HXQ=S1.Datt"), "new tail");
}

TEST(EaseExchange, AFailedPairLeavesTheOldPair) {
  struct Case {
    const char *what;
    bool oldTail;    // an old tail file exists
    int failingCall; // the rename that fails, 0 for none
    bool readOnlyTail;
    bool missingFolder;
  };
  for (const Case &c : {Case{"second rename fails", true, 2, false, false},
                        Case{"second rename fails, no old tail", false, 2, false, false},
                        Case{"first rename fails", true, 1, false, false}, Case{"read-only tail", true, 0, true, false},
                        Case{"no folder", true, 0, false, true}}) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    dir.write("HXQ-S1.Datt", "old base");
    if (c.oldTail)
      dir.write("HXQ=S1.Datt", "old tail");
    if (c.readOnlyTail)
      fs::permissions(dir.file("HXQ=S1.Datt"), fs::perms::owner_read);
    const std::vector<std::string> before = Names(dir);
    const std::string folder = c.missingFolder ? dir.file("gone/") : dir.folder();
    int calls = 0;
    const Status s = detail::WriteFilePair(folder + "HXQ-S1.Datt", "new base", folder + "HXQ=S1.Datt", "new tail",
                                           [&](const char *from, const char *to) {
                                             if (++calls == c.failingCall) {
                                               errno = EIO;
                                               return -1;
                                             }
                                             return std::rename(from, to);
                                           });
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.message().find("HXQ"), std::string::npos) << s.message();
    EXPECT_EQ(dir.read("HXQ-S1.Datt"), "old base");
    if (c.oldTail)
      EXPECT_EQ(dir.read("HXQ=S1.Datt"), "old tail");
    EXPECT_EQ(Names(dir), before);
  }
}

} // namespace
} // namespace orq::testing
