#pragma once
// One hole of a screen fingering chart, as the wind families draw it: a 10 × 10 circle whose
// top-left corner is (x − 5, top), open, closed, half-closed or (where the family has it) grey.

#include "render/kit/canvas.h"

namespace kanata {

enum class GreyHole : bool { Drawn, LeftOut };

// digit: 1 open, 2 closed, 3 half-closed, 4 grey. Any other digit, or 4 where the family has
// no grey hole, leaves the circle out rather than guess.
void drawFingeringHole(Canvas& canvas, int x, int top, int digit, GreyHole grey);

}  // namespace kanata
