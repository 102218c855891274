/*
 * Turns a summary of the active document window into each command's enabled and checked state, and
 * into a reason the user can act on when a command is disabled. commandContext fills the summary
 * from the document, and the caller then sets the hasRecentFiles, playLoop and listening fields,
 * which it leaves at false. commandState maps a rule and that summary to a state. disabledReason
 * reruns commandState, then reports the first cause that matches, using two helpers that must
 * mirror how commandState uses playback and edit mode.
 */
#include "app/commands/command_rules.h"

#include <algorithm>
#include <array>

#include "core/string_table.h"
#include "render/page/image_export_command.h"

namespace kanata {

// Searches kEditCommands in order, comparing cast values, which makes it the inverse of cmd::of.
// Identifiers of non-edit commands give nullopt.
std::optional<EditCommand> editCommandOf(CommandId id) {
  const auto it = std::find_if(kEditCommands.begin(), kEditCommands.end(),
                               [id](EditCommand c) { return static_cast<CommandId>(c) == id; });
  if (it == kEditCommands.end()) return std::nullopt;
  return *it;
}

CommandContext commandContext(const CkanataDoc* doc, bool editMode, const EditSelection* selection,
                              const ClipboardBuffer* clipboard) {
  CommandContext context;
  // With no document, every field keeps its default, so documentActive stays false and every rule
  // except Always and RecentFiles reports disabled.
  if (doc == nullptr) return context;
  context.documentActive = true;
  context.editMode = editMode;
  context.playing = doc->isPlaying();
  context.trackCount = static_cast<int32_t>(doc->trackCount());
  // The hasTrack guard means currentTrackRecord is read only for a track that exists. Otherwise
  // currentTrack stays empty, and the ImageExport and Print rules report disabled.
  if (doc->score().hasTrack(doc->currentTrack())) context.currentTrack = doc->currentTrackRecord();
  context.undoAvailable = doc->canUndo();
  context.redoAvailable = doc->canRedo();
  context.doc = doc;
  context.selection = selection;
  context.clipboard = clipboard;
  return context;
}

CommandState commandState(CommandId id, CommandRule rule, const CommandContext& c) {
  const bool open = c.documentActive;
  // Both idle and edit already include open, so any rule built from them is false when no document
  // is active.
  const bool idle = open && !c.playing;
  const bool edit = open && c.editMode;
  switch (rule) {
    case CommandRule::Always:
      return {true, false};
    case CommandRule::Never:
      return {false, false};
    case CommandRule::DocumentOpen:
      return {open, false};
    case CommandRule::NotPlaying:
      return {idle, false};
    case CommandRule::EditMode:
      return {edit, false};
    case CommandRule::EditNotPlaying:
      return {edit && idle, false};
    case CommandRule::ImageExport:
      return {edit && c.currentTrack && imageExportEnabled(true, *c.currentTrack), false};
    case CommandRule::MidiImport:
      return {idle && c.trackCount < static_cast<int32_t>(kMaxTracks), false};
    case CommandRule::TrackDelete:
      return {edit && idle && c.trackCount >= 2, false};
    case CommandRule::Undo:
      return {edit && idle && c.undoAvailable, false};
    case CommandRule::Redo:
      return {edit && idle && c.redoAvailable, false};
    case CommandRule::EditCommand: {
      const std::optional<EditCommand> command = editCommandOf(id);
      // This rule needs both the document and the selection pointers. When the clipboard pointer
      // is null, isEnabled is given a local empty buffer in its place.
      if (!edit || !idle || !command || c.doc == nullptr || c.selection == nullptr) return {};
      const ClipboardBuffer empty;
      return {isEnabled(*command, *c.doc, *c.selection, c.clipboard ? *c.clipboard : empty), false};
    }
    case CommandRule::PlayStop:
      // The rule is enabled with any open document and checked while that document plays. For
      // example, playing true gives {true, true}.
      return {open, open && c.playing};
    case CommandRule::EditModeSwitch:
      return {idle, open && c.editMode};
    case CommandRule::FullScoreSwitch:
      return {idle, open && !c.editMode};
    case CommandRule::RecentFiles:
      // This rule reads hasRecentFiles alone, not documentActive, so the caller's value counts
      // even when no document is open.
      return {c.hasRecentFiles, false};
    case CommandRule::PlayLoop:
      return {idle, c.playLoop};
    case CommandRule::Print:
      return {open && c.currentTrack && imageExportEnabled(true, *c.currentTrack), false};
    case CommandRule::PracticeListen:
      return {edit && idle, open && c.listening};
  }
  // This line is reached only for a rule value outside the enumerators, and it gives disabled and
  // unchecked.
  return {};
}

namespace {

// Returns true for exactly the rules whose enabled state in commandState includes idle. Keep the
// two in step, or disabledReason returns 0 where it should report playback.
bool waitsForPlayback(CommandRule rule) {
  switch (rule) {
    case CommandRule::NotPlaying:
    case CommandRule::EditNotPlaying:
    case CommandRule::MidiImport:
    case CommandRule::TrackDelete:
    case CommandRule::Undo:
    case CommandRule::Redo:
    case CommandRule::EditCommand:
    case CommandRule::EditModeSwitch:
    case CommandRule::FullScoreSwitch:
    case CommandRule::PlayLoop:
    case CommandRule::PracticeListen:
      return true;
    default:
      return false;
  }
}

// Likewise, returns true for exactly the rules whose enabled state includes edit.
bool needsEditMode(CommandRule rule) {
  switch (rule) {
    case CommandRule::EditMode:
    case CommandRule::EditNotPlaying:
    case CommandRule::ImageExport:
    case CommandRule::TrackDelete:
    case CommandRule::Undo:
    case CommandRule::Redo:
    case CommandRule::EditCommand:
    case CommandRule::PracticeListen:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The order of the checks decides which reason wins. For example, TrackDelete while playing, in
// full-score mode, with one track gives kStrNotWhilePlaying, because the playback check comes
// first. A command that fails only for a plain cause, such as Undo in edit mode with nothing to
// undo, falls through to 0.
int32_t disabledReason(CommandId id, CommandRule rule, const CommandContext& c) {
  if (!c.documentActive || commandState(id, rule, c).enabled) return 0;
  const bool pages = rule == CommandRule::Print || rule == CommandRule::ImageExport;
  if (pages && c.currentTrack && !imageExportEnabled(true, *c.currentTrack)) return kStrNoPages;
  if (c.playing && waitsForPlayback(rule)) return kStrNotWhilePlaying;
  if (!c.editMode && needsEditMode(rule)) return kStrEditModeOnly;
  if (rule == CommandRule::MidiImport && c.trackCount >= static_cast<int32_t>(kMaxTracks))
    return kStrTrackLimit;
  if (rule == CommandRule::TrackDelete && c.trackCount < 2) return kStrLastTrack;
  return 0;
}

}  // namespace kanata
