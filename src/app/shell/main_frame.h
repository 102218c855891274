#pragma once
// The main window: menu bar, the two toolbars with the track selector, the status bar and the
// tabbed document windows. Every command of the command table is routed here; document-level
// work is handed to the document layer and the dialogs.

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/commands/command_rules.h"
#include "app/commands/command_table.h"
#include "app/practice/note_fingerings.h"
#include "app/shell/playback_controller.h"
#include "app/shell/shell_prompts.h"

class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QSpinBox;
class QTimer;
class QToolBar;

namespace kanata {

class Autosave;
class PracticeListener;
class PracticeSummary;
class CChildFrame;
class CkanataApp;
enum class DisplayMode : int32_t;

struct MainFrameOptions {
  // The built-in synthesizer (opened in the background); off, playback goes nowhere.
  bool openSynth = true;
  ShellPrompts prompts = ShellPrompts::interactive();
  // Where autosave writes and start-up looks for recovery files; empty: neither happens.
  std::filesystem::path recoveryFolder;
  // Milliseconds between autosaves instead of the stored setting (tests).
  std::optional<int> autosaveIntervalMs;
  // The answer to the recovery offer given without asking (QMessageBox::Open or Discard).
  std::optional<QMessageBox::StandardButton> recoveryAnswer;
};

// "129/57600": a button of a toolbar, as the customisation stores it.
QString hiddenButtonKey(int32_t toolbar, CommandId id);

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  CMainFrame(CkanataApp& app, MainFrameOptions options);
  ~CMainFrame() override;

  CkanataApp& app() const { return app_; }
  ShellPrompts& prompts() { return prompts_; }

  // --- Commands ---
  // Runs a command when its rule allows it now (a stale menu or shortcut changes nothing).
  void runCommand(CommandId id);
  CommandState commandState(CommandId id) const;
  QAction* action(CommandId id) const;
  // Re-evaluates every rule at once; otherwise done when the user interface idles.
  void updateCommandStates();
  // A new menu with the commands of context menu 119, 334 or 335, its states taken as it opens.
  QMenu* createContextMenu(int32_t menuId, QWidget* parent);

  // --- Documents ---
  CChildFrame* newDocument();
  // Opens a score file (or shows its window when it is open already). A file that cannot be read
  // shows string 126 (a folder: string 609, naming it), leaves the windows as they were and
  // returns null.
  CChildFrame* openDocument(const QString& path);
  // Saves the frame's document, asking for a name when it has none or `askName`. Returns false
  // when cancelled or failed (the failure is shown; the document stays modified).
  bool saveDocument(CChildFrame& frame, bool askName);
  // The unsaved-changes question before the last window of a document closes. False: cancel.
  bool queryCloseDocument(CChildFrame& frame);
  // At start: recovery files left by a program that ended without closing its scores are
  // offered, to open as unsaved scores or to discard. Damaged ones are reported and set aside.
  void offerRecovery();
  // Autosave, when the frame has a recovery folder; null otherwise.
  Autosave* autosave() const { return autosave_; }
  // The autosave interval setting changed (minutes, 0 off).
  void applyAutosaveMinutes(int minutes);
  CChildFrame* activeChild() const;
  std::vector<CChildFrame*> childFrames() const;
  void activateChild(CChildFrame& frame);
  void openFiles(const QStringList& files);
  QStringList recentFiles() const { return recentFiles_; }

  // --- Track selector, status, playback ---
  QComboBox* trackSelector() const { return trackSelector_; }
  void refillTrackSelector();
  // The first status-bar pane (a string-table number), shown at once.
  void showStatusText(int32_t id);
  QString statusText() const;
  // Who plays: the one player, the playing document, the auditions.
  PlaybackController& playback() { return *playback_; }
  // The saved layout comes back unless the start-up check discarded it.
  void restoreWorkspace();
  void saveWorkspace();
  // Toolbar buttons taken off by the customisation, as hiddenButtonKey values.
  const QStringList& hiddenButtons() const { return hiddenButtons_; }
  void applyHiddenButtons(const QStringList& hidden);
  const std::vector<QToolBar*>& toolbarList() const { return toolbars_; }
  // Practice playback: the loop toggle and the speed of the play toolbar.
  bool playLoop() const { return playLoop_; }
  QSpinBox* speedControl() const { return speedBox_; }
  // Listening practice: the one running (null when none) and the summary of the last one.
  PracticeListener* practice() const;
  PracticeSummary* practiceSummary() const;
  // From now on practices hear this recording, played in as time passes, instead of the
  // microphone (for trying the mode without an instrument, and for tests); empty: the microphone.
  void setPracticeInputFile(std::filesystem::path wav) { practiceInput_ = std::move(wav); }
  // The printer the print commands share, so the page setup holds for the next print.
  QPrinter& printer();

