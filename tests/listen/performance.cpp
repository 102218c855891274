/*
 * Turns one track of a score into a learner's performance for the tests and writes it out. perform
 * mutes every other track and builds the playback schedule. It then rewrites the track's note-on
 * and note-off messages to shift or drop chosen expected notes, scales every time by the speed,
 * and records where each expected note starts. writeMidiFile serialises the schedule's MIDI
 * actions as a single-track Standard MIDI File, using put32 and putVar as its fixed-width and
 * variable-length encoders. tenWrongThreeLeftOut picks the notes to alter, and shell runs external
 * programs.
 */
#include "performance.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "midi/midi_message.h"

namespace kanata::listen::testing {

namespace {

// Appends v as four bytes, most significant first; 6 gives 00 00 00 06.
void put32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8)
    out.push_back(static_cast<char>((v >> s) & 0xFF));
}

// Encodes v in seven-bit groups, built lowest group first and then emitted in reverse. Only the
// last byte emitted lacks the high bit: 200 gives 0x81 then 0x48.
void putVar(std::string& out, uint32_t v) {
  char bytes[5];
  int n = 0;
  bytes[n++] = static_cast<char>(v & 0x7F);
  while ((v >>= 7) != 0)
    bytes[n++] = static_cast<char>(0x80 | (v & 0x7F));
  while (n > 0)
    out.push_back(bytes[--n]);
}

}  // namespace

Performance perform(const Score& source, int32_t track, const std::vector<ExpectedNote>& expected,
                    const Alterations& alterations) {
  // Works on a copy, so the caller's score keeps its tracks' sound settings.
  Score score = source;
  // Only the chosen track sounds, so the schedule holds no other track's notes.
  for (std::size_t t = 0; t < score.tracks.size(); ++t)
    score.tracks[t].sound = static_cast<int32_t>(t) == track ? 1 : 0;
  PlaybackSchedule schedule = buildPlaybackSchedule(score, PlaybackOptions{});
  Performance performance;
  // A note left out keeps −1; so does any expected note that no note-on reaches.
  performance.startMs.assign(expected.size(), -1);
  // Each note-on belongs to the expected note that starts with it; its note-off follows it.
  std::vector<ScheduleAction> kept;
  std::vector<std::pair<uint8_t, int>> open;  // note, shift; −1000 for a note left out
  for (ScheduleAction action : schedule.actions) {
    // Integer scaling: at 125 %, 1000 ms becomes 800 ms; at 75 %, 1000 becomes 1333.
    const auto scaled = action.timeMs * 100 / alterations.speedPercent;
    // Only this track's note-on and note-off messages are altered; other actions are just rescaled
    // below.
    if (action.kind == ScheduleActionKind::Midi && action.slot == track &&
        ((action.midi.status & 0xF0) == 0x90 || (action.midi.status & 0xF0) == 0x80)) {
      const uint8_t note = action.midi.data1;
      int shift = 0;
      if ((action.midi.status & 0xF0) == 0x90) {
        std::size_t e = 0;
        // Takes the last expected note starting at or before this note-on, or note 0 if none does;
        // the scan restarts from the beginning for every note-on.
        while (e + 1 < expected.size() && expected[e + 1].ms <= action.timeMs)
          ++e;
        if (alterations.left.contains(e))
          shift = -1000;
        else if (alterations.semitone.contains(e))
          shift = e % 2 == 0 ? 1 : -1;
        // Only the first note-on of an expected note sets its start, so a chord or stroke keeps
        // its earliest time.
        if (shift != -1000 && performance.startMs[e] < 0) performance.startMs[e] = scaled;
        // Remembered so that the matching note-off gets the same shift, or is dropped too.
        open.emplace_back(note, shift);
      } else {
        // Matches the earliest still-open note of the same pitch; an unmatched note-off keeps
        // shift 0.
        const auto it =
            std::find_if(open.begin(), open.end(), [&](const auto& o) { return o.first == note; });
        if (it != open.end()) {
          shift = it->second;
          open.erase(it);
        }
      }
      if (shift == -1000) continue;
      action.midi.data1 = static_cast<uint8_t>(note + shift);
    }
    // Every kept action is rescaled, including non-MIDI ones.
    action.timeMs = scaled;
    kept.push_back(action);
  }
  schedule.actions = std::move(kept);
  schedule.endMs = schedule.endMs * 100 / alterations.speedPercent;
  performance.schedule = std::move(schedule);
  return performance;
}

void writeMidiFile(const PlaybackSchedule& schedule, const std::filesystem::path& path) {
  std::string events;
  // 1000 ticks a quarter note at 1,000,000 µs a quarter: a tick is a millisecond.
  events += std::string("\x00\xFF\x51\x03\x0F\x42\x40", 7);
  int64_t now = 0;
  for (const ScheduleAction& action : schedule.actions) {
    // Deltas are taken from the previous MIDI action, so the actions must be in time order.
    if (action.kind != ScheduleActionKind::Midi) continue;
    putVar(events, static_cast<uint32_t>(action.timeMs - now));
    now = action.timeMs;
    events.push_back(static_cast<char>(action.midi.status));
    events.push_back(static_cast<char>(action.midi.data1));
    // Two-byte messages carry no second data byte.
    if (action.midi.size == 3) events.push_back(static_cast<char>(action.midi.data2));
  }
  // Holds the file 500 ms past the schedule's end, or adds nothing if the last message is already
  // later.
  putVar(events, static_cast<uint32_t>(std::max<int64_t>(0, schedule.endMs + 500 - now)));
  events += std::string("\xFF\x2F\x00", 3);
  std::string file = "MThd";
  put32(file, 6);
  file += std::string("\x00\x00\x00\x01\x03\xE8", 6);
  file += "MTrk";
  // The track chunk's length is the byte count of everything after its header.
  put32(file, static_cast<uint32_t>(events.size()));
  file += events;
  // Nothing reports a file that could not be opened.
  std::ofstream(path, std::ios::binary) << file;
}

int shell(const std::string& command) {
  const int status = std::system(command.c_str());
  // A command ended by a signal gives −1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Alterations tenWrongThreeLeftOut(const std::vector<ExpectedNote>& expected) {
  std::vector<std::size_t> candidates;
  // The first and last notes are skipped because each candidate needs two neighbours.
  for (std::size_t e = 1; e + 1 < expected.size(); ++e) {
    const ExpectedNote& n = expected[e];
    if (n.targetCents.size() != 1 || n.lengthMs < 200) continue;
    // A neighbour within a semitone could make a shifted note sound like it, so such notes are not
    // used.
    if (std::abs(expected[e - 1].midi - n.midi) <= 1 ||
        std::abs(expected[e + 1].midi - n.midi) <= 1)
      continue;
    candidates.push_back(e);
  }
  Alterations alterations;
  // With fewer than 26 candidates nothing is altered; callers test semitone.empty().
  if (candidates.size() < 26) return alterations;
  // Every other candidate, so no two altered notes stand side by side.
  for (std::size_t k = 0; k < 13; ++k) {
    // With 26 candidates this picks 0, 2, …, 24. k = 1, 5 and 9 are left out and the other ten are
    // shifted.
    const std::size_t e = candidates[k * candidates.size() / 13];
    (k % 4 == 1 ? alterations.left : alterations.semitone).insert(e);
  }
  return alterations;
}

}  // namespace kanata::listen::testing
