// The main frame's commands that exchange a score with other forms: MIDI files both ways,
// conversion into another instrument's notation, transposition and page images.

#include <QFile>
#include <QProgressDialog>
#include <QStatusBar>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/dialogs/conversion_report_dialog.h"
#include "app/dialogs/dialog_ch_add.h"
#include "app/dialogs/dialog_convert_octave.h"
#include "app/dialogs/dialog_doc_change.h"
#include "app/dialogs/dialog_key_change.h"
#include "app/dialogs/dialog_midi_load_octave.h"
#include "app/dialogs/dialog_midi_load_track.h"
#include "app/dialogs/dialog_tuning.h"
#include "app/shell/busy_status.h"
#include "app/shell/child_frame.h"
#include "app/shell/file_filter.h"
#include "app/shell/kanata_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_strings.h"
#include "core/string_table.h"
#include "core/text_input_rule.h"
#include "document/conversion_command.h"
#include "document/transposition_command.h"
#include "instruments/catalogue.h"
#include "instruments/tuning_dialog_model.h"
#include "midi/smf_export.h"
#include "midi/smf_import.h"
#include "render/families/notation_renderer.h"
#include "render/families/renderer_set.h"
#include "render/kit/qt_text.h"
#include "render/page/image_export_command.h"
#include "render/page/page_export.h"
#include "render/page/pages_written_text.h"

namespace kanata {

namespace {

// Far more than any Standard MIDI File of a piece; a larger file is not read into memory.
constexpr qint64 kMaxMidiFileBytes = qint64{64} << 20;
// The file names of a page export stay in the status bar a while.
constexpr int kPagesWrittenMessageMs = 15000;

// Returns the score's trackNames by value, so the dialogs built from it hold their own list; the
// index chosen from that list is then checked with hasTrack before it touches the score.
std::vector<std::string> trackNames(const CkanataDoc& doc) {
  return doc.score().trackNames;
}

// The whole file, or none when it cannot be read or is larger than any MIDI file of a piece.
std::optional<std::vector<uint8_t>> readMidiFile(const QString& path) {
  QFile file(path);
  // The size is checked before readAll, so a file larger than kMaxMidiFileBytes is refused without
  // being read. A file that cannot be opened gives the same nullopt, and the caller shows one
  // message for both cases.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxMidiFileBytes) return std::nullopt;
  const QByteArray bytes = file.readAll();
  // A read error after a successful open also yields none, so only bytes read without error reach
  // the scanner.
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Hichiriki, ryuteki, sho and the Western staff have no tuning to choose.
bool hasTuningDialog(InstrumentKind kind) {
  // True for every kind outside the inclusive range from kKindHichiriki to kKindWesternStaff. This
  // relies on the kinds without a tuning sitting next to each other in InstrumentKind's order.
  return kind < kKindHichiriki || kind > kKindWesternStaff;
}

}  // namespace

// Writes the active window's whole score as a Standard MIDI File. The save dialog proposes the
// window title plus ".mid", and the application's midiPitchBend setting is passed through to
// saveSmfFile.
void CMainFrame::onMidiExport(CommandId) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  const CkanataDoc& doc = frame->document();
  const QString chosen = prompts_.saveFileName(
      this, FileRequest{qtText(tooltipText(findCommand(cmd::kMidiExport)->prompt)),
                        qtFilter(kMidiSaveFilter), qtText(kMidiExtension),
                        frame->title() + QStringLiteral(".mid")});
  // An empty name means the save dialog was cancelled, so nothing is written and no message
  // appears.
  if (chosen.isEmpty()) return;
  // The chosen name becomes a local path before kMidiExtension is applied as its default
  // extension.
  const auto target = withDefaultExtension(localPath(chosen), kMidiExtension);
  const Result<Done> saved = saveSmfFile(target, doc.score(), app_.settings().midiPitchBend);
  if (!saved) {
    // Only a failure is reported: the fixed text comes first, then the failure's detail on a new
    // line.
    message(QMessageBox::Critical, std::string(kMidiSaveFailed) + "\n" + saved.failure().detail);
  }
}

// Runs the dialogs in order: file, then track, then octave window. Each cancel or invalid index
// ends the command before the document changes; only then does the import run under a busy status.
void CMainFrame::onMidiImport(CommandId) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  CkanataDoc& doc = frame->document();
  // When the document is full, this command returns without a message, unlike onConvert.
  if (doc.trackCount() >= kMaxTracks) return;
  const QString chosen = prompts_.openFileName(
      this, FileRequest{qtText(tooltipText(findCommand(cmd::kMidiImport)->prompt)),
                        qtFilter(kMidiOpenFilter), qtText(kMidiExtension), QString()});
  if (chosen.isEmpty()) return;
  const std::optional<std::vector<uint8_t>> bytes = readMidiFile(chosen);
  // A file that could not be read is turned into the same failure as one that fails scanning. Both
  // paths therefore show kStrUnreadableMidi, and the failure detail is not shown.
  const Result<MidiImportScan> scan =
      bytes ? scanMidiFile(*bytes) : Result<MidiImportScan>(Failure{kStrUnreadableMidi, ""});
  if (!scan) {
    message(QMessageBox::Warning, appString(kStrUnreadableMidi));
    return;
  }
  CkanataDialogMidiLoadTrack trackDialog(midiTrackDialogValues(scan.value()), this);
  if (prompts_.runDialog(trackDialog) != QDialog::Accepted) return;
  const int32_t line = trackDialog.values().selected;
  // The selected value indexes the dialog's lines; a negative one ends the import.
  if (line < 0) return;
  // midiTrackChoice maps the dialog line back to the scan and may give none. Its entry fills the
  // octave dialog, and its replaced field later decides the extra message.
  const std::optional<MidiTrackChoice> choice =
      midiTrackChoice(scan.value(), static_cast<std::size_t>(line));
  if (!choice) return;
  CkanataDialogMidiLoadOctave octaveDialog(midiOctaveDialogValues(scan.value(), choice->entry),
                                           this);
  if (prompts_.runDialog(octaveDialog) != QDialog::Accepted) return;
  const int32_t window = octaveDialog.values().selected;
  // The window index must lie in [0, kMidiWindowCount); any other value ends the command before
  // the document is touched.
  if (window < 0 || window >= kMidiWindowCount) return;

