// The per-user settings store: folders, units, language and the last project read, kept between
// runs as string values addressed by section and key.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/state.h"

namespace orq {

inline constexpr const char *kSectionApplication = "[Application]";
inline constexpr const char *kSectionPath = "[Path]";
inline constexpr const char *kSectionSettings = "[Settings]";
inline constexpr const char *kKeyLastProject = "Insurance";

// One store per program (the executable's base name); a missing key gives nothing.
class SettingsStore {
public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::string> value(const std::string &section, const std::string &key) const = 0;
  virtual void setValue(const std::string &section, const std::string &key, const std::string &value) = 0;

  std::string value(const std::string &section, const std::string &key, const std::string &fallback) const {
    auto v = value(section, key);
    return v ? *v : fallback;
  }
};

// A store in memory; it also keeps the order of the writes.
class MemorySettingsStore : public SettingsStore {
public:
  struct Write {
    std::string section;
    std::string key;
    std::string value;
  };
  std::vector<Write> writes;

  std::optional<std::string> value(const std::string &section, const std::string &key) const override {
    auto it = values_.find({section, key});
    if (it == values_.end())
      return std::nullopt;
    return it->second;
  }
  using SettingsStore::value;
  void setValue(const std::string &section, const std::string &key, const std::string &value) override {
    values_[{section, key}] = value;
    writes.push_back({section, key, value});
  }

private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

// The values SaveSettings writes beside the folders.
struct UserSettings {
  bool LangueRusse = false;
  std::string UniteTaille = "cm";
  std::string UniteEspace = "m";
};

// Local date as mm-dd-yyyy and time as hh:mm:ss.
std::string DateText(std::chrono::system_clock::time_point t);
std::string TimeText(std::chrono::system_clock::time_point t);

// Writes the application record, the six folders, the language and both units, one value at a time.
void SaveSettings(SettingsStore &store, const Folders &f, const UserSettings &u,
                  std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// What the menu item "Last" shows: its tag (the path) and its caption.
struct LastProjectMenu {
  std::string tag;
  std::string caption;
};

// Records path as the last project when it is not empty, and gives what the menu shows; a last
// project that no longer exists is forgotten.
LastProjectMenu UpdateLastProject(SettingsStore &store, const std::string &path);

// path when it names a folder, else fallback.
std::string DirOrDefault(const std::string &path, const std::string &fallback);

} // namespace orq
