/*
 * Builds the application object's state in a fixed order: the version check first, then the stored
 * flags, then a sync of the store. The main window is created once, on first request.
 * processCommandLine opens the named files and falls back to a new score when none gives a window.
 */
#include "app/shell/kanata_app.h"

namespace kanata {

CkanataApp::CkanataApp(std::unique_ptr<QSettings> settings, const VersionStamp& running)
    : store_(std::move(settings)) {
  clipboard_.hasData = false;
  // Must run before the flags and the workspace are read, because it decides whether the saved
  // layout counts.
  workspaceReset_ = store_.checkVersion(running);
  settings_ = store_.readAppSettings();
  store_.sync();
}

CkanataApp::~CkanataApp() = default;

void CkanataApp::setSettings(const AppSettings& settings) {
  settings_ = settings;
  store_.writeAppSettings(settings_);
}

CMainFrame& CkanataApp::createMainFrame(MainFrameOptions options) {
  if (!mainFrame_) {
    mainFrame_ = std::make_unique<CMainFrame>(*this, std::move(options));
    // The saved layout is applied only on first creation; later calls return the existing window
    // unchanged.
    mainFrame_->restoreWorkspace();
  }
  return *mainFrame_;
}

void CkanataApp::processCommandLine(const QStringList& files) {
  CMainFrame& frame = createMainFrame();
  if (files.isEmpty()) {
    frame.newDocument();
  } else {
    frame.openFiles(files);
    // None of them opened: start as without files rather than with no score at all.
    if (frame.childFrames().empty()) frame.newDocument();
  }
}

}  // namespace kanata
