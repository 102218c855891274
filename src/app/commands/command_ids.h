/*
 * Gives every menu, toolbar and accelerator command a numeric CommandId, grouped the way the menus
 * group them. Each edit identifier is its EditCommand's value cast to CommandId, so the menu
 * identifier and the document layer's command are the same number, and editCommandOf can map one
 * back to the other by value. The other identifiers are fixed numbers. The command table, the
 * enabling rules and the menu builders all refer to commands through these names, never through
 * the raw numbers.
 */
#pragma once
// The identifiers of the commands of the menus, toolbars and accelerators, each named once. The
// edit commands take theirs from the document layer, which runs them.

#include <cstdint>

#include "document/edit_commands.h"

namespace kanata {

using CommandId = int32_t;

namespace cmd {

// Casts an EditCommand's underlying value to a CommandId. Because it is constexpr, it can
// initialise the edit constants below at compile time. The reverse lookup, editCommandOf, only
// recognises the values listed in kEditCommands.
constexpr CommandId of(EditCommand command) {
  return static_cast<CommandId>(command);
}

// File
inline constexpr CommandId kFileNew = 57600;
inline constexpr CommandId kFileOpen = 57601;
inline constexpr CommandId kFileClose = 57602;
inline constexpr CommandId kFileSave = 57603;
inline constexpr CommandId kFileSaveAs = 57604;
// Values need not be consecutive or in order, but each must be distinct and nonzero. Menu and
// toolbar lists read 0 as kSeparator, and findCommand returns the first table entry with a
// matching identifier, so a repeated value would hide the later command.
inline constexpr CommandId kImageExport = 32815;
inline constexpr CommandId kMidiImport = 32832;
inline constexpr CommandId kMidiExport = 32831;
inline constexpr CommandId kMusicXmlImport = 32870;
inline constexpr CommandId kMusicXmlExport = 32871;
inline constexpr CommandId kSongInfo = 32813;
inline constexpr CommandId kSettings = 32817;
inline constexpr CommandId kPrint = 57607;
inline constexpr CommandId kPrintPreview = 57609;
inline constexpr CommandId kPrintSetup = 57606;
inline constexpr CommandId kRecentFiles = 57616;
inline constexpr CommandId kAppExit = 57665;

// Edit
inline constexpr CommandId kUndo = of(EditCommand::Undo);
inline constexpr CommandId kRedo = of(EditCommand::Redo);
inline constexpr CommandId kCut = of(EditCommand::Cut);
inline constexpr CommandId kCopy = of(EditCommand::Copy);
inline constexpr CommandId kPaste = of(EditCommand::Paste);
inline constexpr CommandId kDelete = of(EditCommand::Delete);
inline constexpr CommandId kTimeInsert = of(EditCommand::TimeInsert);
inline constexpr CommandId kTimeDelete = of(EditCommand::TimeDelete);
inline constexpr CommandId kTimeSignatureInsert = of(EditCommand::TimeSignatureInsert);
inline constexpr CommandId kTimeSignatureModify = of(EditCommand::TimeSignatureModify);
inline constexpr CommandId kTimeSignatureDelete = of(EditCommand::TimeSignatureDelete);
inline constexpr CommandId kTempoInsert = of(EditCommand::TempoInsert);
inline constexpr CommandId kTempoModify = of(EditCommand::TempoModify);
inline constexpr CommandId kTempoDelete = of(EditCommand::TempoDelete);
inline constexpr CommandId kTuningInsert = of(EditCommand::TuningInsert);
inline constexpr CommandId kTuningModify = of(EditCommand::TuningModify);
inline constexpr CommandId kTuningDelete = of(EditCommand::TuningDelete);
inline constexpr CommandId kRepeatInsert = of(EditCommand::RepeatInsert);
inline constexpr CommandId kRepeatInsertCircle = of(EditCommand::RepeatInsertCircle);
inline constexpr CommandId kRepeatDelete = of(EditCommand::RepeatDelete);
inline constexpr CommandId kTriplet = of(EditCommand::Triplet);
inline constexpr CommandId kQuintuplet = of(EditCommand::Quintuplet);
inline constexpr CommandId kSextuplet = of(EditCommand::Sextuplet);

// Tracks and playback
inline constexpr CommandId kTrackAdd = 32828;
inline constexpr CommandId kTrackDelete = 32829;
inline constexpr CommandId kTrackSettings = 32808;
inline constexpr CommandId kMute = 32810;
inline constexpr CommandId kConvert = 32835;
inline constexpr CommandId kTranspose = 32834;
inline constexpr CommandId kPlayStop = 32830;
inline constexpr CommandId kNextTrack = 32826;
inline constexpr CommandId kPreviousTrack = 32827;
// This names the track drop-down on the track toolbar, not an action. Its table entry has empty
// menu text, and no menu lists it.
inline constexpr CommandId kTrackSelector = 500;
// Practice playback: the selected time range in a loop, and the speed (a toolbar spin box).
inline constexpr CommandId kPlayLoop = 32860;
// This is also a toolbar widget, not a button. Its table entry has no menu text, and its rule
// enables it only while the document is not playing.
inline constexpr CommandId kPlaySpeed = 501;
// Listening practice: the player is heard and followed, each note judged.
inline constexpr CommandId kPracticeListen = 32861;

// View and window
inline constexpr CommandId kEditMode = 32773;
inline constexpr CommandId kFullScoreMode = 32774;
inline constexpr CommandId kToolbarList = 59392;
inline constexpr CommandId kStatusBar = 59393;
inline constexpr CommandId kToolbarReset = 32842;
inline constexpr CommandId kNewWindow = 57648;
inline constexpr CommandId kCustomize = 126;
inline constexpr CommandId kWindowList = 131;
// The two pane commands have only shortcuts (F6 and Shift+F6) and empty menu text in the table.
// Neither is listed in any menu or toolbar layout.
inline constexpr CommandId kNextPane = 57680;
inline constexpr CommandId kPreviousPane = 57681;
inline constexpr CommandId kAbout = 57664;
inline constexpr CommandId kManual = 57667;    // the manual's contents
inline constexpr CommandId kPaneHelp = 57670;  // F1: the manual's page of the focused pane

}  // namespace cmd

}  // namespace kanata
