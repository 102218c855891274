/*
 * Reads and writes the program's persistent values through the one QSettings that SettingsStore
 * owns. Every reader falls back to a default when a value is missing or not a number, and the
 * speed and autosave readers also clamp to a range. checkVersion is the start-up step: it compares
 * the stored stamp with the running one, may drop the Workspace group, and then records the new
 * stamp. Writers that end in sync flush at once; writePlaybackSpeed and writeLanguageChoice leave
 * flushing to QSettings or a later sync().
 */
#include "app/shell/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "app/shell/shell_strings.h"
#include "midi/playback_schedule.h"
#include "render/kit/qt_text.h"

namespace kanata {

namespace {

// Index i of this array names the key for entry i of a VersionStamp.
constexpr std::array<const char*, 5> kVersionKeys{"Version/Version0", "Version/Version1",
                                                  "Version/Version2", "Version/Version3",
                                                  "Version/Version4"};
constexpr const char* kResetKey = "Reset/Reset";
constexpr const char* kWorkspaceGroup = "Workspace";
constexpr const char* kRecentGroup = "Recent File List";
constexpr std::string_view kAutosaveKey = "AutosaveMinutes";
constexpr std::string_view kLanguageKey = "Language";

// An integer value; `fallback` when it is missing or not a number.
int32_t readInt(const QSettings& settings, const QString& key, int32_t fallback) {
  const QVariant value = settings.value(key);
  // An absent key gives an invalid QVariant.
  if (!value.isValid()) return fallback;
  bool ok = false;
  // A stored "7" reads as 7; text such as "x" leaves ok false, so the fallback is returned.
  const int read = value.toInt(&ok);
  return ok ? read : fallback;
}

QString settingKey(std::string_view name) {
  // For example, "AutosaveMinutes" becomes the key "settings/AutosaveMinutes".
  return QStringLiteral("settings/") + qtText(name);
}

}  // namespace

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings)
    : settings_(std::move(settings)) {}

std::unique_ptr<QSettings> SettingsStore::openUserSettings() {
  return std::make_unique<QSettings>(QStringLiteral("Kanata"), qtText(kSettingsName));
}

