#pragma once
// Builders of note events and of documents holding given tracks, shared by the tests of every
// layer. Header-only: a suite links the layers it builds with anyway.

#include <string>
#include <utility>
#include <vector>

#include "core/score.h"
#include "core/timeline.h"

namespace kanata::testing {

// A note group of items at pos, a quarter long unless told.
inline ScoreEvent noteGroup(int32_t track, Tick pos, std::vector<NoteItem> items,
                            Tick len = kTicksPerQuarter) {
  ScoreEvent e;
  e.track = track;
  e.pos = pos;
  e.len = len;
  e.count = static_cast<int32_t>(items.size());
  e.items = std::move(items);
  return e;
}

// One item, a quarter long.
inline ScoreEvent note(int32_t track, Tick pos, NoteItem item) {
  return noteGroup(track, pos, {std::move(item)});
}

}  // namespace kanata::testing
