/*
 * Tests placing notes row by row, inserting tuplets, and copying, cutting, deleting and pasting
 * selected notes on a document made from the default template. Selections name notes as pairs of
 * event index and sub-note index. The helpers build events, find rows by label and rewrite the
 * current track's kind. placed commits after placeNote before reading the score. The clipboard
 * commands and insertTuplet are checked for their single undo step, or for none when they refuse.
 */
#include "document/event_commands.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>
#include <vector>

#include "document/edit_commands.h"

namespace kanata {
namespace {

// The template's tracks: 0 shakuhachi (都山流), 1 shinobue, 2 shamisen, 3 koto, 4 17-string
// koto, 5 sanshin, 6 wadaiko, 7 lyrics.
constexpr int32_t kShakuhachi = 0;
// Track indexes in the template order listed above.
constexpr int32_t kShinobue = 1;
constexpr int32_t kShamisen = 2;
constexpr int32_t kKotoTrack = 3;
constexpr int32_t kKoto17Track = 4;

// One 8-Tick note whose single shakuhachi item carries value as its note.
ScoreEvent note(int32_t track, Tick pos, int32_t value = 31) {
  return {.track = track, .pos = pos, .len = 8, .items = {ShakuhachiItem{.note = value}}};
}

// An 8-Tick tuplet of three empty items, for testing which sub-notes a selection names.
ScoreEvent triplet(int32_t track, Tick pos) {
  return {.track = track, .pos = pos, .len = 8, .count = 3, .items = {{}, {}, {}}};
}

KotoItem koto(int32_t string, int32_t raise = 0) {
  KotoItem item;
  item.string = string;
  item.raise = raise;
  return item;
}

// Scans the rows for a matching label; on no match it records a failure and returns -1, which
// placeNote refuses.
int32_t rowLabelled(const CkanataDoc& doc, std::string_view label) {
  const auto& rows = doc.rows().rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].label == label) return static_cast<int32_t>(i);
  }
  ADD_FAILURE() << "no row labelled " << label;
  return -1;
}

// Replaces every event and reports it with both flags false, leaving the tracks as they are.
void setEvents(CkanataDoc& doc, std::vector<ScoreEvent> events) {
  doc.scoreForEdit().events = std::move(events);
  doc.scoreEdited(false, false);
}

void setCurrentTrack(CkanataDoc& doc, InstrumentKind kind, int32_t subKind = 0) {
  Track& t = doc.scoreForEdit().tracks[static_cast<std::size_t>(doc.currentTrack())];
  t.kind = kind;
  t.subKind = subKind;
  doc.scoreEdited(true, false);
}

// Places, commits and returns the one new event.
ScoreEvent placed(CkanataDoc& doc, int32_t row, Tick length, int32_t count) {
  // Fixed position 24; the event shows in the score only after commit.
  EXPECT_TRUE(placeNote(doc, 24, row, length, count));
  doc.commit();
  EXPECT_EQ(doc.score().events.size(), 1u);
  return doc.score().events.empty() ? ScoreEvent{} : doc.score().events.front();
}

TEST(PlaceNote, NoteRowsWriteTheRowsValuesIntoEveryItem) {
  CkanataDoc doc;
  // Length 12 with count 3 gives len 16, the same as insertTuplet gives for current length 12, and
  // every item takes the row's note 14 and variant 1.
  const ScoreEvent e = placed(doc, rowLabelled(doc, "甲音 ロ"), 12, 3);
  EXPECT_EQ(e.track, kShakuhachi);
  EXPECT_EQ(e.pos, 24);
  EXPECT_EQ(e.type, EventType::Note);
  EXPECT_EQ(e.count, 3);
  EXPECT_EQ(e.len, 16);
  EXPECT_EQ(e.items, std::vector<NoteItem>(3, ShakuhachiItem{.note = 14, .variant = 1}));
}

