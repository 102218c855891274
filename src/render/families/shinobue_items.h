#pragma once
// One shinobue note group as the strip and the page rows both write it: per item a numeral (a
// kanji digit for the low register when asked), small for a grace note, its sharp, length marks
// and register dots; or a fingering chart of seven holes; or the rest's "○".

#include "core/score.h"
#include "document/app_settings.h"
#include "render/families/numeral_marks.h"
#include "render/kit/canvas.h"

namespace kanata {

// Draws group's items on the line y (c + k) of band.
void drawShinobueGroup(Canvas& canvas, const ScoreEvent& group, int y, const NumeralBand& band,
                       const AppSettings& settings);

}  // namespace kanata
