/*
 * Tests the Score edits: merging a batch of events into the list, removing events by index, and
 * inserting or removing tracks along with the events and tunings tied to them. They also cover the
 * item layout and custom tuning size chosen from a track's kind, and clear.
 */
#include "core/score.h"

#include <gtest/gtest.h>

namespace kanata {
namespace {

ScoreEvent at(Tick pos, int32_t track, int32_t tag = 0) {
  ScoreEvent e;
  e.pos = pos;
  e.track = track;
  e.textValue = tag;  // tells equal places apart
  return e;
}

// Reduces each event to its position and tag, so tests can compare order without comparing whole
// events.
std::vector<std::pair<Tick, int32_t>> places(const EventList& events) {
  std::vector<std::pair<Tick, int32_t>> out;
  for (const auto& e : events)
    out.emplace_back(e.pos, e.textValue);
  return out;
}

// Events are placed by position and then track. Batch events (8,1) go ahead of the existing
// (8,1,2), and (8,2,14) lands after (8,1,2) but before (8,2,3). The batch need not be sorted. The
// returned indices are the final positions of the new events in ascending order, not in batch
// order.
TEST(MergeEvents, BatchGoesAheadOfEventsAtTheSamePlaceAndKeepsItsOrder) {
  EventList events = {at(0, 0, 1), at(8, 1, 2), at(8, 2, 3), at(16, 0, 4)};
  const std::vector<std::size_t> taken =
      mergeEvents(events, {at(8, 1, 10), at(8, 1, 11), at(4, 5, 12), at(20, 0, 13), at(8, 2, 14)});
  EXPECT_EQ(taken, (std::vector<std::size_t>{1, 2, 3, 5, 8}));
  EXPECT_EQ(places(events),
            (std::vector<std::pair<Tick, int32_t>>{
                {0, 1}, {4, 12}, {8, 10}, {8, 11}, {8, 2}, {8, 14}, {8, 3}, {16, 4}, {20, 13}}));
}

TEST(MergeEvents, UnorderedListFollowsTheLiteralRule) {
  // A list the reader only repaired one step: each new event still goes before the first
  // event not placed before it.
  EventList events = {at(16, 0, 1), at(8, 0, 2), at(24, 0, 3)};
  // 12 goes before 16, the first event, giving index 0. 20 passes 16 and 8 and stops before 24,
  // giving index 3 once 12 is in.
  const std::vector<std::size_t> taken = mergeEvents(events, {at(12, 0, 10), at(20, 0, 11)});
  EXPECT_EQ(taken, (std::vector<std::size_t>{0, 3}));
  EXPECT_EQ(places(events),
            (std::vector<std::pair<Tick, int32_t>>{{12, 10}, {16, 1}, {8, 2}, {20, 11}, {24, 3}}));
}

TEST(RemoveEvents, TakesOutListedIndicesOnly) {
  EventList events = {at(0, 0, 1), at(1, 0, 2), at(2, 0, 3), at(3, 0, 4)};
  // Indices may come in any order. The duplicate 2 and the out-of-range 99 are ignored, so only
  // events 0 and 2 go.
  const std::size_t doomed[] = {2, 0, 2, 99};
  removeEvents(events, doomed);
  EXPECT_EQ(places(events), (std::vector<std::pair<Tick, int32_t>>{{1, 2}, {3, 4}}));
}

TEST(ScoreTracks, InsertAndRemoveRenumberEventsAndTunings) {
  Score score;
  score.tracks = {{0, 0, 0, 1, 1}, {2, 0, 0, 0, 1}};
  score.trackNames = {"a", "b"};
  score.tunings = {{0, 0, 7, 0, {}}, {1, 0, 0, 3, {}}};
  score.events = {at(0, 0), at(0, 1)};

  // Inserting at 1 moves the former track 1 to 2, and its event and tuning are renumbered with it.
  score.insertTrack(1, {3, 0, 0, 0, 1}, "koto");
  EXPECT_EQ(score.trackNames, (std::vector<std::string>{"a", "koto", "b"}));
  EXPECT_EQ(score.events[1].track, 2);
  EXPECT_EQ(score.tunings[1].track, 2);

  // Removing track 0 drops its event and tuning and shifts every later track number down by one.
  score.removeTrack(0);
  EXPECT_EQ(score.trackNames, (std::vector<std::string>{"koto", "b"}));
  ASSERT_EQ(score.events.size(), 1u);
  EXPECT_EQ(score.events[0].track, 1);
  ASSERT_EQ(score.tunings.size(), 1u);
  EXPECT_EQ(score.tunings[0].track, 1);
}

// For kind 15 the second field picks the layout, as the cases show. Custom tuning size is 12 or 16
// for koto layouts given their free preset, and 0 otherwise.
TEST(ScoreTracks, LayoutFollowsTheShownKind) {
  struct Case {
    Track track;
    ItemLayout layout;
    std::size_t customWithFreePreset;
  };
  const Case cases[] = {
      {{0, 0, 0, 1, 1}, ItemLayout::Shakuhachi, 0},
      {{3, 0, 0, 0, 1}, ItemLayout::Koto, 12},
      {{4, 0, 0, 0, 1}, ItemLayout::Koto, 16},
      {{9, 0, 0, 0, 1}, ItemLayout::Biwa, 0},
      {{11, 0, 0, 0, 1}, ItemLayout::GagakuWind, 0},
      {{14, 0, 0, 0, 0}, ItemLayout::None, 0},
      {{15, 2, 0, 0, 1}, ItemLayout::Shamisen, 0},
      {{15, 3, 1, 0, 1}, ItemLayout::Koto, 12},
      {{15, 4, 4, 0, 1}, ItemLayout::Koto, 16},
      {{15, 9, 0, 0, 1}, ItemLayout::Shamisen, 0},  // unknown sub-kinds show as shamisen
  };
  for (const Case& c : cases) {
    EXPECT_EQ(itemLayoutOf(c.track), c.layout) << c.track.kind << "/" << c.track.subKind;
    const int32_t freePreset = shownKind(c.track) == kKindKoto17 ? 1 : 11;
    EXPECT_EQ(customTuningSize(c.track, freePreset), c.customWithFreePreset);
  }
  // With a preset other than the free one, kind 3 gives 0 instead of the 12 it gave with preset
  // 11.
  EXPECT_EQ(customTuningSize({3, 0, 0, 0, 1}, 1), 0u);
}

// clear keeps the first two info fields, empties the other two, and empties tracks and events.
TEST(ScoreClear, KeepsTitleAndAuthor) {
  Score score;
  score.info = {"t", "a", "c", "l"};
  score.tracks.resize(2);
  score.events.resize(3);
  score.clear();
  EXPECT_EQ(score.info, (SongInfo{"t", "a", "", ""}));
  EXPECT_TRUE(score.tracks.empty());
  EXPECT_TRUE(score.events.empty());
}

}  // namespace
}  // namespace kanata
