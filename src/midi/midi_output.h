#pragma once
// Where the player's MIDI messages go: the built-in synthesizer, a MIDI port, nowhere, or a
// recorder for tests. The player holds one and never knows which.

#include <string>

#include "midi/playback_schedule.h"

namespace kanata {

class MidiOutput {
 public:
  virtual ~MidiOutput() = default;
  // Hands one channel message to the device at once. Called from the playback thread and, for
  // auditions, from others, so every implementation is safe to call from any thread. Never
  // throws: a device that has gone away drops the message.
  virtual void send(const MidiShortMessage& message) = 0;
  // The name a listing shows and --output accepts.
  virtual std::string name() const = 0;
};

// Used when there is no device: playback keeps its timing and notices, the messages go nowhere.
class NullMidiOutput final : public MidiOutput {
 public:
  void send(const MidiShortMessage&) override {}
  std::string name() const override { return "null"; }
};

}  // namespace kanata
