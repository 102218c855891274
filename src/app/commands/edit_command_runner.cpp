/*
 * Runs an edit command chosen from a menu, toolbar or shortcut, asking the user for input first
 * when the command needs it. Time signature, tempo and tuning commands open their dialog through
 * the host's runDialog, preset from what is in force at the selection's insert column, then apply
 * the chosen values through the document layer. Time deletion asks for confirmation first. The
 * remaining commands go straight to runEditCommand. A cancelled dialog or a refused confirmation
 * short-circuits before any document call, and the function returns false.
 */
#include "app/commands/edit_command_runner.h"

#include <optional>

#include "app/dialogs/dialog_beat.h"
#include "app/dialogs/dialog_tempo.h"
#include "app/dialogs/dialog_tuning.h"
#include "core/string_table.h"
#include "document/tempo_commands.h"
#include "document/time_signature_commands.h"
#include "document/tuning_commands.h"
#include "instruments/tuning_dialog_model.h"
#include "render/kit/qt_text.h"

namespace kanata {

namespace {

// Returns nullopt when runDialog reports that the dialog was not accepted, so callers can
// short-circuit with && and change nothing.
std::optional<BeatDialogValues> askTimeSignature(const EditCommandHost& host,
                                                 const BeatDialogValues& preset) {
  CkanataDialogBeat dialog(preset, host.parent);
  if (!host.runDialog(dialog)) return std::nullopt;
  return dialog.values();
}

std::optional<TempoEntry> askTempo(const EditCommandHost& host, const TempoEntry& preset) {
  // The tempo dialog works in its own values type, which is converted from the preset TempoEntry
  // and back to a TempoEntry on acceptance.
  CkanataDialogTempo dialog(TempoDialogValues::fromEntry(preset), host.parent);
  if (!host.runDialog(dialog)) return std::nullopt;
  return dialog.values().toEntry();
}

// The tuning dialog for the current track, filled from `existing` when it edits an entry.
std::optional<TuningEntry> askTuning(const EditCommandHost& host, const TuningEntry* existing) {
  const Track& track = host.doc.currentTrackRecord();
  // The dialog model is built from the current track's kind and subKind, then filled from an
  // existing entry when modifying.
  TuningDialogModel model(track.kind, track.subKind);
  if (existing != nullptr) model.setEntry(*existing);
  CkanataDialogTuning dialog(model, host.parent);
  if (!host.runDialog(dialog)) return std::nullopt;
  // The dialog's result is applied onto a copy of the existing entry, or onto a default
  // TuningEntry when inserting.
  TuningEntry entry = existing != nullptr ? *existing : TuningEntry{};
  dialog.result().apply(entry);
  return entry;
}

bool confirmTimeDelete(const EditCommandHost& host) {
  return host.confirm(qtText(appString(kTimeDeleteQuestion)));
}

}  // namespace

bool runEditMenuCommand(EditCommand command, const EditCommandHost& host) {
  CkanataDoc& doc = host.doc;
  EditSelection& selection = host.selection;
  // A disabled command returns false before any dialog opens. This is the same isEnabled check
  // that commandState uses.
  if (!isEnabled(command, doc, selection, host.clipboard)) return false;
  // The insert column is read once, before any dialog, and every in-force lookup and preset below
  // uses it.
  const Tick column = selection.insertColumn;
  switch (command) {
    case EditCommand::TimeDelete:
      // Because of the &&, deleteTime runs only after the user confirms.
      return confirmTimeDelete(host) && deleteTime(doc, selection);
    case EditCommand::TimeSignatureInsert: {
      const auto chosen = askTimeSignature(host, BeatDialogValues{});
      return chosen &&
             insertTimeSignature(doc, selection, chosen->numerator(), chosen->denominator());
    }
    case EditCommand::TimeSignatureModify: {
      const std::optional<BeatEntry> inForce = timeSignatureInForce(doc, column);
      // With no time signature in force at the column there is nothing to modify, so no dialog
      // opens.
      if (!inForce) return false;
      const auto chosen = askTimeSignature(
          host, BeatDialogValues::fromSignature(inForce->numerator, inForce->denominator));
      return chosen &&
             modifyTimeSignature(doc, selection, chosen->numerator(), chosen->denominator());
    }
    case EditCommand::TempoInsert: {
      const auto chosen = askTempo(host, tempoDialogPreset(doc, column));
      return chosen && insertTempo(doc, selection, *chosen);
    }
    case EditCommand::TempoModify: {
      const std::optional<TempoEntry> preset = tempoModifyPreset(doc, column);
      if (!preset) return false;
      const auto chosen = askTempo(host, *preset);
      return chosen && modifyTempo(doc, selection, *chosen);
    }
    case EditCommand::TuningInsert: {
      const auto chosen = askTuning(host, nullptr);
      return chosen && insertTuning(doc, selection, chosen->preset, chosen->base, chosen->custom);
    }
    case EditCommand::TuningModify: {
      const std::optional<std::size_t> index =
          tuningEntryInForce(doc.score(), doc.currentTrack(), column);
      // The index points into the score's tunings. The entry is copied before the dialog so that
      // it can both fill the dialog and seed the result.
      if (!index) return false;
      const TuningEntry existing = doc.score().tunings[*index];
      const auto chosen = askTuning(host, &existing);
      return chosen && modifyTuning(doc, selection, chosen->preset, chosen->base, chosen->custom);
    }
    case EditCommand::Copy:
    case EditCommand::Cut: {
      const bool done = runEditCommand(command, doc, selection, host.clipboard);
      // The status text appears only after a successful copy or cut, and only when the host
      // supplies a statusText callback.
      if (done && host.statusText)
        host.statusText(command == EditCommand::Copy ? kCopyStatusText : kCutStatusText);
      return done;
    }
    default:
      // Commands that need no input, such as undo, paste, delete or the delete-entry commands, run
      // directly without a dialog.
      return runEditCommand(command, doc, selection, host.clipboard);
  }
}

}  // namespace kanata
