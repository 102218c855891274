/*
 * Builds the painter's canvas chain and the window's widened reach. The chain is a window-clipped
 * canvas wrapped by a knockout canvas that rules along the band's time axis.
 */
#include "render/page/page_band_painter.h"

namespace kanata {

// Members start in declaration order, so windowed_ exists before the knockout_ that wraps it.
// Example: an across window from 0 to 800 with reach {200, 64} gives first −200 and last 864.
PageBandPainter::PageBandPainter(Canvas& target, const Rect& window, TimeAxis axis, int pxPerTick,
                                 BandReach reach, const Score& score, int track,
                                 const AppSettings& settings)
    : windowed_(target, window),
      knockout_(windowed_,
                axis == TimeAxis::Across ? KnockoutCanvas::Along::X : KnockoutCanvas::Along::Y),
      canvas_(knockout_),
      score_(score),
      track_(track),
      settings_(settings),
      window_(window),
      pxPerTick_(pxPerTick),
      first_(int64_t{axis == TimeAxis::Across ? window.left : window.top} - reach.beforeStart),
      last_(int64_t{axis == TimeAxis::Across ? window.right : window.bottom} + reach.afterEnd) {}

}  // namespace kanata