  // Starts as success so it can be assigned inside the inner scope. The BusyStatus object then
  // lives only around the import and is gone before any message box opens.
  Result<Done> imported = Done{};
  {
    const BusyStatus busy(*frame, kStrLoading);
    imported = importMidiTrack(doc, *bytes, *choice, window);
  }
  if (!imported) {
    message(QMessageBox::Warning, stdText(failureText(imported.failure())));
  } else if (const std::string said = importReplacedMessage(choice->replaced); !said.empty()) {
    message(QMessageBox::Warning, said);
  }
  // Runs after both success and failure, so the track selector matches whatever the document now
  // holds.
  refillTrackSelector();
}

void CMainFrame::onConvert(CommandId) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  CkanataDoc& doc = frame->document();
  // Conversion is refused with a message once the document has kMaxTracks tracks.
  if (doc.trackCount() >= kMaxTracks) {
    message(QMessageBox::Warning, appString(kStrTrackLimit));
    return;
  }
  CkanataDialogDocChange sourceDialog(ListChoiceValues{trackNames(doc), 0}, this);
  if (prompts_.runDialog(sourceDialog) != QDialog::Accepted) return;
  const int32_t source = sourceDialog.values().selected;
  // hasTrack guards the chosen index before it indexes tracks on the next line.
  if (!doc.score().hasTrack(source)) return;
  if (!mayConvertFrom(doc.score().tracks[static_cast<std::size_t>(source)].kind)) {
    message(QMessageBox::Warning, appString(kStrCannotConvert));
    return;
  }
  // The add-track dialog starts with an empty name, the Restricted list and the first entry
  // selected.
  CkanataDialogChAdd targetDialog(TrackAddValues{"", AddTrackList::Restricted, 0}, this);
  if (prompts_.runDialog(targetDialog) != QDialog::Accepted) return;

  ConversionRequest request;
  request.sourceTrack = source;
  request.targetKind = targetDialog.values().kind;
  request.name = targetDialog.values().name;
  // Built for the target kind. For kinds that hasTuningDialog rejects, this default model is
  // applied unchanged.
  TuningDialogModel tuning(request.targetKind, 0);
  if (hasTuningDialog(request.targetKind)) {
    CkanataDialogTuning tuningDialog(tuning, this);
    if (prompts_.runDialog(tuningDialog) != QDialog::Accepted) return;
    tuning = tuningDialog.result();
  }
  // apply writes the chosen tuning into a TuningEntry. Its preset, base and custom fields are then
  // copied into the request before the octave outcomes are computed from it.
  TuningEntry entry;
  tuning.apply(entry);
  request.preset = entry.preset;
  request.base = entry.base;
  request.custom = entry.custom;
  // The outcomes depend on the request as filled so far. An empty list skips the octave dialog and
  // leaves request.octave at ConversionRequest's default.
  const std::vector<OctaveOutcome> outcomes = conversionOutcomes(doc.score(), request);
  if (!outcomes.empty()) {
    CkanataDialogConvertOctave octaveDialog(convertOctaveDialogValues(outcomes), this);
    if (prompts_.runDialog(octaveDialog) != QDialog::Accepted) return;
    // A negative selection such as -1 becomes SIZE_MAX in the cast. It fails the bound check, so
    // the default octave is kept.
    const auto line = static_cast<std::size_t>(octaveDialog.values().selected);
    if (line < outcomes.size()) request.octave = outcomes[line].choice;
  }

  Result<ConversionDone> converted = ConversionDone{};
  {
    const BusyStatus busy(*frame, kStrConverting);
    // The selection is cleared inside the busy scope, just before the conversion changes the
    // document.
    frame->selection().clearAll();
    converted = runConversionCommand(doc, request);
  }
  // Refilled before any message, on both success and failure.
  refillTrackSelector();
  if (!converted) {
    message(QMessageBox::Warning, stdText(failureText(converted.failure())));
  } else if (converted->leftOut) {
    ConversionReportDialog report(
        converted->leftOutNotes, [frame](Tick pos) { frame->scrollToTick(pos); },
        octaveOutcomeLines(outcomes), this);
    prompts_.runDialog(report);
  }
}

