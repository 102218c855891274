#pragma once
// The curve of a tie, the same on every strip and page: it leaves its first note, bows away from
// the notes and comes back at its last, with its inner control points a quarter of the way in
// from each end.

#include <cstdint>

#include "render/kit/canvas.h"
#include "render/kit/time_axis.h"

namespace kanata {

struct TieCurve {
  int64_t along = 0;   // where it starts along the time axis, px
  int64_t length = 0;  // px along the time axis (a crafted tie may run backwards)
  int from = 0;        // across the axis at the start
  int to = 0;          // across the axis at the end
  int bow = 0;         // how far across the inner control points stand from the ends
};

void drawTieCurve(Canvas& canvas, TimeAxis axis, const TieCurve& tie, const Pen& pen = kBlackPen);

}  // namespace kanata
