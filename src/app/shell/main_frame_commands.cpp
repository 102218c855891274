// The main frame's commands on the active document window: tracks, song information, settings,
// display mode, playback, and the commands of the frame itself.

#include <QSpinBox>
#include <QStatusBar>
#include <algorithm>

#include "app/commands/edit_command_runner.h"
#include "app/commands/undo_texts.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/dialog_ch_add.h"
#include "app/dialogs/dialog_ch_add_ontei.h"
#include "app/dialogs/dialog_ch_info.h"
#include "app/dialogs/dialog_file_info.h"
#include "app/dialogs/dialog_setting.h"
#include "app/practice/practice_listener.h"
#include "app/shell/busy_status.h"
#include "app/shell/child_frame.h"
#include "app/shell/customize_dialog.h"
#include "app/shell/kanata_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/manual_pages.h"
#include "app/shell/shell_strings.h"
#include "app/shell/window_list_dialog.h"
#include "core/string_table.h"
#include "render/kit/qt_text.h"

namespace kanata {

namespace {

// How long the status bar keeps a passing message: what undo or redo did, why a character was
// refused.
constexpr int kPassingMessageMs = 5000;

// Refused characters in a dialog's text fields are explained in the status bar too.
void reportRefusedInput(TextEntryDialog& dialog, QStatusBar* bar) {
  // The connection is dropped when the dialog or the status bar is destroyed, so a dialog built on
  // the stack leaves nothing behind. Each refusal replaces the bar's text for kPassingMessageMs.
  QObject::connect(&dialog, &TextEntryDialog::inputRefused, bar,
                   [bar](const QString& text) { bar->showMessage(text, kPassingMessageMs); });
}

}  // namespace

// --- Tracks ---

void CMainFrame::onTrackAdd(CommandId) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  CkanataDoc& doc = frame->document();
  // The limit is checked before any dialog opens, so a full score never asks for details it cannot
  // use.
  if (doc.trackCount() >= kMaxTracks) {
    message(QMessageBox::Warning, appString(kStrTrackLimit));
    return;
  }
  CkanataDialogChAdd add(TrackAddValues{}, this);
  reportRefusedInput(add, statusBar());
  if (prompts_.runDialog(add) != QDialog::Accepted) return;
  const TrackAddValues chosen = add.values();
  LyricsPitchAddValues lyricsPitch;
  // Only the lyrics-with-pitch kind needs the second dialog. Cancelling it abandons the whole add,
  // including the answers of the first dialog.
  if (chosen.kind == kKindLyricsPitch) {
    CkanataDialogChAddOntei ontei(lyricsPitch, this);
    if (prompts_.runDialog(ontei) != QDialog::Accepted) return;
    lyricsPitch = ontei.values();
  } else {
    lyricsPitch = LyricsPitchAddValues{0, 0};
  }
  // Starts as success so that the result of the add, made inside the busy scope below, outlives
  // that scope for the check after it.
  Result<Done> added = Done{};
  {
    // The busy status covers only the add itself and ends at the closing brace, before any warning
    // is shown.
    const BusyStatus busy(*frame, kStrWorking);
    added = doc.addTrack(chosen.kind, lyricsPitch.subKind, lyricsPitch.playKind, chosen.name);
  }
  if (!added) message(QMessageBox::Warning, stdText(failureText(added.failure())));
  // Runs after a failure too, so the selector is rebuilt from whatever tracks the document now
  // has.
  refillTrackSelector();
}

void CMainFrame::onTrackDelete(CommandId) {
  CChildFrame* frame = activeChild();
  // With fewer than two tracks nothing happens and nothing is shown, so a score always keeps at
  // least one track.
  if (frame == nullptr || frame->document().trackCount() < 2) return;
  {
    const BusyStatus busy(*frame, kStrWorking);
    frame->selection().clearAll();  // the selected notes belonged to the track that goes
    frame->document().deleteTrack();
  }
  refillTrackSelector();
}

void CMainFrame::onTrackSettings(CommandId) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  CkanataDoc& doc = frame->document();
  const int32_t track = doc.currentTrack();
  // An out-of-range current track ends the command here, before trackNames is indexed with it.
  if (!doc.score().hasTrack(track)) return;
  const std::string& name = doc.score().trackNames[static_cast<std::size_t>(track)];
  CkanataDialogChInfo dialog(doc.currentTrackRecord().kind,
                             trackSettingsOf(doc.currentTrackRecord(), name), this);
  reportRefusedInput(dialog, statusBar());
  if (prompts_.runDialog(dialog) != QDialog::Accepted) return;
  // The dialog's values reach the document only on OK; cancelling leaves the track as it was.
  doc.applyTrackSettings(dialog.values());
  refillTrackSelector();
}

