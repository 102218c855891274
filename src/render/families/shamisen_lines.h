#pragma once
// What the shamisen's line-based drawings (文化譜 and the numeral styles) share: the three
// strings as lines 24 px apart, 一の糸 at the bottom, and the fonts their texts use.

#include <cstdint>

#include "core/score.h"
#include "render/kit/canvas.h"

namespace kanata {

inline constexpr int kShamisenStringStep = 24;
// The faces of the position numerals: the full form, and the narrower one of short notes and
// tuplets.
inline constexpr Font kShamisenNumeralFont{FontFace::ArialBold, 25};
inline constexpr Font kShamisenNarrowFont{FontFace::ArialBold, 20};
// Fingers, techniques and the rest mark.
inline constexpr Font kShamisenMarkFont{FontFace::Gothic, 12};
// Notes played with the back stroke (後撥).
inline constexpr Color kBackStrokeGreen{0, 128, 0};

// A string taken into 1..3: a crafted value stands on the nearest line.
int32_t shamisenString(int32_t string);
// The line of string on a band whose 二の糸 is at centre.
int shamisenLineY(int centre, int32_t string);

// The three string lines from left to right.
void drawShamisenStringLines(Canvas& canvas, int centre, int left, int right);

}  // namespace kanata
