/*
 * Tests the settings code against an in-memory store. SaveSettings writes a fixed list of keys in
 * a fixed order. UpdateLastProject builds the last-project menu entry and forgets a stored project
 * whose file no longer exists. DirOrDefault keeps an existing folder and otherwise returns the
 * default.
 */
#include <filesystem>
#include <regex>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/settings.h"
#include "test_model_support.h"

using namespace orq;
using orq::testing::ScratchDir;

TEST(SettingsSave, WritesEveryKeyInOrder) {
  MemorySettingsStore store;
  Folders f;
  f.ViaDefaultSource = "/src/";
  f.ViaRapport = "/rep/";
  f.ViaHelp = "/help/";
  f.ViaEASE = "/ease/";
  f.ViaPLR = "/plr/";
  f.ViaTemp = "/tmp/";
  f.ViaExe = "/exe/";
  UserSettings u;
  u.UniteTaille = "in";
  u.UniteEspace = "ft";
  SaveSettings(store, f, u);

  // The order of writes is checked as well as the values: fourteen keys across Application, Path
  // and Settings.
  const std::vector<std::pair<std::string, std::string>> keys = {{"[Application]", "ProductName"},
                                                                 {"[Application]", "CompanyName"},
                                                                 {"[Application]", "Version"},
                                                                 {"[Application]", "Date"},
                                                                 {"[Application]", "Temps"},
                                                                 {"[Path]", "Source"},
                                                                 {"[Path]", "Rapport"},
                                                                 {"[Path]", "Help"},
                                                                 {"[Path]", "EASE"},
                                                                 {"[Path]", "PLR"},
                                                                 {"[Path]", "Temp"},
                                                                 {"[Settings]", "Lang"},
                                                                 {"[Settings]", "Size units"},
                                                                 {"[Settings]", "Space units"}};
  ASSERT_EQ(store.writes.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store.writes[i].section, keys[i].first) << i;
    EXPECT_EQ(store.writes[i].key, keys[i].second) << i;
  }
  EXPECT_EQ(store.value("[Application]", "ProductName", ""), "ORQ");
  EXPECT_EQ(store.value("[Application]", "CompanyName", ""), "HXQ Inc.");
  EXPECT_EQ(store.value("[Application]", "Version", ""), "16");
  // Only the shapes are checked, two-two-four digits for the date and hh:mm:ss for the time,
  // because the values come from the clock.
  EXPECT_TRUE(std::regex_match(store.value("[Application]", "Date", ""), std::regex(R"(\d\d-\d\d-\d{4})")));
  EXPECT_TRUE(std::regex_match(store.value("[Application]", "Temps", ""), std::regex(R"(\d\d:\d\d:\d\d)")));
  EXPECT_EQ(store.value("[Path]", "Source", ""), "/src/");
  EXPECT_EQ(store.value("[Path]", "Temp", ""), "/tmp/");
  EXPECT_EQ(store.value("[Settings]", "Lang", ""), "en");
  EXPECT_EQ(store.value("[Settings]", "Size units", ""), "in");
  EXPECT_EQ(store.value("[Settings]", "Space units", ""), "ft");
  EXPECT_FALSE(store.value("[Settings]", "Insurance"));
  // The program folder is set on the Folders but is never written, and a save leaves the Insurance
  // key unset.
  EXPECT_FALSE(store.value("[Path]", "Exe"));
}

TEST(SettingsLastProject, CaptionsAndForgottenProjects) {
  // Files in the temporary folder whose full paths have the lengths the caption rule turns on.
  const std::string base = "/tmp/q" + std::to_string(::getpid());
  // The path is padded with 'x' until it reaches the wanted length in bytes. The multibyte tail
  // below therefore gives fewer characters than bytes.
  auto pathOf = [&](std::size_t chars, const std::string &tail) {
    std::string p = base;
    while (p.size() + tail.size() < chars)
      p += 'x';
    return p + tail;
  };
  const std::string p24 = pathOf(24, ".LLA");
  const std::string p25 = pathOf(25, ".LLA");
  const std::string p24wide = pathOf(26, "\xC3\xA9\xC3\xA9.LLA"); // 24 characters, 26 bytes
  for (const auto &p : {p24, p25, p24wide})
    std::ofstream(p) << "x";

  MemorySettingsStore store;
  EXPECT_EQ(UpdateLastProject(store, p24).caption, p24);
  // The caption rule counts characters, not bytes, so this 26-byte path of 24 characters is still
  // shown whole.
  EXPECT_EQ(UpdateLastProject(store, p24wide).caption, p24wide);
  const LastProjectMenu m25 = UpdateLastProject(store, p25);
  EXPECT_EQ(m25.tag, p25);
  // At 25 characters the third character is replaced by "..". For example "/tmp/q…" becomes
  // "/t..p/q…", so the caption is 2+2+22 = 26 characters.
  EXPECT_EQ(m25.caption, p25.substr(0, 2) + ".." + p25.substr(3));
  EXPECT_EQ(m25.caption.size(), 26u);

  // An empty path only shows what is stored.
  EXPECT_EQ(UpdateLastProject(store, "").tag, p25);
  // The empty-path call wrote nothing, so the store holds only the three writes from the named
  // paths.
  EXPECT_EQ(store.writes.size(), 3u);

  std::filesystem::remove(p25);
  // Once the stored file is gone, the menu shows "--" with no tag, and the stored entry is emptied
  // rather than removed.
  const LastProjectMenu gone = UpdateLastProject(store, "");
  EXPECT_EQ(gone.tag, "");
  EXPECT_EQ(gone.caption, "--");
  EXPECT_EQ(store.value("[Settings]", "Insurance", "?"), "");

  MemorySettingsStore fresh;
  // With nothing stored, the empty-path call still shows "--" and does not write to the store.
  EXPECT_EQ(UpdateLastProject(fresh, "").caption, "--");
  EXPECT_TRUE(fresh.writes.empty());
  for (const auto &p : {p24, p24wide})
    std::filesystem::remove(p);
}

TEST(SettingsFolders, DirOrDefault) {
  ScratchDir dir;
  dir.write("file.txt", "x");
  std::filesystem::create_directory(dir.file("locked"));
  // The folder is left readable by its owner only. DirOrDefault still returns it below, so limited
  // permissions alone do not send it to the default.
  std::filesystem::permissions(dir.file("locked"), std::filesystem::perms::owner_read);
  EXPECT_EQ(DirOrDefault(dir.folder(), "D"), dir.folder());
  EXPECT_EQ(DirOrDefault(dir.file("locked/"), "D"), dir.file("locked/"));
  // A plain file, a missing folder and an empty string each fall back to the default.
  EXPECT_EQ(DirOrDefault(dir.file("file.txt"), "D"), "D");
  EXPECT_EQ(DirOrDefault(dir.file("missing/"), "D"), "D");
  EXPECT_EQ(DirOrDefault("", "D"), "D");
}
