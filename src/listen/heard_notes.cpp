#include "listen/heard_notes.h"

#include <algorithm>
#include <cmath>

namespace kanata::listen {

namespace {

// A frame counts as pitched from this confidence up; YIN's on noise stays well below.
constexpr float kMinConfidence = 0.8f;
// Quieter than this is silence.
constexpr float kSilenceDb = -55.0f;
// A stretch is at least this many pitched frames (60 ms); anything shorter is a blip.
constexpr std::size_t kMinFrames = 3;
// A pitch held this many frames (140 ms) within a stretch is a note of its own.
constexpr std::size_t kHeldFrames = 7;
// Frames within this of a held pitch belong to it.
constexpr float kSamePitchCents = 60.0f;
// Two frames without pitch end the stretch.
constexpr int32_t kGapFrames = 2;
// A rise of the level by this much over the quietest of the last frames is a new attack, once
// the stretch has lasted kMinAttackFrames (a flute's own attack swells and dips too).
constexpr float kAttackRiseDb = 9.0f;
constexpr float kOnsetRiseDb = 7.0f;
constexpr std::size_t kMinAttackFrames = 6;
// A held pitch that ends this soon after the attack, with another held pitch after it, is the
// attack's own slide into the note (a flute's scoop), not a note.
constexpr int64_t kAttackSlideMs = 240;
// The sound before the first pitched frame counts to the note for at most this long.
constexpr int64_t kLeadInMs = 60;

float medianOf(std::vector<float> values) {
  const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), mid, values.end());
  return *mid;
}

struct Plateau {
  std::size_t first = 0;
  std::size_t last = 0;
  std::vector<float> cents;
};

}  // namespace

void NoteSegmenter::close(std::vector<HeardNote>& out) {
  open_ = false;
  if (voiced_.size() < kMinFrames) {
    voiced_.clear();
    return;
  }
  const int64_t endMs = voiced_.back().ms + kFrameMs;
  // Runs of frames at one pitch, each against the median of the run so far.
  std::vector<Plateau> plateaus;
  for (std::size_t i = 0; i < voiced_.size(); ++i) {
    if (plateaus.empty() ||
        std::abs(voiced_[i].cents - medianOf(plateaus.back().cents)) > kSamePitchCents)
      plateaus.push_back({i, i, {}});
    plateaus.back().cents.push_back(voiced_[i].cents);
    plateaus.back().last = i;
  }
  // The held ones, neighbours at one pitch joined (a wobble between them is no note).
  std::vector<Plateau> held;
  for (Plateau& p : plateaus) {
    if (p.cents.size() < kHeldFrames) continue;
    if (!held.empty() &&
        std::abs(medianOf(held.back().cents) - medianOf(p.cents)) <= kSamePitchCents) {
      held.back().cents.insert(held.back().cents.end(), p.cents.begin(), p.cents.end());
      held.back().last = p.last;
    } else {
      held.push_back(std::move(p));
    }
  }
  while (held.size() > 1 && voiced_[held[1].first].ms - startMs_ <= kAttackSlideMs) {
    held.erase(held.begin());
  }
  if (held.empty()) {
    // A short note: its longest run says its pitch.
    const auto longest = std::max_element(
        plateaus.begin(), plateaus.end(),
        [](const Plateau& a, const Plateau& b) { return a.cents.size() < b.cents.size(); });
    out.push_back({startMs_, endMs, medianOf(longest->cents)});
  } else {
    for (std::size_t k = 0; k < held.size(); ++k) {
      // A slurred note begins where the pitch left the note before.
      const auto begins = [&](std::size_t h) { return voiced_[held[h - 1].last].ms + kFrameMs; };
      const int64_t start = k == 0 ? startMs_ : begins(k);
      const int64_t end = k + 1 < held.size() ? begins(k + 1) : endMs;
      out.push_back({start, end, medianOf(held[k].cents)});
    }
  }
  voiced_.clear();
}

void NoteSegmenter::push(const PitchFrame& frame, std::vector<HeardNote>& out) {
  // An attack: the level swells well over the quietest of the last frames.
  // The latest of the quietest frames: the swell began after it.
  const auto quietest = std::min_element(std::rbegin(levels_), std::rend(levels_)).base() - 1;
  // aubio's onsets come a few frames late; one of late makes a smaller swell an attack.
  onsetFrames_ = frame.onset ? static_cast<int32_t>(kLevels) : std::max(0, onsetFrames_ - 1);
  const float rise = onsetFrames_ > 0 ? kOnsetRiseDb : kAttackRiseDb;
  const bool attack = frame.levelDb > kSilenceDb && frame.levelDb > *quietest + rise &&
                      frame.levelDb > levels_[kLevels - 1];
  const int64_t attackMs =
      frame.ms - kFrameMs * static_cast<int64_t>(std::end(levels_) - quietest - 1);
  std::rotate(std::begin(levels_), std::begin(levels_) + 1, std::end(levels_));
  levels_[kLevels - 1] = frame.levelDb;

  if (frame.levelDb <= kSilenceDb) {
    soundSinceMs_ = -1;
  } else if (soundSinceMs_ < 0) {
    soundSinceMs_ = frame.ms;
  }

  const bool voiced = !std::isnan(frame.cents) && frame.confidence >= kMinConfidence;
  if (open_ && attack && voiced_.size() >= kMinAttackFrames) {
    // A new stroke: the frames since the swell began are the new note's.
    const auto from = std::find_if(voiced_.begin(), voiced_.end(),
                                   [&](const Voiced& v) { return v.ms >= attackMs; });
    std::vector<Voiced> carried(from, voiced_.end());
    voiced_.erase(from, voiced_.end());
    close(out);
    open_ = true;
    startMs_ = attackMs;
    voiced_ = std::move(carried);
    unvoiced_ = 0;
  }
  if (!voiced) {
    if (open_ && ++unvoiced_ >= kGapFrames) close(out);
    return;
  }
  unvoiced_ = 0;
  if (!open_) {
    open_ = true;
    startMs_ = soundSinceMs_ >= 0 ? std::max(soundSinceMs_, frame.ms - kLeadInMs) : frame.ms;
    if (attack) startMs_ = std::max(std::min(startMs_, attackMs), frame.ms - kLeadInMs);
  }
  voiced_.push_back({frame.ms, frame.cents});
}

void NoteSegmenter::finish(std::vector<HeardNote>& out) {
  if (open_) close(out);
}

}  // namespace kanata::listen
