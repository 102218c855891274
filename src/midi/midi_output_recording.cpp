#include "midi/midi_output_recording.h"

namespace kanata {

RecordingMidiOutput::RecordingMidiOutput(std::size_t expectedMessages) {
  messages_.reserve(expectedMessages);
}

void RecordingMidiOutput::send(const MidiShortMessage& message) {
  // The time is taken before the lock so that a reader holding it cannot make a send look late.
  const auto now = std::chrono::steady_clock::now();
  const std::lock_guard lock(mutex_);
  messages_.push_back({message, now});
}

std::vector<RecordedMessage> RecordingMidiOutput::messages() const {
  const std::lock_guard lock(mutex_);
  return messages_;
}

std::vector<MidiShortMessage> RecordingMidiOutput::messagesOnly() const {
  const std::lock_guard lock(mutex_);
  std::vector<MidiShortMessage> result;
  result.reserve(messages_.size());
  for (const RecordedMessage& m : messages_)
    result.push_back(m.message);
  return result;
}

}  // namespace kanata
