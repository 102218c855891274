#pragma once
// How far a change of events reaches on a decorated strip, so that the pictures of a strip can
// be dropped where a change may alter them and kept everywhere else.

#include "core/score.h"
#include "core/tick_range.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

// The Ticks of the strip an ink span covers, widened to whole Ticks.
TickRange inkTicks(const InkSpan& ink);

// What drawDecoratedStrip may draw differently on track's strip when the events of changedTrack
// (kAllTracks: any) lying over changed are replaced, read from score before or after the
// change: changed itself and the ink of every event starting there that the strip draws. That
// covers the groups stacked on a changed group (they start at its position) and the syllables
// of the lyrics tracks, which every strip shows; a change of any other track reaches nothing.
TickRange decoratedRedrawRange(const Score& score, int track, int changedTrack, TickRange changed,
                               const StripDecorationStyle& style);

}  // namespace kanata
