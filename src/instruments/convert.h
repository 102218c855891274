#pragma once
// Notation conversion: a track written again for another instrument. Every note keeps its time
// and its pitch; the target tuning decides where the pitch is written. Events with a note the
// target cannot write are left out.

#include <cstdint>
#include <vector>

#include "core/score.h"

namespace kanata {

struct Conversion {
  std::vector<ScoreEvent> events;  // for the target track, in the order of the source
  bool leftOut = false;            // an event had a note the target cannot write
};

// Converts the note groups of sourceTrack for targetTrack, each under its track's first tuning
// entry. Comments, breath marks and ties stay behind; rests come along. The score is not
// changed: the caller merges the events.
Conversion convert(const Score& score, int32_t sourceTrack, int32_t targetTrack);

}  // namespace kanata
