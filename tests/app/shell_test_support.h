#pragma once
// A main window over a settings file of its own, whose questions are answered by the test: the
// messages it shows are recorded, the file dialogs return what the test put in, and every
// command dialog goes to a handler the test sets (by default: cancelled).

#include <QApplication>
#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/child_frame.h"
#include "app/shell/kanata_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/settings_store.h"
#include "temp_dir.h"

namespace kanata::test {

struct ScriptedAnswers {
  std::vector<MessageRequest> messages;
  QMessageBox::StandardButton messageAnswer = QMessageBox::Ok;  // when messageAnswers is empty
  std::deque<QMessageBox::StandardButton> messageAnswers;
  std::deque<QString> fileNames;  // answers to the open and save dialogs, in order
  std::function<int(QDialog&)> dialog = [](QDialog&) { return int{QDialog::Rejected}; };
  std::vector<QUrl> openedUrls;  // pages the frame asked the browser for

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const MessageRequest& m : messages)
      texts.push_back(m.text.toStdString());
    return texts;
  }
};

inline ShellPrompts scriptedPrompts(ScriptedAnswers& answers) {
  ShellPrompts prompts;
  prompts.message = [&answers](QWidget*, const MessageRequest& request) {
    answers.messages.push_back(request);
    if (answers.messageAnswers.empty()) return answers.messageAnswer;
    const QMessageBox::StandardButton answer = answers.messageAnswers.front();
    answers.messageAnswers.pop_front();
    return answer;
  };
  const auto nextFile = [&answers](QWidget*, const FileRequest&) {
    if (answers.fileNames.empty()) return QString();
    QString name = answers.fileNames.front();
    answers.fileNames.pop_front();
    return name;
  };
  prompts.openFileName = nextFile;
  prompts.saveFileName = nextFile;
  prompts.runDialog = [&answers](QDialog& dialog) { return answers.dialog(dialog); };
  prompts.openUrl = [&answers](const QUrl& url) {
    answers.openedUrls.push_back(url);
    return true;
  };
  return prompts;
}

class ShellFixture {
 public:
  explicit ShellFixture(std::string_view name = "kanata-shell") : dir_(name) { start(); }

  // A new application over the same settings file, as after a restart.
  void restart() {
    app_.reset();
    start();
  }
  // Restarts with autosave writing into the fixture's folder "recovery".
  void restartWithRecovery(std::optional<int> autosaveMs = std::nullopt) {
    recovery_ = true;
    autosaveMs_ = autosaveMs;
    restart();
  }
  std::filesystem::path recoveryFolder() const { return dir_ / "recovery"; }

  CkanataApp& app() { return *app_; }
  CMainFrame& frame() { return *app_->mainFrame(); }
  CChildFrame& child() {
    CChildFrame* active = frame().activeChild();
    EXPECT_NE(active, nullptr);
    return *active;
  }
  CkanataDoc& doc() { return child().document(); }
  ScriptedAnswers& answers() { return answers_; }
  const testing::TempDir& dir() const { return dir_; }
  QString settingsPath() const { return QString::fromStdString((dir_ / "kanata.ini").string()); }
  QString path(std::string_view name) const {
    return QString::fromStdString((dir_ / name).string());
  }

 private:
  void start() {
    app_ = std::make_unique<CkanataApp>(SettingsStore::openFile(settingsPath()));
    MainFrameOptions options;
    options.openSynth = false;
    options.prompts = scriptedPrompts(answers_);
    if (recovery_) {
      options.recoveryFolder = recoveryFolder();
      options.autosaveIntervalMs = autosaveMs_;
    }
    app_->createMainFrame(std::move(options));
  }

  testing::TempDir dir_;
  ScriptedAnswers answers_;
  std::unique_ptr<CkanataApp> app_;
  bool recovery_ = false;
  std::optional<int> autosaveMs_;
};

// The template score ends where it starts, so its playback is over at once; a comment far out
// makes it play for minutes (without marking the score modified).
inline void lengthenSong(CkanataDoc& doc) {
  ScoreEvent far;
  far.pos = 4096;
  far.type = EventType::Text;
  far.text = "end";
  doc.scoreForEdit().events.push_back(std::move(far));
  doc.scoreEdited(false, false);
}

// Lets the windows deleted with deleteLater go.
inline void flushDeletes() {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

}  // namespace kanata::test
