#pragma once
// The edit commands of the menus and the grid's context menus, without any window: what each
// does to the document and the selection, and when each is enabled. Dialog answers come in as
// arguments; the dialogs themselves belong to the application.
//
// Every command checks its own enabling rule first and does nothing when it fails, so a stale
// menu state or a stale selection cannot change the score. A command returns whether it changed
// anything.

#include <array>
#include <cstdint>

#include "core/score.h"
#include "core/string_table.h"
#include "document/clipboard_buffer.h"
#include "document/edit_selection.h"
#include "document/event_commands.h"
#include "document/kanata_doc.h"
#include "document/repeat_commands.h"
#include "document/tempo_commands.h"
#include "document/time_commands.h"
#include "document/time_signature_commands.h"
#include "document/tuning_commands.h"

namespace kanata {

enum class EditCommand : int32_t {
  Undo = 57643,
  Redo = 57644,
  Copy = 57634,
  Cut = 57635,
  Paste = 57637,
  Delete = 32780,
  TimeInsert = 32785,
  TimeDelete = 32786,
  TimeSignatureInsert = 32798,
  TimeSignatureModify = 32799,
  TimeSignatureDelete = 32800,
  TempoInsert = 32801,
  TempoModify = 32802,
  TempoDelete = 32803,
  TuningInsert = 32804,
  TuningModify = 32805,
  TuningDelete = 32806,
  RepeatInsert = 32818,
  RepeatInsertCircle = 32836,
  RepeatDelete = 32819,
  Triplet = 32823,
  Quintuplet = 32824,
  Sextuplet = 32825,
};

// Every edit command, in menu order.
inline constexpr std::array kEditCommands = {
    EditCommand::Undo,
    EditCommand::Redo,
    EditCommand::Copy,
    EditCommand::Cut,
    EditCommand::Paste,
    EditCommand::Delete,
    EditCommand::TimeInsert,
    EditCommand::TimeDelete,
    EditCommand::TimeSignatureInsert,
    EditCommand::TimeSignatureModify,
    EditCommand::TimeSignatureDelete,
    EditCommand::TempoInsert,
    EditCommand::TempoModify,
    EditCommand::TempoDelete,
    EditCommand::TuningInsert,
    EditCommand::TuningModify,
    EditCommand::TuningDelete,
    EditCommand::RepeatInsert,
    EditCommand::RepeatInsertCircle,
    EditCommand::RepeatDelete,
    EditCommand::Triplet,
    EditCommand::Quintuplet,
    EditCommand::Sextuplet,
};

// String-table numbers of the texts the application shows around these commands: the status
// text after copy and cut, and the question asked before a time delete.
inline constexpr int kCopyStatusText = kStrCopied;
inline constexpr int kCutStatusText = kStrCut;
inline constexpr int kTimeDeleteQuestion = kStrConfirmTimeDelete;

// The enabling rule of a command. Nothing is enabled while the document plays.
bool isEnabled(EditCommand command, const CkanataDoc& doc, const EditSelection& selection,
               const ClipboardBuffer& clipboard);

// Undo (57643): the score before the last edit comes back. The grid's selected notes refer to
// the replaced events, so they are dropped; after an undone property change the note being
// edited stays selected.
bool undoEdit(CkanataDoc& doc, EditSelection& selection);
// Redo (57644): the score the last undo took back returns, under the same rules as undo.
bool redoEdit(CkanataDoc& doc, EditSelection& selection);

// Runs a command that needs no answer from the user. The dialog commands and the time delete,
// which asks first, are left to their own functions and return false here.
bool runEditCommand(EditCommand command, CkanataDoc& doc, EditSelection& selection,
                    ClipboardBuffer& clipboard);

}  // namespace kanata
