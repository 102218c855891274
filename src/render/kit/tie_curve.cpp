/*
 * Turns a TieCurve into one cubic Bézier, with along and across mapped to x and y by the axis.
 */
#include "render/kit/tie_curve.h"

#include "render/strip/strip_decorations.h"

namespace kanata {

void drawTieCurve(Canvas& canvas, TimeAxis axis, const TieCurve& tie, const Pen& pen) {
  const auto point = [axis](int64_t along, int across) {
    return axis == TimeAxis::Across ? Point{clampPx(along), across} : Point{across, clampPx(along)};
  };
  // E.g. along 100, length 40, from 10, to 10, bow −6: points at along 100, 110, 130 and 140, the
  // inner two across at 4.
  canvas.bezier({point(tie.along, tie.from), point(tie.along + tie.length / 4, tie.from + tie.bow),
                 point(tie.along + 3 * tie.length / 4, tie.to + tie.bow),
                 point(tie.along + tie.length, tie.to)},
                pen);
}

}  // namespace kanata
