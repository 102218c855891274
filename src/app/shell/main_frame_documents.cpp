// The main frame's document windows: new, open, save, close and the window list.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "app/shell/autosave.h"
#include "app/shell/child_frame.h"
#include "app/shell/file_filter.h"
#include "app/shell/kanata_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_strings.h"
#include "core/bilingual.h"
#include "core/string_table.h"
#include "render/kit/qt_text.h"
#include "render/page/image_export_command.h"

namespace kanata {

namespace {

// Qt shows "*" in its place while the window is marked modified, and nothing otherwise.
QString modifiedMark() {
  return QStringLiteral("[*]");
}

QString scoreFilter() {
  return QString::fromStdString(
      qtFileFilter(std::string(kScoreFileFilter) + "|*." + std::string(kScoreFileExtension) +
                   std::string(Bilingual{"|全て (*.*)|*.*||", "|All files (*.*)|*.*||"})));
}

// An empty path, as in an unsaved score, never matches. canonicalFilePath is empty for a missing
// file, so two missing files do not match through two empty strings. Canonical forms make
// different spellings or links of one file equal.
bool samePath(const std::filesystem::path& a, const QString& b) {
  if (a.empty()) return false;
  const QString canonical = QFileInfo(QFile::decodeName(a.string().c_str())).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace

CChildFrame* CMainFrame::activeChild() const {
  // The active window can be none while the main window has the focus (QMdiArea forgets it when
  // the main window is activated before any document window was), so the one last activated
  // stands in.
  QMdiSubWindow* window = mdi_->activeSubWindow();
  if (window == nullptr) window = mdi_->currentSubWindow();
  // lastActive_ is used only while it is still one of the area's windows; the QPointer becomes
  // null once that window is deleted.
  if (window == nullptr && !lastActive_.isNull() && mdi_->subWindowList().contains(lastActive_))
    window = lastActive_;
  // A window whose widget is not a CChildFrame gives null.
  return window == nullptr ? nullptr : qobject_cast<CChildFrame*>(window->widget());
}

std::vector<CChildFrame*> CMainFrame::childFrames() const {
  std::vector<CChildFrame*> frames;
  for (QMdiSubWindow* window : mdi_->subWindowList()) {
    if (auto* frame = qobject_cast<CChildFrame*>(window->widget())) frames.push_back(frame);
  }
  return frames;
}

void CMainFrame::activateChild(CChildFrame& frame) {
  for (QMdiSubWindow* window : mdi_->subWindowList()) {
    if (window->widget() == &frame) {
      // lastActive_ is set first, so activeChild finds this window even if the area reports none
      // active.
      lastActive_ = window;
      mdi_->setActiveSubWindow(window);
      childActivated(window);
    }
  }
}

CChildFrame* CMainFrame::addChildFrame(std::shared_ptr<CkanataDoc> doc) {
  // The playback controller learns of the document before its window exists.
  playback_->attach(doc);
  // A further window on an open document takes that document's number. Only a new pathless
  // document takes the next one. So "untitled 1" shown in two windows is 1 in both, and the next
  // new score is 2.
  int untitled = 0;
  for (const CChildFrame* other : childFrames())
    if (&other->document() == doc.get()) untitled = other->untitledNumber();
  if (untitled == 0 && doc->path().empty()) untitled = ++untitledCount_;
  // doc is moved into the frame here; after this line the document is reached only through frame.
  auto* frame = new CChildFrame(*this, std::move(doc));
  frame->setUntitledNumber(untitled);
  QMdiSubWindow* window = mdi_->addSubWindow(frame);
  // Closing deletes the window, which emits the destroyed signal connected below.
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(frame, &CChildFrame::documentChanged, this,
          [this, frame](const DocumentChange& change) { documentChanged(*frame, change); });
  connect(frame, &CChildFrame::statusTextChanged, this, [this, frame](int32_t id) {
    // Status texts from background windows are ignored so the bar follows the active window.
    if (frame == activeChild()) showStatusText(id);
  });
  // A weak pointer keeps the lambda from holding the document alive. After its last window goes,
  // lock fails and no renumbering is done.
  std::weak_ptr<CkanataDoc> shared = frame->sharedDocument();
  connect(window, &QObject::destroyed, this, [this, shared] {
    // The window is half gone while it tells: look at the others once it has gone.
    QTimer::singleShot(0, this, [this, shared] {
      if (auto remaining = shared.lock()) renumberWindows(*remaining);
      // lastActive_ is null when it was the window being destroyed. Then the area's current window
      // is used, or else the last in the list. With none left, childActivated gets null and shows
      // the bare application title.
      QMdiSubWindow* next = lastActive_.isNull() ? mdi_->currentSubWindow() : lastActive_.data();
      if (next == nullptr && !mdi_->subWindowList().isEmpty())
        next = mdi_->subWindowList().constLast();
      childActivated(next);
    });
  });
  // Numbering comes before the window is shown, so its first title already carries its number.
  renumberWindows(frame->document());
  window->showMaximized();
  lastActive_ = window;
  mdi_->setActiveSubWindow(window);
  childActivated(window);
  return frame;
}

void CMainFrame::renumberWindows(const CkanataDoc& doc) {
  std::vector<CChildFrame*> frames;
  for (CChildFrame* frame : childFrames())
    if (&frame->document() == &doc) frames.push_back(frame);
  // The only window of a score gets 0; several get 1 to n in list order, e.g. three windows get 1,
  // 2 and 3.
  const bool several = frames.size() > 1;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i]->setWindowNumber(several ? static_cast<int>(i) + 1 : 0);
    // The [*] lets Qt show the modified mark that showModifiedMarks sets below.
    frames[i]->parentWidget()->setWindowTitle(frames[i]->caption() + modifiedMark());
  }
  // The main title follows the active window, which may belong to another score.
  if (CChildFrame* active = activeChild()) setWindowTitle(mainTitle(*active));
  showModifiedMarks();
  showTabTips();
}

void CMainFrame::showTabTips() {
  auto* tabs = mdi_->findChild<QTabBar*>();
  // Without a tab bar in the area there are no tips to set.
  if (tabs == nullptr) return;
  // The tabs stand in the order of the list, also after one was dragged elsewhere.
  const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
  // Both counts bound the loop, so a list and a tab bar of different lengths never index past
  // either.
  for (int i = 0; i < windows.size() && i < tabs->count(); ++i) {
    if (auto* frame = qobject_cast<CChildFrame*>(windows[i]->widget()))
      tabs->setTabToolTip(i, frame->title());
  }
}

QString CMainFrame::mainTitle(const CChildFrame& frame) {
  return frame.caption() + modifiedMark() + QStringLiteral(" - ") + qtText(kAppTitle);
}

void CMainFrame::showModifiedMarks() {
  for (CChildFrame* frame : childFrames())
    frame->parentWidget()->setWindowModified(frame->document().isModified());
  CChildFrame* active = activeChild();
  // The main window's mark follows only the active score; with no window it is cleared.
  setWindowModified(active != nullptr && active->document().isModified());
}

void CMainFrame::childActivated(QMdiSubWindow* window) {
  // A null window keeps the previous lastActive_, so activeChild can still fall back on it.
  if (window != nullptr) lastActive_ = window;
  CChildFrame* frame = activeChild();
  if (frame != nullptr) {
    setWindowTitle(mainTitle(*frame));
    showStatusText(frame->statusText());
  } else {
    setWindowTitle(qtText(kAppTitle));
    showStatusText(kStrReady);
  }
  showModifiedMarks();
  refillTrackSelector();
  scheduleCommandUpdate();
}

void CMainFrame::documentChanged(CChildFrame& frame, const DocumentChange& change) {
  if (change.titleChanged) renumberWindows(frame.document());
  // The selector is rebuilt only for the active window, because it always shows the active
  // document's tracks.
  if (&frame == activeChild() &&
      (change.trackChanged || change.tracksRenamed || change.rowsRebuilt)) {
    refillTrackSelector();
  }
  scheduleCommandUpdate();
}

CChildFrame* CMainFrame::newDocument() {
  return addChildFrame(std::make_shared<CkanataDoc>());
}

CChildFrame* CMainFrame::openDocument(const QString& path) {
  for (CChildFrame* frame : childFrames()) {
    // A file that is already open gets no second document; its window is brought forward instead.
    if (samePath(frame->document().path(), path)) {
      activateChild(*frame);
      return frame;
    }
  }
  auto doc = std::make_shared<CkanataDoc>();
  const Result<Done> opened = doc->open(localPath(path));
  if (!opened) {
    // The windows stay as they were; the file is no longer offered as a recent one.
    recentFiles_.removeAll(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    app_.store().writeRecentFiles(recentFiles_);
    refreshRecentMenu();
    message(QMessageBox::Warning, stdText(failureText(opened.failure())));
    return nullptr;
  }
  CChildFrame* frame = addChildFrame(doc);
  // The file becomes a recent one only after it opened and its window exists.
  addRecentFile(path);
  return frame;
}

void CMainFrame::openFiles(const QStringList& files) {
  for (const QString& file : files)
    openDocument(file);
}

bool CMainFrame::saveDocument(CChildFrame& frame, bool askName) {
  CkanataDoc& doc = frame.document();
  std::filesystem::path target = doc.path();
  if (askName || target.empty()) {
    // An unsaved score suggests its title plus ".knt"; a saved one suggests its current file.
    const QString initial = target.empty() ? frame.title() + QStringLiteral(".knt")
                                           : QFile::decodeName(target.string().c_str());
    const QString chosen = prompts_.saveFileName(
        this, FileRequest{qtText(tooltipText(findCommand(cmd::kFileSaveAs)->prompt)), scoreFilter(),
                          qtText(kScoreFileExtension), initial});
    // An empty name means the file dialog was cancelled.
    if (chosen.isEmpty()) return false;
    // The score extension is added when the chosen name has none.
    target = withDefaultExtension(localPath(chosen), kScoreFileExtension);
  }
  // A plain save also goes through saveAs, with the document's current path as target.
  const Result<Done> saved = doc.saveAs(target);
  if (!saved) {
    message(QMessageBox::Critical,
            std::string(kSaveFailed) + "\n" + stdText(failureText(saved.failure())));
    return false;
  }
  addRecentFile(QFile::decodeName(target.string().c_str()));
  // Once saved, the score's recovery copy is dropped from autosave.
  if (autosave_ != nullptr) autosave_->forget(doc);
  // Renumbering refreshes every title of the score with its new name and clears the modified
  // marks.
  renumberWindows(doc);
  return true;
}

bool CMainFrame::askToSave(CChildFrame& frame) {
  const CkanataDoc& doc = frame.document();
  // An unmodified score closes without a question.
  if (!doc.isModified()) return true;
  MessageRequest ask;
  ask.icon = QMessageBox::Warning;
  ask.text = qtText(kSaveChangesQuestion).arg(frame.caption());
  ask.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  ask.defaultButton = QMessageBox::Yes;
  switch (prompts_.message(this, ask)) {
    case QMessageBox::Yes:
      return saveDocument(frame, false);
    case QMessageBox::No:
      return true;
    default:
      // Cancel, or closing the message box, keeps the document open.
      return false;
  }
}

bool CMainFrame::queryCloseDocument(CChildFrame& frame) {
  const CkanataDoc& doc = frame.document();
  const std::vector<CChildFrame*> frames = childFrames();
  const auto windows = std::count_if(frames.begin(), frames.end(),
                                     [&doc](CChildFrame* f) { return &f->document() == &doc; });
  // The unsaved-changes question is asked only when the score's last window closes.
  if (windows > 1) return true;  // the score stays open in its other windows
  // While closeAllDocuments runs, the question was asked already, so it is skipped here.
  if (!closingAll_ && !askToSave(frame)) return false;
  // Playback of the score stops and autosave forgets it before its last window goes.
  playback_->stopIfPlaying(doc);
  if (autosave_ != nullptr) autosave_->forget(doc);
  return true;
}

void CMainFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Give the document window the focus it could not take while the main window was hidden.
  if (mdi_->activeSubWindow() == nullptr && !lastActive_.isNull())
    mdi_->setActiveSubWindow(lastActive_);
}

bool CMainFrame::closeAllDocuments() {
  // Every score is asked about before any window closes, so a cancel leaves them all open.
  std::vector<const CkanataDoc*> asked;
  for (CChildFrame* frame : childFrames()) {
    const CkanataDoc* doc = &frame->document();
    // A score open in several windows is asked about once.
    if (std::find(asked.begin(), asked.end(), doc) != asked.end()) continue;
    asked.push_back(doc);
    if (!askToSave(*frame)) return false;
  }
  // The flag stops queryCloseDocument from asking again as each window closes.
  closingAll_ = true;
  for (QMdiSubWindow* window : mdi_->subWindowList())
    window->close();
  closingAll_ = false;
  return true;
}

// --- Handlers ---

void CMainFrame::onFileNew(CommandId) {
  newDocument();
}

void CMainFrame::onFileOpen(CommandId) {
  const QString chosen = prompts_.openFileName(
      this, FileRequest{qtText(tooltipText(findCommand(cmd::kFileOpen)->prompt)), scoreFilter(),
                        qtText(kScoreFileExtension), QString()});
  if (!chosen.isEmpty()) openDocument(chosen);
}

void CMainFrame::onFileClose(CommandId) {
  // The area's current window is closed, which runs the same close question as closing it by hand.
  if (QMdiSubWindow* window = mdi_->currentSubWindow()) window->close();
}

void CMainFrame::onFileSave(CommandId) {
  if (CChildFrame* frame = activeChild()) saveDocument(*frame, false);
}

void CMainFrame::onFileSaveAs(CommandId) {
  if (CChildFrame* frame = activeChild()) saveDocument(*frame, true);
}

void CMainFrame::onNewWindow(CommandId) {
  // The new window shares the active window's document, so both show and edit one score.
  if (CChildFrame* frame = activeChild()) addChildFrame(frame->sharedDocument());
}

void CMainFrame::onAppExit(CommandId) {
  // Closing goes through closeEvent, as closing the main window by hand does.
  close();
}

}  // namespace kanata
