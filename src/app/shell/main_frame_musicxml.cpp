// The main frame's MusicXML commands: importing one voice of a part as a staff track, in the
// manner of the MIDI import (part dialog with a line per voice, octave dialog only for a voice
// wider than the staff, the lyrics question only for a voice with lyrics, then every change and
// omission said), and exporting the whole score.

#include <QFile>
#include <filesystem>
#include <vector>

#include "app/dialogs/dialog_midi_load_octave.h"
#include "app/dialogs/dialog_musicxml_part.h"
#include "app/shell/busy_status.h"
#include "app/shell/child_frame.h"
#include "app/shell/file_filter.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_strings.h"
#include "core/string_table.h"
#include "exchange/musicxml_import.h"
#include "exchange/musicxml_reader.h"
#include "exchange/musicxml_writer.h"
#include "exchange/xml_guard.h"
#include "render/kit/qt_text.h"
#include "render/page/image_export_command.h"

namespace kanata {

// Writes the whole score as MusicXML under a busy status, and reports only a failure.
void CMainFrame::onMusicXmlExport(CommandId) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  const CkanataDoc& doc = frame->document();
  const QString chosen = prompts_.saveFileName(
      this, FileRequest{qtText(tooltipText(findCommand(cmd::kMusicXmlExport)->prompt)),
                        qtFilter(kMusicXmlSaveFilter), qtText(kMusicXmlExtension),
                        frame->title() + QStringLiteral(".musicxml")});
  if (chosen.isEmpty()) return;
  std::filesystem::path target = localPath(chosen);
  // A name ending in ".mxl" is kept as chosen, such as "song.mxl". Any other name, such as "song",
  // gets kMusicXmlExtension as its default extension.
  if (target.extension() != ".mxl") target = withDefaultExtension(target, kMusicXmlExtension);
  Result<Done> saved = Done{};
  {
    const BusyStatus busy(*frame, kStrWorking);
    saved = saveMusicXmlFile(target, doc.score());
  }
  if (!saved) {
    message(QMessageBox::Critical,
            std::string(kMusicXmlSaveFailed) + "\n" + saved.failure().detail);
  }
}

// Asks in order for the file, the part line, the octave window and the lyrics question. Each
// cancel or bad index ends the command before the document changes.
void CMainFrame::onMusicXmlImport(CommandId) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  CkanataDoc& doc = frame->document();
  if (doc.trackCount() >= kMaxTracks) return;
  const QString chosen = prompts_.openFileName(
      this, FileRequest{qtText(tooltipText(findCommand(cmd::kMusicXmlImport)->prompt)),
                        qtFilter(kMusicXmlOpenFilter), qtText(kMusicXmlExtension), QString()});
  if (chosen.isEmpty()) return;
  // Starts as a failure, so a file that loadMusicXmlFile cannot load stays failed. One warning
  // then covers both that case and a failed parse.
  Result<MusicXmlScore> score = Failure{kStrUnreadableMidi, ""};
  {
    const BusyStatus busy(*frame, kStrLoading);
    const auto bytes = loadMusicXmlFile(localPath(chosen));
    if (bytes) score = readMusicXml(bytes.value());
  }
  if (!score) {
    message(QMessageBox::Warning, appString(kStrUnreadableMidi));
    return;
  }
  // The dialog's lines come from choices, so the selected index addresses this vector directly
  // once it is checked against its size.
  const std::vector<MusicXmlPartChoice> choices = musicXmlPartChoices(score.value());
  CkanataDialogMusicXmlPart partDialog(musicXmlPartDialogValues(choices), this);
  if (prompts_.runDialog(partDialog) != QDialog::Accepted) return;
  const int32_t line = partDialog.values().selected;
  if (line < 0 || static_cast<std::size_t>(line) >= choices.size()) return;
  const MusicXmlPartChoice& choice = choices[static_cast<std::size_t>(line)];
  // The window used when no octave dialog is needed; it is also the line preselected when the
  // dialog does appear.
  int32_t window = defaultMusicXmlWindow(choice);
  if (needsMusicXmlWindow(choice)) {
    CkanataDialogMidiLoadOctave octaveDialog(
        ListChoiceValues{.items = midiWindowLines(), .selected = window}, this);
    if (prompts_.runDialog(octaveDialog) != QDialog::Accepted) return;
    window = octaveDialog.values().selected;
    if (window < 0 || window >= kMidiWindowCount) return;
  }
  bool withLyrics = false;
  // The question is asked only for a voice with lyrics and only when two more tracks still fit;
  // for example, at kMaxTracks - 1 tracks it is skipped. When it is skipped, withLyrics stays
  // false. Cancel ends the command, and No imports without lyrics.
  if (choice.lyrics && doc.trackCount() + 2 <= kMaxTracks) {
    MessageRequest ask;
    ask.icon = QMessageBox::Question;
    ask.text = qtText(kMusicXmlLyricsQuestion);
    ask.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    ask.defaultButton = QMessageBox::Yes;
    const int answer = prompts_.message(this, ask);
    if (answer == QMessageBox::Cancel) return;
    withLyrics = answer == QMessageBox::Yes;
  }

  Result<MusicXmlImportReport> imported = MusicXmlImportReport{};
  {
    const BusyStatus busy(*frame, kStrLoading);
    imported = importMusicXmlPart(doc, score.value(), choice, window, withLyrics);
  }
  // Refilled on both outcomes, before any message.
  refillTrackSelector();
  if (!imported) {
    message(QMessageBox::Warning, stdText(failureText(imported.failure())));
  } else if (const std::string said = musicXmlImportMessage(imported.value()); !said.empty()) {
    message(QMessageBox::Warning, said);
  }
}

}  // namespace kanata
