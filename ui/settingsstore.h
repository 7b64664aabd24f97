// The per-user settings store of ORQ on QSettings: an INI file in the user's configuration
// folder, named after the executable. Sections keep their names without the brackets in the file
// ("[Path]" is the section Path).
#pragma once

#include <QSettings>
#include <memory>
#include <optional>
#include <string>

#include "engine/settings.h"

namespace orq {

class QtSettingsStore : public SettingsStore {
public:
  // applicationName: the executable's base name. A file path, when given, replaces the user's
  // own store (tests).
  explicit QtSettingsStore(const std::string &applicationName, const std::string &filePath = {});
  std::optional<std::string> value(const std::string &section, const std::string &key) const override;
  using SettingsStore::value;
  void setValue(const std::string &section, const std::string &key, const std::string &value) override;
  std::string fileName() const;

private:
  static QString groupKey(const std::string &section, const std::string &key);
  std::unique_ptr<QSettings> settings_;
};

} // namespace orq
