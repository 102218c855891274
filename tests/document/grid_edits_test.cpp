// The editing grid's gestures as document operations: what a click, a double click, a drag, a
// band and the right button do to the score and to the selection.

#include "document/grid_edits.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/grid_selection.h"
#include "fake_playback.h"

namespace kanata {
namespace {

// Track 0 of the template is a 都山流 shakuhachi; track 7 the lyrics.
constexpr int32_t kLyricsTrack = 7;

// Builds a track-0 note event of length 8 whose items vector holds count identical sub-notes, so
// count and items.size() always agree; note(16, 3) gives a triplet with refs {e, 0} to {e, 2}.
ScoreEvent note(Tick pos, int32_t count = 1) {
  return {
      .track = 0,
      .pos = pos,
      .len = 8,
      .count = count,
      .items = std::vector<NoteItem>(static_cast<std::size_t>(count), ShakuhachiItem{.note = 31})};
}

// Returns the index of the first row the predicate accepts; if none does, it records a non-fatal
// failure and returns -1 so the test goes on and fails at its own checks.
int32_t firstRow(const CkanataDoc& doc, auto&& wanted) {
  const auto& rows = doc.rows().rows;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (wanted(rows[i])) return static_cast<int32_t>(i);
  ADD_FAILURE() << "no such row";
  return -1;
}

int32_t restRow(const CkanataDoc& doc) {
  return firstRow(doc, [](const Row& r) { return r.value == -1 && r.symbolKind == 0; });
}
int32_t commentRow(const CkanataDoc& doc) {
  return firstRow(doc, [](const Row& r) { return r.symbolKind == 2; });
}

class GridEdits : public ::testing::Test {
 protected:
  // The fixture score is a note at Tick 0, a triplet at Tick 16 and a note at Tick 40, so event
  // indexes 0, 1 and 2 follow that order.
  void SetUp() override { setEvents({note(0), note(16, 3), note(40)}); }

  void setEvents(std::vector<ScoreEvent> events) {
    // Events are replaced directly rather than queued and committed, so each test starts with an
    // empty undo history; the canUndo and undoDepth checks rely on that.
    doc.scoreForEdit().events = std::move(events);
    doc.scoreEdited(false, false);
  }
  // at() throws on a stale index instead of reading past the list.
  const ScoreEvent& event(std::size_t i) const { return doc.score().events.at(i); }

