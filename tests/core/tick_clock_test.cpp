#include "core/tick_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace kanata {
namespace {

TEST(TickClock, RunAtOneTempoIsTimedFromItsStart) {
  TickClock clock;
  EXPECT_EQ(clock.advance(0, 120), (TickTime{0, 62}));  // 62.5 truncated
  EXPECT_EQ(clock.advance(1, 120), (TickTime{62, 125}));
  TickTime last;
  for (Tick t = 2; t < 8; ++t)
    last = clock.advance(t, 120);
  EXPECT_EQ(last.endMs, 500);
  // Summing truncated Tick lengths would give 62 per Tick; timing from the run start does not.
  for (Tick t = 8; t < 1000; ++t)
    last = clock.advance(t, 120);
  EXPECT_EQ(last.endMs, 62'500);
}

TEST(TickClock, NewRunStartsWhereTheTempoChangesOrTheWalkJumps) {
  struct Step {
    Tick tick;
    int32_t tempo;
    bool jumped;
    TickTime time;
  };
  const std::vector<Step> steps{
      {0, 120, false, {0, 62}},
      {1, 120, false, {62, 125}},
      {2, 120, false, {125, 187}},
      {3, 100, false, {187, 262}},  // new run: 187 + 1 × 75
      {4, 100, false, {262, 337}},
      {0, 100, true, {337, 412}},  // same tempo, but a jump restarts
                                   // the run
      {1, 100, false, {412, 487}},
      {7, 100, false, {487, 562}},  // a gap in the Ticks counts as a
                                    // jump
      {8, 120, false, {562, 624}},
  };
  TickClock clock;
  for (const Step& s : steps) {
    EXPECT_EQ(clock.advance(s.tick, s.tempo, s.jumped), s.time) << "Tick " << s.tick;
  }
}

TEST(TickClock, LongRunsDoNotOverflow) {
  TickClock clock;
  TickTime last;
  // At tempo 1 a Tick lasts 7500 ms, so 300000 Ticks end past 2^31 ms.
  for (Tick t = 0; t < 300'000; ++t)
    last = clock.advance(t, 1);
  EXPECT_EQ(last.endMs, int64_t{300'000} * 7500);
}

}  // namespace
}  // namespace kanata
