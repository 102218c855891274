#pragma once
// What a playback tells the panes: where it is and which note of which track sounds.

#include <cstdint>

#include "core/score.h"

namespace kanata {

// Called on the playback thread, in the order the notices are due. An observer hands the
// notice on (a queued signal) and returns at once: the player waits for it, so an observer that
// waits for the user interface delays every message after it, and one that calls the player's
// play would wait for its own thread for good (stop is allowed).
class PlaybackObserver {
 public:
  virtual ~PlaybackObserver() = default;
  virtual void playBegin() {}
  virtual void playPosition(Tick /*tick*/) {}
  // Told exactly once per playback, whether it ran to its end or was stopped.
  virtual void playEnd() {}
  // A note of the track starts or stops, as the instrument diagram marks it.
  virtual void instrumentNoteOn(int32_t /*track*/, int32_t /*a*/, int32_t /*b*/) {}
  virtual void instrumentNoteOnSet(int32_t /*track*/, int32_t /*a*/, int32_t /*fingering*/) {}
  virtual void instrumentNoteOff(int32_t /*track*/, int32_t /*a*/) {}
};

}  // namespace kanata
