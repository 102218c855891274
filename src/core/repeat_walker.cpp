/*
 * Turns each fed Tick into the Tick to handle. At the active repeat's end it jumps back to the
 * start with the saved cursor, then it may start the repeat found by binary search on the running
 * maximum.
 */
#include "core/repeat_walker.h"

#include <algorithm>

namespace kanata {

RepeatWalker::RepeatWalker(std::span<const RepeatEntry> repeats)
    : repeats_(repeats.begin(), repeats.end()) {
  maxPosSoFar_.reserve(repeats_.size());
  for (const RepeatEntry& entry : repeats_) {
    maxPosSoFar_.push_back(maxPosSoFar_.empty() ? entry.pos
                                                : std::max(maxPosSoFar_.back(), entry.pos));
  }
}

RepeatStep RepeatWalker::enter(Tick tick, std::size_t eventIndex) {
  RepeatStep step{tick, eventIndex, false};
  if (active_ && tick == active_->end) {
    if (active_->pass < active_->count) {
      ++active_->pass;
      step = {active_->start, active_->savedEventIndex, true};
    } else {
      active_.reset();
    }
  }
  const auto it = std::lower_bound(maxPosSoFar_.begin(), maxPosSoFar_.end(), step.tick);
  if (it == maxPosSoFar_.end()) return step;
  const RepeatEntry& entry = repeats_[static_cast<std::size_t>(it - maxPosSoFar_.begin())];
  // The start check stops a jump back from restarting the same repeat at pass 1. With count 2, the
  // first arrival starts pass 1, the end jumps back as pass 2, and the next end resets.
  if (entry.pos == step.tick && !(active_ && active_->start == step.tick)) {
    // 64 bits: a crafted end past the Tick range is simply never reached.
    active_ = Active{.start = entry.pos,
                     .end = int64_t{entry.pos} + entry.span,
                     .pass = 1,
                     .count = entry.count,
                     .savedEventIndex = step.eventIndex};
  }
  return step;
}

}  // namespace kanata
