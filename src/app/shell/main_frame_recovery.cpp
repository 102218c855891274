// The main frame's autosave and the recovery offer at start.

#include <QDateTime>
#include <QFile>
#include <QStatusBar>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/shell/autosave.h"
#include "app/shell/child_frame.h"
#include "app/shell/kanata_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_strings.h"
#include "core/bilingual.h"
#include "core/string_table.h"
#include "render/kit/qt_text.h"

namespace kanata {

namespace {

// Converts the stored autosave minutes into a timer interval.
constexpr int kMsPerMinute = 60 * 1000;

constexpr Bilingual kRecoveryQuestion{
    "前回、保存されていない譜面を残したまま彼方歌道が終了しました。\n"
    "自動保存された次の譜面を開きますか？\n\n%1\n"
    "「開く」で保存していない譜面として開き、「破棄」で削除します。",
    "Kanata last ended while scores had unsaved changes.\n"
    "Open these autosaved scores?\n\n%1\n"
    "\"Open\" opens them as unsaved scores; \"Discard\" deletes them."};
constexpr Bilingual kRecoveryDamaged{
    "次の自動保存ファイルは壊れているため開けませんでした。\n%1\n"
    "ファイルは削除せず、次のフォルダーに移しました。\n%2",
    "This autosaved file is damaged and could not be opened:\n%1\n"
    "It was not deleted but moved to this folder:\n%2"};
constexpr Bilingual kUntitledOrigin{"（未保存の新規譜面）", "(new score, never saved)"};

// Turns the path's local 8-bit encoding into a QString.
QString localText(const std::filesystem::path& path) {
  return QFile::decodeName(path.string().c_str());
}

// Pairs each recovery file with its parsed score, so the question, the opening and the discarding
// all use the same entries.
struct Recovered {
  RecoveryFile file;
  LoadedScore loaded;
};

// "・さくらさくら — /home/user/sakura.knt (2026/12/14 05:40)"
QString offerLine(const Recovered& r) {
  // An empty title shows kStrUntitled, and an empty original path shows kUntitledOrigin.
  const std::string& title = r.loaded.score.info.title;
  const QString name =
      QString::fromStdString(title.empty() ? std::string(appString(kStrUntitled)) : title);
  const QString origin =
      r.file.original.empty() ? qtText(kUntitledOrigin) : localText(r.file.original);
  // The write time is moved from file_clock to the system clock, then to milliseconds for
  // QDateTime.
  const auto written = std::chrono::file_clock::to_sys(r.file.written);
  const QDateTime when = QDateTime::fromMSecsSinceEpoch(
      std::chrono::duration_cast<std::chrono::milliseconds>(written.time_since_epoch()).count());
  return QStringLiteral("・%1 — %2 (%3)")
      .arg(name, origin, when.toString(QStringLiteral("yyyy/MM/dd HH:mm")));
}

}  // namespace

void CMainFrame::startAutosave(const MainFrameOptions& options) {
  recoveryAnswer_ = options.recoveryAnswer;
  autosaveIntervalMs_ = options.autosaveIntervalMs;
  // With no folder, this returns before autosave_ is set.
  if (options.recoveryFolder.empty()) return;
  Result<RecoveryStore> store = RecoveryStore::open(options.recoveryFolder);
  if (!store) {
    // The reason the store could not be opened stays in the status bar with no timeout.
    statusBar()->showMessage(qtText(kAutosaveUnavailable) +
                             QString::fromStdString(store.failure().detail));
    return;
  }
  // Several child frames can show one document, so each document appears once in the list.
  const auto openDocuments = [this] {
    std::vector<const CkanataDoc*> docs;
    for (CChildFrame* frame : childFrames()) {
      const CkanataDoc* doc = &frame->document();
      if (std::find(docs.begin(), docs.end(), doc) == docs.end()) docs.push_back(doc);
    }
    return docs;
  };
  autosave_ = new Autosave(std::move(store).value(), openDocuments, this);
  connect(autosave_, &Autosave::writeFailed, this, [this](const QString& reason) {
    statusBar()->showMessage(qtText(kAutosaveFailed) + reason, 10000);
  });
  applyAutosaveMinutes(app_.store().autosaveMinutes());
}

void CMainFrame::applyAutosaveMinutes(int minutes) {
  if (autosave_ == nullptr) return;
  // A fixed interval from the options wins. Otherwise the minutes are used; for example, 5 gives
  // 300000 ms.
  autosave_->setInterval(autosaveIntervalMs_.value_or(minutes * kMsPerMinute));
}

void CMainFrame::offerRecovery() {
  if (autosave_ == nullptr) return;
  // The scan holds the files' instances until the question is answered, so a second program
  // started meanwhile does not offer them too.
  OrphanScan scan = findOrphanedRecoveryFiles(autosave_->store().folder());
  std::vector<Recovered> readable;
  QStringList damaged;
  for (const RecoveryFile& file : scan.files) {
    Result<LoadedScore> loaded = readRecoveryFile(file, programFileVersion());
    if (loaded) {
      readable.push_back({file, std::move(loaded).value()});
      continue;
    }
    // A damaged file is moved aside. If moving fails, its reason is added as a further line.
    const Result<std::filesystem::path> aside = setRecoveryFileAside(file);
    damaged << localText(file.score) + QStringLiteral(": ") +
                   QString::fromStdString(loaded.failure().detail);
    if (!aside) damaged << QString::fromStdString(aside.failure().detail);
  }
  // Damaged files are reported before, and apart from, the question about the readable ones.
  if (!damaged.isEmpty()) {
    const QString folder = localText(autosave_->store().folder() / "damaged");
    prompts_.message(
        this, MessageRequest{QMessageBox::Warning,
                             qtText(kRecoveryDamaged).arg(damaged.join(QLatin1Char('\n')), folder),
                             QMessageBox::Ok, QMessageBox::Ok});
  }
  if (readable.empty()) return;

  QStringList lines;
  for (const Recovered& r : readable)
    lines << offerLine(r);
  QMessageBox::StandardButton answer = QMessageBox::NoButton;
  // A preset answer from the options replaces the question.
  if (recoveryAnswer_) {
    answer = *recoveryAnswer_;
  } else {
    answer = prompts_.message(
        this, MessageRequest{QMessageBox::Question,
                             qtText(kRecoveryQuestion).arg(lines.join(QLatin1Char('\n'))),
                             QMessageBox::Open | QMessageBox::Discard | QMessageBox::Ignore,
                             QMessageBox::Open});
  }
  // Only the readable files are discarded; damaged ones were already moved aside.
  if (answer == QMessageBox::Discard) {
    for (const Recovered& r : readable)
      discardRecoveryFile(r.file);
    return;
  }
  // Ignore, or any other answer, keeps the files.
  if (answer != QMessageBox::Open) return;  // kept for the next start
  for (Recovered& r : readable) {
    auto doc = std::make_shared<CkanataDoc>();
    // Each score opens as a new unsaved document that remembers its original path.
    doc->recover(std::move(r.loaded), r.file.original);
    addChildFrame(doc);
  }
  // Written under this program's name before the old files go, so no moment holds neither.
  autosave_->saveModified();
  for (const Recovered& r : readable)
    discardRecoveryFile(r.file);
  scheduleCommandUpdate();
}

}  // namespace kanata
