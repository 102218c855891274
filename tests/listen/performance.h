#pragma once
// Performances of a track made for the tests: the playback schedule of the track alone, with
// notes played a semitone off or left out and its times stretched, rendered by our synthesizer
// or written as a MIDI file for the fluidsynth program, with noise mixed in by sox.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/score.h"
#include "listen/expected_notes.h"
#include "midi/playback_schedule.h"

namespace kanata::listen::testing {

struct Alterations {
  std::set<std::size_t> semitone;  // expected notes played a semitone off
  std::set<std::size_t> left;      // expected notes not played
  int32_t speedPercent = 100;
};

struct Performance {
  PlaybackSchedule schedule;
  // Per expected note, where it starts in the performance; −1 for one left out.
  std::vector<int64_t> startMs;
};

// The track's schedule as a learner plays it with the alterations.
Performance perform(const Score& score, int32_t track, const std::vector<ExpectedNote>& expected,
                    const Alterations& alterations);

// A Standard MIDI File of the schedule's messages, one tick a millisecond.
void writeMidiFile(const PlaybackSchedule& schedule, const std::filesystem::path& path);

// Runs a shell command; its exit status.
int shell(const std::string& command);

// Ten notes a semitone off and three left out, spread over the piece: single notes of their own
// pitch (no chord, no bend) long enough to be heard, whose neighbours differ from them.
Alterations tenWrongThreeLeftOut(const std::vector<ExpectedNote>& expected);

}  // namespace kanata::listen::testing
