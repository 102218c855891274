#pragma once
// The command identifiers of the menus, toolbars and accelerators, and when each command is
// enabled. No Qt here: the rules read a plain summary of the active window, so a test (or any
// other front end) can ask them without one.

#include <cstdint>
#include <optional>

#include "core/score.h"
#include "document/clipboard_buffer.h"
#include "document/edit_commands.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

namespace kanata {

using CommandId = int32_t;

namespace cmd {
inline constexpr CommandId kFileNew = 57600;
inline constexpr CommandId kFileOpen = 57601;
inline constexpr CommandId kFileClose = 57602;
inline constexpr CommandId kFileSave = 57603;
inline constexpr CommandId kFileSaveAs = 57604;
inline constexpr CommandId kImageExport = 32815;
inline constexpr CommandId kMidiImport = 32832;
inline constexpr CommandId kMidiExport = 32831;
inline constexpr CommandId kSongInfo = 32813;
inline constexpr CommandId kSettings = 32817;
inline constexpr CommandId kPrint = 57607;
inline constexpr CommandId kPrintPreview = 57609;
inline constexpr CommandId kPrintSetup = 57606;
inline constexpr CommandId kRecentFiles = 57616;
inline constexpr CommandId kAppExit = 57665;
inline constexpr CommandId kUndo = 57643;
inline constexpr CommandId kCut = 57635;
inline constexpr CommandId kCopy = 57634;
inline constexpr CommandId kPaste = 57637;
inline constexpr CommandId kDelete = 32780;
inline constexpr CommandId kTimeInsert = 32785;
inline constexpr CommandId kTimeDelete = 32786;
inline constexpr CommandId kTimeSignatureInsert = 32798;
inline constexpr CommandId kTuningDelete = 32806;
inline constexpr CommandId kRepeatInsert = 32818;
inline constexpr CommandId kRepeatInsertCircle = 32836;
inline constexpr CommandId kRepeatDelete = 32819;
inline constexpr CommandId kTriplet = 32823;
inline constexpr CommandId kSextuplet = 32825;
inline constexpr CommandId kTrackAdd = 32828;
inline constexpr CommandId kTrackDelete = 32829;
inline constexpr CommandId kTrackSettings = 32808;
inline constexpr CommandId kMute = 32810;
inline constexpr CommandId kConvert = 32835;
inline constexpr CommandId kTranspose = 32834;
inline constexpr CommandId kPlayStop = 32830;
inline constexpr CommandId kEditMode = 32773;
inline constexpr CommandId kFullScoreMode = 32774;
inline constexpr CommandId kNextTrack = 32826;
inline constexpr CommandId kPreviousTrack = 32827;
inline constexpr CommandId kTrackSelector = 500;
inline constexpr CommandId kToolbarList = 59392;
inline constexpr CommandId kStatusBar = 59393;
inline constexpr CommandId kToolbarReset = 32842;
inline constexpr CommandId kNewWindow = 57648;
inline constexpr CommandId kAbout = 57664;
inline constexpr CommandId kCustomize = 126;
inline constexpr CommandId kWindowList = 131;
inline constexpr CommandId kNextPane = 57680;
inline constexpr CommandId kPreviousPane = 57681;
}  // namespace cmd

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
  EditCommand,      // edit mode and the document layer's rule for the command
  PlayStop,         // a document window is active; checked while its document plays
  EditModeSwitch,   // not playing; checked in edit mode
  FullScoreSwitch,  // not playing; checked in full-score mode
  RecentFiles,      // the recent-file list is not empty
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
  bool hasRecentFiles = false;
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

}  // namespace kanata
