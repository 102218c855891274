#pragma once
// Auditioning one row of the editing grid: which MIDI notes a note placed or moved onto the row
// sounds, on which channel and program, and what the instrument diagram is told. Sending it is
// the player's job (MidiPlayer::audition), so the output cannot go away under a sounding note.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/score.h"
#include "instruments/row_table.h"

namespace kanata {

inline constexpr std::chrono::milliseconds kAuditionDuration{500};
inline constexpr uint8_t kAuditionVelocity = 127;

struct AuditionPlan {
  int32_t track = 0;  // whose note it is, for the instrument diagram
  uint8_t channel = 0;
  int32_t program = 0;         // General MIDI, 0-based; a rim stroke plays one below the track's
  std::vector<int32_t> notes;  // one note, or the five or six pipes of a sho chord
  // The note value and second value the instrument diagram marks (by kind: variant, string,
  // press, hit, line, role or chord).
  int32_t instrumentA = 0;
  int32_t instrumentB = 0;
  bool operator==(const AuditionPlan&) const = default;
};

// Nothing when the row is a symbol row or silent, the track is silent (muted, lyrics, a
// TrackSound other than 1) or has no channel, or no note has a valid pitch under the track's
// first tuning entry (the one playback sounds with).
std::optional<AuditionPlan> planAudition(const Score& score, int32_t track, const RowTable& rows,
                                         int32_t row);

}  // namespace kanata
