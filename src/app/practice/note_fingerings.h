#pragma once
// What the instrument diagram shows for each expected note of a practice: the same marks
// playback sends it when the note sounds (a hole pattern, a string and fret, a fingering), so
// the learner sees how to play the note that comes next.

#include <cstdint>
#include <span>
#include <vector>

#include "core/score.h"
#include "listen/expected_notes.h"

namespace kanata {

struct DiagramMark {
  bool fingering = false;  // b is a fingering code (else the row's B value)
  int32_t a = 0;
  int32_t b = 0;
  bool operator==(const DiagramMark&) const = default;
};

// For each of expected (the notes of track in range, as listen::expectedNotes made them), the
// diagram's marks of the notes struck with it.
std::vector<std::vector<DiagramMark>> noteFingerings(
    const Score& score, int32_t track, const listen::ExpectedRange& range,
    std::span<const listen::ExpectedNote> expected);

}  // namespace kanata
