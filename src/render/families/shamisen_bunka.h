#pragma once
// One 文化譜 note group as the strip and the page rows both write it: each item its position
// numeral on its string's line (green for the back stroke, in parentheses for a スリ when asked),
// the finger above the lines, the technique below them, rests as "●" repeated on every further
// quarter, and the numeral families' length marks; and the tie from string to string.

#include <cstdint>

#include "core/score.h"
#include "render/families/numeral_marks.h"
#include "render/kit/canvas.h"

namespace kanata {

// Draws group's items on the band whose 二の糸 line is y (c + k).
void drawBunkaGroup(Canvas& canvas, const ScoreEvent& group, int y, const NumeralBand& band,
                    bool suriParentheses);

// The tie from x0, w px long, from the line of its first string to the line of its second: an
// arc (shape 0) or a hooked line under the first string turning to the second (shape 1).
void drawBunkaTie(Canvas& canvas, const ScoreEvent& tie, int64_t x0, int64_t w, int centre);

// Splits a text after its first character (UTF-8): "10" is "1" and "0", "♭" is "♭" and "".
struct FirstCharacter {
  std::string_view first;
  std::string_view rest;
};
FirstCharacter splitFirstCharacter(std::string_view text);

}  // namespace kanata
