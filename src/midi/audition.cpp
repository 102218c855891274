#include "midi/audition.h"

#include <algorithm>

#include "instruments/catalogue.h"
#include "instruments/pitch.h"
#include "instruments/tuning_tables.h"
#include "midi/channel_map.h"

namespace kanata {
namespace {

constexpr int32_t kShoChord = 2;  // 合竹
// A rim stroke sounds with the program just below the drum's, as in playback.
constexpr int32_t kRimProgramOffset = -1;

// Only the track's first tuning entry counts for sound; later ones are for the eye.
TuningEntry soundingTuning(const Score& score, int32_t track) {
  const auto it = std::find_if(score.tunings.begin(), score.tunings.end(),
                               [track](const TuningEntry& t) { return t.track == track; });
  return it != score.tunings.end() ? *it : TuningEntry{};
}

}  // namespace

std::optional<AuditionPlan> planAudition(const Score& score, int32_t track, const RowTable& rows,
                                         int32_t row) {
  if (!score.hasTrack(track) || row < 0 || static_cast<std::size_t>(row) >= rows.rows.size()) {
    return std::nullopt;
  }
  const Track& t = score.tracks[static_cast<std::size_t>(track)];
  const auto channel = ChannelMap::channelOf(track);
  if (!channel || t.sound != 1 || t.kind == kKindLyrics) return std::nullopt;
  // A table built for another kind of track says nothing about how this one sounds.
  if (rows.kind != notationKind(t)) return std::nullopt;

  const Row& r = rows.rows[static_cast<std::size_t>(row)];
  const RowSound sound = rowSound(r, rows.kind);  // symbol rows come back silent
  if (!sound.sounds) return std::nullopt;

  const TuningEntry tuning = soundingTuning(score, track);
  AuditionPlan plan;
  plan.track = track;
  plan.channel = *channel;
  plan.program = gmProgram(t.kind, t.playKind);
  plan.instrumentA = sound.v;
  // The diagram reads a wadaiko's second value as the rim stroke, which the pitch ignores.
  plan.instrumentB = rows.kind == kKindWadaiko ? r.rim : sound.s;
  if (rows.kind == kKindWadaiko && r.rim >= 1) plan.program += kRimProgramOffset;

  if (rows.kind == kKindSho && sound.s == kShoChord) {
    for (int32_t pipe = 0; pipe < shoChordPipeCount(sound.v); ++pipe) {
      if (const auto note = midiNote(t, tuning, sound.v, kShoChord, pipe))
        plan.notes.push_back(*note);
    }
  } else if (const auto note = midiNote(t, tuning, sound.v, sound.s, sound.t)) {
    plan.notes.push_back(*note);
  }
  if (plan.notes.empty()) return std::nullopt;
  return plan;
}

}  // namespace kanata
