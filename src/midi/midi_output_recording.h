#pragma once
// An output that keeps every message with the moment it was handed over, for tests and for the
// timing bench.

#include <chrono>
#include <cstddef>
#include <mutex>
#include <vector>

#include "midi/midi_output.h"

namespace kanata {

struct RecordedMessage {
  MidiShortMessage message;
  std::chrono::steady_clock::time_point time;
};

class RecordingMidiOutput final : public MidiOutput {
 public:
  // Room for expectedMessages up front, so that growing the list never delays a send.
  explicit RecordingMidiOutput(std::size_t expectedMessages = 0);

  void send(const MidiShortMessage& message) override;
  std::string name() const override { return "recording"; }

  std::vector<RecordedMessage> messages() const;
  std::vector<MidiShortMessage> messagesOnly() const;

 private:
  mutable std::mutex mutex_;
  std::vector<RecordedMessage> messages_;
};

}  // namespace kanata