void CMainFrame::onTranspose(CommandId) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  CkanataDoc& doc = frame->document();
  CkanataDialogKeyChange dialog(KeyChangeValues{trackNames(doc), 0, 5}, this);
  if (prompts_.runDialog(dialog) != QDialog::Accepted) return;
  const KeyChangeValues chosen = dialog.values();
  // An unknown track or zero steps ends the command silently, before the kind is checked.
  if (!doc.score().hasTrack(chosen.track) || chosen.steps() == 0) return;
  if (!mayTranspose(doc.score().tracks[static_cast<std::size_t>(chosen.track)].kind)) {
    message(QMessageBox::Warning, appString(kStrCannotTranspose));
    return;
  }
  Result<Done> transposed = Done{};
  {
    const BusyStatus busy(*frame, kStrConverting);
    // Only selectedNotes is cleared here, while onConvert clears the whole selection.
    frame->selection().selectedNotes.clear();
    transposed = runTranspositionCommand(doc, chosen.track, chosen.steps());
  }
  if (!transposed) message(QMessageBox::Warning, stdText(failureText(transposed.failure())));
}

// Draws the pages of the active document's current track to image files. A window-modal progress
// dialog is driven from exportPages' callback; afterwards the written files go to the status bar
// and every failure goes into one warning.
void CMainFrame::onImageExport(CommandId) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  const CkanataDoc& doc = frame->document();
  const int32_t track = doc.currentTrack();
  const QString chosen = prompts_.saveFileName(
      this,
      FileRequest{qtText(tooltipText(findCommand(cmd::kImageExport)->prompt)),
                  qtFilter(kImageExportFilter), qtText(kImageExportDefaultExtension), QString()});
  if (chosen.isEmpty()) return;
  const auto target = withDefaultExtension(localPath(chosen), kImageExportDefaultExtension);

  const RendererSet renderers(false);
  const NotationRenderer* renderer = renderers.forTrack(doc.score(), track);
  const PageContent* content =
      renderer == nullptr ? nullptr : renderer->pageContent(doc.score(), track);
  // A track with no renderer and a renderer with no page content both end with kPagesNotDrawn.
  if (content == nullptr) {
    message(QMessageBox::Warning, kPagesNotDrawn);
    return;
  }

  // The range starts at 0 to 1 until the callback sets the real page count. With no cancel button,
  // the export cannot be interrupted; Qt shows the dialog only if the work lasts longer than 300
  // ms.
  QProgressDialog progress(qtText(appString(kStrWorking)), QString(), 0, 1, this);
  progress.setWindowTitle(qtText(tooltipText(findCommand(cmd::kImageExport)->prompt)));
  progress.setWindowModality(Qt::WindowModal);
  progress.setCancelButton(nullptr);
  progress.setMinimumDuration(300);
  PageExportReport report;
  int pageCount = 0;
  {
    const BusyStatus busy(*frame, kStrWorking);
    report = exportPages(*content, doc.score(), track, app_.settings(), target,
                         [&progress, &pageCount](int page, int count) {
                           pageCount = count;
                           progress.setMaximum(count);
                           progress.setLabelText(qtText(kPageProgress).arg(page).arg(count));
                           progress.setValue(page);
                         });
  }
  // Hides the progress dialog before any status text or warning appears.
  progress.reset();
  // Written files are announced even when other pages failed. An empty text means nothing to show;
  // otherwise it stays for kPagesWrittenMessageMs, which is 15 seconds.
  const std::string written = pagesWrittenText(pageCount, report.written);
  if (!written.empty()) statusBar()->showMessage(qtText(written), kPagesWrittenMessageMs);
  if (!report.ok()) {
    std::string text(kPagesFailed);
    // Each failure adds one line, "file: reason", under kPagesFailed.
    for (const PageWriteFailure& failure : report.failures)
      text += "\n" + failure.file.string() + ": " + failure.reason;
    message(QMessageBox::Warning, text);
  }
}

}  // namespace kanata
