#pragma once
// One taishogoto note group as the strip and the page rows both write it: per item its numeral
// ("0" for a rest) and accidental, length marks, the register dot below or above, the finger as
// a kanji digit and the picking mark.

#include "core/score.h"
#include "render/families/numeral_marks.h"
#include "render/kit/canvas.h"

namespace kanata {

// Draws group's items on the line y (c + k) of band.
void drawTaishogotoGroup(Canvas& canvas, const ScoreEvent& group, int y, const NumeralBand& band);

}  // namespace kanata
