#pragma once
// Small scores for the sound tests: tracks with the tuning a new track gets, and note groups
// placed by hand.

#include <vector>

#include "core/score.h"
#include "instruments/catalogue.h"
#include "score_builders.h"

namespace kanata::testing {

// Tracks with their new-track tuning at Tick 0 (shamisen: string 一 open is MIDI 48; koto
// 平調子: string 一 is MIDI 62; biwa: 一弦 open is MIDI 47), no tempo entry (120) and no beats.
inline Score soundScore(const std::vector<Track>& tracks) {
  Score score;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    score.tracks.push_back(tracks[i]);
    score.trackNames.emplace_back();
    TuningEntry tuning =
        newTrackDefaults(tracks[i].kind, tracks[i].subKind, tracks[i].playKind).tuning;
    tuning.track = static_cast<int32_t>(i);
    score.tunings.push_back(tuning);
  }
  return score;
}

inline Track trackOf(InstrumentKind kind, int32_t subKind = 0, int32_t playKind = 0) {
  Track track = newTrackDefaults(kind, subKind, playKind).track;
  track.sound = 1;
  return track;
}

inline Score soundScore(InstrumentKind kind) {
  return soundScore({trackOf(kind)});
}

// The length before the items, as the sound tests read best.
inline ScoreEvent noteGroup(int32_t track, Tick pos, Tick len, std::vector<NoteItem> items) {
  return noteGroup(track, pos, std::move(items), len);
}

// Appends in list order; tests add events in pos order, as the editor keeps them.
inline void add(Score& score, ScoreEvent event) {
  score.events.push_back(std::move(event));
}

}  // namespace kanata::testing
