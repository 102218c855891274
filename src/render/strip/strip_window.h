#pragma once
// The part of a strip to draw, and what its caller may know of how far the strip's events draw
// from their own positions. Knowing that, the walk finds by position the run of events that may
// reach the window, instead of reading every event before and after it; without it the walk
// reads them all, which is exact for any list.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/event_list.h"
#include "core/score.h"
#include "render/kit/canvas.h"

namespace kanata {

// Bounds on what an event list's events reach: a bound kept across removals stays a bound.
struct EventSpread {
  bool ordered = true;          // positions never go down along the list
  Tick longest = 0;             // the largest length
  int64_t backwards = 0;        // the most negative length (a crafted file's), negated
  std::size_t longestText = 0;  // bytes of the longest comment or syllable

  void add(const ScoreEvent& e) {
    longest = std::max(longest, e.len);
    backwards = std::max(backwards, -int64_t{e.len});
    longestText = std::max({longestText, e.text.size(), e.lyric.size()});
  }
  // The spread of events, read once through.
  static EventSpread of(const EventList& events) {
    EventSpread spread;
    const ScoreEvent* previous = nullptr;
    for (const ScoreEvent& e : events) {
      spread.add(e);
      if (previous != nullptr && e.pos < previous->pos) spread.ordered = false;
      previous = &e;
    }
    return spread;
  }
};

// A window in strip coordinates, with the spread of the events drawn when the caller knows it.
struct StripWindow : Rect {
  StripWindow(const Rect& rect, std::optional<EventSpread> eventSpread = std::nullopt)  // NOLINT
      : Rect(rect), spread(eventSpread) {}
  std::optional<EventSpread> spread;
};

}  // namespace kanata
