/*
 * Runs transposeItem over the note-group events of one track, in two passes over score.events with
 * the same tuning from trackTuning. canTranspose is the check: it stops at the first item with no
 * moved form and changes nothing. applyTransposition is the write: it replaces each item in place
 * with its moved form. The write relies on the check having passed, because it does not undo items
 * it has already moved.
 */
#include "instruments/transpose.h"

#include <utility>

#include "instruments/convert_source.h"

namespace kanata {

// An unknown track is refused here, so applyTransposition's early return for the same case is
// never reached after a passed check.
bool canTranspose(const Score& score, int32_t track, int32_t steps) {
  if (!score.hasTrack(track)) return false;
  const Track& t = score.tracks[static_cast<std::size_t>(track)];
  const TuningEntry tuning = trackTuning(score, track);
  for (const ScoreEvent& e : score.events) {
    if (e.track != track || !isNoteGroup(e.type)) continue;
    for (const NoteItem& item : e.items) {
      if (!transposeItem(t, tuning, item, steps)) return false;
    }
  }
  return true;
}

void applyTransposition(Score& score, int32_t track, int32_t steps) {
  if (!score.hasTrack(track)) return;
  const Track t = score.tracks[static_cast<std::size_t>(track)];
  const TuningEntry tuning = trackTuning(score, track);
  for (ScoreEvent& e : score.events) {
    if (e.track != track || !isNoteGroup(e.type)) continue;
    for (NoteItem& item : e.items) {
      // A nullopt result leaves that item as it was, so a write without a passed check can leave
      // the track half moved.
      if (std::optional<NoteItem> moved = transposeItem(t, tuning, item, steps)) {
        item = std::move(*moved);
      }
    }
  }
}

}  // namespace kanata
