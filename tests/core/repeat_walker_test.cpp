#include "core/repeat_walker.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace kanata {
namespace {

struct Unrolled {
  std::vector<Tick> ticks;          // score Ticks in the order handled
  std::vector<std::size_t> events;  // indices of the events played, in order
  int jumps = 0;
};

// Drives a walker the way playback and export do: one score Tick after another, the event cursor
// moving forward except where the walker sends it back. Stops after a bounded number of steps so
// that a walk that would never end fails instead of hanging.
Unrolled unroll(std::span<const RepeatEntry> repeats, std::span<const Tick> eventTicks,
                Tick songEnd, Tick start = 0) {
  RepeatWalker walker(repeats);
  Unrolled out;
  std::size_t cursor = 0;
  while (cursor < eventTicks.size() && eventTicks[cursor] < start)
    ++cursor;
  for (Tick t = start; t <= songEnd && out.ticks.size() < 10'000; ++t) {
    const RepeatStep step = walker.enter(t, cursor);
    t = step.tick;
    cursor = step.eventIndex;
    out.jumps += step.jumped ? 1 : 0;
    out.ticks.push_back(t);
    for (; cursor < eventTicks.size() && eventTicks[cursor] == t; ++cursor) {
      out.events.push_back(cursor);
    }
  }
  return out;
}

// The Ticks of the half-open ranges, one after another.
std::vector<Tick> ranges(std::initializer_list<std::pair<Tick, Tick>> spans) {
  std::vector<Tick> ticks;
  for (const auto& [from, to] : spans) {
    for (Tick t = from; t < to; ++t)
      ticks.push_back(t);
  }
  return ticks;
}

TEST(RepeatWalker, PlaysTheSpanCountTimesThenContinues) {
  const std::vector<RepeatEntry> repeats{{.pos = 32, .span = 32, .count = 3}};
  const std::vector<Tick> events{0, 32, 40, 64};
  const Unrolled walk = unroll(repeats, events, 80);
  EXPECT_EQ(walk.ticks, ranges({{0, 64}, {32, 64}, {32, 64}, {64, 81}}));
  EXPECT_EQ(walk.events, (std::vector<std::size_t>{0, 1, 2, 1, 2, 1, 2, 3}));
  EXPECT_EQ(walk.jumps, 2);
}

TEST(RepeatWalker, JumpReturnsTheStartAndTheCursorSavedThere) {
  const std::vector<RepeatEntry> repeats{{.pos = 8, .span = 8, .count = 2}};
  RepeatWalker walker(repeats);
  EXPECT_EQ(walker.enter(8, 3), (RepeatStep{8, 3, false}));
  EXPECT_EQ(walker.enter(16, 7), (RepeatStep{8, 3, true}));
  EXPECT_EQ(walker.enter(16, 7), (RepeatStep{16, 7, false}));  // last pass: the repeat ends
  EXPECT_EQ(walker.enter(17, 7), (RepeatStep{17, 7, false}));
}

TEST(RepeatWalker, UnrollsRepeatLists) {
  struct Case {
    const char* name;
    std::vector<RepeatEntry> repeats;
    Tick songEnd, start;
    std::vector<Tick> ticks;
  };
  const std::vector<Case> cases{
      {"count 1 plays once", {{.pos = 8, .span = 8, .count = 1}}, 24, 0, ranges({{0, 25}})},
      {"count 0 plays once", {{.pos = 8, .span = 8, .count = 0}}, 24, 0, ranges({{0, 25}})},
      {"repeat from Tick 0",
       {{.pos = 0, .span = 16, .count = 2}},
       20,
       0,
       ranges({{0, 16}, {0, 21}})},
      {"back to back",
       {{.pos = 0, .span = 32, .count = 2}, {.pos = 32, .span = 16, .count = 2}},
       60,
       0,
       ranges({{0, 32}, {0, 48}, {32, 61}})},
      {"a repeat starting inside another replaces it",
       {{.pos = 0, .span = 64, .count = 2}, {.pos = 32, .span = 16, .count = 2}},
       70,
       0,
       ranges({{0, 48}, {32, 71}})},
      {"the inner repeat begins again on the outer's second pass",
       {{.pos = 0, .span = 32, .count = 2}, {.pos = 32, .span = 8, .count = 2}},
       44,
       0,
       ranges({{0, 32}, {0, 40}, {32, 45}})},
      {"span 0 never jumps", {{.pos = 16, .span = 0, .count = 3}}, 40, 0, ranges({{0, 41}})},
      {"negative span never jumps",
       {{.pos = 16, .span = -8, .count = 3}},
       40,
       0,
       ranges({{0, 41}})},
      // The search is in stored order: an entry listed after a later pos is never found.
      {"entry out of order is skipped",
       {{.pos = 40, .span = 8, .count = 2}, {.pos = 16, .span = 8, .count = 2}},
       60,
       0,
       ranges({{0, 48}, {40, 61}})},
      {"of two entries at one pos the first listed is taken",
       {{.pos = 8, .span = 8, .count = 2}, {.pos = 8, .span = 16, .count = 3}},
       30,
       0,
       ranges({{0, 16}, {8, 31}})},
      {"starting inside a repeat does not activate it",
       {{.pos = 32, .span = 32, .count = 2}},
       70,
       40,
       ranges({{40, 71}})},
      {"an end past the Tick range is never reached",
       {{.pos = 8, .span = std::numeric_limits<Tick>::max(), .count = 2}},
       30,
       0,
       ranges({{0, 31}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(unroll(c.repeats, {}, c.songEnd, c.start).ticks, c.ticks);
  }
}

}  // namespace
}  // namespace kanata
