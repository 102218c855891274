#pragma once
// The application object: the settings kept between runs, the application-wide flags, the
// internal clipboard and the main window. Start-up runs in this order: the version check
// against the stored stamp (discarding a stale window layout), the flags, the main window, then
// the files of the command line (or a new score).

#include <QSettings>
#include <QStringList>
#include <memory>

#include "app/shell/main_frame.h"
#include "app/shell/settings_store.h"
#include "app/shell/version_stamp.h"
#include "document/app_settings.h"
#include "document/clipboard_buffer.h"

namespace kanata {

class CkanataApp {
 public:
  // Reads `settings` as the start-up steps do: the version check, then the fifteen flags.
  explicit CkanataApp(std::unique_ptr<QSettings> settings,
                      const VersionStamp& running = runningVersionStamp());
  ~CkanataApp();
  CkanataApp(const CkanataApp&) = delete;
  CkanataApp& operator=(const CkanataApp&) = delete;

  // Whether the start-up check discarded the saved window layout.
  bool workspaceWasReset() const { return workspaceReset_; }

  const AppSettings& settings() const { return settings_; }
  // The settings dialog ended with OK: the flags are taken over and stored.
  void setSettings(const AppSettings& settings);

  ClipboardBuffer& clipboard() { return clipboard_; }
  SettingsStore& store() { return store_; }

  // Creates the main window (once) with its saved layout, unless the check discarded it.
  CMainFrame& createMainFrame(MainFrameOptions options = {});
  CMainFrame* mainFrame() const { return mainFrame_.get(); }

  // The files named on the command line, or a new score when there are none.
  void processCommandLine(const QStringList& files);

 private:
  SettingsStore store_;
  bool workspaceReset_ = false;
  AppSettings settings_;
  ClipboardBuffer clipboard_;
  std::unique_ptr<CMainFrame> mainFrame_;
};

}  // namespace kanata
