/*
 * Draws a gagaku wind's strip in two passes over one window. First the shared decorated-strip walk
 * runs with a GagakuPlacement painter, which blits each visible group's items from the wind's
 * glyph sheet. Then a beat mark is blitted per measure, after the walk and through the same
 * window. Redraw reach defers entirely to the shared decorated reach. Three factories each build a
 * renderer for one wind from a family row's decorations.
 */
#include "render/families/gagaku_renderer.h"

#include "core/timeline.h"
#include "render/families/notation_families.h"
#include "render/kit/beat_spans.h"
#include "render/kit/windowed_canvas.h"
#include "render/strip/strip_redraw.h"

namespace kanata {
namespace {

// Glyphs are square 30 px cells; the half cell centres a cell on an x position instead of starting
// it there.
constexpr int kCell = 30;
constexpr int kHalfCell = kCell / 2;

// The item's sheet column and row select a full 30 by 30 cell.
GlyphCell screenCell(const GagakuCell& cell) {
  return {cell.column, cell.row, kCell, kCell};
}

class GagakuPlacement final : public StripNoteGroupPainter {
 public:
  GagakuPlacement(GagakuWind wind, const GlyphSheet& sheet) : wind_(wind), sheet_(sheet) {}

  // Hidden groups draw nothing. Each item's x comes from forEachGagakuItem relative to the group's
  // start. The cell is centred there by subtracting 15 px, and it stands at the group's centre
  // plus its stack offset plus the cell's own top.
  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    if (!group.visible) return;
    const int64_t start = stripX(group.event.pos);
    forEachGagakuItem(wind_, group.event, kStripPxPerTick, [&](const GagakuCell& cell, int64_t x) {
      canvas.blitGlyph(sheet_, screenCell(cell),
                       {clampPx(start + x - kHalfCell), group.centre + group.stack + cell.top});
    });
  }

 private:
  GagakuWind wind_;
  const GlyphSheet& sheet_;
};

// A mark a quarter into every measure, counted afresh in each signature span.
void drawBeatMarks(Canvas& canvas, const BeatSpans& spans, int top, const GlyphSheet& sheet,
                   const StripCull& cull) {
  // Measures whose mark may reach the window: the mark spans a cell right of the measure start.
  const int64_t from =
      int64_t{cull.firstTick()} - kGagakuBeatMarkOffset - kHalfCell / kStripPxPerTick - 1;
  // Each call gives a measure start tick t and the sheet column of its mark in the mark row.
  forEachGagakuBeatMark(spans, from, cull.lastTick(), [&](int64_t t, int column) {
    // The mark sits kGagakuBeatMarkOffset ticks after the measure start, shifted left 15 px so the
    // cell is centred on that point.
    const int64_t x = stripX(t + kGagakuBeatMarkOffset) - kHalfCell;
    canvas.blitGlyph(sheet, {column, kGagakuMarkRow, kCell, kCell}, {clampPx(x), top});
  });
}

}  // namespace

GagakuRenderer::GagakuRenderer(GagakuWind wind, const StripDecorationStyle& decorations)
    : SheetPairRenderer(gagakuSheet(wind), wind), wind_(wind), decorations_(decorations) {}

void GagakuRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                               const AppSettings& /*settings*/,
                               std::optional<StripWindow> window) const {
  // A track index the score lacks draws nothing, not even beat marks.
  if (!score.hasTrack(track)) return;
  GagakuPlacement placement(wind_, sheet_);
  drawDecoratedStrip(canvas, score, track, size, window, decorations_, &placement);
  // The marks belong to the measures, not to the events: drawn once the walk is done, through
  // the same window.
  std::optional<WindowedCanvas> windowed;
  // The windowed wrapper lives until the function returns, so the beat marks are clipped and
  // offset like the walk's output.
  if (window) windowed.emplace(canvas, *window);
  Canvas& out = windowed ? static_cast<Canvas&>(*windowed) : canvas;
  const BeatSpans spans(score.beats, drawExtent(score));
  // The mark row's top is the strip's vertical middle plus the wind's own offset. Culling uses the
  // same window as the walk.
  drawBeatMarks(out, spans, size.stripHeight / 2 + gagakuBeatMarkTop(wind_), sheet_,
                StripCull(window));
}

TickRange GagakuRenderer::redrawRange(const Score& score, int track, int changedTrack,
                                      TickRange changed) const {
  return decoratedRedrawRange(score, track, changedTrack, changed, decorations_);
}

std::unique_ptr<const NotationRenderer> makeHichirikiRenderer(const NotationFamilyRow& row) {
  return std::make_unique<GagakuRenderer>(GagakuWind::Hichiriki, row.decorations);
}

std::unique_ptr<const NotationRenderer> makeRyutekiRenderer(const NotationFamilyRow& row) {
  return std::make_unique<GagakuRenderer>(GagakuWind::Ryuteki, row.decorations);
}

std::unique_ptr<const NotationRenderer> makeShoRenderer(const NotationFamilyRow& row) {
  return std::make_unique<GagakuRenderer>(GagakuWind::Sho, row.decorations);
}

}  // namespace kanata
