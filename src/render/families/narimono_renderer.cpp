/*
 * Draws the narimono strip and works out how much of it a change forces to be redrawn. redrawRange
 * starts from the range the shared decorations need and, for a change to this track, widens it
 * back to the earliest stroke that a link after the change may reach. To find that stroke it
 * rebuilds the link state of every event before the change.
 */
#include "render/families/narimono_renderer.h"

#include <algorithm>

#include "document/document_change.h"
#include "render/families/narimono_links.h"
#include "render/families/narimono_strip.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/strip/strip_redraw.h"

namespace kanata {
namespace {

// A link's ink starts a few px left of its target's centre at most.
constexpr Tick kLinkReachTicks = 2;

}  // namespace

NarimonoRenderer::NarimonoRenderer() : SheetPairRenderer(kNarimonoSheet) {}

void NarimonoRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                                 const AppSettings& /*settings*/,
                                 std::optional<StripWindow> window) const {
  drawNarimonoStrip(canvas, score, track, size, window, sheet_);
}

TickRange NarimonoRenderer::redrawRange(const Score& score, int track, int changedTrack,
                                        TickRange changed) const {
  // A missing track has nothing to redraw, so the range is empty.
  if (!score.hasTrack(track)) return {};
  const TickRange drawn =
      decoratedRedrawRange(score, track, changedTrack, changed, kNarimonoDecorations);
  // Another track's change shows here only as a lyrics track's syllables.
  if (changedTrack != kAllTracks && changedTrack != track) return drawn;
  // An empty change or one covering everything gets no widening for links.
  if (changed.empty() || changed.isEverything()) return drawn;
  // This search relies on score.events being ordered by pos, and finds the first event at or after
  // the change.
  const auto begin = std::lower_bound(score.events.begin(), score.events.end(), changed.start,
                                      [](const ScoreEvent& e, Tick tick) { return e.pos < tick; });
  const NarimonoLinkState before = NarimonoLinkState::before(
      score, track, static_cast<std::size_t>(begin - score.events.begin()));
  Tick first = std::min(changed.start, drawn.start);
  if (const std::optional<Tick> earliest = before.earliest()) {
    // The subtraction is done in int64_t and clamped at Tick's minimum so it cannot underflow: an
    // earliest stroke at 40 gives a first Tick of at most 38.
    first = std::min<Tick>(first,
                           static_cast<Tick>(std::max<int64_t>(int64_t{*earliest} - kLinkReachTicks,
                                                               std::numeric_limits<Tick>::min())));
  }
  // The range runs open to the end because any later link may run back to a changed stroke.
  return TickRange::from(first);
}

std::unique_ptr<const NotationRenderer> makeNarimonoRenderer(const NotationFamilyRow& /*row*/) {
  return std::make_unique<NarimonoRenderer>();
}

}  // namespace kanata
