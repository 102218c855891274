#pragma once
// The shakuhachi's two schools and the fingering chart each written note stands for when a note
// carries no chart of its own.

#include <cstdint>

#include "core/score.h"

namespace kanata {

enum class ShakuhachiSchool : uint8_t {
  Kinko = 0,  // "琴古流"
  Tozan = 1,  // "都山流"
};

// The school of a shakuhachi track by its TrackStyle; styles other than 1 write as Kinko, the
// first style.
ShakuhachiSchool shakuhachiSchool(const Track& track);

// Five decimal digits, top hole first: 1 open, 2 closed, 3 half-closed, 4 partly shaded. 0 for a
// note outside 0..31 or a variant outside 0..2, which have no chart.
int32_t shakuhachiFingeringCode(int32_t note, int32_t variant, ShakuhachiSchool school);

// Digit j (0 = top hole) of a five-digit code, 0..9; codes are read modulo 100000.
int shakuhachiFingeringDigit(int32_t code, int hole);

}  // namespace kanata
