/*
 * Tests the time commands that cut a tick range out of the score or open one up, acting on the
 * events of every track at once. A fixture fills a document with events on tracks 0 and 2, beat,
 * tempo and repeat entries, and a selection over ticks 32 to 64. Each test runs one command on it,
 * then checks the event positions, which entries stayed, the cleared selection and the undo depth.
 */
#include "document/time_commands.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "document/edit_commands.h"

namespace kanata {
namespace {

// Each event's single item carries the event's starting position as its note, so an event that has
// moved can still be told apart by where it began.
ScoreEvent at(int32_t track, Tick pos) {
  return {.track = track, .pos = pos, .len = 8, .items = {ShakuhachiItem{.note = pos}}};
}

// Copies the event and changes only its position; the item still holds the old one.
ScoreEvent moved(ScoreEvent e, Tick pos) {
  e.pos = pos;
  return e;
}

class TimeCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    Score& score = doc.scoreForEdit();
    score.events = {at(0, 0),  at(2, 16), at(0, 32), at(2, 40),
                    at(0, 63), at(2, 64), at(0, 80), at(2, 80)};
    score.beats = {{0, 4, 4}, {3, 3, 4}};
    score.tempos = {{.pos = 0}, {.pos = 48, .tempo1 = 90}};
    score.repeats = {{.pos = 32, .span = 32}};
    // The score is edited in place through scoreForEdit and then reported here; the tests expect
    // exactly one undo step after one command, so this setup adds none.
    doc.scoreEdited(false, false);
    sel = {.selectedNotes = {{0, 0}}, .insertColumn = 10, .rangeStart = 32, .rangeEnd = 64};
  }

  std::vector<Tick> positions() const {
    std::vector<Tick> out;
    for (const ScoreEvent& e : doc.score().events)
      out.push_back(e.pos);
    return out;
  }

  CkanataDoc doc;
  EditSelection sel;
};

TEST_F(TimeCommandsTest, DeleteCutsTheRangeOutOfEveryTrack) {
  const Score before = doc.score();
  // Events starting in [32, 64), at 32, 40 and 63, are dropped, and later ones move back by 32: 64
  // becomes 32 and 80 becomes 48.
  ASSERT_TRUE(deleteTime(doc, sel));
  EXPECT_EQ(doc.score().events,
            (std::vector<ScoreEvent>{at(0, 0), at(2, 16), moved(at(2, 64), 32),
                                     moved(at(0, 80), 48), moved(at(2, 80), 48)}));
  // Only events move.
  EXPECT_EQ(doc.score().beats, before.beats);
  EXPECT_EQ(doc.score().tempos, before.tempos);
  EXPECT_EQ(doc.score().repeats, before.repeats);
  EXPECT_EQ(doc.score().tunings, before.tunings);
  // After a command every part of the selection is reset, with -1 for the column and both range
  // ends.
  EXPECT_TRUE(sel.selectedNotes.empty());
  EXPECT_EQ(sel.insertColumn, -1);
  EXPECT_EQ(sel.rangeStart, -1);
  EXPECT_EQ(sel.rangeEnd, -1);
  EXPECT_EQ(doc.undoDepth(), 1u);
}

TEST_F(TimeCommandsTest, InsertOpensTheRangeOnEveryTrack) {
  ASSERT_TRUE(insertTime(doc, sel));
  // Events from tick 32 on move 32 later (32 to 64, 63 to 95, 80 to 112), and those before 32 stay
  // where they were.
  EXPECT_EQ(positions(), (std::vector<Tick>{0, 16, 64, 72, 95, 96, 112, 112}));
  EXPECT_EQ(doc.score().events[2], moved(at(0, 32), 64));
  EXPECT_EQ(doc.score().events[7], moved(at(2, 80), 112));
  EXPECT_EQ(doc.score().beats, (std::vector<BeatEntry>{{0, 4, 4}, {3, 3, 4}}));
  EXPECT_EQ(sel.rangeStart, -1);
  EXPECT_EQ(doc.undoDepth(), 1u);
}

TEST_F(TimeCommandsTest, RefusesRangesThatCannotBeApplied) {
  const Score before = doc.score();
  // Reversed: the ruler never hands one over; applying it would reorder the events.
  EditSelection reversed{.selectedNotes = {}, .rangeStart = 64, .rangeEnd = 32};
  EXPECT_FALSE(insertTime(doc, reversed));
  EXPECT_FALSE(deleteTime(doc, reversed));
  // Moving the last event past the last Tick.
  EditSelection huge{
      .selectedNotes = {}, .rangeStart = 0, .rangeEnd = std::numeric_limits<Tick>::max() - 40};
  // A width of max − 40 added to the event at 80 passes the largest Tick, so nothing is inserted.
  EXPECT_FALSE(insertTime(doc, huge));
  EXPECT_EQ(doc.score(), before);
  EXPECT_FALSE(doc.canUndo());

  // A huge range that does fit deletes everything from its start.
  EditSelection wide{
      .selectedNotes = {}, .rangeStart = 40, .rangeEnd = std::numeric_limits<Tick>::max()};
  // Events at 40, 63, 64 and 80 are dropped, leaving 0, 16 and 32.
  ASSERT_TRUE(deleteTime(doc, wide));
  EXPECT_EQ(positions(), (std::vector<Tick>{0, 16, 32}));
}

}  // namespace
}  // namespace kanata
