/*
 * Tests the command that transposes every note of one track by a number of steps. On success the
 * whole track moves as a single undo step; on refusal the score and the undo stack are left as
 * they were. Cases cover a shamisen track beside an untouched one, track kinds that cannot
 * transpose, a note that cannot move, a track index past the end, and the last of fifteen tracks.
 */
#include "document/transposition_command.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/string_table.h"
#include "doc_builders.h"
#include "score_builders.h"

namespace kanata {
namespace {

using testing::docWith;
using testing::note;

TEST(TranspositionCommand, MovesEveryNoteAsOneUndoStep) {
  // Shamisen 本調子 on 四本.
  CkanataDoc doc =
      docWith({Track{.kind = 2}, Track{.kind = 2}}, {note(0, 0, ShamisenItem{2, 3, 0, 0, 0, 0}),
                                                     note(1, 0, ShamisenItem{2, 3, 0, 0, 0, 0}),
                                                     note(0, 8, ShamisenItem{20, 1, 0, 0, 0, 0})});
  const Score before = doc.score();
  // Only track 0 is transposed, by −3 steps, so the event on track 1 must stay equal to its old
  // copy.
  ASSERT_TRUE(runTranspositionCommand(doc, 0, -3));
  EXPECT_EQ(doc.score().events[0].items[0], NoteItem(ShamisenItem{6, 2, 0, 0, 0, 0}));
  EXPECT_EQ(doc.score().events[1], before.events[1]);
  EXPECT_EQ(doc.score().events[2].items[0], NoteItem(ShamisenItem{17, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(doc.isModified());
  // One undo of that single step restores the whole score.
  ASSERT_EQ(doc.undoDepth(), 1u);
  doc.undo();
  EXPECT_EQ(doc.score(), before);
}

TEST(TranspositionCommand, RefusalsChangeNothingAndPushNoUndo) {
  struct RefusalCase {
    const char* what;
    Track track;
    std::vector<NoteItem> items;
    int32_t steps;
    int stringId;
  };
  // The sanshin case shows the refusal covers the whole track: the first note could move, yet the
  // command fails and the score keeps that note unmoved.
  const RefusalCase cases[] = {
      {"sanshin 女絃 9 + 1, though its rows reach 24, after a note that could move",
       Track{.kind = 6},
       {SanshinItem{8, 0, 3, 0, 0, 0}, SanshinItem{9, 0, 3, 0, 0, 0}},
       1,
       kStrTransposeAborted},
      {"wadaiko", Track{.kind = 7}, {WadaikoItem{1, 0}}, 1, kStrCannotTranspose},
      {"narimono", Track{.kind = 8, .style = 7}, {NarimonoItem{1, 1, 0}}, 1, kStrCannotTranspose},
      {"lyrics", Track{.kind = 14, .sound = 0}, {}, 1, kStrCannotTranspose},
      {"lyrics pitch",
       Track{.kind = 15, .subKind = 2},
       {ShamisenItem{2, 1, 0, 0, 0, 0}},
       1,
       kStrCannotTranspose},
  };
  for (const RefusalCase& c : cases) {
    std::vector<ScoreEvent> events;
    for (const NoteItem& item : c.items)
      events.push_back(note(0, 8 * static_cast<Tick>(events.size()), item));
    CkanataDoc doc = docWith({c.track}, events);
    const Score before = doc.score();
    const auto done = runTranspositionCommand(doc, 0, c.steps);
    ASSERT_FALSE(done) << c.what;
    EXPECT_EQ(done.failure().stringId, c.stringId) << c.what;
    EXPECT_EQ(doc.score(), before) << c.what;
    EXPECT_FALSE(doc.canUndo()) << c.what;
  }
  // An index one past the only track is refused.
  CkanataDoc doc = docWith({Track{.kind = 13}}, {});
  EXPECT_FALSE(runTranspositionCommand(doc, 1, 1));
}

TEST(TranspositionCommand, AFullScoreCanBeTransposed) {
  // Fifteen staff tracks with a note on the last one, index 14, show that the highest index is
  // accepted; +5 takes staff pitch 10 to 15.
  std::vector<Track> tracks(15, Track{.kind = 13});
  CkanataDoc doc = docWith(tracks, {note(14, 0, StaffItem{10})});
  ASSERT_TRUE(runTranspositionCommand(doc, 14, 5));
  EXPECT_EQ(doc.score().events[0].items[0], NoteItem(StaffItem{15}));
}

}  // namespace
}  // namespace kanata
