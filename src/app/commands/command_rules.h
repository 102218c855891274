#pragma once
// When each command of the menus, toolbars and accelerators is enabled. No Qt here: the rules
// read a plain summary of the active window, so a test (or any other front end) can ask them
// without one.

#include <cstdint>
#include <optional>

#include "app/commands/command_ids.h"
#include "core/score.h"
#include "document/clipboard_buffer.h"
#include "document/edit_commands.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

namespace kanata {

// The edit command behind an identifier, if it is one.
std::optional<EditCommand> editCommandOf(CommandId id);

enum class CommandRule {
  Always,
  Never,
  DocumentOpen,     // a document window is active
  NotPlaying,       // a document window is active and its document does not play
  EditMode,         // the active window shows the editing layout
  EditNotPlaying,   // edit mode and not playing
  ImageExport,      // edit mode, a track with a page form
  MidiImport,       // fewer than 15 tracks and not playing
  TrackDelete,      // edit mode, at least 2 tracks, not playing
  Undo,             // edit mode, something to undo, not playing
  Redo,             // edit mode, something to redo, not playing
  EditCommand,      // edit mode and the document layer's rule for the command
  PlayStop,         // a document window is active; checked while its document plays
  EditModeSwitch,   // not playing; checked in edit mode
  FullScoreSwitch,  // not playing; checked in full-score mode
  RecentFiles,      // the recent-file list is not empty
  PlayLoop,         // not playing; checked while practice loops are on
  Print,            // a document window is active and its current track has pages
  PracticeListen,   // edit mode, not playing; checked while the practice listens
};

// What the rules read about the active document window. documentActive false means none is
// active; the other fields are then ignored.
struct CommandContext {
  bool documentActive = false;
  bool editMode = false;
  bool playing = false;
  int32_t trackCount = 0;
  std::optional<Track> currentTrack;  // none when the current track does not exist
  bool undoAvailable = false;
  bool redoAvailable = false;
  bool hasRecentFiles = false;
  bool playLoop = false;   // the loop toggle of the play toolbar
  bool listening = false;  // a listening practice runs in the active window
  // For the edit commands: the document with the grid's selection and the clipboard. Left
  // null, every edit command except undo is disabled.
  const CkanataDoc* doc = nullptr;
  const EditSelection* selection = nullptr;
  const ClipboardBuffer* clipboard = nullptr;
};

// The context of a document window (doc may be null: no window is active).
CommandContext commandContext(const CkanataDoc* doc, bool editMode, const EditSelection* selection,
                              const ClipboardBuffer* clipboard);

struct CommandState {
  bool enabled = false;
  bool checked = false;
  bool operator==(const CommandState&) const = default;
};

// The state of command `id` under its rule.
CommandState commandState(CommandId id, CommandRule rule, const CommandContext& context);

// Why command `id` is disabled under its rule, as a string-table number: a reason the user can
// act on (playing, the display mode, the track's kind, the track count). 0 when it is enabled, or
// when the reason is plain (no score open, nothing to undo, nothing selected).
int32_t disabledReason(CommandId id, CommandRule rule, const CommandContext& context);

}  // namespace kanata
