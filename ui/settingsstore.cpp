/*
 * Maps each section and key of the store onto one QSettings key and keeps every value as a string,
 * written to the file as soon as it is set.
 */
#include "ui/settingsstore.h"

namespace orq {

QtSettingsStore::QtSettingsStore(const std::string &applicationName, const std::string &filePath) {
  if (filePath.empty()) {
    // Without a path the store is the user-scope INI file named by the organisation string and
    // applicationName.
    settings_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("HXQ"),
                                            QString::fromStdString(applicationName));
  } else {
    settings_ = std::make_unique<QSettings>(QString::fromStdString(filePath), QSettings::IniFormat);
  }
}

QString QtSettingsStore::groupKey(const std::string &section, const std::string &key) {
  QString group = QString::fromStdString(section);
  // Brackets go only as a pair: "[Path]" and "Width" give "Path/Width", while "[Path" keeps its
  // bracket.
  if (group.startsWith('[') && group.endsWith(']') && group.size() >= 2) {
    group = group.mid(1, group.size() - 2);
  }
  // "/" would open a sub-group in QSettings; the store's keys never hold one.
  group.replace('/', '_');
  QString k = QString::fromStdString(key);
  k.replace('/', '_');
  return group + '/' + k;
}

std::optional<std::string> QtSettingsStore::value(const std::string &section, const std::string &key) const {
  const QString k = groupKey(section, key);
  // Checking first keeps a missing key apart from one stored as an empty string.
  if (!settings_->contains(k)) {
    return std::nullopt;
  }
  return settings_->value(k).toString().toStdString();
}

void QtSettingsStore::setValue(const std::string &section, const std::string &key, const std::string &value) {
  settings_->setValue(groupKey(section, key), QString::fromStdString(value));
  // Syncing after each write puts the value in the file at once.
  settings_->sync();
}

std::string QtSettingsStore::fileName() const { return settings_->fileName().toStdString(); }

} // namespace orq
