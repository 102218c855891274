// How late the player hands note-ons to the output against the schedule: 2,000 notes, one on
// every Tick at tempo 240 (31.25 ms a Tick), with the cursor notices a real schedule carries,
// through the recording output, which notes the steady_clock time of every message it is given.
// Goals: p99 ≤ 1 ms and max ≤ 3 ms. Runs in real time (about a minute); --notes N shortens it.
//
//   playback_timing [--notes N]

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/timeline.h"
#include "midi/midi_output_recording.h"
#include "midi/midi_player.h"

namespace {

using kanata::MidiShortMessage;
using kanata::PlaybackSchedule;
using kanata::ScheduleAction;
using kanata::ScheduleActionKind;

constexpr int32_t kTempo = 240;

ScheduleAction midiAt(int64_t ms, uint8_t status, uint8_t data1, uint8_t data2) {
  ScheduleAction action;
  action.timeMs = ms;
  action.midi = {status, data1, data2, 3};
  return action;
}

ScheduleAction noticeAt(int64_t ms, ScheduleActionKind kind, int32_t a) {
  ScheduleAction action;
  action.timeMs = ms;
  action.kind = kind;
  action.a = a;
  return action;
}

// Notes walk over the 15 track channels (never 9) and a two-octave range.
PlaybackSchedule scheduleOf(int notes) {
  PlaybackSchedule s;
  s.actions.push_back(noticeAt(0, ScheduleActionKind::PlayBegin, 0));
  for (int tick = 0; tick < notes; ++tick) {
    const int64_t at = kanata::ticksToMs(tick, kTempo);
    const int slot = tick % 15;
    const auto channel = static_cast<uint8_t>(slot < 9 ? slot : slot + 1);
    const auto note = static_cast<uint8_t>(48 + tick % 24);
    s.actions.push_back(noticeAt(at, ScheduleActionKind::Position, tick));
    s.actions.push_back(midiAt(at, 0x90 | channel, note, 127));
    s.actions.push_back(
        midiAt(at + kanata::kSoundingMsTimesTempo / kTempo, 0x80 | channel, note, 0));
  }
  std::stable_sort(
      s.actions.begin(), s.actions.end(),
      [](const ScheduleAction& a, const ScheduleAction& b) { return a.timeMs < b.timeMs; });
  s.endMs = kanata::ticksToMs(notes, kTempo);
  s.actions.push_back(noticeAt(s.endMs, ScheduleActionKind::PlayEnd, 0));
  return s;
}

bool isNoteOn(const MidiShortMessage& m) {
  return (m.status & 0xF0) == 0x90 && m.data2 > 0;
}

double percentile(const std::vector<double>& sorted, double p) {
  const auto rank = static_cast<std::size_t>(p * static_cast<double>(sorted.size()) + 0.999999);
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

int main(int argc, char** argv) {
  int notes = 2000;
  if (argc == 3 && std::strcmp(argv[1], "--notes") == 0) {
    const char* end = argv[2] + std::strlen(argv[2]);
    if (std::from_chars(argv[2], end, notes).ptr != end || notes < 1) notes = 0;
  }
  if (notes < 1 || (argc != 1 && argc != 3)) {
    std::fprintf(stderr, "usage: playback_timing [--notes N]\n");
    return 2;
  }

  const PlaybackSchedule schedule = scheduleOf(notes);
  auto recording = std::make_unique<kanata::RecordingMidiOutput>(schedule.actions.size());
  const kanata::RecordingMidiOutput& recorder = *recording;
  kanata::MidiPlayer player(std::move(recording));
  player.play(schedule, nullptr);
  player.waitUntilFinished(std::chrono::hours(1));

  const auto origin = player.startTime();
  std::vector<int64_t> due;
  for (const ScheduleAction& a : schedule.actions) {
    if (a.kind == ScheduleActionKind::Midi && isNoteOn(a.midi)) due.push_back(a.timeMs);
  }
  std::vector<double> lateMs;
  for (const kanata::RecordedMessage& r : recorder.messages()) {
    if (!isNoteOn(r.message)) continue;
    const auto dueAt = origin + std::chrono::milliseconds(due[lateMs.size()]);
    lateMs.push_back(std::chrono::duration<double, std::milli>(r.time - dueAt).count());
  }
  if (lateMs.size() != due.size()) {
    std::fprintf(stderr, "playback_timing: %zu of %zu note-ons were sent\n", lateMs.size(),
                 due.size());
    return 1;
  }
  std::sort(lateMs.begin(), lateMs.end());
  const double p50 = percentile(lateMs, 0.50);
  const double p99 = percentile(lateMs, 0.99);
  const double max = lateMs.back();
  const bool met = p99 <= 1.0 && max <= 3.0;
  const auto over = [&](double ms) {
    return std::count_if(lateMs.begin(), lateMs.end(), [ms](double late) { return late > ms; });
  };
  std::printf(
      "note-on lateness over %d notes at tempo %d: p50 %.3f ms, p99 %.3f ms, max %.3f ms, "
      "min %.3f ms; %td over 1 ms, %td over 3 ms (goals p99 <= 1 ms, max <= 3 ms: %s)\n",
      notes, kTempo, p50, p99, max, lateMs.front(), over(1.0), over(3.0), met ? "met" : "MISSED");
  return met ? 0 : 1;
}
