#pragma once
// One listening practice from sound to verdicts: the frames of what is heard become notes, the
// follower places each among the expected notes as it comes, and the verdicts are read from its
// path at any moment. The editor feeds it the microphone's samples; the CLI and the tests a
// sound file's.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "core/result.h"
#include "listen/expected_notes.h"
#include "listen/heard_notes.h"
#include "listen/pitch_frames.h"
#include "listen/score_follower.h"
#include "listen/verdicts.h"

namespace kanata::listen {

class PracticeSession {
 public:
  PracticeSession(std::vector<ExpectedNote> expected, JudgeSettings settings);

  // Frames already analysed; returns how many notes they completed.
  std::size_t hear(std::span<const PitchFrame> frames);
  // The note still sounding ends.
  void finish();

  std::span<const ExpectedNote> expected() const { return expected_; }
  const ScoreFollower& follower() const { return *follower_; }
  // toTheEnd: the notes after the player's place count as missed (the performance is over);
  // otherwise they are left out of the verdicts (as missed, but with the place known).
  PracticeReport report(bool toTheEnd) const;

 private:
  std::vector<ExpectedNote> expected_;
  JudgeSettings settings_;
  NoteSegmenter segmenter_;
  std::unique_ptr<ScoreFollower> follower_;  // reads expected_, which never moves again
  std::vector<HeardNote> fresh_;
};

// The whole check of a recorded performance of track: its notes from the score and range,
// the sound file's notes, every expected note judged. Failures: the track's (622, 623) and the
// file's (620).
struct PerformanceCheck {
  std::vector<ExpectedNote> expected;
  std::vector<HeardNote> heard;
  PracticeReport report;
};
Result<PerformanceCheck> checkPerformance(const Score& score, int32_t track,
                                          const ExpectedRange& range,
                                          const std::filesystem::path& sound,
                                          const JudgeSettings& settings);

}  // namespace kanata::listen