TEST(PlaceNote, FollowsTheLayoutOfTheShownNotation) {
  CkanataDoc doc;
  // A lyrics-pitch track whose sub-kind is the koto takes the koto's rows, so the item placed is a
  // koto item with string 12 and raise 2.
  setCurrentTrack(doc, kKindLyricsPitch, kKindKoto);
  const ScoreEvent e = placed(doc, rowLabelled(doc, "為 二重押"), 8, 1);
  EXPECT_EQ(e.items, std::vector<NoteItem>{koto(12, 2)});

  CkanataDoc drums;
  setCurrentTrack(drums, kKindNarimono);
  const ScoreEvent stroke = placed(drums, 0, 8, 1);
  EXPECT_EQ(stroke.type, EventType::NarimonoNote);
  EXPECT_EQ(stroke.items, (std::vector<NoteItem>{NarimonoItem{.line = 1, .stroke = 1}}));
}

TEST(PlaceNote, SymbolRowsMakeItemlessEvents) {
  CkanataDoc doc;
  // Comment and breath rows make zero-length events; the tie row keeps the given length 12 and
  // starts with from and to both 1 and shape 0.
  const ScoreEvent comment = placed(doc, rowLabelled(doc, "記号 コメント"), 12, 1);
  EXPECT_EQ(comment.type, EventType::Text);
  EXPECT_EQ(comment.len, 0);
  EXPECT_TRUE(comment.items.empty());
  EXPECT_TRUE(comment.text.empty());

  CkanataDoc breath;
  const ScoreEvent b = placed(breath, rowLabelled(breath, "記号 息継ぎ記号"), 12, 1);
  EXPECT_EQ(b.type, EventType::Breath);
  EXPECT_EQ(b.len, 0);

  CkanataDoc tie;
  const ScoreEvent t = placed(tie, rowLabelled(tie, "記号 タイ記号"), 12, 1);
  EXPECT_EQ(t.type, EventType::Tie);
  EXPECT_EQ(t.len, 12);
  EXPECT_EQ(t.tieFrom, 1);
  EXPECT_EQ(t.tieTo, 1);
  EXPECT_EQ(t.tieShape, 0);
  EXPECT_TRUE(t.items.empty());
}

TEST(PlaceNote, CommentKeepsTheValueOfItsRow) {
  CkanataDoc doc;
  setCurrentTrack(doc, kKindNarimono);
  // textValue 5 comes from the row itself, since the call passes no value.
  const ScoreEvent e = placed(doc, rowLabelled(doc, "譜面上部 コメント"), 8, 1);
  EXPECT_EQ(e.type, EventType::Text);
  EXPECT_EQ(e.textValue, 5);
}

TEST(PlaceNote, RefusesWhatCannotBePlaced) {
  CkanataDoc doc;
  const int32_t rows = static_cast<int32_t>(doc.rows().rows.size());
  // Symbol rows take no tuplet count. A row equal to the row count, a negative row or position, a
  // negative length, count 2 and the largest int32_t count are refused as well.
  EXPECT_FALSE(placeNote(doc, 0, rowLabelled(doc, "記号 コメント"), 8, 3));
  EXPECT_FALSE(placeNote(doc, 0, rowLabelled(doc, "記号 タイ記号"), 8, 6));
  EXPECT_FALSE(placeNote(doc, 0, rows, 8, 1));
  EXPECT_FALSE(placeNote(doc, 0, -1, 8, 1));
  EXPECT_FALSE(placeNote(doc, -1, 0, 8, 1));
  EXPECT_FALSE(placeNote(doc, 0, 0, -8, 1));
  EXPECT_FALSE(placeNote(doc, 0, 0, 8, 2));
  EXPECT_FALSE(placeNote(doc, 0, 0, 8, std::numeric_limits<int32_t>::max()));
  // Committing after the refusals still leaves the score empty, so none of them queued anything.
  doc.commit();
  EXPECT_TRUE(doc.score().events.empty());
}

