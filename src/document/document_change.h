#pragma once
// What a change to the document asks of its views. Views subscribe to the document and redo
// only what the flags name; the notation strips also read where the score changed and redraw
// only what that can reach.

#include <cstdint>

#include "core/tick_range.h"

namespace kanata {

// A change that is not limited to one track's events.
inline constexpr int32_t kAllTracks = -1;

struct DocumentChange {
  bool scoreChanged = false;    // events or lists changed: redraw the notation and the grid
  bool rowsRebuilt = false;     // the current track's row table was rebuilt
  bool trackChanged = false;    // another track became current, or tracks were added/removed
  bool selectionReset = false;  // the grid drops its selection and scrolls to the top
  bool titleChanged = false;
  bool tracksRenamed = false;  // the track selector refills its names
  // With scoreChanged: the only events that changed are those of touchedTrack (kAllTracks: of
  // any track) lying over touchedTicks, before or after the change, and no list changed. The
  // defaults say "anything may have changed".
  int32_t touchedTrack = kAllTracks;
  TickRange touchedTicks = TickRange::everything();
};

}  // namespace kanata
