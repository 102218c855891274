#include "midi/score_walk.h"

#include <algorithm>

#include "core/timeline.h"

namespace kanata {

ScoreWalk::ScoreWalk(const Score& score, Tick start)
    : events_(score.events),
      repeats_(score.repeats),
      songEnd_(songEnd(score)),
      tick_(std::max<Tick>(start, 0)) {}

std::optional<WalkStep> ScoreWalk::next() {
  if (tick_ > songEnd_) return std::nullopt;
  const RepeatStep step = repeats_.enter(static_cast<Tick>(tick_), cursor_);
  cursor_ = step.eventIndex;
  // The cursor only moves forward. Events behind the Tick (before the start, or out of order in
  // a damaged list) are passed over rather than holding up every event after them.
  while (cursor_ < events_.size() && events_[cursor_].pos < step.tick)
    ++cursor_;
  const std::size_t first = cursor_;
  while (cursor_ < events_.size() && events_[cursor_].pos == step.tick)
    ++cursor_;
  const WalkStep walked{step.tick, played_, step.jumped, first, cursor_};
  tick_ = int64_t{step.tick} + 1;
  ++played_;
  return walked;
}

}  // namespace kanata