TEST(InsertTuplet, LengthFollowsTheCurrentLength) {
  struct Case {
    int32_t n;
    Tick currentLength;
    Tick len;
  };
  // Each entry is tuplet size, current length and expected len. Current lengths 7, 8 and 11 give
  // 8, 6 gives 4 and 12 gives 16, for threes and fives alike; sextuplets keep 8 and 16.
  const Case cases[] = {{3, 6, 4},  {3, 7, 8},   {3, 8, 8}, {3, 11, 8}, {3, 12, 16},
                        {5, 11, 8}, {5, 12, 16}, {6, 8, 8}, {6, 16, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << "-tuplet, current length " << c.currentLength);
    CkanataDoc doc;
    EditSelection sel{
        .selectedNotes = {}, .insertColumn = 40, .currentLength = c.currentLength, .contextRow = 0};
    ASSERT_TRUE(insertTuplet(doc, sel, c.n));
    ASSERT_EQ(doc.score().events.size(), 1u);
    const ScoreEvent& e = doc.score().events[0];
    EXPECT_EQ(e.pos, 40);
    EXPECT_EQ(e.len, c.len);
    EXPECT_EQ(e.count, c.n);
    EXPECT_EQ(e.items.size(), static_cast<std::size_t>(c.n));
    // insertTuplet commits by itself: the event is in the score at once, with one undo step.
    EXPECT_EQ(doc.undoDepth(), 1u);
  }
}

TEST(InsertTuplet, SymbolRowPlacesNothingAndLeavesNoUndoStep) {
  CkanataDoc doc;
  EditSelection sel{
      .selectedNotes = {}, .insertColumn = 40, .contextRow = rowLabelled(doc, "記号 コメント")};
  // A symbol row, and below a row far past the end, both return false without leaving an undo
  // step.
  EXPECT_FALSE(insertTuplet(doc, sel, 3));
  EXPECT_TRUE(doc.score().events.empty());
  EXPECT_FALSE(doc.canUndo());
  sel.contextRow = 10000;
  EXPECT_FALSE(insertTuplet(doc, sel, 5));
  EXPECT_FALSE(doc.canUndo());
}

class EventCommandsTest : public testing::Test {
 protected:
  // Events 0, 1 and 3 are shakuhachi notes at Ticks 40, 48 and 56 with notes 1, 2 and 3; event 2
  // is a shamisen note at 48 and is not selected.
  void SetUp() override {
    // Three notes of the current track, with one of another track among them.
    setEvents(doc, {note(kShakuhachi, 40, 1), note(kShakuhachi, 48, 2), note(kShamisen, 48),
                    note(kShakuhachi, 56, 3)});
    sel.selectedNotes = {{0, 0}, {1, 0}, {3, 0}};
  }

  // Events of one track, kept in score order.
  std::vector<ScoreEvent> eventsOf(int32_t track) const {
    std::vector<ScoreEvent> out;
    for (const ScoreEvent& e : doc.score().events) {
      if (e.track == track) out.push_back(e);
    }
    return out;
  }

  CkanataDoc doc;
  EditSelection sel;
  ClipboardBuffer clipboard;
};

TEST_F(EventCommandsTest, CopiedNotesPasteAtTheColumnKeepingTheirSpacing) {
  // Copy leaves the score alone and adds no undo step.
  ASSERT_TRUE(copyNotes(doc, sel, clipboard));
  EXPECT_FALSE(doc.canUndo());
  sel.insertColumn = 100;
  // The earliest copied note lands on the column and the 8-Tick gaps stay, so 40, 48 and 56 become
  // 100, 108 and 116. The selection is cleared while the column is kept.
  ASSERT_TRUE(pasteNotes(doc, sel, clipboard));
  EXPECT_TRUE(sel.selectedNotes.empty());
  EXPECT_EQ(sel.insertColumn, 100);
  EXPECT_EQ(doc.undoDepth(), 1u);

  const std::vector<ScoreEvent> mine = eventsOf(kShakuhachi);
  ASSERT_EQ(mine.size(), 6u);
  EXPECT_EQ(mine[3], note(kShakuhachi, 100, 1));
  EXPECT_EQ(mine[4], note(kShakuhachi, 108, 2));
  EXPECT_EQ(mine[5], note(kShakuhachi, 116, 3));
  EXPECT_EQ(eventsOf(kShamisen).size(), 1u);

  // The column stays, so a second paste stacks another copy on the first.
  ASSERT_TRUE(pasteNotes(doc, sel, clipboard));
  EXPECT_EQ(eventsOf(kShakuhachi).size(), 9u);
}

