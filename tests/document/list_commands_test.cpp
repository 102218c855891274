// Time signatures, tempos, tunings and repeats: the commands that edit the score's lists.

#include <gtest/gtest.h>

#include <vector>

#include "document/edit_commands.h"

namespace kanata {
namespace {

// Replaces the whole beat list by writing the score directly instead of running a command, then
// reports the edit through scoreEdited, so a test can start from any signature list.
void setBeats(CkanataDoc& doc, std::vector<BeatEntry> beats) {
  doc.scoreForEdit().beats = std::move(beats);
  doc.scoreEdited(false, false);
}

void setTempos(CkanataDoc& doc, std::vector<TempoEntry> tempos) {
  doc.scoreForEdit().tempos = std::move(tempos);
  doc.scoreEdited(false, false);
}

// A selection with no notes that carries only an insertion column; the time signature, tempo,
// tuning and delete-repeat commands take their position from that column.
EditSelection column(Tick tick) {
  return {.selectedNotes = {}, .insertColumn = tick};
}

// A selection with no notes that carries only a Tick range; insertRepeat builds its mark from the
// range's start and end.
EditSelection range(Tick start, Tick end) {
  return {.selectedNotes = {}, .rangeStart = start, .rangeEnd = end};
}

// Builds a tuning entry for a track and position; preset and base default to 0 and the custom list
// is empty.
TuningEntry tuning(int32_t track, Tick pos, int32_t preset = 0, int32_t base = 0) {
  return {.track = track, .pos = pos, .preset = preset, .base = base, .custom = {}};
}

TEST(TimeSignatureCommands, InsertTakesEffectAtTheMeasureOfTheColumn) {
  CkanataDoc doc;
  // A Tick is an eighth of a quarter here, so a 4/4 measure spans 32 Ticks and column 70 falls in
  // measure 2, [64, 96), counting from 0; the new entry records that measure, not the Tick.
  ASSERT_TRUE(insertTimeSignature(doc, column(70), 3, 4));
  EXPECT_EQ(doc.score().beats, (std::vector<BeatEntry>{{0, 4, 4}, {2, 3, 4}}));
  // Measure 2 is now [64, 88); Tick 90 lies in measure 3.
  ASSERT_TRUE(insertTimeSignature(doc, column(90), 6, 8));
  EXPECT_EQ(doc.score().beats, (std::vector<BeatEntry>{{0, 4, 4}, {2, 3, 4}, {3, 6, 8}}));
  // Each successful insert is one undo step and marks the document modified.
  EXPECT_EQ(doc.undoDepth(), 2u);
  EXPECT_TRUE(doc.isModified());
}

TEST(TimeSignatureCommands, ColumnPastTheDrawExtentCountsAsTheLastMeasure) {
  CkanataDoc doc;  // no events: five 4/4 measures are drawn
  // Five measures of 32 Ticks end at Tick 160; column 1000 lies beyond them, so the entry goes to
  // measure 4, the last one drawn.
  ASSERT_TRUE(insertTimeSignature(doc, column(1000), 3, 4));
  EXPECT_EQ(doc.score().beats, (std::vector<BeatEntry>{{0, 4, 4}, {4, 3, 4}}));
}

TEST(TimeSignatureCommands, InsertRefusesASignatureTheDialogCannotOffer) {
  CkanataDoc doc;
  // A denominator of 3, a numerator of 0 and a numerator of 33 are all refused; a refused call
  // leaves the beat list and the undo history untouched.
  EXPECT_FALSE(insertTimeSignature(doc, column(40), 3, 3));
  EXPECT_FALSE(insertTimeSignature(doc, column(40), 0, 4));
  EXPECT_FALSE(modifyTimeSignature(doc, column(40), 33, 4));
  EXPECT_EQ(doc.score().beats, (std::vector<BeatEntry>{{0, 4, 4}}));
  EXPECT_FALSE(doc.canUndo());
}

TEST(TimeSignatureCommands, EntryInForceRunsFromItsStartToTheNextAndToTheDrawExtent) {
  CkanataDoc doc;
  setBeats(doc, {{0, 4, 4}, {2, 3, 4}, {2, 2, 4}, {4, 6, 8}});
  struct Case {
    Tick column;
    std::optional<std::size_t> entry;
  };
  // Two entries name measure 2: the later one is in force from there.
  const Case cases[] = {{0, 0}, {63, 0}, {64, 2}, {95, 2}, {96, 3}, {159, 3}, {160, {}}, {-1, {}}};
  // Measures 0 and 1 run [0, 64) in 4/4, measures 2 and 3 run [64, 96) in 2/4 under entry 2, and
  // 6/8 starts at 96; Tick 160 and a negative column get no entry.
  for (const Case& c : cases) {
    EXPECT_EQ(beatEntryInForce(doc.score(), c.column), c.entry) << "column " << c.column;
  }
  // timeSignatureInForce returns the entry itself, here the later of the two entries for measure
  // 2.
  EXPECT_EQ(timeSignatureInForce(doc, 70), (BeatEntry{2, 2, 4}));
  // Column 200 has no entry in force, so there is nothing to modify.
  EXPECT_FALSE(modifyTimeSignature(doc, column(200), 3, 4));
  // Column 100 is under the 6/8 entry; modifying it keeps its measure, 4, and replaces only the
  // signature.
  ASSERT_TRUE(modifyTimeSignature(doc, column(100), 3, 8));
  EXPECT_EQ(doc.score().beats[3], (BeatEntry{4, 3, 8}));
}

TEST(TimeSignatureCommands, DeleteRemovesTheEntryInForce) {
  CkanataDoc doc;
  setBeats(doc, {{0, 4, 4}, {2, 3, 4}, {4, 6, 8}});
  // Measures 2 and 3 in 3/4 cover [64, 112), so column 100 is under the {2, 3, 4} entry.
  ASSERT_TRUE(deleteTimeSignature(doc, column(100)));
  EXPECT_EQ(doc.score().beats, (std::vector<BeatEntry>{{0, 4, 4}, {4, 6, 8}}));
  // The first entry is never in force at or after the second one's start.
  ASSERT_TRUE(deleteTimeSignature(doc, column(130)));
  // Without the 3/4 entry, measures 0 to 3 are all 4/4, so the 6/8 entry began at Tick 128 and
  // column 130 removed it.
  EXPECT_EQ(doc.score().beats, (std::vector<BeatEntry>{{0, 4, 4}}));
  // Only the entry for measure 0 is left, and deleting it is refused.
  EXPECT_FALSE(deleteTimeSignature(doc, column(130)));
}

TEST(TempoCommands, NewEntryDialogPresetFollowsTheSignatureAtTheColumn) {
  struct Case {
    std::vector<BeatEntry> beats;
    Tick column;
    int32_t numerator, denominator;
    Tick offset;
  };
  // Each expected offset is 8 Ticks unless that reaches the measure's end, in which case it is one
  // Tick less than the measure: 7 for an 8-Tick measure, 3 for 4 Ticks, 8 for 9 Ticks and 0 for a
  // 1/32 measure of one Tick.
  const Case cases[] = {
      {{{0, 4, 4}}, 10, 4, 4, 8},
      {{{0, 4, 4}, {2, 3, 4}}, 70, 3, 4, 8},
      {{{0, 4, 4}, {1, 2, 8}}, 40, 2, 8, 7},    // a measure of 8 Ticks
      {{{0, 4, 4}, {1, 1, 8}}, 40, 1, 8, 3},    // of 4 Ticks
      {{{0, 4, 4}, {1, 9, 32}}, 40, 9, 32, 8},  // of 9 Ticks
      {{{0, 1, 32}}, 5, 1, 32, 0},
      // Past the draw extent no segment holds the column: the last one runs on there.
      {{{0, 4, 4}, {2, 3, 4}}, 5000, 3, 4, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column);
    CkanataDoc doc;
    setBeats(doc, c.beats);
    // The preset always starts with the normal form and 120 for both tempos; only the signature
    // and the offset come from the column.
    const TempoEntry preset = tempoDialogPreset(doc, c.column);
    EXPECT_EQ(preset.form, TempoForm::Normal);
    EXPECT_EQ(preset.tempo1, 120);
    EXPECT_EQ(preset.tempo2, 120);
    EXPECT_EQ(preset.numerator, c.numerator);
    EXPECT_EQ(preset.denominator, c.denominator);
    EXPECT_EQ(preset.changeOffset, c.offset);
  }
}

TEST(TempoCommands, ModifyDialogPresetComesFromTheEntryInForce) {
  CkanataDoc doc;
  setBeats(doc, {{0, 4, 4}, {2, 3, 4}});
  const TempoEntry folk{.pos = 32,
                        .form = TempoForm::FolkSong,
                        .tempo1 = 100,
                        .tempo2 = 80,
                        .changeOffset = 30,
                        .numerator = 3,
                        .denominator = 4};
  setTempos(doc, {{.pos = 16, .tempo1 = 90}, folk, {.pos = 96, .tempo1 = 60}});

  // Column 8 precedes the first tempo entry at 16 and column 160 has none in force, so neither has
  // a dialog preset.
  EXPECT_EQ(tempoModifyPreset(doc, 8), std::nullopt);  // before the first entry
  EXPECT_EQ(tempoModifyPreset(doc, 160), std::nullopt);

  std::optional<TempoEntry> preset = tempoModifyPreset(doc, 40);
  ASSERT_TRUE(preset);
  TempoEntry shown = folk;
  shown.changeOffset = 23;  // the offset bar stops one Tick before the 3/4 measure's end
  EXPECT_EQ(*preset, shown);

  // A normal entry: its own tempo, the folk-song page as for a new entry at the column.
  preset = tempoModifyPreset(doc, 100);
  ASSERT_TRUE(preset);
  EXPECT_EQ(*preset, (TempoEntry{.pos = 96, .tempo1 = 60, .numerator = 3, .denominator = 4}));
}

TEST(TempoCommands, InsertModifyAndDeleteKeepTheListByPosition) {
  CkanataDoc doc;
  setTempos(doc, {{.pos = 0}, {.pos = 64, .tempo1 = 60}});
  const TempoEntry folk{.form = TempoForm::FolkSong,
                        .tempo1 = 100,
                        .tempo2 = 80,
                        .changeOffset = 12,
                        .numerator = 3,
                        .denominator = 4};
  // The entry passed in has no position of its own; the command places it at the column, 32,
  // between the entries at 0 and 64.
  ASSERT_TRUE(insertTempo(doc, column(32), folk));
  TempoEntry expected = folk;
  expected.pos = 32;
  // The new entry lands at index 1, so the list stays ordered by position.
  EXPECT_EQ(doc.score().tempos[1], expected);
  EXPECT_EQ(doc.score().tempos[2].pos, 64);

  // The normal form keeps only its tempo; the folk-song fields are not part of it.
  ASSERT_TRUE(modifyTempo(doc, column(40),
                          {.form = TempoForm::Normal,
                           .tempo1 = 140,
                           .tempo2 = 50,
                           .changeOffset = 3,
                           .numerator = 6,
                           .denominator = 8}));
  EXPECT_EQ(doc.score().tempos[1], (TempoEntry{.pos = 32, .tempo1 = 140}));

  // Column 40 is still under the entry at 32, which is the one removed.
  ASSERT_TRUE(deleteTempo(doc, column(40)));
  EXPECT_EQ(doc.score().tempos, (std::vector<TempoEntry>{{.pos = 0}, {.pos = 64, .tempo1 = 60}}));
  EXPECT_EQ(doc.undoDepth(), 2u);
}

TEST(TuningCommands, EntryInForceLooksAtTheCurrentTracksEntriesOnly) {
  CkanataDoc doc;
  Score& score = doc.scoreForEdit();
  score.tunings = {tuning(0, 0), tuning(2, 16), tuning(0, 32)};
  // The result is an index into the whole tunings list, not into the track's entries: track 0's
  // entry at 32 is index 2.
  EXPECT_EQ(tuningEntryInForce(score, 0, 20), 0u);
  EXPECT_EQ(tuningEntryInForce(score, 0, 32), 2u);
  // Track 2's only entry starts at 16, so column 10 has none in force for it.
  EXPECT_EQ(tuningEntryInForce(score, 2, 10), std::nullopt);
  EXPECT_EQ(tuningEntryInForce(score, 2, 40), 1u);
  // The default document draws five 4/4 measures ending at Tick 160, so column 160 has no entry in
  // force.
  EXPECT_EQ(tuningEntryInForce(score, 0, 160), std::nullopt);
}

TEST(TuningCommands, InsertGoesBeforeGreaterPositionsAndLaterTracks) {
  CkanataDoc doc;
  doc.scoreForEdit().tunings = {tuning(0, 0), tuning(1, 0), tuning(2, 16), tuning(0, 32)};
  doc.selectTrack(1);
  EditSelection sel = column(16);
  sel.selectedNotes = {{0, 0}};
  const std::vector<int32_t> custom;
  // The new track-1 entry at 16 goes after both entries at 0 and before track 2's entry at the
  // same position, landing at index 2.
  ASSERT_TRUE(insertTuning(doc, sel, 1, 4, custom));
  EXPECT_EQ(doc.score().tunings[2], tuning(1, 16, 1, 4));
  EXPECT_EQ(doc.score().tunings[3].track, 2);
  // insertTuning takes the selection by reference and empties its note list.
  EXPECT_TRUE(sel.selectedNotes.empty());
  EXPECT_EQ(doc.undoDepth(), 1u);
  // Now the track has an entry there.
  EXPECT_FALSE(insertTuning(doc, sel, 0, 0, custom));
}

TEST(TuningCommands, ModifyRebuildsTheRowsOfTheCurrentTrack) {
  CkanataDoc doc;
  doc.selectTrack(2);  // shamisen: the row order follows the first tuning's preset
  const Track track = doc.currentTrackRecord();
  // Checked first so the later equality shows the command rebuilt the rows instead of their
  // already matching preset 1.
  ASSERT_NE(doc.rows().rows, buildRowTable(track.kind, track.subKind, track.style, 1).rows);
  const std::vector<int32_t> custom;
  ASSERT_TRUE(modifyTuning(doc, column(50), 1, 2, custom));
  EXPECT_EQ(doc.rows().rows, buildRowTable(track.kind, track.subKind, track.style, 1).rows);
  // Column 50 is under the track's entry at 0, which is changed in place; no new entry appears at
  // 50.
  const TuningEntry& entry = *doc.firstTuning(2);
  EXPECT_EQ(entry.preset, 1);
  EXPECT_EQ(entry.base, 2);
  EXPECT_EQ(entry.pos, 0);
}

TEST(TuningCommands, ModifyStoresACustomKotoTuning) {
  CkanataDoc doc;
  doc.selectTrack(3);
  const std::vector<int32_t> custom{5, 7, 12, 14, 15, 17, 19, 24, 26, 27, 29, 31};
  // The custom list is stored as given, beside the preset and base.
  ASSERT_TRUE(modifyTuning(doc, column(0), 11, 5, custom));
  EXPECT_EQ(doc.firstTuning(3)->custom, custom);
}

TEST(TuningCommands, DeleteRemovesOnlyTheCurrentTracksEntryInForce) {
  CkanataDoc doc;
  doc.scoreForEdit().tunings = {tuning(0, 0), tuning(1, 0), tuning(0, 32), tuning(1, 40)};
  doc.scoreEdited(true, false);
  // Column 48 is under both track 0's entry at 32 and track 1's at 40; with track 0 current, only
  // track 0's entry is removed.
  ASSERT_TRUE(deleteTuning(doc, column(48)));
  EXPECT_EQ(doc.score().tunings,
            (std::vector<TuningEntry>{tuning(0, 0), tuning(1, 0), tuning(1, 40)}));
  EXPECT_FALSE(deleteTuning(doc, column(48)));  // the track's last entry stays
}

TEST(RepeatCommands, InsertCoversTheRangeAfterMarksStartingNoLater) {
  CkanataDoc doc;
  doc.scoreForEdit().repeats = {{.pos = 0, .span = 16}, {.pos = 64, .span = 16}};
  // The mark starts at the range start and spans the range length, 8, with a count of 2; it is
  // placed after the existing mark that also starts at 0.
  ASSERT_TRUE(insertRepeat(doc, range(0, 8), RepeatMarkStyle::Triangle));
  ASSERT_TRUE(insertRepeat(doc, range(32, 48), RepeatMarkStyle::Triangle));
  EXPECT_EQ(doc.score().repeats, (std::vector<RepeatEntry>{{.pos = 0, .span = 16},
                                                           {.pos = 0, .span = 8, .count = 2},
                                                           {.pos = 32, .span = 16, .count = 2},
                                                           {.pos = 64, .span = 16}}));
  EXPECT_EQ(doc.undoDepth(), 2u);

  doc.selectTrack(5);  // sanshin
  // Its start, 100, is past every existing mark, so it is appended, with the style that was passed
  // in.
  ASSERT_TRUE(insertRepeat(doc, range(100, 132), RepeatMarkStyle::Circle));
  EXPECT_EQ(doc.score().repeats.back(),
            (RepeatEntry{.pos = 100, .span = 32, .count = 2, .style = RepeatMarkStyle::Circle}));
}

TEST(RepeatCommands, DeleteRemovesTheLastMarkHoldingTheColumn) {
  CkanataDoc doc;
  doc.scoreForEdit().repeats = {{.pos = 0, .span = 64}, {.pos = 16, .span = 32}, {.pos = 100}};
  // Column 20 lies in both [0, 64) and [16, 48); the mark later in the list, {16, 32}, is removed.
  ASSERT_TRUE(deleteRepeat(doc, column(20)));
  EXPECT_EQ(doc.score().repeats, (std::vector<RepeatEntry>{{.pos = 0, .span = 64}, {.pos = 100}}));
  EXPECT_FALSE(deleteRepeat(doc, column(64)));   // the span ends before its end Tick
  EXPECT_FALSE(deleteRepeat(doc, column(100)));  // an empty span holds nothing
}

}  // namespace
}  // namespace kanata