  CkanataDoc doc;
  EditSelection selection;
};

TEST_F(GridEdits, AClickPlacesANoteOfTheCurrentLengthAsOneUndoStep) {
  selection.insertColumn = 5;
  selection.rangeStart = 0;
  selection.rangeEnd = 8;
  selection.selectedNotes = {{0, 0}};
  const Score before = doc.score();

  // x = 65, y = 30 on a fresh grid: Tick 10, row 2.
  ASSERT_TRUE(placeNoteByClick(doc, selection, 65 / 6, 30 / 14));
  // The new event at Tick 10 sorts between Tick 0 and Tick 16, so it lands at index 1.
  EXPECT_EQ(doc.score().events.size(), 4u);
  const ScoreEvent& placed = event(1);
  EXPECT_EQ(placed.pos, 10);
  EXPECT_EQ(placed.len, 8);
  // Event 0 has a single sub-note, so note object 1 is the placed note.
  EXPECT_EQ(doc.noteObjects()[1].row, 2);
  EXPECT_TRUE(selection.selectedNotes.empty());
  EXPECT_EQ(selection.insertColumn, -1);
  EXPECT_FALSE(selection.hasRange());
  EXPECT_EQ(doc.undoDepth(), 1u);
  doc.undo();
  EXPECT_EQ(doc.score(), before);
}

TEST_F(GridEdits, AClickBelowTheLastRowPlacesNothingButClearsTheSelection) {
  selection.selectedNotes = {{0, 0}};
  const auto rows = static_cast<int32_t>(doc.rows().rows.size());
  // Rows are indexed from 0, so a row equal to the row count lies just below the table.
  EXPECT_FALSE(placeNoteByClick(doc, selection, 3, rows));
  EXPECT_EQ(doc.score().events.size(), 3u);
  EXPECT_FALSE(doc.canUndo());
  EXPECT_TRUE(selection.selectedNotes.empty());
}

TEST_F(GridEdits, AClickOnALyricsTrackSelectsTheNewSyllable) {
  doc.selectTrack(kLyricsTrack);
  // The arguments are a Tick and a row, so this places a syllable at Tick 24 on row 0.
  ASSERT_TRUE(placeNoteByClick(doc, selection, 24, 0));
  ASSERT_EQ(selection.selectedNotes.size(), 1u);
  const ScoreEvent& placed = doc.score().events.at(selection.selectedNotes[0].event);
  EXPECT_EQ(placed.track, kLyricsTrack);
  EXPECT_EQ(placed.pos, 24);
  EXPECT_EQ(doc.editedNote(), selection.selectedNotes[0]) << "the panel edits it";
}

TEST_F(GridEdits, ADoubleClickDeletesTheWholeEvent) {
  selection.insertColumn = 12;
  // Ref {1, 2} is the triplet's third sub-note, yet the whole triplet goes and the note at 40
  // moves up to index 1.
  ASSERT_TRUE(deleteNoteEvent(doc, selection, {1, 2}));
  ASSERT_EQ(doc.score().events.size(), 2u);
  EXPECT_EQ(event(1).pos, 40);
  EXPECT_EQ(selection.insertColumn, 12) << "the column stays";
  // Event 7 does not exist in a two-event score.
  EXPECT_FALSE(deleteNoteEvent(doc, selection, {7, 0})) << "a stale reference deletes nothing";
}

TEST_F(GridEdits, AClickThenADoubleClickOnEmptySpaceLeavesTheScore) {
  const Score before = doc.score();
  // Tick 100 is past every fixture event, so the placed note is the last note object.
  ASSERT_TRUE(placeNoteByClick(doc, selection, 100, 3));
  const NoteRef placed = doc.noteObjects().back().ref;
  ASSERT_TRUE(deleteNoteEvent(doc, selection, placed));
  EXPECT_EQ(doc.score(), before);
}

TEST_F(GridEdits, MovingOntoTheRestRowMakesARestAndOntoTheCommentRowAComment) {
  const int32_t rest = restRow(doc);
  ASSERT_TRUE(
      commitNoteDrag(doc, selection, std::vector<NoteDragEdit>{{{0, 0}, 4, 8, rest}}, {0, 0}));
  const ScoreEvent& moved = event(0);
  EXPECT_EQ(moved.pos, 4);
  EXPECT_EQ(moved.type, EventType::Note);
  EXPECT_EQ(std::get<ShakuhachiItem>(moved.items.at(0)).note, -1);

  const Score beforeComment = doc.score();
  const int32_t comment = commentRow(doc);
  ASSERT_TRUE(
      commitNoteDrag(doc, selection, std::vector<NoteDragEdit>{{{2, 0}, 48, 8, comment}}, {2, 0}));
  const ScoreEvent& turned = event(2);
  EXPECT_EQ(turned.type, EventType::Text);
  EXPECT_EQ(turned.items.size(), 1u) << "its item is kept";
  EXPECT_EQ(turned.pos, 48);
  doc.undo();
  EXPECT_EQ(doc.score(), beforeComment);
}

TEST_F(GridEdits, AMovedEventGoesBackInPlaceByPosition) {
  ASSERT_TRUE(
      commitNoteDrag(doc, selection, std::vector<NoteDragEdit>{{{0, 0}, 60, 8, 2}}, {0, 0}));
  ASSERT_EQ(doc.score().events.size(), 3u);
  EXPECT_EQ(event(0).pos, 16);
  EXPECT_EQ(event(1).pos, 40);
  EXPECT_EQ(event(2).pos, 60);
  EXPECT_TRUE(selection.selectedNotes.empty());
  EXPECT_EQ(doc.undoDepth(), 1u);
}

TEST_F(GridEdits, AResizedFirstSubNoteSetsTheCurrentLength) {
  const int32_t row = doc.noteObjects()[0].row;
  // The edit's trailing flag is set and the last argument names sub-note 0 of event 0.
  ASSERT_TRUE(commitNoteDrag(doc, selection, std::vector<NoteDragEdit>{{{0, 0}, 0, 16, row, true}},
                             {0, 0}));
  EXPECT_EQ(event(0).len, 16);
  EXPECT_EQ(selection.currentLength, 16);
  ASSERT_TRUE(placeNoteByClick(doc, selection, 100, row));
  EXPECT_EQ(doc.score().events.back().len, 16) << "the next click places 16 Ticks";

  // A tuplet resized from its last sub-note leaves the current length alone.
  const std::size_t tuplet = 1;
  const int32_t tupletRow = doc.noteObjects()[1].row;
  ASSERT_EQ(event(tuplet).count, 3);
  // Here the last argument names sub-note 2, the triplet's last, so the 4-Tick length is not
  // copied into currentLength.
  ASSERT_TRUE(commitNoteDrag(doc, selection,
                             std::vector<NoteDragEdit>{{{tuplet, 0}, 16, 4, tupletRow, true}},
                             {tuplet, 2}));
  EXPECT_EQ(selection.currentLength, 16);
}

TEST_F(GridEdits, NothingChangesWhilePlaying) {
  // With playback running, each of the three edits returns false and leaves no undo step.
  test::FakePlayback playback(doc);
  playback.playing = true;
  EXPECT_FALSE(placeNoteByClick(doc, selection, 3, 3));
  EXPECT_FALSE(deleteNoteEvent(doc, selection, {0, 0}));
  EXPECT_FALSE(
      commitNoteDrag(doc, selection, std::vector<NoteDragEdit>{{{0, 0}, 4, 8, 3}}, {0, 0}));
  EXPECT_FALSE(doc.canUndo());
}

// --- Selection ---

TEST_F(GridEdits, CtrlClicksCollectNotesAndAPlainClickOnOneClearsThem) {
  const NoteRef a{0, 0};
  const NoteRef b{2, 0};
  // Notes are clicked b first, then a; `was` is read before the press so the click knows whether
  // the note was already selected.
  for (const NoteRef& ref : {b, a}) {
    const bool was = isSelected(selection, ref);
    pressOnNote(doc, selection, ref, true);
    clickOnNote(doc, selection, ref, was, true);
  }
  // After both ctrl-clicks the selection is sorted by event index, not kept in click order.
  EXPECT_EQ(selection.selectedNotes, (std::vector<NoteRef>{a, b})) << "in event-list order";
  EXPECT_FALSE(doc.editedNote().has_value()) << "two notes: the panel edits none";

  // Pressing a selected note drags the whole selection; releasing in place clears it.
  EXPECT_EQ(pressOnNote(doc, selection, a, false), (std::vector<NoteRef>{a, b}));
  clickOnNote(doc, selection, a, true, false);
  EXPECT_TRUE(selection.selectedNotes.empty());

  // A plain click on an unselected note makes it the only one.
  selection.selectedNotes = {a};
  // A plain press on unselected b replaces the selection, so the drag set is b alone.
  EXPECT_EQ(pressOnNote(doc, selection, b, false), std::vector<NoteRef>{b});
  clickOnNote(doc, selection, b, false, false);
  EXPECT_EQ(selection.selectedNotes, std::vector<NoteRef>{b});
  EXPECT_EQ(doc.editedNote(), b);
}

TEST_F(GridEdits, ABandSelectsWholeEventsByTheirFirstSubNote) {
  selection.insertColumn = 3;
  // The band hits only the triplet's middle sub-note and the note at Tick 40.
  const std::vector<NoteRef> hit = {{1, 1}, {2, 0}};
  selectBand(doc, selection, hit);
  EXPECT_EQ(selection.selectedNotes, (std::vector<NoteRef>{{2, 0}}))
      << "the triplet's second sub-note alone does not select it";
  const std::vector<NoteRef> withFirst = {{1, 0}};
  selectBand(doc, selection, withFirst);
  // Hitting the triplet's first sub-note selects all three of its sub-notes and replaces the
  // previous band result.
  EXPECT_EQ(selection.selectedNotes, (std::vector<NoteRef>{{1, 0}, {1, 1}, {1, 2}}));
  EXPECT_EQ(selection.insertColumn, -1);
}

TEST_F(GridEdits, TheRightButtonSetsTheContextOrKeepsTheSelection) {
  selection.selectedNotes = {{0, 0}, {2, 0}};
  // The right-pressed note is already selected, so the two-note selection stays.
  rightPressOnNote(doc, selection, {2, 0});
  EXPECT_EQ(selection.selectedNotes.size(), 2u) << "a selected note keeps the selection";
  rightPressOnNote(doc, selection, {1, 0});
  EXPECT_EQ(selection.selectedNotes, (std::vector<NoteRef>{{1, 0}}));
  EXPECT_EQ(selection.contextRow, -1);

  // A right press on empty space at Tick 50, row 4 clears the notes and sets the insert column and
  // context row to that place.
  rightPressOnEmpty(doc, selection, 50, 4);
  EXPECT_TRUE(selection.selectedNotes.empty());
  EXPECT_EQ(selection.insertColumn, 50);
  EXPECT_EQ(selection.contextRow, 4);
  EXPECT_FALSE(selection.hasRange());
}

TEST_F(GridEdits, ATimeRangeSelectsTheEventsStartingInIt) {
  // The range ending at Tick 41 takes the triplet at 16 and the note at 40 but not the note at 0.
  selectTimeRange(doc, selection, 16, 16, 41);
  EXPECT_EQ(selection.selectedNotes, (std::vector<NoteRef>{{1, 0}, {1, 1}, {1, 2}, {2, 0}}));
  // Passing -1 for all three values selects nothing.
  selectTimeRange(doc, selection, -1, -1, -1);
  EXPECT_TRUE(selection.selectedNotes.empty());
}

}  // namespace
}  // namespace kanata