TEST_F(EventCommandsTest, PasteWorksInAnotherDocument) {
  ASSERT_TRUE(copyNotes(doc, sel, clipboard));
  CkanataDoc other;
  EditSelection otherSel{.selectedNotes = {}, .insertColumn = 0};
  // The clipboard carries everything paste needs, and positions are stored relative to the
  // earliest note, so the third lands at 56 - 40 = 16.
  ASSERT_TRUE(pasteNotes(other, otherSel, clipboard));
  ASSERT_EQ(other.score().events.size(), 3u);
  for (const ScoreEvent& e : other.score().events)
    EXPECT_EQ(e.track, kShakuhachi);
  EXPECT_EQ(other.score().events[2].pos, 16);
}

TEST_F(EventCommandsTest, TupletIsCopiedOnceAndOnlyWithItsFirstSubNote) {
  setEvents(doc, {triplet(kShakuhachi, 8)});
  // Sub-notes 1 and 2 alone do not copy the tuplet; with its first sub-note selected the whole
  // event is copied once, at relative position 0.
  sel.selectedNotes = {{0, 1}, {0, 2}};
  EXPECT_FALSE(copyNotes(doc, sel, clipboard));
  EXPECT_FALSE(clipboard.hasData);

  sel.selectedNotes = {{0, 0}, {0, 1}, {0, 2}};
  ASSERT_TRUE(copyNotes(doc, sel, clipboard));
  ASSERT_EQ(clipboard.events.size(), 1u);
  EXPECT_EQ(clipboard.events[0].pos, 0);
  EXPECT_EQ(clipboard.events[0].count, 3);
}

TEST_F(EventCommandsTest, CutRemovesTheCopiedEventsAndClearsTheSelection) {
  sel.insertColumn = 5;
  sel.rangeStart = 40;
  sel.rangeEnd = 64;
  // Cut copies the three shakuhachi events and removes them in one undo step, resetting selection,
  // column and range to -1; sourceTrack records the track they came from.
  ASSERT_TRUE(cutNotes(doc, sel, clipboard));
  EXPECT_EQ(clipboard.events.size(), 3u);
  EXPECT_EQ(clipboard.sourceTrack, doc.score().tracks[kShakuhachi]);
  EXPECT_EQ(doc.score().events, std::vector<ScoreEvent>{note(kShamisen, 48)});
  EXPECT_TRUE(sel.selectedNotes.empty());
  EXPECT_EQ(sel.insertColumn, -1);
  EXPECT_EQ(sel.rangeStart, -1);
  EXPECT_EQ(sel.rangeEnd, -1);
  EXPECT_EQ(doc.undoDepth(), 1u);
}

TEST_F(EventCommandsTest, DeleteRemovesEveryEventWithASelectedSubNote) {
  setEvents(doc, {note(kShakuhachi, 0), triplet(kShakuhachi, 8), note(kShakuhachi, 16)});
  // {1, 2} is the tuplet's third sub-note, enough to delete the whole tuplet; {2, 0} is the note
  // at Tick 16.
  sel.selectedNotes = {{1, 2}, {2, 0}};
  sel.insertColumn = 3;
  ASSERT_TRUE(deleteNotes(doc, sel));
  EXPECT_EQ(doc.score().events, std::vector<ScoreEvent>{note(kShakuhachi, 0)});
  EXPECT_TRUE(sel.selectedNotes.empty());
  EXPECT_EQ(sel.insertColumn, -1);
  EXPECT_EQ(doc.undoDepth(), 1u);
}

TEST_F(EventCommandsTest, PasteOntoAnotherKindDoesNothing) {
  ASSERT_TRUE(copyNotes(doc, sel, clipboard));
  // The shinobue is a different kind from the copied shakuhachi notes, so paste changes nothing
  // and adds no step.
  doc.selectTrack(kShinobue);
  sel.insertColumn = 100;
  const Score before = doc.score();
  EXPECT_FALSE(pasteNotes(doc, sel, clipboard));
  EXPECT_EQ(doc.score(), before);
  EXPECT_FALSE(doc.canUndo());
}

