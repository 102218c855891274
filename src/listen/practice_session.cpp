/*
 * Ties the listening steps together. hear sends frames through the NoteSegmenter and passes each
 * note it completes straight to the ScoreFollower. report judges the expected notes against the
 * follower's heard notes and path. checkPerformance runs the same steps over a whole sound file.
 */
#include "listen/practice_session.h"

#include "listen/sound_file.h"

namespace kanata::listen {

// follower_ keeps a view of expected_, which works because expected_ is declared, and so
// initialised, first.
PracticeSession::PracticeSession(std::vector<ExpectedNote> expected, JudgeSettings settings)
    : expected_(std::move(expected)),
      settings_(settings),
      follower_(std::make_unique<ScoreFollower>(expected_)) {}

std::size_t PracticeSession::hear(std::span<const PitchFrame> frames) {
  // fresh_ is cleared first, so the count returned covers only the notes from this call.
  fresh_.clear();
  for (const PitchFrame& frame : frames)
    segmenter_.push(frame, fresh_);
  for (const HeardNote& note : fresh_)
    follower_->hear(note);
  return fresh_.size();
}

void PracticeSession::finish() {
  fresh_.clear();
  segmenter_.finish(fresh_);
  for (const HeardNote& note : fresh_)
    follower_->hear(note);
}

PracticeReport PracticeSession::report(bool toTheEnd) const {
  return judgePerformance(expected_, follower_->heard(), follower_->path(toTheEnd), settings_);
}

Result<PerformanceCheck> checkPerformance(const Score& score, int32_t track,
                                          const ExpectedRange& range,
                                          const std::filesystem::path& sound,
                                          const JudgeSettings& settings) {
  auto expected = expectedNotes(score, track, range);
  if (!expected) return expected.failure();
  auto frames = analyseSoundFile(sound);
  if (!frames) return frames.failure();
  PracticeSession session(std::move(expected).value(), settings);
  session.hear(frames.value());
  session.finish();
  PerformanceCheck check;
  // The notes are copied out before the session, and the follower's view into them, goes away.
  check.expected.assign(session.expected().begin(), session.expected().end());
  check.heard.assign(session.follower().heard().begin(), session.follower().heard().end());
  check.report = session.report(true);
  return check;
}

}  // namespace kanata::listen