  // --- Handlers of the command table ---
  void onFileNew(CommandId);
  void onFileOpen(CommandId);
  void onFileClose(CommandId);
  void onFileSave(CommandId);
  void onFileSaveAs(CommandId);
  void onImageExport(CommandId);
  void onMidiImport(CommandId);
  void onMidiExport(CommandId);
  void onMusicXmlImport(CommandId);
  void onMusicXmlExport(CommandId);
  void onSongInfo(CommandId);
  void onSettings(CommandId);
  void onAppExit(CommandId);
  void onEditCommand(CommandId id);
  void onTrackAdd(CommandId);
  void onTrackDelete(CommandId);
  void onTrackSettings(CommandId);
  void onMute(CommandId);
  void onConvert(CommandId);
  void onTranspose(CommandId);
  void onPlayStop(CommandId);
  void onPlayLoop(CommandId);
  void onPracticeListen(CommandId);
  // Print, print preview and printer setup: the pages of the image export.
  void onPrint(CommandId id);
  void onNextTrack(CommandId);
  void onPreviousTrack(CommandId);
  void onDisplayMode(CommandId id);
  void onToolbarReset(CommandId);
  void onCustomize(CommandId);
  void onNewWindow(CommandId);
  void onWindowList(CommandId);
  void onSwitchPane(CommandId id);
  void onAbout(CommandId);
  // The manual's contents, or (F1) the page of the pane that has the focus, in the browser.
  void onManual(CommandId id);

 signals:
  // The application settings changed: every view that draws notation lays out again.
  void settingsChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  QMenu* createPopupMenu() override;

 private:
  void startAutosave(const MainFrameOptions& options);
  void buildActions();
  void buildMenus();
  void buildToolbars();
  void buildStatusBar();
  QMenu* buildRecentMenu();
  void refreshRecentMenu();
  void addRecentFile(const QString& path);
  CommandContext currentContext() const;
  void scheduleCommandUpdate();
  // After Enter or a step in the speed box, the score takes the keys again.
  void focusScoreFromSpeed();
  // The undo and redo items carry the names of the steps they would take back or bring back.
  void showStepNames(const CommandContext& context);
  CChildFrame* addChildFrame(std::shared_ptr<CkanataDoc> doc);
  void childActivated(QMdiSubWindow* window);
  void documentChanged(CChildFrame& frame, const DocumentChange& change);
  void renumberWindows(const CkanataDoc& doc);
  // Each tab's tooltip is its score's song title.
  void showTabTips();
  // The window's title with Qt's modified mark: "さくらさくら[*] - 彼方歌道".
  static QString mainTitle(const CChildFrame& frame);
  // Every tab, and the main window for the active one, marked while its score is unsaved.
  void showModifiedMarks();
  void selectorActivated(int index);
  void message(QMessageBox::Icon icon, std::string_view text);
  // The unsaved-changes question for the frame's document; false: cancelled or not saved.
  bool askToSave(CChildFrame& frame);
  bool closeAllDocuments();
  // Plays the frame's document as the loop toggle and the speed say.
  void startPlayback(CChildFrame& frame);
  // Listening practice (main_frame_practice.cpp).
  void startPractice(CChildFrame& frame);
  void practiceMoved(int tick);
  void practiceJudged();
  void practiceFinished();
  void showNextNote(int32_t note);
  void loopMeasure(int measure);

  CkanataApp& app_;
  ShellPrompts prompts_;
  QMdiArea* mdi_ = nullptr;
  std::map<CommandId, QAction*> actions_;
  std::vector<QToolBar*> toolbars_;
  QComboBox* trackSelector_ = nullptr;
  QAction* selectorAction_ = nullptr;
  QStringList hiddenButtons_;
  QMenu* recentMenu_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QTimer* idleUpdate_ = nullptr;
  QStringList recentFiles_;
  QPointer<QMdiSubWindow> lastActive_;
  std::unique_ptr<PlaybackController> playback_;
  QSpinBox* speedBox_ = nullptr;
  QAction* speedAction_ = nullptr;
  bool playLoop_ = false;
  QPointer<PracticeListener> practice_;
  QPointer<PracticeSummary> practiceSummary_;
  std::weak_ptr<CkanataDoc> practiceDoc_;
  int32_t practiceTrack_ = -1;
  std::vector<std::vector<DiagramMark>> practiceFingerings_;
  int32_t shownNote_ = -1;  // whose fingering the diagram shows; −1 none
  std::filesystem::path practiceInput_;
  // Deleted where the print support is built in (main_frame_print.cpp).
  struct PrinterDeleter {
    void operator()(QPrinter* printer) const;
  };
  std::unique_ptr<QPrinter, PrinterDeleter> printer_;
  Autosave* autosave_ = nullptr;
  std::optional<int> autosaveIntervalMs_;
  std::optional<QMessageBox::StandardButton> recoveryAnswer_;
  int untitledCount_ = 0;  // unsaved scores numbered so far
  bool refilling_ = false;
  bool closingAll_ = false;  // the questions were asked already
};

}  // namespace kanata
