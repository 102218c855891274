/*
 * Times each played Tick from the start of its current run instead of summing rounded Tick
 * lengths.
 */
#include "core/tick_clock.h"

#include "core/timeline.h"

namespace kanata {

TickTime TickClock::advance(Tick tick, int32_t tempo, bool jumped) {
  const bool continues = running_ && !jumped && tempo == tempo_ && int64_t{tick} == last_ + 1LL;
  if (!continues) {
    running_ = true;
    runStart_ = tick;
    // A new run starts at the previous Tick's end, which keeps times continuous across tempo
    // changes and jumps.
    runStartMs_ = lastEndMs_;
    tempo_ = tempo;
  }
  const int64_t ticksBefore = int64_t{tick} - runStart_;
  const TickTime time{runStartMs_ + ticksToMs(ticksBefore, tempo_),
                      runStartMs_ + ticksToMs(ticksBefore + 1, tempo_)};
  last_ = tick;
  lastEndMs_ = time.endMs;
  return time;
}

}  // namespace kanata
