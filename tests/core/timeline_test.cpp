/*
 * Checks the timeline arithmetic on Ticks. It covers measure lengths from time signatures, the
 * song end and drawing extent of a score, the 6-pixel screen columns, Tick-to-millisecond timing,
 * and how tuplet sub-notes split a group. Most cases are worked by hand, and the boundary cases
 * use the largest Tick.
 */
#include "core/timeline.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kanata {
namespace {

constexpr Tick kMaxTick = std::numeric_limits<Tick>::max();

// Length is numerator × 32 / denominator, for example 5 × 32 / 16 = 10 and 32 × 32 / 1 = 1024.
TEST(MeasureLength, FollowsTheSignature) {
  struct Case {
    int32_t numerator, denominator;
    Tick length;
  };
  for (const Case& c : std::vector<Case>{{4, 4, 32},
                                         {3, 4, 24},
                                         {6, 8, 24},
                                         {5, 16, 10},
                                         {1, 32, 1},
                                         {32, 1, 1024},
                                         {2, 2, 32}}) {
    EXPECT_EQ(measureLength(c.numerator, c.denominator), c.length)
        << c.numerator << "/" << c.denominator;
  }
}

// Every signature refused here falls back to 32 Ticks. 1/64 would give 0 Ticks, 4/3 would give 128
// / 3, and 33/1 exceeds the 32/1 accepted above.
TEST(MeasureLength, SignaturesTheReaderRefusesCountAsCommonTime) {
  struct Case {
    int32_t numerator, denominator;
  };
  for (const Case& c : std::vector<Case>{{4, 0},
                                         {0, 4},
                                         {-3, 4},
                                         {4, -4},
                                         {1, 64},  // would be 0 Ticks
                                         {4, 3},   // would not divide evenly
                                         {33, 1},
                                         {std::numeric_limits<int32_t>::max(), 1}}) {
    EXPECT_FALSE(isValidSignature(c.numerator, c.denominator));
    EXPECT_EQ(measureLength(c.numerator, c.denominator), 32) << c.numerator << "/" << c.denominator;
  }
}

ScoreEvent eventAt(Tick pos) {
  ScoreEvent event;
  event.pos = pos;
  return event;
}

// songEnd is the later of the last event's pos and the last repeat's pos + span. drawExtent rounds
// songEnd down to a multiple of 32 and adds 160. For example, 136 gives 128 + 160 = 288, and 63
// gives 0 + 160 = 192.
TEST(SongEnd, TakesTheLastEventAndTheLastRepeatEnd) {
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<RepeatEntry> repeats;
    Tick songEnd, drawExtent;
  };
  const std::vector<Case> cases{
      {"empty score", {}, {}, 0, 160},
      {"repeat ends after the last event",
       {eventAt(0), eventAt(100)},
       {{.pos = 40, .span = 96}},
       136,
       288},
      {"last event after the repeat", {eventAt(300)}, {{.pos = 40, .span = 96}}, 300, 448},
      {"repeats only", {}, {{.pos = 8, .span = 16}}, 24, 160},
      // The lists are ordered by pos, so the last entry is used, not the largest.
      {"last event, not the largest", {eventAt(200), eventAt(100)}, {}, 100, 256},
      {"last repeat, not the longest",
       {},
       {{.pos = 0, .span = 500}, {.pos = 40, .span = 96}},
       136,
       288},
      {"multiple of 32 stays", {eventAt(64)}, {}, 64, 224},
      {"just below a multiple of 32", {eventAt(63)}, {}, 63, 192},
      // Rounding is toward zero, as the integer division gives it.
      {"negative pos", {eventAt(-40)}, {}, -40, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(songEnd(c.events, c.repeats), c.songEnd);
    EXPECT_EQ(drawExtent(c.songEnd), c.drawExtent);
  }
}

TEST(SongEnd, ScoreOverloadsReadTheEventAndRepeatLists) {
  Score score;
  score.events = {eventAt(100)};
  score.repeats = {{.pos = 40, .span = 96}};
  EXPECT_EQ(songEnd(score), 136);
  EXPECT_EQ(drawExtent(score), 288);
}

// Here pos + span exceeds the largest Tick, so the result stays at kMaxTick. drawExtent does not
// add 160 past it either.
TEST(SongEnd, SaturatesInsteadOfOverflowing) {
  const std::vector<RepeatEntry> repeats{{.pos = kMaxTick - 10, .span = kMaxTick}};
  EXPECT_EQ(songEnd({}, repeats), kMaxTick);
  EXPECT_EQ(drawExtent(kMaxTick), kMaxTick);
}

// Here screenX is tick × 6 − scroll, so 32 × 6 − 100 = 92. tickAtScreenX undoes it with (x +
// scroll) / 6: 197 / 6 = 32 and 198 / 6 = 33.
TEST(ScreenColumns, SixPixelsPerTickAfterScrolling) {
  EXPECT_EQ(screenX(32, 0), 192);
  EXPECT_EQ(screenX(32, 100), 92);
  EXPECT_EQ(tickAtScreenX(92, 100), 32);
  EXPECT_EQ(tickAtScreenX(97, 100), 32);  // every column of a Tick maps back to it
  EXPECT_EQ(tickAtScreenX(98, 100), 33);
  EXPECT_EQ(screenX(kMaxTick, 0), int64_t{kMaxTick} * 6);
}

// A Tick lasts 7500 / tempo ms, so 3 × 7500 / 100 = 225 and 300000 × 7500 / 120 = 18750000.
TEST(TicksToMs, RunsAreTimedWithoutOverflow) {
  EXPECT_EQ(ticksToMs(1, 120), 62);
  EXPECT_EQ(ticksToMs(8, 120), 500);
  EXPECT_EQ(ticksToMs(3, 100), 225);
  // Past 2^31 / 7500 Ticks the product no longer fits 32 bits.
  EXPECT_EQ(ticksToMs(300'000, 120), 18'750'000);
  EXPECT_EQ(ticksToMs(8, 0), 500);  // a broken tempo counts as 120
}

// Sub-note i starts at pos + len × i / count and each lasts len / count. For example, 16 over 5
// gives starts 0, 3, 6, 9 and 12 and a length of 3.
TEST(Tuplets, SubNotesShareTheGroupLengthTruncating) {
  struct Case {
    Tick pos, len;
    int32_t count;
    std::vector<Tick> starts;
    Tick length;
  };
  const std::vector<Case> cases{
      {100, 8, 3, {100, 102, 105}, 2},  // 8 × 1 / 3 = 2, 8 × 2 / 3 = 5
      {0, 16, 5, {0, 3, 6, 9, 12}, 3},
      {0, 8, 6, {0, 1, 2, 4, 5, 6}, 1},
      {40, 8, 1, {40}, 8},
      {40, 8, 0, {40}, 8},  // a broken count is a group of one
      // len × i needs 64 bits.
      {0,
       kMaxTick,
       3,
       {0, kMaxTick / 3, static_cast<Tick>(int64_t{kMaxTick} * 2 / 3)},
       kMaxTick / 3},
  };
  for (const Case& c : cases) {
    ScoreEvent group;
    group.pos = c.pos;
    group.len = c.len;
    group.count = c.count;
    SCOPED_TRACE(testing::Message() << "len " << c.len << " count " << c.count);
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
      EXPECT_EQ(subNoteStart(group, static_cast<int32_t>(i)), c.starts[i]) << "sub-note " << i;
    }
    EXPECT_EQ(subNoteLength(group), c.length);
  }
}

// Delays use 7500 ms per Tick at tempo 1, and sounding times use 7000. Both are applied to the
// truncated Tick count.
TEST(Tuplets, MillisecondsTruncateTheTicksFirst) {
  // A triplet of 8 Ticks at 120: starts after 0, 2 and 5 Ticks, each sounding for 2 Ticks.
  EXPECT_EQ(subNoteDelayMs(8, 3, 0, 120), 0);
  EXPECT_EQ(subNoteDelayMs(8, 3, 1, 120), 125);
  EXPECT_EQ(subNoteDelayMs(8, 3, 2, 120), 312);  // 5 × 7500 / 120 = 312.5
  EXPECT_EQ(subNoteSoundingMs(8, 3, 120), 116);  // 2 × 7000 / 120
  EXPECT_EQ(subNoteSoundingMs(8, 1, 120), 466);
  // A count of 0 and a tempo of 0 fall back to a single note at 120: 8 × 7000 / 120 = 466.
  EXPECT_EQ(subNoteSoundingMs(8, 0, 0), 466);
  EXPECT_EQ(subNoteDelayMs(kMaxTick, 6, 5, 1), int64_t{kMaxTick} * 5 / 6 * 7500);
}

// For n = 3, 5 and 6, a current length of 11 gives 8 and 12 or more gives 16. For n = 3, 6 or less
// gives 4. For n = 1, the current length is returned unchanged.
TEST(Tuplets, LengthOfANewTupletFollowsTheCurrentNoteLength) {
  struct Case {
    int32_t n;
    Tick current, length;
  };
  for (const Case& c : std::vector<Case>{{3, 1, 4},
                                         {3, 6, 4},
                                         {3, 7, 8},
                                         {3, 11, 8},
                                         {3, 12, 16},
                                         {3, 32, 16},
                                         {5, 2, 8},
                                         {5, 11, 8},
                                         {5, 12, 16},
                                         {6, 11, 8},
                                         {6, 12, 16},
                                         {6, 64, 16},
                                         {1, 12, 12}}) {
    EXPECT_EQ(tupletLength(c.n, c.current), c.length) << c.n << " over length " << c.current;
  }
}

}  // namespace
}  // namespace kanata
