#pragma once
// How an edit of events alone changed the event list, so that undo, redo and the note objects
// can follow it without a pass over the whole score.

#include <algorithm>
#include <cstddef>
#include <span>

#include "document/document_change.h"

namespace kanata {

// Events [first, endBefore) of the list before the edit became events [first, endAfter) of the
// list after it; those before first are the same events at the same places, and every later one
// moved by endAfter − endBefore. No list other than the events changed.
struct EventSplice {
  std::size_t first = 0;
  std::size_t endBefore = 0;
  std::size_t endAfter = 0;
  DocumentChange change;  // the edit's track and Ticks, before and after
  bool ordered = false;   // the list before the edit was in place order (so is the one after)

  // The same splice read from after to before, as undo applies it.
  EventSplice reversed() const {
    EventSplice r = *this;
    std::swap(r.endBefore, r.endAfter);
    return r;
  }

  // The splice of removing the events at removed (indices before the edit, ascending, each once)
  // and inserting the events that took the indices taken (after the edit, ascending).
  static EventSplice of(std::span<const std::size_t> removed, std::span<const std::size_t> taken) {
    EventSplice s;
    if (removed.empty() && taken.empty()) return s;
    const auto delta =
        static_cast<std::ptrdiff_t>(taken.size()) - static_cast<std::ptrdiff_t>(removed.size());
    s.first = std::min(removed.empty() ? taken.front() : removed.front(),
                       taken.empty() ? removed.front() : taken.front());
    std::ptrdiff_t end = removed.empty() ? 0 : static_cast<std::ptrdiff_t>(removed.back()) + 1;
    if (!taken.empty()) end = std::max(end, static_cast<std::ptrdiff_t>(taken.back()) + 1 - delta);
    s.endBefore = static_cast<std::size_t>(end);
    s.endAfter = static_cast<std::size_t>(end + delta);
    return s;
  }

  // This splice followed by a write to the event at index (after this splice) that moved no event.
  void widenTo(std::size_t index) {
    const auto delta =
        static_cast<std::ptrdiff_t>(endAfter) - static_cast<std::ptrdiff_t>(endBefore);
    first = std::min(first, index);
    endAfter = std::max(endAfter, index + 1);
    endBefore = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(endAfter) - delta);
  }
};

}  // namespace kanata
