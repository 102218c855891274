#include "render/strip/strip_redraw.h"

#include <algorithm>

#include "document/document_change.h"
#include "render/families/notation_renderer.h"

namespace kanata {
TickRange inkTicks(const InkSpan& ink) {
  // Nothing is drawn left of the strip, so ink there counts as the strip's first Tick.
  if (ink.right < 0) return {};
  return TickRange::wide(std::max<int64_t>(ink.left, 0) / kStripPxPerTick,
                         ink.right / kStripPxPerTick + 1);
}

TickRange decoratedRedrawRange(const Score& score, int track, int changedTrack, TickRange changed,
                               const StripDecorationStyle& style) {
  if (changed.empty() || changed.isEverything()) return changed;
  const LyricCensus census(score);
  const bool own = changedTrack == kAllTracks || changedTrack == track;
  if (!own && !census.isLyricsTrack(changedTrack)) return {};
  TickRange reach = own ? changed : TickRange{};
  // The list is ordered by position: the events starting over changed lie together.
  const auto begin = std::lower_bound(score.events.begin(), score.events.end(), changed.start,
                                      [](const ScoreEvent& e, Tick tick) { return e.pos < tick; });
  for (auto e = begin; e != score.events.end() && e->pos < changed.end; ++e) {
    if (!own && e->track != changedTrack) continue;
    if (const std::optional<InkSpan> ink = eventInk(*e, track, census, style)) {
      reach = reach.united(inkTicks(*ink));
    }
  }
  return reach;
}

}  // namespace kanata
