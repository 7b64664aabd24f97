/*
 * Formats the local date and time and writes the application record, the folders and the user
 * settings into the settings store. It keeps the "Last" menu item in step with the stored
 * last-project path and picks a folder or its fallback.
 */
#include "engine/settings.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/module1.h"
#include "engine/version.h"

namespace orq {

namespace {

std::tm localTime(std::chrono::system_clock::time_point t) {
  const std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  // tm starts zeroed, and the result of localtime_r is not checked.
  localtime_r(&tt, &tm);
  return tm;
}

// The byte offset of character n of a UTF-8 text (its size when n is past the end).
std::size_t charOffset(const std::string &s, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so count advances once per character, at
    // its lead byte.
    if ((static_cast<unsigned char>(s[i]) & 0xC0u) == 0x80u)
      continue;
    if (count == n)
      return i;
    ++count;
  }
  return s.size();
}

} // namespace

std::string DateText(std::chrono::system_clock::time_point t) {
  const std::tm tm = localTime(t);
  char buf[48];
  // tm_mon counts from 0 and tm_year from 1900, hence the + 1 and + 1900.
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
  return buf;
}

std::string TimeText(std::chrono::system_clock::time_point t) {
  const std::tm tm = localTime(t);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

void SaveSettings(SettingsStore &store, const Folders &f, const UserSettings &u,
                  std::chrono::system_clock::time_point now) {
  store.setValue(kSectionApplication, "ProductName", version::ProductName);
  store.setValue(kSectionApplication, "CompanyName", version::CompanyName);
  store.setValue(kSectionApplication, "Version", std::to_string(version::Revision));
  store.setValue(kSectionApplication, "Date", DateText(now));
  store.setValue(kSectionApplication, "Temps", TimeText(now));
  store.setValue(kSectionPath, "Source", f.ViaDefaultSource);
  store.setValue(kSectionPath, "Rapport", f.ViaRapport);
  store.setValue(kSectionPath, "Help", f.ViaHelp);
  store.setValue(kSectionPath, "EASE", f.ViaEASE);
  store.setValue(kSectionPath, "PLR", f.ViaPLR);
  store.setValue(kSectionPath, "Temp", f.ViaTemp);
  store.setValue(kSectionSettings, "Lang", u.LangueRusse ? "ru" : "en");
  store.setValue(kSectionSettings, "Size units", u.UniteTaille);
  store.setValue(kSectionSettings, "Space units", u.UniteEspace);
}

LastProjectMenu UpdateLastProject(SettingsStore &store, const std::string &path) {
  if (!path.empty())
    store.setValue(kSectionSettings, kKeyLastProject, path);
  LastProjectMenu menu;
  menu.tag = store.value(kSectionSettings, kKeyLastProject, "");
  // Lengths are counted in characters, so a multi-byte character is never cut. For example, a
  // 30-character path keeps its first 2 characters, then "..", then its last 22 (from character
  // 8), which makes 26 characters.
  const std::size_t chars = CharCount(menu.tag);
  if (chars < 25)
    menu.caption = menu.tag;
  else
    menu.caption =
        menu.tag.substr(0, charOffset(menu.tag, 2)) + ".." + menu.tag.substr(charOffset(menu.tag, chars - 22));
  // The existence check comes after the caption is built and overrides it with "--". The store is
  // written only when it held a non-empty path.
  if (!FileExists(menu.tag)) {
    if (!menu.tag.empty())
      store.setValue(kSectionSettings, kKeyLastProject, "");
    menu.tag.clear();
    menu.caption = "--";
  }
  return menu;
}

std::string DirOrDefault(const std::string &path, const std::string &fallback) {
  std::error_code ec;
  // Any error from is_directory counts as not a folder, so the fallback is returned.
  if (!path.empty() && std::filesystem::is_directory(path, ec) && !ec)
    return path;
  return fallback;
}

} // namespace orq
