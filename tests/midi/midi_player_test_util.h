#pragma once
// Hand-made schedules and an observer that writes down what it is told, for the player's tests.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "midi/midi_player_observer.h"
#include "midi/playback_schedule.h"

namespace kanata::testing {

inline ScheduleAction midiAt(int64_t ms, uint8_t status, uint8_t data1, uint8_t data2) {
  ScheduleAction action;
  action.timeMs = ms;
  action.kind = ScheduleActionKind::Midi;
  action.midi = {status, data1, data2, 3};
  return action;
}

inline ScheduleAction noticeAt(int64_t ms, ScheduleActionKind kind, int32_t a = 0, int32_t b = 0) {
  ScheduleAction action;
  action.timeMs = ms;
  action.kind = kind;
  action.a = a;
  action.b = b;
  // The instrument notices of these hand-made schedules are track 0's.
  if (kind == ScheduleActionKind::InstNoteOn || kind == ScheduleActionKind::InstNoteOnSet ||
      kind == ScheduleActionKind::InstNoteOff)
    action.slot = 0;
  return action;
}

inline MidiShortMessage msg(uint8_t status, uint8_t data1, uint8_t data2) {
  return {status, data1, data2, 3};
}

// Notices as short words, in the order they came.
class NoticeLog final : public PlaybackObserver {
 public:
  void playBegin() override { add("begin"); }
  void playPosition(Tick tick) override { add("pos " + std::to_string(tick)); }
  void playEnd() override { add("end"); }
  // Instrument notices of track 0 are written without their track, others with "@track".
  void instrumentNoteOn(int32_t track, int32_t a, int32_t b) override {
    add("on " + std::to_string(a) + " " + std::to_string(b) + of(track));
  }
  void instrumentNoteOnSet(int32_t track, int32_t a, int32_t fingering) override {
    add("set " + std::to_string(a) + " " + std::to_string(fingering) + of(track));
  }
  void instrumentNoteOff(int32_t track, int32_t a) override {
    add("off " + std::to_string(a) + of(track));
  }

  std::vector<std::string> notices() const {
    const std::lock_guard lock(mutex_);
    return notices_;
  }

 private:
  static std::string of(int32_t track) { return track == 0 ? "" : " @" + std::to_string(track); }
  void add(std::string notice) {
    const std::lock_guard lock(mutex_);
    notices_.push_back(std::move(notice));
  }
  mutable std::mutex mutex_;
  std::vector<std::string> notices_;
};

// Polls until ready() holds; false when the generous limit passes first.
inline bool eventually(const std::function<bool()>& ready,
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!ready()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace kanata::testing
