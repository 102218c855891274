/*
 * Draws a lyrics track's syllables as text on the strip's centre line, over the beat lines and,
 * when the decoration style asks for them, the repeat signs, drawing only what may touch the given
 * window. redrawRange widens a change on this track to the estimated ink of the syllables that
 * start inside it, so text running past the changed range is redrawn too.
 */
#include "render/families/lyrics_renderer.h"

#include <algorithm>

#include "core/timeline.h"
#include "document/document_change.h"
#include "render/families/notation_families.h"
#include "render/kit/beat_spans.h"
#include "render/kit/windowed_canvas.h"
#include "render/strip/strip_redraw.h"

namespace kanata {
namespace {

// A syllable's ink: a character is never wider than the font's height, nor fewer bytes than one.
InkSpan syllableInk(const ScoreEvent& e) {
  const int64_t x = stripX(e.pos);
  // The width is bytes times the font height, which can overestimate: "ハア" is 6 bytes in UTF-8, so
  // it reserves 6 heights for two characters.
  return {x, x + static_cast<int64_t>(e.lyric.size()) * kTextFont.height};
}

}  // namespace

void LyricsRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                               const AppSettings& /*settings*/,
                               std::optional<StripWindow> window) const {
  if (!score.hasTrack(track)) return;
  // With a window, drawing goes through a WindowedCanvas over the same canvas; without one,
  // straight to the canvas.
  std::optional<WindowedCanvas> windowed;
  if (window) windowed.emplace(canvas, *window);
  Canvas& out = windowed ? static_cast<Canvas&>(*windowed) : canvas;
  const StripCull cull(window);
  const int centre = size.stripHeight / 2;
  drawBeatLines(out, BeatSpans(score.beats, drawExtent(score)), size.stripHeight, cull);
  if (decorations_.repeatSigns) {
    drawRepeatSigns(out, score, centre, decorations_.screenGlyph, cull, decorations_.repeatForm);
  }
  for (const ScoreEvent& e : score.events) {
    // The list is ordered by position: nothing further starts inside the window.
    if (e.pos > cull.lastTick()) break;
    if (e.track != track || e.lyric.empty()) continue;
    const InkSpan ink = syllableInk(e);
    if (cull.mayTouch(ink.left, ink.right))
      out.text({clampPx(ink.left), centre}, e.lyric, kTextFont);
  }
}

TickRange LyricsRenderer::redrawRange(const Score& score, int track, int changedTrack,
                                      TickRange changed) const {
  // An empty change or one covering everything is returned as it is, whatever the track.
  if (changed.empty() || changed.isEverything()) return changed;
  if (changedTrack != kAllTracks && changedTrack != track) return {};
  TickRange reach = changed;
  const auto begin = std::lower_bound(score.events.begin(), score.events.end(), changed.start,
                                      [](const ScoreEvent& e, Tick tick) { return e.pos < tick; });
  // Only syllables starting in [start, end) are added; each widens the reach to its whole ink,
  // which can run past changed.end.
  for (auto e = begin; e != score.events.end() && e->pos < changed.end; ++e) {
    if (e->track == track && !e->lyric.empty()) reach = reach.united(inkTicks(syllableInk(*e)));
  }
  return reach;
}

std::unique_ptr<const NotationRenderer> makeLyricsRenderer(const NotationFamilyRow& row) {
  return std::make_unique<LyricsRenderer>(row.decorations);
}

}  // namespace kanata