void CMainFrame::onMute(CommandId) {
  if (CChildFrame* frame = activeChild()) frame->document().toggleMute();
}

void CMainFrame::onNextTrack(CommandId) {
  // The selector is refilled whether or not a window is active.
  if (CChildFrame* frame = activeChild()) frame->document().nextTrack();
  refillTrackSelector();
}

void CMainFrame::onPreviousTrack(CommandId) {
  if (CChildFrame* frame = activeChild()) frame->document().previousTrack();
  refillTrackSelector();
}

// --- Song information and settings ---

void CMainFrame::onSongInfo(CommandId) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  CkanataDoc& doc = frame->document();
  // The dialog starts from the score's current song information and writes back only when
  // accepted.
  CkanataDialogFileInfo dialog(doc.score().info, this);
  reportRefusedInput(dialog, statusBar());
  if (prompts_.runDialog(dialog) != QDialog::Accepted) return;
  doc.setSongInfo(dialog.values());
}

void CMainFrame::onSettings(CommandId) {
  // Besides the settings, the dialog is given the stored autosave interval and language choice.
  // Those two are kept in the store rather than in the settings object.
  CkanataDialogSetting dialog(app_.settings(), this, app_.store().autosaveMinutes(),
                              app_.store().languageChoice());
  if (prompts_.runDialog(dialog) != QDialog::Accepted) return;
  // The new settings are in place before the signal below, so views that lay out again read the
  // new values.
  app_.setSettings(dialog.values());
  // The texts are built once at start, so a new language waits for the next one.
  if (const std::optional<LanguageChoice> language = dialog.languageChoice())
    app_.store().writeLanguageChoice(*language);
  // When the dialog gives no interval, neither the store nor the running autosave is touched.
  if (const std::optional<int> minutes = dialog.autosaveMinutes()) {
    app_.store().writeAutosaveMinutes(*minutes);
    applyAutosaveMinutes(*minutes);
  }
  emit settingsChanged();
  // Beyond the signal, only the active window's widgets are repainted here, so its panes draw with
  // the new settings at once.
  if (CChildFrame* frame = activeChild()) {
    for (QWidget* pane : frame->findChildren<QWidget*>())
      pane->update();
  }
}

// --- Display mode, panes ---

void CMainFrame::onDisplayMode(CommandId id) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  // Any id other than the full-score command selects the edit mode.
  frame->setDisplayMode(id == cmd::kFullScoreMode ? DisplayMode::FullScore : DisplayMode::Edit);
}

void CMainFrame::onSwitchPane(CommandId id) {
  // true (forward) is passed only for kNextPane; any other id moves the focus back.
  if (CChildFrame* frame = activeChild()) frame->focusNextPane(id == cmd::kNextPane);
}

// --- Edit commands ---

void CMainFrame::onEditCommand(CommandId id) {
  CChildFrame* frame = activeChild();
  const std::optional<EditCommand> command = editCommandOf(id);
  // editCommandOf gives no command for an id that is not an edit command; then nothing runs.
  if (frame == nullptr || !command) return;
  // The host gives the edit commands the document, selection, clipboard and a parent, plus three
  // callbacks: run a dialog (true on OK), ask a yes/no question, and show a string-table text in
  // the status bar.
  EditCommandHost host{
      frame->document(),
      frame->selection(),
      app_.clipboard(),
      this,
      [this](QDialog& dialog) { return prompts_.runDialog(dialog) == QDialog::Accepted; },
      [this](const QString& question) {
        MessageRequest ask;
        ask.icon = QMessageBox::Warning;
        ask.text = question;
        ask.buttons = QMessageBox::Yes | QMessageBox::No;
        // No is the default, so pressing Enter declines the question.
        ask.defaultButton = QMessageBox::No;
        return prompts_.message(this, ask) == QMessageBox::Yes;
      },
      [this](int32_t text) { statusBar()->showMessage(qtText(appString(text)), 3000); }};
  CkanataDoc& doc = frame->document();
  // The name is read before the command runs, because undo or redo moves the history and the name
  // would afterwards be that of another step.
  const std::string stepName(id == cmd::kRedo ? doc.redoName() : doc.undoName());
  if (runEditMenuCommand(*command, host)) {
    // An empty text means the command has nothing to report; the status bar is then left as it
    // was.
    const std::string done = stepDoneText(id, stepName);
    if (!done.empty()) statusBar()->showMessage(qtText(done), kPassingMessageMs);
  }
}

