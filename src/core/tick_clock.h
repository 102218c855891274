#pragma once
// Milliseconds for Ticks as they are played. Time is counted from the start of a run of Ticks at
// one tempo, (t − runStart + 1) × 7500 / tempo ms to the end of Tick t, so rounding never builds
// up; a run ends wherever the tempo changes and at every repeat jump.

#include <cstdint>

#include "core/score.h"

namespace kanata {

struct TickTime {
  int64_t startMs = 0;  // from the start of the first Tick fed
  int64_t endMs = 0;
  bool operator==(const TickTime&) const = default;
};

class TickClock {
 public:
  // Feeds the next Tick played with the tempo in force there. jumped says the walk came back
  // to tick through a repeat; any other break in the sequence counts the same.
  TickTime advance(Tick tick, int32_t tempo, bool jumped = false);

 private:
  bool running_ = false;
  Tick runStart_ = 0;
  int64_t runStartMs_ = 0;
  int32_t tempo_ = 0;
  Tick last_ = 0;
  int64_t lastEndMs_ = 0;
};

}  // namespace kanata
