#pragma once
// Notation conversion: a track written again for another instrument. Every note keeps its time
// and its pitch; the target tuning decides where the pitch is written. Events with a note the
// target cannot write are left out.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/score.h"

namespace kanata {

// Why a source note has no place in the target's notation.
enum class LeftOutReason {
  OutOfRange,          // the target's one row of values does not reach the pitch
  NoPlayablePosition,  // no string, hole, pipe or position of the target plays the pitch
  NoPitch,             // the source note is a sign rather than a sound, or no note at all
};

// A source event left out of the result, with its first sub-note the target cannot write.
struct LeftOutNote {
  std::size_t event = 0;  // index in the score's event list
  int32_t subNote = 0;
  LeftOutReason reason = LeftOutReason::NoPitch;
  bool operator==(const LeftOutNote&) const = default;
};

struct Conversion {
  std::vector<ScoreEvent> events;         // for the target track, in the order of the source
  bool leftOut = false;                   // an event had a note the target cannot write
  std::vector<LeftOutNote> leftOutNotes;  // each such event, in list order
};

// The track a conversion writes for, which need not be in the score yet: its record, the tuning
// its notes are written under and the index its events will carry.
struct ConversionTarget {
  Track track;
  TuningEntry tuning;
  int32_t index = 0;
};

// Converts the note groups of sourceTrack for targetTrack, each under its track's first tuning
// entry, every source pitch number moved by pitchShift semitones. Comments, breath marks and ties
// stay behind; rests come along. The score is not changed: the caller merges the events.
Conversion convert(const Score& score, int32_t sourceTrack, int32_t targetTrack,
                   int32_t pitchShift = 0);
Conversion convert(const Score& score, int32_t sourceTrack, const ConversionTarget& target,
                   int32_t pitchShift = 0);

}  // namespace kanata