// --- Playback ---

void CMainFrame::onPlayStop(CommandId) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  // A press on the document that is playing stops it. A press while a different document plays
  // falls through and starts this one.
  if (playback_->isPlaying(frame->document())) {
    playback_->stop();
    return;
  }
  // One thing moves the cursors at a time, and the synthesizer would be heard as the player.
  if (practice_ != nullptr) practice_->stop();
  startPlayback(*frame);
}

void CMainFrame::startPlayback(CChildFrame& frame) {
  EditSelection& selection = frame.selection();
  PlaybackOptions options;
  // The start defaults to the window's play-start tick; looping over a range replaces it below.
  options.from = frame.playStartTick();
  options.speedPercent = speedControl()->value();
  if (playLoop_) {
    // Loops until stopped: the selected time range, or else from the start to the song end.
    // The range stays selected, showing what loops.
    options.loops = 0;
    // A range whose ends meet is ignored. Ends dragged backwards are put in order, e.g. start 960
    // and end 480 give from 480 to 960.
    if (selection.hasRange() && selection.rangeStart != selection.rangeEnd) {
      options.from = std::min(selection.rangeStart, selection.rangeEnd);
      options.to = std::max(selection.rangeStart, selection.rangeEnd);
    }
    // Only the notes and the insert column are cleared, keeping the range visible.
    selection.selectedNotes.clear();
    selection.insertColumn = -1;
  } else {
    // Without looping the whole selection is cleared, range included.
    selection.clearAll();
  }
  frame.showSelection();
  // A true result is reported in the status bar for ten seconds.
  const bool truncated = playback_->play(frame.sharedDocument(), options);
  if (truncated) statusBar()->showMessage(qtText(kPlaybackTruncated), 10000);
}

void CMainFrame::onPlayLoop(CommandId) {
  playLoop_ = !playLoop_;
  // The rules are re-evaluated now, not at the next idle update, so the loop command's state
  // follows the toggle at once.
  updateCommandStates();
}

// --- The frame's own commands ---

void CMainFrame::onToolbarReset(CommandId) {
  MessageRequest ask;
  ask.icon = QMessageBox::Warning;
  ask.text = qtText(kToolbarResetQuestion);
  ask.buttons = QMessageBox::Yes | QMessageBox::No;
  ask.defaultButton = QMessageBox::No;
  // Yes only asks the store for a reset; the toolbars are not changed here.
  if (prompts_.message(this, ask) == QMessageBox::Yes) app_.store().requestWorkspaceReset();
}

void CMainFrame::onCustomize(CommandId) {
  CustomizeDialog dialog(*this);
  // The hidden buttons change only when the dialog is accepted.
  if (prompts_.runDialog(dialog) == QDialog::Accepted) applyHiddenButtons(dialog.hiddenButtons());
}

void CMainFrame::onWindowList(CommandId) {
  WindowListDialog dialog(*this);
  prompts_.runDialog(dialog);
}

void CMainFrame::onManual(CommandId id) {
  const CChildFrame* frame = activeChild();
  // The focused pane's own page is used only for the pane-help command with a window open; every
  // other case opens the index.
  const ManualPage page =
      id == cmd::kPaneHelp && frame != nullptr ? frame->manualPage() : ManualPage::Index;
  const QUrl url = manualUrl(page);
  // An empty URL means there is no manual to show, which is reported as such.
  if (url.isEmpty()) {
    message(QMessageBox::Warning, appString(kStrNoManual));
  } else if (!prompts_.openUrl(url)) {
    // The message adds the manual's local file path so the user can open it by hand.
    message(QMessageBox::Warning,
            std::string(appString(kStrNoBrowser)) + "\n" + url.toLocalFile().toStdString());
  }
}

void CMainFrame::onAbout(CommandId) {
  CkanataDialogAbout dialog(this);
  prompts_.runDialog(dialog);
}

}  // namespace kanata
