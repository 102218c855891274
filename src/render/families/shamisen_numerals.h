#pragma once
// One note group of the 研精会譜 and 青柳譜 as the strip writes it: each item a movable-do
// numeral on its string's line, read from its position and the interval of its string in the
// tuning in effect, with its accidental, its register dots to the right (a low 7 to the left),
// the finger as a kanji digit, the スクイ mark and the numeral families' length marks.

#include <array>
#include <cstdint>

#include "core/score.h"
#include "render/families/numeral_marks.h"
#include "render/kit/canvas.h"

namespace kanata {

// Semitones of 一の糸, 二の糸 and 三の糸 above 一の糸.
using ShamisenIntervals = std::array<int32_t, 3>;

// The intervals of the last tuning entry of track at or before pos; 本調子 when there is none
// or its preset is not a shamisen tuning.
ShamisenIntervals shamisenIntervalsAt(const Score& score, int track, Tick pos);

// The degree a position on a string names: 0 the open 一の糸 (the 7 below the tonic).
int32_t shamisenDegree(const ShamisenItem& item, const ShamisenIntervals& intervals);

// Draws group's items on the band whose 二の糸 line is y (c + k).
void drawShamisenNumeralGroup(Canvas& canvas, const ScoreEvent& group, int y,
                              const NumeralBand& band, const ShamisenIntervals& intervals);

}  // namespace kanata
