/*
 * Tests the exchange files shared with the plug-in: how they are named, which folder holds them,
 * and how they and other writers that replace whole files put new bytes in place. The folder rule
 * is checked against the plug-in's own rule while HOME, WINEPREFIX and EASE_HXQ_DIR are set
 * through the scoped EnvVar. Pair writes go through detail::WriteFilePair with an injected rename,
 * so a test can inspect the folder between the two renames or make either one fail. The link test
 * runs the project, model, scene, store, pair and plain writers through symbolic links and checks
 * that only the final targets change.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

// Before the exchange fixture, whose model helper shares the table model's name.
#include "engine/project_fixture.h"

#include "easelink/datasetstore.h"
#include "easelink/exchange.h"
#include "easelink_fixture.h"
#include "engine/module1.h"
#include "engine/projectcommands.h"
#include "engine/projectfile.h"
#include "room3d/core/scene.h"
#include "room3d/core/scenefile.h"

namespace orq::testing {
namespace {

namespace fs = std::filesystem;

// Lists file names directly in the folder, without recursion, sorted so that before and after
// listings compare regardless of directory order; a leftover temporary file shows up as an extra
// name.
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
  // Keeps any earlier value so the destructor can put it back, and a null value unsets the
  // variable. The name is held only as a pointer, so it must outlive the object, as the string
  // literals here do.
  EnvVar(const char *name, const char *value) : name_(name) {
    if (const char *old = std::getenv(name))
      old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // EnvVar objects in one scope are destroyed in reverse order, each restoring its own variable.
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
  // The scratch folder's text ends with a separator, so h + ".wine" names a path inside it.
  const std::string h = home.folder();
  // EASE_HXQ_DIR wins over WINEPREFIX, which wins over a ~/.wine folder, which wins over
  // ~/ease-hxq/. An empty variable counts as unset, a trailing slash on the prefix is not doubled,
  // a file named .wine is ignored, and with no HOME only WINEPREFIX yields a folder.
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
    // ~/.wine is removed every round so one case's folder or file does not carry into the next;
    // `ec` keeps a missing one from throwing.
    fs::remove_all(home.file(".wine"), ec);
    if (c.homeWine)
      fs::create_directories(home.file(".wine"));
    if (c.homeWineFile)
      home.write(".wine", "x");
    // The three variables live until the end of this iteration and are restored before the next
    // case sets them again.
    EnvVar over("EASE_HXQ_DIR", c.over);
    EnvVar prefix("WINEPREFIX", c.prefix);
    EnvVar homeVar("HOME", c.noHome ? nullptr : h.c_str());
    EXPECT_EQ(ExchangeFolder(), c.want);
    const fs::path plugin = kestrune::exchangeFolder();
    // The plug-in's path is passed through WithBackslash before comparing, and an empty path stays
    // empty.
    EXPECT_EQ(plugin.empty() ? std::string() : WithBackslash(plugin.string()), c.want) << "the plug-in's folder";
  }
}

TEST(EaseExchange, FileNames) {
  struct Case {
    int slot;
    bool tail;
    const char *name;
  };
  // The slot becomes one hex digit (10 gives A, 15 gives F), the tail file uses "=" where the base
  // uses "-", and slots outside 0 to 15 give an empty name.
  for (const Case &c :
       {Case{0, false, "HXQ-S0.Datt"}, Case{1, false, "HXQ-S1.Datt"}, Case{1, true, "HXQ=S1.Datt"},
        Case{10, false, "HXQ-SA.Datt"}, Case{15, true, "HXQ=SF.Datt"}, Case{16, false, ""}, Case{-1, false, ""}})
    EXPECT_EQ(PluginFileName(c.slot, c.tail), c.name) << c.slot;
}

TEST(EaseExchange, PairReplacesBothFilesAndKeepsTheirMode) {
  ScratchDir dir;
  dir.write("HXQ-S1.Datt", "old base");
  // The base file gets a non-default mode that must survive its replacement; the tail file does
  // not exist yet.
  fs::permissions(dir.file("HXQ-S1.Datt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFilePair(dir.file("HXQ-S1.Datt"), "new base", dir.file("HXQ=S1.Datt"), "new tail").ok());
  EXPECT_EQ(dir.read("HXQ-S1.Datt"), "new base");
  EXPECT_EQ(dir.read("HXQ=S1.Datt"), "new tail");
  EXPECT_EQ(fs::status(dir.file("HXQ-S1.Datt")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Only the two data files remain, so no temporary file was left behind.
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"HXQ-S1.Datt", "HXQ=S1.Datt"}));
}

// While the new pair is being put in place, the plug-in's lookup finds only the old files, and
// both new files are complete before the first one takes its name.
TEST(EaseExchange, TemporaryFilesAreCompleteAndNeverTakenForDataFiles) {
  ScratchDir dir;
  dir.write("HXQ-S1.Datt", "old base");
  dir.write("HXQ=S1.Datt", "old tail");
  int calls = 0;
  // The injected rename runs its checks on the first call, after both temporary files are written
  // and before either takes its final name.
  const Status s = detail::WriteFilePair(
      dir.file("HXQ-S1.Datt"), "new base", dir.file("HXQ=S1.Datt"), "new tail", [&](const char *from, const char *to) {
        if (++calls == 1) {
          // Each name is also looked up in other letter cases, and every lookup must land on an
          // old data file, never on a temporary one.
          for (const char *name : {"HXQ-S1.Datt", "hxq-s1.datt", "HXQ=S1.Datt", "HXQ=S1.DATT"}) {
            const auto found = kestrune::findFile(dir.folder(), name);
            EXPECT_TRUE(found && (found->filename() == "HXQ-S1.Datt" || found->filename() == "HXQ=S1.Datt")) << name;
          }
          int complete = 0;
          // Temporary files carry ".~tmp" in their names, and both must already hold their
          // complete new text.
          for (const std::string &n : Names(dir))
            if (n.find(".~tmp") != std::string::npos)
              complete += dir.read(n) == "new base" || dir.read(n) == "new tail" ? 1 : 0;
          EXPECT_EQ(complete, 2);
        }
        return std::rename(from, to);
      });
  ASSERT_TRUE(s.ok()) << s.message();
  // One rename per file.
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
  // The cases fail the second rename after the first has replaced the base, with and without an
  // old tail; fail the first rename; use a tail the owner cannot write; and use a folder that does
  // not exist.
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
                                             // A failing call sets errno and returns -1, as rename
                                             // does, so the writer takes the same path as on a
                                             // real failure.
                                             if (++calls == c.failingCall) {
                                               errno = EIO;
                                               return -1;
                                             }
                                             return std::rename(from, to);
                                           });
    ASSERT_FALSE(s.ok());
    // The message must name the files involved.
    EXPECT_NE(s.message().find("HXQ"), std::string::npos) << s.message();
    // Even when the first rename already went through, the old base must be back in place.
    EXPECT_EQ(dir.read("HXQ-S1.Datt"), "old base");
    if (c.oldTail)
      EXPECT_EQ(dir.read("HXQ=S1.Datt"), "old tail");
    // The same names as before: temporary files are removed, and no tail is created where there
    // was none.
    EXPECT_EQ(Names(dir), before);
  }
}

// Every writer that replaces a file whole writes through a symbolic link: the file at the end of
// the link's chain gets the new bytes and each link stays the link it was. Relative links are read
// against their own folder; a loop is refused and leaves every file as it was.
TEST(LinkedFiles, WritersWriteThroughSymbolicLinks) {
  struct Link {
    std::string name; // in the folder
    std::string to;   // the link's own text; a leading "@" stands for the folder
  };
  // The write through the links; it names in `want` a text each target must hold afterwards.
  using Write = std::function<Status(const ScratchDir &, std::vector<std::string> &want)>;
  struct Case {
    const char *what;
    std::vector<Link> links;
    std::vector<std::string> targets; // the files written, in the order of `want`
    Write write;
    const char *refusal = nullptr; // a part of the message when the write is refused
  };
  // A project "real/hall.LLA" loaded in a main-window state, its scratch copies aside.
  const auto loadProject = [](const ScratchDir &dir, Fixture &fx) {
    fs::create_directories(dir.file("temp"));
    fx.f.ViaTemp = dir.file("temp/");
    fx.f.ViaSource = dir.file("real/");
    fx.t.TextComment = "Hall A";
    std::string name = "hall.LLA";
    // Returns ExFile's result; a false one ends the case with "no project".
    return ExFile(fx.c, fx.f.ViaSource, name);
  };
  // Turns any dialog message into a failure that quotes its first text, so a write that had to ask
  // the user counts as failed even if it saved.
  const auto unasked = [](const Fixture &fx, bool saved) {
    if (!fx.dlg.messages.empty())
      return Status::failure("asked: " + fx.dlg.messages[0].text);
    return saved ? Status::success() : Status::failure("not saved");
  };
  // Builds a case that writes the given bytes to the link with WriteFileAtomic and expects them at
  // the target.
  const auto plainWrite = [](const char *link, const char *bytes) {
    return [=](const ScratchDir &dir, std::vector<std::string> &want) {
      want = {bytes};
      return WriteFileAtomic(dir.file(link), bytes);
    };
  };
  // The model's file name comes from ModelFilePath, so the link carries the name the model writer
  // uses.
  const std::string model = fs::path(ModelFilePath("", "QA100")).filename().string();
  // In the relative-link case, "sub" links to real and rel.txt's text is read against real/, its
  // own folder, so "../real/a.txt" reaches real/a.txt. The dangling case expects the missing
  // target to be created, and the loop case has two links that name each other.
  const std::vector<Case> cases = {
      {"project saved through the link it was opened by",
       {{"link.LLA", "@real/hall.LLA"}},
       {"real/hall.LLA"},
       [&](const ScratchDir &dir, std::vector<std::string> &want) {
         Fixture fx;
         if (!loadProject(dir, fx))
           return Status::failure("no project");
         // The source folder now points at the link's folder, so InFile opens the project by the
         // link's path.
         fx.f.ViaSource = dir.folder();
         if (!InFile(fx.c, dir.file("link.LLA")))
           return Status::failure("not opened through the link");
         fx.t.TextComment = "Hall B";
         want = {"Hall B"};
         return unasked(fx, MenuGarder_Click(fx.c));
       }},
      {"project saved as onto a link to its own file",
       {{"link.LLA", "real/hall.LLA"}},
       {"real/hall.LLA"},
       [&](const ScratchDir &dir, std::vector<std::string> &want) {
         Fixture fx;
         if (!loadProject(dir, fx))
           return Status::failure("no project");
         fx.t.TextComment = "Hall B";
         // The save-as dialog answers with the link's path, which leads back to the project's own
         // file.
         fx.dlg.files = {dir.file("link.LLA")};
         want = {"Hall B"};
         return unasked(fx, MenuGarderA_Click(fx.c));
       }},
      {"model file",
       {{model, "real/" + model}},
       {"real/" + model},
       [](const ScratchDir &dir, std::vector<std::string> &want) {
         Modele old = TableModel("QA100");
         if (!SaveModelFile(old, dir.file("real/"), "01-02-2024"))
           return Status::failure("no old model");
         Modele m = TableModel("QA600");
         // QA600's data under QA100's name, so the save replaces the old file with different
         // bytes.
         SetName(m.Name, "QA100");
         const Status st = SaveModelFile(m, dir.folder(), "01-02-2024");
         want = {EncodeModele(m)};
         return st;
       }},
      {"scene",
       {{"room.LLC", "@real/room.LLC"}},
       {"real/room.LLC"},
       [](const ScratchDir &dir, std::vector<std::string> &want) {
         auto scene = std::make_unique<Scene>();
         if (!OutFile3d(*scene, dir.file("real/room.LLC"), "01-02-2027"))
           return Status::failure("no old scene");
         // Changing one value makes the new scene's bytes differ from the old ones.
         scene->EmePresent[0] = -1;
         const Status st = OutFile3d(*scene, dir.file("room.LLC"), "01-02-2027");
         // The expected bytes are built for the link path, the path the writer was given.
         want = {SceneBytes(*scene, dir.file("room.LLC"), "01-02-2027")};
         return st;
       }},
      {"data-set store",
       {{"HXQ.Rnd", "real/HXQ.Rnd"}},
       {"real/HXQ.Rnd"},
       [](const ScratchDir &dir, std::vector<std::string> &want) {
         NewSet set;
         set.Name = "Before";
         set.ArrayCount = 1;
         if (!CommandAdd(dir.file("real/HXQ.Rnd"), set))
           return Status::failure("no old store");
         // A second add through the link must land in the same store, so "Linked" appears in
         // real/HXQ.Rnd.
         set.Name = "Linked";
         want = {"Linked"};
         return CommandAdd(dir.file("HXQ.Rnd"), set).status();
       }},
      {"exchange pair",
       {{"HXQ-S1.Datt", "real/HXQ-S1.Datt"}, {"HXQ=S1.Datt", "@real/HXQ=S1.Datt"}},
       {"real/HXQ-S1.Datt", "real/HXQ=S1.Datt"},
       [](const ScratchDir &dir, std::vector<std::string> &want) {
         if (!WriteFilePair(dir.file("real/HXQ-S1.Datt"), "old base", dir.file("real/HXQ=S1.Datt"), "old tail"))
           return Status::failure("no old pair");
         want = {"new base", "new tail"};
         // The base link's text is relative and the tail link's text is absolute, and both must be
         // followed.
         return WriteFilePair(dir.file("HXQ-S1.Datt"), "new base", dir.file("HXQ=S1.Datt"), "new tail");
       }},
      {"relative link from a folder of its own",
       {{"sub", "real"}, {"real/rel.txt", "../real/a.txt"}},
       {"real/a.txt"},
       plainWrite("sub/rel.txt", "new")},
      {"chain of two links",
       {{"chain.txt", "mid.txt"}, {"mid.txt", "@real/a.txt"}},
       {"real/a.txt"},
       plainWrite("chain.txt", "new")},
      {"dangling link", {{"dangling.txt", "real/none.txt"}}, {"real/none.txt"}, plainWrite("dangling.txt", "new")},
      {"read-only target",
       {{"ro.txt", "real/ro.txt"}},
       {},
       [](const ScratchDir &dir, std::vector<std::string> &) {
         // The target is made read-only before the write, which must then be refused.
         fs::permissions(dir.file("real/ro.txt"), fs::perms::owner_read);
         return WriteFileAtomic(dir.file("ro.txt"), "new");
       },
       "write-protected"},
      {"loop", {{"loopA.txt", "loopB.txt"}, {"loopB.txt", "@loopA.txt"}}, {}, plainWrite("loopA.txt", "new"), "loop"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    ScratchDir dir;
    fs::create_directories(dir.file("real"));
    dir.write("real/a.txt", "old");
    dir.write("real/ro.txt", "old");
    // A leading "@" becomes the scratch folder's absolute path; any other text makes a relative
    // link.
    const auto linkText = [&dir](const Link &l) {
      return l.to.starts_with("@") ? dir.folder() + l.to.substr(1) : l.to;
    };
    for (const Link &l : k.links)
      fs::create_symlink(linkText(l), dir.file(l.name));
    std::vector<std::string> want;
    const Status st = k.write(dir, want);
    // A refused write must leave both prepared files holding "old".
    if (k.refusal) {
      ASSERT_FALSE(st.ok());
      EXPECT_NE(st.message().find(k.refusal), std::string::npos) << st.message();
      EXPECT_EQ(dir.read("real/a.txt"), "old");
      EXPECT_EQ(dir.read("real/ro.txt"), "old");
    } else {
      ASSERT_TRUE(st.ok()) << st.message();
      ASSERT_EQ(want.size(), k.targets.size());
      // A target only needs to contain each wanted text, since project, model and store files hold
      // more than that text.
      for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NE(dir.read(k.targets[i]).find(want[i]), std::string::npos) << k.targets[i];
    }
    // In every case the links themselves are untouched: still links, with their original text.
    for (const Link &l : k.links) {
      EXPECT_TRUE(fs::is_symlink(dir.file(l.name))) << l.name;
      std::error_code ec;
      EXPECT_EQ(fs::read_symlink(dir.file(l.name), ec).string(), linkText(l)) << l.name;
    }
    // No name containing ".~" may remain anywhere under the folder, whether the write succeeded or
    // not.
    for (const auto &entry : fs::recursive_directory_iterator(dir.folder()))
      EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << entry.path();
  }
}

} // namespace
} // namespace orq::testing
