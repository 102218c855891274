#pragma once
// Frames into the notes a player plays. A stretch of sound runs from an attack (sound out of
// silence, or a swell of the level after a dip: a new stroke, a tongued or re-blown note) to
// the next attack or silence; within it, each pitch held long enough is a note of its own
// (notes slurred without a new attack), while the sliding pitch of an attack (a flute's scoop,
// a string's first instant) belongs to the note it leads into. Frames without a confident pitch
// (silence, breath noise, the hiss of a shakuhachi's muraiki) never make a note.

#include <cstdint>
#include <vector>

#include "listen/pitch_frames.h"

namespace kanata::listen {

struct HeardNote {
  int64_t startMs = 0;
  int64_t endMs = 0;
  float cents = 0;  // MIDI × 100, the median of the note's steady frames
  bool operator==(const HeardNote&) const = default;
};

class NoteSegmenter {
 public:
  // Appends the notes a frame completes, if any.
  void push(const PitchFrame& frame, std::vector<HeardNote>& out);
  // Completes the notes still sounding.
  void finish(std::vector<HeardNote>& out);

 private:
  struct Voiced {
    int64_t ms = 0;
    float cents = 0;
  };
  void close(std::vector<HeardNote>& out);

  bool open_ = false;
  int64_t startMs_ = 0;
  std::vector<Voiced> voiced_;  // of the open stretch
  int32_t unvoiced_ = 0;        // frames without pitch in a row
  int64_t soundSinceMs_ = -1;
  int32_t onsetFrames_ = 0;  // frames left in which aubio's last onset counts   // where the sound
                             // now heard rose out of silence; −1 silence
  static constexpr std::size_t kLevels = 4;
  float levels_[kLevels] = {-120, -120, -120, -120};  // the last frames' levels, oldest first
};

}  // namespace kanata::listen
