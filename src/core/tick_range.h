#pragma once
// A half-open run of Ticks [start, end): what a change of the score lay over. The whole axis
// stands for "not known", so a reader that cannot narrow a change redraws everything.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/score.h"

namespace kanata {

struct TickRange {
  Tick start = 0;
  Tick end = 0;

  static constexpr TickRange everything() {
    return {std::numeric_limits<Tick>::min(), std::numeric_limits<Tick>::max()};
  }
  // From tick to the end of the axis.
  static constexpr TickRange from(Tick tick) { return {tick, std::numeric_limits<Tick>::max()}; }
  // The Ticks an event lies over: its own Tick up to its end. A negative length (only in a
  // crafted file) lies before its position.
  static constexpr TickRange of(const ScoreEvent& e) {
    const int64_t reach = int64_t{e.pos} + e.len;
    return wide(std::min<int64_t>(e.pos, reach), std::max<int64_t>(int64_t{e.pos} + 1, reach));
  }
  // [from, to) computed wide, clamped to the axis.
  static constexpr TickRange wide(int64_t from, int64_t to) {
    constexpr int64_t lo = std::numeric_limits<Tick>::min();
    constexpr int64_t hi = std::numeric_limits<Tick>::max();
    return {static_cast<Tick>(std::clamp(from, lo, hi)), static_cast<Tick>(std::clamp(to, lo, hi))};
  }

  constexpr bool empty() const { return end <= start; }
  constexpr bool isEverything() const { return *this == everything(); }
  constexpr bool contains(Tick tick) const { return start <= tick && tick < end; }
  // The smallest range holding both; an empty range adds nothing.
  constexpr TickRange united(const TickRange& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    return {std::min(start, other.start), std::max(end, other.end)};
  }

  constexpr bool operator==(const TickRange&) const = default;
};

}  // namespace kanata