TEST_F(EventCommandsTest, LyricsPitchTracksPasteOnlyBetweenTheSameShownNotation) {
  Score& score = doc.scoreForEdit();
  // Tracks 2 to 4 become lyrics-pitch tracks: track 2 with sub-kind 2, tracks 3 and 4 showing the
  // koto notation.
  score.tracks[kShamisen] = {.kind = kKindLyricsPitch, .subKind = 2};
  score.tracks[kKotoTrack] = {.kind = kKindLyricsPitch, .subKind = kKindKoto};
  score.tracks[kKoto17Track] = {.kind = kKindLyricsPitch, .subKind = kKindKoto};
  setEvents(doc, {{.track = kKotoTrack, .pos = 0, .len = 8, .items = {koto(5)}}});
  doc.selectTrack(kKotoTrack);
  sel.selectedNotes = {{0, 0}};
  ASSERT_TRUE(copyNotes(doc, sel, clipboard));
  sel.insertColumn = 32;

  doc.selectTrack(kShamisen);
  // Same kind but a different sub-kind still refuses the paste.
  EXPECT_FALSE(pasteNotes(doc, sel, clipboard));
  EXPECT_EQ(doc.score().events.size(), 1u);

  doc.selectTrack(kKoto17Track);
  // Same kind and sub-kind on another track: the pasted event takes track 4 and keeps its koto
  // item.
  ASSERT_TRUE(pasteNotes(doc, sel, clipboard));
  ASSERT_EQ(doc.score().events.size(), 2u);
  EXPECT_EQ(doc.score().events[1].track, kKoto17Track);
  EXPECT_EQ(doc.score().events[1].items, std::vector<NoteItem>{koto(5)});
}

TEST_F(EventCommandsTest, StaleSelectionChangesNothing) {
  // Past the list, another track's event, a sub-note the event does not have.
  sel.selectedNotes = {{99, 0}, {2, 0}, {0, 1}};
  const Score before = doc.score();
  // With only stale pairs, copy, cut and delete all return false and touch neither the score, the
  // clipboard nor the history.
  EXPECT_FALSE(copyNotes(doc, sel, clipboard));
  EXPECT_FALSE(cutNotes(doc, sel, clipboard));
  EXPECT_FALSE(deleteNotes(doc, sel));
  EXPECT_FALSE(clipboard.hasData);
  EXPECT_EQ(doc.score(), before);
  EXPECT_FALSE(doc.canUndo());

  // Live references among stale ones still act, and only on themselves.
  sel.selectedNotes = {{3, 0}, {99, 0}, {2, 0}, {1, 0}};
  // Only {3, 0} and {1, 0} are live; copied in score order, event 1 at Tick 48 becomes 0 and event
  // 3 at 56 becomes 8.
  ASSERT_TRUE(copyNotes(doc, sel, clipboard));
  ASSERT_EQ(clipboard.events.size(), 2u);
  EXPECT_EQ(clipboard.events[0].pos, 0);  // the earlier event leads, whatever the order given
  EXPECT_EQ(clipboard.events[1].pos, 8);
  // Delete removes just those two, leaving the shakuhachi note at 40 and the shamisen note.
  ASSERT_TRUE(deleteNotes(doc, sel));
  EXPECT_EQ(doc.score().events.size(), 2u);
  EXPECT_EQ(eventsOf(kShamisen).size(), 1u);
}

TEST_F(EventCommandsTest, PastePastTheLastTickIsRefused) {
  ASSERT_TRUE(copyNotes(doc, sel, clipboard));
  // From this column the copied notes would sit at max - 8, max and max + 8, the last outside the
  // Tick range, so the whole paste is refused.
  sel.insertColumn = std::numeric_limits<Tick>::max() - 8;
  const Score before = doc.score();
  EXPECT_FALSE(pasteNotes(doc, sel, clipboard));
  EXPECT_EQ(doc.score(), before);
  EXPECT_FALSE(doc.canUndo());
}

}  // namespace
}  // namespace kanata