std::unique_ptr<QSettings> SettingsStore::openFile(const QString& path) {
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

VersionStamp SettingsStore::storedVersion() const {
  VersionStamp stamp{};
  for (std::size_t i = 0; i < stamp.size(); ++i)
    stamp[i] = readInt(*settings_, QString::fromLatin1(kVersionKeys[i]), kNoStoredVersion);
  return stamp;
}

int32_t SettingsStore::storedReset() const {
  return readInt(*settings_, QString::fromLatin1(kResetKey), 0);
}

bool SettingsStore::checkVersion(const VersionStamp& running) {
  // The decision must read the stored stamp and flag before the lines below overwrite them.
  // Removing the group drops the geometry, the state and the hidden buttons together.
  const bool reset = workspaceNeedsReset(storedVersion(), running, storedReset());
  if (reset) settings_->remove(QString::fromLatin1(kWorkspaceGroup));
  for (std::size_t i = 0; i < running.size(); ++i)
    settings_->setValue(QString::fromLatin1(kVersionKeys[i]), running[i]);
  // Clearing the flag makes a requested reset happen on one start only.
  settings_->setValue(QString::fromLatin1(kResetKey), 0);
  return reset;
}

void SettingsStore::requestWorkspaceReset() {
  settings_->setValue(QString::fromLatin1(kResetKey), 1);
  // sync writes the flag to storage now, rather than on QSettings' own schedule.
  settings_->sync();
}

AppSettings SettingsStore::readAppSettings() const {
  AppSettings read;
  for (const AppSettingField& field : kAppSettingFields) {
    // Each flag's value in a default-built AppSettings becomes its fallback, and any nonzero
    // stored number reads as true.
    const int32_t fallback = read.*(field.flag) ? 1 : 0;
    read.*(field.flag) = readInt(*settings_, settingKey(field.name), fallback) != 0;
  }
  return read;
}

void SettingsStore::writeAppSettings(const AppSettings& values) {
  for (const AppSettingField& field : kAppSettingFields)
    settings_->setValue(settingKey(field.name), values.*(field.flag) ? 1 : 0);
  settings_->sync();
}

int32_t SettingsStore::readPlaybackSpeed() const {
  const int32_t stored =
      readInt(*settings_, QStringLiteral("Playback/Speed"), PlaybackOptions::kNormalSpeedPercent);
  // For example, a stored speed above kMaxSpeedPercent reads as kMaxSpeedPercent.
  return std::clamp(stored, PlaybackOptions::kMinSpeedPercent, PlaybackOptions::kMaxSpeedPercent);
}

void SettingsStore::writePlaybackSpeed(int32_t percent) {
  settings_->setValue(QStringLiteral("Playback/Speed"), percent);
}

Workspace SettingsStore::readWorkspace() const {
  // The method is const, but the QSettings is reached through the unique_ptr and can still change
  // group. endGroup must run before returning, or later keys would carry the prefix.
  settings_->beginGroup(QString::fromLatin1(kWorkspaceGroup));
  Workspace workspace;
  workspace.geometry = settings_->value(QStringLiteral("Geometry")).toByteArray();
  workspace.state = settings_->value(QStringLiteral("State")).toByteArray();
  workspace.hiddenButtons = settings_->value(QStringLiteral("HiddenButtons")).toStringList();
  settings_->endGroup();
  return workspace;
}

void SettingsStore::writeWorkspace(const Workspace& workspace) {
  settings_->beginGroup(QString::fromLatin1(kWorkspaceGroup));
  settings_->setValue(QStringLiteral("Geometry"), workspace.geometry);
  settings_->setValue(QStringLiteral("State"), workspace.state);
  settings_->setValue(QStringLiteral("HiddenButtons"), workspace.hiddenButtons);
  settings_->endGroup();
  settings_->sync();
}

LanguageChoice SettingsStore::languageChoice(const QSettings& settings) {
  const int32_t value = readInt(settings, settingKey(kLanguageKey), 0);
  // Only the numbers of Japanese and English are cast to LanguageChoice. For example, 5 reads as
  // System, as does 0.
  const bool known = value == static_cast<int32_t>(LanguageChoice::Japanese) ||
                     value == static_cast<int32_t>(LanguageChoice::English);
  return known ? static_cast<LanguageChoice>(value) : LanguageChoice::System;
}

LanguageChoice SettingsStore::languageChoice() const {
  return languageChoice(*settings_);
}

void SettingsStore::writeLanguageChoice(LanguageChoice choice) {
  settings_->setValue(settingKey(kLanguageKey), static_cast<int>(choice));
}

int SettingsStore::autosaveMinutes() const {
  const int32_t minutes = readInt(*settings_, settingKey(kAutosaveKey), kDefaultAutosaveMinutes);
  // For example, a stored -3 reads as 0, which turns autosave off.
  return std::clamp(minutes, 0, kMaxAutosaveMinutes);
}

void SettingsStore::writeAutosaveMinutes(int minutes) {
  settings_->setValue(settingKey(kAutosaveKey), std::clamp(minutes, 0, kMaxAutosaveMinutes));
  settings_->sync();
}

QStringList SettingsStore::recentFiles() const {
  QStringList files;
  // Keys are numbered from 1, as "Recent File List/File1". Empty entries are skipped, so the list
  // comes back without gaps.
  for (int i = 1; i <= kRecentFileCount; ++i) {
    const QString file = settings_
                             ->value(QString::fromLatin1(kRecentGroup) + QStringLiteral("/File") +
                                     QString::number(i))
                             .toString();
    if (!file.isEmpty()) files << file;
  }
  return files;
}

void SettingsStore::writeRecentFiles(const QStringList& files) {
  // The whole group is removed first, so a shorter list leaves no stale higher-numbered entries
  // behind.
  settings_->remove(QString::fromLatin1(kRecentGroup));
  for (int i = 0; i < files.size() && i < kRecentFileCount; ++i) {
    settings_->setValue(
        QString::fromLatin1(kRecentGroup) + QStringLiteral("/File") + QString::number(i + 1),
        files[i]);
  }
  settings_->sync();
}

QStringList withRecentFile(QStringList files, const QString& path) {
  // The path is made absolute and cleaned, so the same file reached by different relative paths
  // counts once. removeAll followed by prepend moves an existing entry to the front instead of
  // adding a duplicate.
  const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  files.removeAll(absolute);
  files.prepend(absolute);
  // Entries past kRecentFileCount are dropped from the end, the least recent first.
  while (files.size() > kRecentFileCount)
    files.removeLast();
  return files;
}

}  // namespace kanata
