#pragma once
// Everything the program keeps between runs, under QSettings("Kanata", application title): the
// application flags (section "settings"), the version stamp ("Version"), the pending toolbar
// reset ("Reset"), the window layout ("Workspace") and the recent files ("Recent File List").

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/shell/version_stamp.h"
#include "core/language.h"
#include "document/app_settings.h"
#include "document/autosave_interval.h"

namespace kanata {

inline constexpr int kRecentFileCount = 4;

// The saved layout of the main window.
struct Workspace {
  QByteArray geometry;
  QByteArray state;           // QMainWindow::saveState: toolbars and their places
  QStringList hiddenButtons;  // toolbar buttons the user took off, by command id
};

class SettingsStore {
 public:
  explicit SettingsStore(std::unique_ptr<QSettings> settings);

  // The user's own store.
  static std::unique_ptr<QSettings> openUserSettings();
  // A store in one INI file (tests, the screenshot run).
  static std::unique_ptr<QSettings> openFile(const QString& path);

  // The start-up check: reads the stored stamp and the reset flag, discards the saved workspace
  // when workspaceNeedsReset says so, then stores the running stamp and Reset 0. Returns whether
  // the workspace was discarded.
  bool checkVersion(const VersionStamp& running);
  VersionStamp storedVersion() const;
  int32_t storedReset() const;
  // The toolbar reset command: the next start discards the workspace.
  void requestWorkspaceReset();

  // The fifteen flags in table order; a value missing or not a number reads as its default.
  AppSettings readAppSettings() const;
  void writeAppSettings(const AppSettings& settings);

  Workspace readWorkspace() const;
  void writeWorkspace(const Workspace& workspace);

  // The practice playback speed in percent ("Playback/Speed"), held to 50..150; 100 when unset.
  int32_t readPlaybackSpeed() const;
  void writePlaybackSpeed(int32_t percent);
  // Minutes between autosaves (section "settings", value "AutosaveMinutes"): 2 by default,
  // 0 off; values outside 0..kMaxAutosaveMinutes read as the nearest end.
  int autosaveMinutes() const;
  void writeAutosaveMinutes(int minutes);

  // The language setting (section "settings", value "Language": 0 the system's, 1 Japanese, 2
  // English); anything else reads as the system's.
  LanguageChoice languageChoice() const;
  void writeLanguageChoice(LanguageChoice choice);
  static LanguageChoice languageChoice(const QSettings& settings);

  QStringList recentFiles() const;
  void writeRecentFiles(const QStringList& files);

  QSettings& settings() { return *settings_; }
  void sync() { settings_->sync(); }

 private:
  std::unique_ptr<QSettings> settings_;
};

// The list after opening or saving `path`: it moves to the front, at most kRecentFileCount.
QStringList withRecentFile(QStringList files, const QString& path);

}  // namespace kanata
