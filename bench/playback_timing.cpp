// How late the player hands note-ons to the output against the schedule, beside how late a bare
// loop wakes that only sleeps until each of the same due times (the machine's own wake-up
// limit): 2,000 notes, one on every Tick at tempo 240 (31.25 ms a Tick), with the cursor
// notices a real schedule carries, through the recording output, which notes the steady_clock
// time of every message it is given. The two take turns in rounds of the same notes, so load
// from elsewhere falls on both alike. Goals: the player's p99 within 1.2× of the bare loop's
// and its max within 2×. Runs in real time (about two minutes); --notes N shortens it.
//
//   playback_timing [--notes N]

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "core/timeline.h"
#include "midi/midi_output_recording.h"
#include "midi/midi_player.h"
#include "midi/midi_player_priority.h"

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

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point due, Clock::time_point at) {
  return std::chrono::duration<double, std::milli>(at - due).count();
}

// The bare loop: on a thread of the player's priority, started the way the player starts its
// own (the origin is taken before the thread starts), it sleeps until each due time and notes
// how late it woke.
void bareLoop(const std::vector<int64_t>& dueMs, std::vector<double>& lateMs) {
  lateMs.reserve(lateMs.size() + dueMs.size());  // no allocation between wake-ups
  const Clock::time_point origin = Clock::now();
  std::thread sleeper([&] {
    kanata::raiseToRealTimePriority();
    for (const int64_t due : dueMs) {
      const Clock::time_point at = origin + std::chrono::milliseconds(due);
      std::this_thread::sleep_until(at);
      lateMs.push_back(msBetween(at, Clock::now()));
    }
  });
  sleeper.join();
}

// The player over the same notes; false when a note-on went missing.
bool playerRun(const PlaybackSchedule& schedule, const std::vector<int64_t>& dueMs,
               std::vector<double>& lateMs) {
  auto recording = std::make_unique<kanata::RecordingMidiOutput>(schedule.actions.size());
  const kanata::RecordingMidiOutput& recorder = *recording;
  kanata::MidiPlayer player(std::move(recording));
  player.play(schedule, nullptr);
  player.waitUntilFinished(std::chrono::hours(1));
  const Clock::time_point origin = player.startTime();
  std::size_t next = 0;
  for (const kanata::RecordedMessage& r : recorder.messages()) {
    if (!isNoteOn(r.message)) continue;
    if (next == dueMs.size()) return false;
    lateMs.push_back(msBetween(origin + std::chrono::milliseconds(dueMs[next++]), r.time));
  }
  return next == dueMs.size();
}

struct Figures {
  double p50, p99, max, min;
  long over1;
};

Figures figuresOf(std::vector<double> lateMs) {
  std::sort(lateMs.begin(), lateMs.end());
  const auto over1 = std::count_if(lateMs.begin(), lateMs.end(), [](double l) { return l > 1.0; });
  return {percentile(lateMs, 0.50), percentile(lateMs, 0.99), lateMs.back(), lateMs.front(),
          static_cast<long>(over1)};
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

  // Rounds of the same notes, bare loop then player, so that both meet the same load.
  constexpr int kRounds = 4;
  const int perRound = std::max(1, notes / kRounds);
  const PlaybackSchedule schedule = scheduleOf(perRound);
  std::vector<int64_t> due;
  for (const ScheduleAction& a : schedule.actions) {
    if (a.kind == ScheduleActionKind::Midi && isNoteOn(a.midi)) due.push_back(a.timeMs);
  }
  std::vector<double> bareLate;
  std::vector<double> playerLate;
  for (int round = 0; round < kRounds; ++round) {
    bareLoop(due, bareLate);
    if (!playerRun(schedule, due, playerLate)) {
      std::fprintf(stderr, "playback_timing: the player did not send every note-on\n");
      return 1;
    }
  }
  const Figures bare = figuresOf(bareLate);
  const Figures player = figuresOf(playerLate);
  const double p99Ratio = player.p99 / std::max(bare.p99, 1e-3);
  const double maxRatio = player.max / std::max(bare.max, 1e-3);
  const bool met = p99Ratio <= 1.2 && maxRatio <= 2.0;
  const auto line = [](const char* who, const Figures& f) {
    std::printf("%-9s p50 %.3f ms, p99 %.3f ms, max %.3f ms, min %.3f ms, %ld over 1 ms\n", who,
                f.p50, f.p99, f.max, f.min, f.over1);
  };
  std::printf("note-on lateness over %zu notes at tempo %d, %d rounds each:\n", playerLate.size(),
              kTempo, kRounds);
  line("bare loop", bare);
  line("player", player);
  std::printf("player / bare loop: p99 %.2fx, max %.2fx (goals p99 <= 1.2x, max <= 2x: %s)\n",
              p99Ratio, maxRatio, met ? "met" : "MISSED");
  return met ? 0 : 1;
}
