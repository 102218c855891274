#pragma once
// The score as it is played: Tick after Tick from a start to the song end, through the repeats,
// with the events due at each Tick. Playback and MIDI file export walk it alike and differ only
// in the clock they put on it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/repeat_walker.h"
#include "core/score.h"

namespace kanata {

struct WalkStep {
  Tick tick = 0;        // the score Tick whose events are due
  int64_t played = 0;   // Ticks walked before this one: the place in the unrolled piece
  bool jumped = false;  // a repeat sent the walk back here
  // The events due now are score.events[firstEvent, endEvent), in list order.
  std::size_t firstEvent = 0;
  std::size_t endEvent = 0;
};

class ScoreWalk {
 public:
  // A start before Tick 0 starts at 0: nothing is played before the score begins.
  ScoreWalk(const Score& score, Tick start);

  // The next Tick, or nullopt once the walk is past the song end.
  std::optional<WalkStep> next();

 private:
  const EventList& events_;
  RepeatWalker repeats_;
  int64_t songEnd_ = 0;
  int64_t tick_ = 0;  // the next Tick, before the repeat rules
  int64_t played_ = 0;
  std::size_t cursor_ = 0;
};

}  // namespace kanata
