/*
 * Checks the edit command layer on a document made from the default template. It covers when each
 * command is enabled, and that every score-changing edit leaves exactly one named undo step that
 * undo and redo replay exactly. It also covers how the ten-step history drops, keeps and clears
 * steps. Each case builds a fresh Fixture and runs a chain of Setup functions that write the
 * selection, the clipboard or the score. It then either asks isEnabled or runs the command and
 * compares the score with copies taken before and after.
 */
#include "document/edit_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "document/conversion_command.h"
#include "document/grid_edits.h"
#include "document/transposition_command.h"
#include "document/undo_step_names.h"
#include "fake_playback.h"

namespace kanata {
namespace {

// The template's tracks: 0 shakuhachi, 1 shinobue, 2 shamisen, 3 koto, 4 17-string koto,
// 5 sanshin, 6 wadaiko, 7 lyrics; each with one tuning entry at Tick 0; 4/4; tempo 120 at 0.
struct Fixture {
  // The document under test, built from the template described above and fresh in every case.
  CkanataDoc doc;
  // Selection state read by every command: selected notes as event and sub-note pairs, insert
  // column, range ends and context row; -1 means none, as column(-1) and the half range (-1, 8)
  // are treated.
  EditSelection sel;
  // Clipboard handed to copy, cut and paste; Paste is enabled only when hasData is set and a
  // column is chosen.
  ClipboardBuffer clipboard;
};

using Setup = std::function<void(Fixture&)>;

// Rewrites the current track's kind and sub-kind, then calls scoreEdited with true first, as the
// helpers here do whenever a track is rewritten; helpers that touch only events or beats pass
// false.
void setKind(Fixture& f, InstrumentKind kind, int32_t subKind = 0) {
  Track& t = f.doc.scoreForEdit().tracks[static_cast<std::size_t>(f.doc.currentTrack())];
  t.kind = kind;
  t.subKind = subKind;
  f.doc.scoreEdited(true, false);
}

// Runs the setups in the order given; kind acts on whichever track is current, so it must come
// after any track step it is meant to affect.
Setup all(std::vector<Setup> steps) {
  return [steps](Fixture& f) {
    for (const Setup& s : steps)
      s(f);
  };
}
// Sets only the insert column; a negative Tick stands for no column.
Setup column(Tick tick) {
  return [tick](Fixture& f) { f.sel.insertColumn = tick; };
}
// Sets both range ends as given, without ordering them, so a reversed range can be tested.
Setup range(Tick start, Tick end) {
  return [start, end](Fixture& f) {
    f.sel.rangeStart = start;
    f.sel.rangeEnd = end;
  };
}
Setup kind(InstrumentKind k, int32_t subKind = 0) {
  return [k, subKind](Fixture& f) { setKind(f, k, subKind); };
}
// Selects a template track by index, for example 5 for the sanshin or 7 for lyrics.
Setup track(int32_t index) {
  return [index](Fixture& f) { f.doc.selectTrack(index); };
}
// Row under the cursor, needed by the tuplet commands alongside a column.
Setup contextRow(int32_t row) {
  return [row](Fixture& f) { f.sel.contextRow = row; };
}
// Replaces every event with one shakuhachi note at Tick 8 on track 0 and selects sub-note 0 of
// event 0.
Setup selectedNote() {
  return [](Fixture& f) {
    f.doc.scoreForEdit().events = {{.track = 0, .pos = 8, .len = 8, .items = {ShakuhachiItem{}}}};
    f.doc.scoreEdited(false, false);
    f.sel.selectedNotes = {{0, 0}};
  };
}
// Puts one 8-Tick note in the clipboard and marks it filled; the current track is left as it is.
Setup clipboardData() {
  return [](Fixture& f) {
    f.clipboard.events = {{.len = 8, .items = {ShakuhachiItem{}}}};
    f.clipboard.hasData = true;
  };
}
// Replaces the time signature list; each entry's first field is a measure index, as the cases
// below show.
Setup beats(std::vector<BeatEntry> entries) {
  return [entries](Fixture& f) {
    f.doc.scoreForEdit().beats = entries;
    f.doc.scoreEdited(false, false);
  };
}
// Appends a tempo entry straight into the score without a scoreEdited call; tuningAt and repeat do
// the same.
Setup tempoAt(Tick pos) {
  return [pos](Fixture& f) { f.doc.scoreForEdit().tempos.push_back({.pos = pos}); };
}
Setup tuningAt(int32_t trackIndex, Tick pos) {
  return [trackIndex, pos](Fixture& f) {
    f.doc.scoreForEdit().tunings.push_back({.track = trackIndex, .pos = pos, .custom = {}});
  };
}
Setup repeat(Tick pos, Tick span) {
  return [pos, span](Fixture& f) { f.doc.scoreForEdit().repeats.push_back({pos, span}); };
}
// Records one undo step without changing the score, so Undo has something to act on.
Setup pushedUndo() {
  return [](Fixture& f) { f.doc.pushUndo(); };
}
// Pushes a step and undoes it at once: on a fresh document this leaves one step to redo and none
// to undo.
Setup undoneOnce() {
  return [](Fixture& f) {
    f.doc.pushUndo();
    f.doc.undo();
  };
}

// One enabling check: a command, the setup run before it and whether isEnabled must report it on.
struct EnablingCase {
  std::string name;
  EditCommand command;
  Setup setup;
  bool enabled;
};

TEST(EditCommandEnabling, FollowsTheSelectionAndTheScore) {
  // 4/4 from measure 0 and 3/4 from measure 2: measures 0 and 1 are 32 Ticks each, so the 3/4 part
  // starts at Tick 64 and its first measure runs to Tick 87.
  const std::vector<BeatEntry> twoSignatures{{0, 4, 4}, {2, 3, 4}};
  // Signatures insert only in a measure with no signature entry, and tempos and tunings only at a
  // Tick without one of their own. Deletes need the column under an entry other than the first.
  // With twoSignatures, column 87 is still the first 3/4 measure (off) and 88 starts the next
  // (on). Column 63 is measure 1, under the first entry (off), and 64 is under the second.
  // repeat(32, 32) covers Ticks 32 to 63, so 63 deletes it and 64 does not.
  const EnablingCase cases[] = {
      {"undo, nothing done", EditCommand::Undo, column(0), false},
      {"undo after an edit", EditCommand::Undo, pushedUndo(), true},
      {"redo, nothing undone", EditCommand::Redo, pushedUndo(), false},
      {"redo after an undo", EditCommand::Redo, undoneOnce(), true},

      {"copy, nothing selected", EditCommand::Copy, column(0), false},
      {"copy", EditCommand::Copy, selectedNote(), true},
      {"cut", EditCommand::Cut, selectedNote(), true},
      {"delete", EditCommand::Delete, selectedNote(), true},

      {"paste, empty clipboard", EditCommand::Paste, column(10), false},
      {"paste, no column", EditCommand::Paste, clipboardData(), false},
      {"paste", EditCommand::Paste, all({clipboardData(), column(10)}), true},
      // Another kind is refused by the paste itself, without a word.
      {"paste, other kind", EditCommand::Paste, all({clipboardData(), column(10), track(1)}), true},

      {"time insert, no range", EditCommand::TimeInsert, column(10), false},
      {"time insert", EditCommand::TimeInsert, range(0, 32), true},
      {"time delete", EditCommand::TimeDelete, range(0, 32), true},
      {"time delete, reversed range", EditCommand::TimeDelete, range(40, 8), false},
      {"time delete, half a range", EditCommand::TimeDelete, range(-1, 8), false},

      {"signature insert, measure 0 start", EditCommand::TimeSignatureInsert, column(0), false},
      {"signature insert, measure 0 end", EditCommand::TimeSignatureInsert, column(31), false},
      {"signature insert, measure 1", EditCommand::TimeSignatureInsert, column(32), true},
      {"signature insert, no column", EditCommand::TimeSignatureInsert, column(-1), false},
      {"signature insert, first 3/4 measure", EditCommand::TimeSignatureInsert,
       all({beats(twoSignatures), column(87)}), false},
      {"signature insert, second 3/4 measure", EditCommand::TimeSignatureInsert,
       all({beats(twoSignatures), column(88)}), true},
      {"signature insert, past the extent", EditCommand::TimeSignatureInsert, column(5000), true},
      {"signature modify", EditCommand::TimeSignatureModify, column(0), true},
      {"signature modify, no column", EditCommand::TimeSignatureModify, column(-1), false},
      {"signature delete, one entry", EditCommand::TimeSignatureDelete, column(100), false},
      {"signature delete, before the second", EditCommand::TimeSignatureDelete,
       all({beats(twoSignatures), column(63)}), false},
      {"signature delete, at the second", EditCommand::TimeSignatureDelete,
       all({beats(twoSignatures), column(64)}), true},

      {"tempo insert, entry there", EditCommand::TempoInsert, column(0), false},
      {"tempo insert", EditCommand::TempoInsert, column(8), true},
      {"tempo modify", EditCommand::TempoModify, column(8), true},
      {"tempo delete, one entry", EditCommand::TempoDelete, column(50), false},
      {"tempo delete, before the second", EditCommand::TempoDelete, all({tempoAt(32), column(31)}),
       false},
      {"tempo delete, at the second", EditCommand::TempoDelete, all({tempoAt(32), column(32)}),
       true},

      {"tuning insert, entry there", EditCommand::TuningInsert, column(0), false},
      {"tuning insert", EditCommand::TuningInsert, column(16), true},
      {"tuning insert, another track's entry there", EditCommand::TuningInsert,
       all({tuningAt(1, 16), column(16)}), true},
      {"tuning insert, no column", EditCommand::TuningInsert, column(-1), false},
      {"tuning insert, narimono", EditCommand::TuningInsert, all({kind(8), column(16)}), false},
      {"tuning insert, lyrics", EditCommand::TuningInsert, all({track(7), column(16)}), false},
      {"tuning insert, sho", EditCommand::TuningInsert, all({kind(12), column(16)}), false},
      {"tuning insert, biwa", EditCommand::TuningInsert, all({kind(9), column(16)}), true},
      {"tuning insert, lyrics pitch", EditCommand::TuningInsert, all({kind(15, 3), column(16)}),
       true},
      {"tuning modify", EditCommand::TuningModify, column(0), true},
      {"tuning modify, hichiriki", EditCommand::TuningModify, all({kind(10), column(0)}), false},
      {"tuning modify, staff", EditCommand::TuningModify, all({kind(13), column(0)}), false},
      {"tuning delete, one entry", EditCommand::TuningDelete, column(50), false},
      {"tuning delete, second entry of another track", EditCommand::TuningDelete,
       all({tuningAt(1, 32), column(50)}), false},
      {"tuning delete, before the second", EditCommand::TuningDelete,
       all({tuningAt(0, 32), column(31)}), false},
      {"tuning delete, at the second", EditCommand::TuningDelete,
       all({tuningAt(0, 32), column(32)}), true},
      {"tuning delete, ryuteki", EditCommand::TuningDelete,
       all({kind(11), tuningAt(0, 32), column(32)}), false},

      {"△ repeat", EditCommand::RepeatInsert, range(0, 32), true},
      {"△ repeat, no range", EditCommand::RepeatInsert, column(0), false},
      {"○ repeat, shakuhachi", EditCommand::RepeatInsertCircle, range(0, 32), false},
      {"○ repeat, sanshin", EditCommand::RepeatInsertCircle, all({track(5), range(0, 32)}), true},
      {"○ repeat, sanshin without range", EditCommand::RepeatInsertCircle, track(5), false},
      {"repeat delete, before", EditCommand::RepeatDelete, all({repeat(32, 32), column(31)}),
       false},
      {"repeat delete, start", EditCommand::RepeatDelete, all({repeat(32, 32), column(32)}), true},
      {"repeat delete, last Tick", EditCommand::RepeatDelete, all({repeat(32, 32), column(63)}),
       true},
      {"repeat delete, end", EditCommand::RepeatDelete, all({repeat(32, 32), column(64)}), false},

      {"triplet", EditCommand::Triplet, all({column(0), contextRow(0)}), true},
      {"triplet, no row", EditCommand::Triplet, column(0), false},
      {"triplet, no column", EditCommand::Triplet, contextRow(0), false},
      {"quintuplet, staff", EditCommand::Quintuplet, all({kind(13), column(0), contextRow(0)}),
       true},
      {"quintuplet, lyrics pitch", EditCommand::Quintuplet,
       all({kind(15, 2), column(0), contextRow(0)}), true},
      {"sextuplet, wadaiko", EditCommand::Sextuplet, all({track(6), column(0), contextRow(0)}),
       true},
      {"sextuplet, narimono", EditCommand::Sextuplet, all({kind(8), column(0), contextRow(0)}),
       false},
      {"sextuplet, biwa", EditCommand::Sextuplet, all({kind(9), column(0), contextRow(0)}), false},
      {"triplet, hichiriki", EditCommand::Triplet, all({kind(10), column(0), contextRow(0)}),
       false},
      {"triplet, sho", EditCommand::Triplet, all({kind(12), column(0), contextRow(0)}), false},
      {"triplet, lyrics", EditCommand::Triplet, all({track(7), column(0), contextRow(0)}), false},
  };
  // A fresh Fixture per case, so no setup leaks into the next one.
  for (const EnablingCase& c : cases) {
    Fixture f;
    c.setup(f);
    EXPECT_EQ(isEnabled(c.command, f.doc, f.sel, f.clipboard), c.enabled) << c.name;
  }
}

// A selection under which every command of the table is enabled.
void enableEverything(Fixture& f) {
  // track(5) is the sanshin, the only kind the table enables ○ repeat on. pushedUndo then
  // undoneOnce leaves one step to undo and one to redo. The 3/4 entry at measure 1 starts at Tick
  // 32, so column 60 falls in measure 2 (Ticks 56 to 79): no signature starts there, yet it lies
  // under the second entry. The same holds for the tempo and track 5 tuning at 16, and the repeat
  // covers 32 to 63.
  all({track(5), selectedNote(), clipboardData(), pushedUndo(), undoneOnce(),
       beats({{0, 4, 4}, {1, 3, 4}}), tempoAt(16), tuningAt(5, 16), repeat(32, 32), column(60),
       range(40, 48), contextRow(0)})(f);
}

TEST(EditCommandEnabling, NothingIsEnabledWhilePlaying) {
  Fixture f;
  enableEverything(f);
  // The whole table must be enabled first, so every refusal in the second loop comes from playback
  // alone.
  for (EditCommand command : kEditCommands) {
    EXPECT_TRUE(isEnabled(command, f.doc, f.sel, f.clipboard)) << static_cast<int>(command);
  }
  // A playing FakePlayback on the document is the only change between the two loops.
  test::FakePlayback playback(f.doc);
  playback.playing = true;
  const Score before = f.doc.score();
  for (EditCommand command : kEditCommands) {
    EXPECT_FALSE(isEnabled(command, f.doc, f.sel, f.clipboard)) << static_cast<int>(command);
    EXPECT_FALSE(runEditCommand(command, f.doc, f.sel, f.clipboard)) << static_cast<int>(command);
  }
  // The direct edit functions are refused as well, not only the dispatched commands, and the score
  // still equals the copy taken before.
  EXPECT_FALSE(deleteTime(f.doc, f.sel));
  EXPECT_FALSE(insertTempo(f.doc, f.sel, {}));
  EXPECT_FALSE(insertTimeSignature(f.doc, f.sel, 3, 4));
  EXPECT_EQ(f.doc.score(), before);
}

// A score with something for every command to act on, on two tracks and every list.
void richScore(Fixture& f) {
  // Five events on tracks 0 and 2, including a three-item tuplet at Tick 40 and a text event at
  // 72. It also adds second entries of beats (3/4 from measure 2), tempos (at 32) and track 0's
  // tuning (at 48), and one repeat over Ticks 16 to 47, so every insert and delete has something
  // to act on.
  Score& score = f.doc.scoreForEdit();
  score.events = {
      {.track = 0, .pos = 8, .len = 8, .items = {ShakuhachiItem{.note = 5}}},
      {.track = 2, .pos = 16, .len = 8, .items = {ShamisenItem{.note = 3, .string = 2}}},
      {.track = 0, .pos = 40, .len = 8, .count = 3, .items = {{}, {}, {}}},
      {.track = 0, .pos = 72, .type = EventType::Text, .text = "x"},
      {.track = 2, .pos = 80, .len = 8, .items = {ShamisenItem{.note = 1, .string = 1}}},
  };
  score.beats = {{0, 4, 4}, {2, 3, 4}};
  score.tempos = {{.pos = 0}, {.pos = 32, .tempo1 = 90}};
  score.tunings.push_back({.track = 0, .pos = 48, .preset = 2, .custom = {}});
  score.repeats = {{.pos = 16, .span = 32}};
  f.doc.scoreEdited(true, false);
  // Selects the note at Tick 8 and all three sub-notes of the tuplet; column 100, range 16 to 48
  // and row 3 feed the column, range and tuplet commands.
  f.sel.selectedNotes = {{0, 0}, {2, 0}, {2, 1}, {2, 2}};
  f.sel.insertColumn = 100;
  f.sel.rangeStart = 16;
  f.sel.rangeEnd = 48;
  f.sel.contextRow = 3;
}

// run reports whether the edit took place; step is the name undoName and redoName must show for
// it.
struct UndoCase {
  std::string name;
  std::string_view step;  // the name undo and redo show
  std::function<bool(Fixture&)> run;
};

// Every command that changes the score: one named step, undone exactly, redone exactly.
TEST(EditCommandUndo, EveryEditIsUndoneAndRedoneExactlyUnderItsName) {
  // Wraps a dispatched command so it fits the same run signature as the direct calls.
  const auto command = [](EditCommand c) {
    return [c](Fixture& f) { return runEditCommand(c, f.doc, f.sel, f.clipboard); };
  };
  // Empty custom tuning captured by reference in the tuning case; it lives until the loop ends.
  const std::vector<int32_t> custom;
  const UndoCase cases[] = {
      {"cut", step::kCut, command(EditCommand::Cut)},
      {"paste", step::kPaste,
       [](Fixture& f) {
         // Copy leaves no undo step, so the single step checked is the paste's.
         return copyNotes(f.doc, f.sel, f.clipboard) && pasteNotes(f.doc, f.sel, f.clipboard);
       }},
      {"delete", step::kNoteDelete, command(EditCommand::Delete)},
      {"time insert", step::kTimeInsert, command(EditCommand::TimeInsert)},
      {"time delete", step::kTimeDelete, [](Fixture& f) { return deleteTime(f.doc, f.sel); }},
      {"signature insert", step::kTimeSignatureInsert,
       [](Fixture& f) { return insertTimeSignature(f.doc, f.sel, 6, 8); }},
      {"signature delete", step::kTimeSignatureDelete, command(EditCommand::TimeSignatureDelete)},
      {"tempo insert", step::kTempoInsert,
       [](Fixture& f) {
         return insertTempo(f.doc, f.sel, {.form = TempoForm::FolkSong, .tempo1 = 70});
       }},
      {"tempo delete", step::kTempoDelete, command(EditCommand::TempoDelete)},
      {"tuning insert", step::kTuningInsert,
       [&custom](Fixture& f) { return insertTuning(f.doc, f.sel, 1, 3, custom); }},
      {"tuning delete", step::kTuningDelete, command(EditCommand::TuningDelete)},
      {"△ repeat insert", step::kRepeatInsert, command(EditCommand::RepeatInsert)},
      {"○ repeat insert", step::kRepeatInsert,
       [](Fixture& f) {
         // ○ repeat is enabled only on the sanshin, so that track is selected first; undoDepth
         // staying at 1 shows the selection is not a step.
         f.doc.selectTrack(5);
         return runEditCommand(EditCommand::RepeatInsertCircle, f.doc, f.sel, f.clipboard);
       }},
      {"repeat delete", step::kRepeatDelete,
       [](Fixture& f) {
         // Tick 20 lies inside richScore's repeat (16 to 47), unlike the column 100 it set.
         f.sel.insertColumn = 20;
         return runEditCommand(EditCommand::RepeatDelete, f.doc, f.sel, f.clipboard);
       }},
      {"triplet", step::kTuplet, command(EditCommand::Triplet)},
      {"quintuplet", step::kTuplet, command(EditCommand::Quintuplet)},
      {"sextuplet", step::kTuplet, command(EditCommand::Sextuplet)},
      {"note placed by a click", step::kNoteEntry,
       [](Fixture& f) { return placeNoteByClick(f.doc, f.sel, 0, 0); }},
      {"note deleted by a right click", step::kNoteDelete,
       [](Fixture& f) {
         return deleteNoteEvent(f.doc, f.sel, {0, 0});
       }},
      {"note dragged", step::kNoteMove,
       [](Fixture& f) {
         // {0, 0} names event 0, sub-note 0, the note at Tick 8.
         const NoteDragEdit edit{{0, 0}, 24, 8, 2};
         return commitNoteDrag(f.doc, f.sel, std::span(&edit, 1), {0, 0});
       }},
      {"note resized", step::kNoteResize,
       [](Fixture& f) {
         // The same edit with its last flag set; the step is then named a resize rather than a
         // move.
         const NoteDragEdit edit{{0, 0}, 8, 16, 2, true};
         return commitNoteDrag(f.doc, f.sel, std::span(&edit, 1), {0, 0});
       }},
      {"track added", step::kTrackAdd,
       [](Fixture& f) { return f.doc.addTrack(kKindKoto, 0, 0, "箏").ok(); }},
      {"track deleted", step::kTrackDelete, [](Fixture& f) { return f.doc.deleteTrack(); }},
      {"transposition", step::kTransposition,
       [](Fixture& f) { return runTranspositionCommand(f.doc, 2, 1).ok(); }},
  };
  // Each case starts from the same rich score with an empty history.
  for (const UndoCase& c : cases) {
    Fixture f;
    richScore(f);
    const Score before = f.doc.score();
    ASSERT_TRUE(c.run(f)) << c.name;
    const Score after = f.doc.score();
    EXPECT_NE(after, before) << c.name;
    // Exactly one step, even for commands that change several lists at once.
    EXPECT_EQ(f.doc.undoDepth(), 1u) << c.name;
    EXPECT_EQ(f.doc.undoName(), c.step) << c.name;
    EXPECT_TRUE(f.doc.isModified()) << c.name;
    // A fresh edit leaves nothing to redo.
    EXPECT_FALSE(isEnabled(EditCommand::Redo, f.doc, f.sel, f.clipboard)) << c.name;

    ASSERT_TRUE(runEditCommand(EditCommand::Undo, f.doc, f.sel, f.clipboard)) << c.name;
    EXPECT_EQ(f.doc.score(), before) << c.name;
    // Undo leaves no selected notes, whichever edit it reverses.
    EXPECT_TRUE(f.sel.selectedNotes.empty()) << c.name;
    EXPECT_FALSE(isEnabled(EditCommand::Undo, f.doc, f.sel, f.clipboard)) << c.name;
    // The undone step moves to the redo side under the same name.
    EXPECT_EQ(f.doc.redoName(), c.step) << c.name;

    ASSERT_TRUE(runEditCommand(EditCommand::Redo, f.doc, f.sel, f.clipboard)) << c.name;
    EXPECT_EQ(f.doc.score(), after) << c.name;
    EXPECT_EQ(f.doc.undoName(), c.step) << c.name;
    EXPECT_FALSE(isEnabled(EditCommand::Redo, f.doc, f.sel, f.clipboard)) << c.name;
    // undoEdit reaches the same result as the Undo command after a redo.
    ASSERT_TRUE(undoEdit(f.doc, f.sel)) << c.name;
    EXPECT_EQ(f.doc.score(), before) << c.name;
  }
}

// The conversion and the MIDI import add a track and then its notes: two steps of one name.
TEST(EditCommandUndo, ConversionIsTwoStepsOfOneName) {
  Fixture f;
  richScore(f);
  const Score before = f.doc.score();
  ConversionRequest request;
  request.targetKind = kKindWesternStaff;
  ASSERT_TRUE(runConversionCommand(f.doc, request));
  // The conversion leaves two steps, the added track and then its notes, both under the conversion
  // name; only undoing both brings back the starting score.
  EXPECT_EQ(f.doc.undoDepth(), 2u);
  EXPECT_EQ(f.doc.undoName(), step::kConversion);
  ASSERT_TRUE(undoEdit(f.doc, f.sel));
  EXPECT_EQ(f.doc.undoName(), step::kConversion);
  ASSERT_TRUE(undoEdit(f.doc, f.sel));
  EXPECT_EQ(f.doc.score(), before);
}

TEST(EditCommandUndo, ANewEditClearsRedo) {
  Fixture f;
  richScore(f);
  // TimeInsert over richScore's range, then a delete of event 0 that is undone and left waiting to
  // redo.
  ASSERT_TRUE(runEditCommand(EditCommand::TimeInsert, f.doc, f.sel, f.clipboard));
  f.sel.selectedNotes = {{0, 0}};
  ASSERT_TRUE(runEditCommand(EditCommand::Delete, f.doc, f.sel, f.clipboard));
  ASSERT_TRUE(undoEdit(f.doc, f.sel));
  ASSERT_TRUE(isEnabled(EditCommand::Redo, f.doc, f.sel, f.clipboard));
  EXPECT_EQ(f.doc.redoName(), step::kNoteDelete);
  const Score afterUndo = f.doc.score();

  // Any new edit after an undo drops the waiting redo step, so redoEdit then fails and the redo
  // name is empty.
  ASSERT_TRUE(placeNoteByClick(f.doc, f.sel, 0, 0));
  EXPECT_FALSE(isEnabled(EditCommand::Redo, f.doc, f.sel, f.clipboard));
  EXPECT_FALSE(redoEdit(f.doc, f.sel));
  EXPECT_EQ(f.doc.redoName(), "");
  // Undo walks back through the new edit, then the one before the undone delete.
  EXPECT_EQ(f.doc.undoName(), step::kNoteEntry);
  // Undoing the click restores the score as it stood after the undo, and the time insert is next
  // below it.
  ASSERT_TRUE(undoEdit(f.doc, f.sel));
  EXPECT_EQ(f.doc.score(), afterUndo);
  EXPECT_EQ(f.doc.undoName(), step::kTimeInsert);
}

TEST(EditCommandUndo, ElevenEditsLeaveTenSteps) {
  Fixture f;
  f.sel.currentLength = 8;
  // Eleven tuplets, one every 8 Ticks from Tick 0 to 80, each its own undo step.
  for (Tick t = 0; t < 11 * 8; t += 8) {
    f.sel.insertColumn = t;
    f.sel.contextRow = 0;
    ASSERT_TRUE(insertTuplet(f.doc, f.sel, 3));
  }
  ASSERT_EQ(f.doc.score().events.size(), 11u);
  // The history keeps ten steps, so ten undos remove ten tuplets one at a time and leave the
  // first.
  for (int step = 10; step > 0; --step) {
    ASSERT_TRUE(undoEdit(f.doc, f.sel));
    EXPECT_EQ(f.doc.score().events.size(), static_cast<std::size_t>(step));
  }
  // The first edit's undo copy was dropped; its note stays.
  EXPECT_FALSE(isEnabled(EditCommand::Undo, f.doc, f.sel, f.clipboard));
  EXPECT_FALSE(undoEdit(f.doc, f.sel));
  EXPECT_EQ(f.doc.score().events.size(), 1u);
}

// A modify command under test; run reports whether it changed the score.
struct ModifyCase {
  std::string name;
  std::function<bool(Fixture&)> run;
};

TEST(EditCommandUndo, ModifyCommandsAreNotUndoableAndDoNotMarkTheScore) {
  const std::vector<int32_t> custom;
  const ModifyCase cases[] = {
      {"signature", [](Fixture& f) { return modifyTimeSignature(f.doc, f.sel, 3, 4); }},
      {"tempo", [](Fixture& f) { return modifyTempo(f.doc, f.sel, {.tempo1 = 66}); }},
      {"tuning", [&custom](Fixture& f) { return modifyTuning(f.doc, f.sel, 1, 0, custom); }},
  };
  for (const ModifyCase& c : cases) {
    Fixture f;
    // Column 10 lies in measure 0, after the template's entries at Tick 0, so each modify has that
    // entry to act on.
    f.sel.insertColumn = 10;
    ASSERT_FALSE(f.doc.isModified());
    const Score before = f.doc.score();
    ASSERT_TRUE(c.run(f)) << c.name;
    EXPECT_NE(f.doc.score(), before) << c.name;
    // A modify changes the score in place, with no undo step and without the modified mark.
    EXPECT_FALSE(f.doc.canUndo()) << c.name;
    EXPECT_FALSE(f.doc.isModified()) << c.name;
  }
}

TEST(EditCommandDispatch, LeavesCommandsThatNeedTheUserToTheirOwnFunctions) {
  Fixture f;
  enableEverything(f);
  const Score before = f.doc.score();
  // These commands need values from the user that runEditCommand cannot take, so it returns false
  // for them even when enabled, and the score stays equal to the copy taken before.
  for (EditCommand command :
       {EditCommand::TimeDelete, EditCommand::TimeSignatureInsert, EditCommand::TimeSignatureModify,
        EditCommand::TempoInsert, EditCommand::TempoModify, EditCommand::TuningInsert,
        EditCommand::TuningModify}) {
    EXPECT_FALSE(runEditCommand(command, f.doc, f.sel, f.clipboard)) << static_cast<int>(command);
  }
  EXPECT_EQ(f.doc.score(), before);
}

}  // namespace
}  // namespace kanata
