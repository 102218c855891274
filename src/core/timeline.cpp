/*
 * Implements the shared time-axis arithmetic. Values that could leave the Tick range are computed
 * in 64 bits and clamped by saturateTick. A group count below 1 counts as 1 and a non-positive
 * tempo counts as kDefaultTempo, so no division here is by zero.
 */
#include "core/timeline.h"

#include <algorithm>
#include <limits>

namespace kanata {
namespace {

Tick saturateTick(int64_t value) {
  return static_cast<Tick>(std::clamp<int64_t>(value, std::numeric_limits<Tick>::min(),
                                               std::numeric_limits<Tick>::max()));
}

int64_t groupCount(int32_t count) {
  return count < 1 ? 1 : count;
}

}  // namespace

bool isValidSignature(int32_t numerator, int32_t denominator) {
  // A power of two has a single set bit, so d & (d − 1) clears it to zero; the d > 0 test keeps 0
  // and negatives out.
  const bool powerOfTwo = denominator > 0 && (denominator & (denominator - 1)) == 0;
  return numerator >= 1 && numerator <= 32 && powerOfTwo && denominator <= kTicksPerWhole;
}

Tick measureLength(int32_t numerator, int32_t denominator) {
  if (!isValidSignature(numerator, denominator)) return kTicksPerWhole;
  // For example, 6/8 gives 6 × 32 / 8 = 24 Ticks.
  return numerator * kTicksPerWhole / denominator;
}

Tick songEnd(const EventList& events, std::span<const RepeatEntry> repeats) {
  int64_t end = events.empty() ? 0 : events.back().pos;
  if (!repeats.empty()) {
    end = std::max(end, int64_t{repeats.back().pos} + repeats.back().span);
  }
  return saturateTick(end);
}

Tick songEnd(const Score& score) {
  return songEnd(score.events, score.repeats);
}

Tick drawExtent(Tick songEndTick) {
  // Integer division truncates toward zero, so a song end of 70 gives 64 + 160 = 224.
  return saturateTick(int64_t{songEndTick} / kTicksPerWhole * kTicksPerWhole + kDrawExtentMargin);
}

Tick drawExtent(const Score& score) {
  return drawExtent(songEnd(score));
}

int64_t ticksToMs(int64_t ticks, int32_t tempo) {
  return ticks * kTickMsTimesTempo / (tempo > 0 ? tempo : kDefaultTempo);
}

Tick subNoteStart(const ScoreEvent& group, int32_t i) {
  return saturateTick(int64_t{group.pos} + int64_t{group.len} * i / groupCount(group.count));
}

Tick subNoteLength(const ScoreEvent& group) {
  return saturateTick(group.len / groupCount(group.count));
}

int64_t subNoteDelayMs(Tick len, int32_t count, int32_t i, int32_t tempo) {
  return ticksToMs(int64_t{len} * i / groupCount(count), tempo);
}

int64_t subNoteSoundingMs(Tick len, int32_t count, int32_t tempo) {
  // Unlike subNoteDelayMs, this truncates the per-note Ticks before scaling: len 10, count 3 and
  // tempo 120 give 10 / 3 = 3, then 3 × 7000 / 120 = 175 ms.
  return len / groupCount(count) * kSoundingMsTimesTempo / (tempo > 0 ? tempo : kDefaultTempo);
}

Tick tupletLength(int32_t n, Tick currentLength) {
  if (n == 3) {
    // For example, a current length of 8 gives an 8-Tick triplet, and 12 or more gives 16.
    if (currentLength <= 6) return 4;
    return currentLength <= 11 ? 8 : 16;
  }
  if (n == 5 || n == 6) return currentLength < 12 ? 8 : 16;
  return currentLength;
}

}  // namespace kanata
