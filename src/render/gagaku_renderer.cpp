/*
 * Draws the three gagaku winds on the strip. The decorated strip runs first, with a painter that
 * places each item's glyph from the wind's screen sheet. Then a row of beat marks is blitted a
 * quarter into every measure. The constructor loads the screen and page sheets and keeps them for
 * the renderer's life, and pages are drawn from the page sheet.
 */
#include "render/gagaku_renderer.h"

#include <algorithm>

#include "core/timeline.h"
#include "render/beat_spans.h"
#include "render/notation_families.h"
#include "render/strip_redraw.h"
#include "render/windowed_canvas.h"

namespace kanata {
namespace {

constexpr int kCell = 30;
constexpr int kHalfCell = kCell / 2;
// A single note longer than 15 Ticks is centred on its first half note's span.
constexpr Tick kLongNoteSpan = 16;
// The beat mark stands a quarter into its measure.
constexpr Tick kBeatMarkOffset = 8;

GlyphCell screenCell(const GagakuCell& cell) {
  return {cell.column, cell.row, kCell, kCell};
}

class GagakuPlacement final : public StripNoteGroupPainter {
 public:
  GagakuPlacement(GagakuWind wind, const GlyphSheet& sheet) : wind_(wind), sheet_(sheet) {}

  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    if (!group.visible) return;
    const ScoreEvent& e = group.event;
    const auto n = static_cast<int64_t>(e.items.size());
    // A single item longer than 15 Ticks is placed as if it were 16 long; any other group uses its
    // own length.
    const int64_t effective = n == 1 && e.len > 15 ? kLongNoteSpan : e.len;
    const bool grid = onGagakuGrid(e.pos);
    const int64_t start = stripX(e.pos);
    for (int64_t i = 0; i < n; ++i) {
      const std::optional<GagakuCell> cell =
          gagakuItemCell(wind_, e.items[static_cast<std::size_t>(i)], grid);
      if (!cell) continue;
      // Items split the span into n + 1 equal parts: two items over 24 Ticks sit at Ticks 8 and 16
      // past the start, and one item of 40 Ticks sits at Tick 8.
      const int64_t x = start + kStripPxPerTick * (i + 1) * effective / (n + 1);
      // The glyph is centred on x by shifting it half a cell left, and it is moved down by the
      // cell's own top offset.
      canvas.blitGlyph(sheet_, screenCell(*cell),
                       {clampPx(x - kHalfCell), group.centre + group.stack + cell->top});
    }
  }

 private:
  GagakuWind wind_;
  const GlyphSheet& sheet_;
};

// A mark a quarter into every measure of each signature span, counted afresh in each span.
void drawBeatMarks(Canvas& canvas, const BeatSpans& spans, int top, const GlyphSheet& sheet,
                   const StripCull& cull) {
  // Measures whose mark may reach the window: the mark spans a cell right of the measure start.
  const int64_t from =
      int64_t{cull.firstTick()} - kBeatMarkOffset - kHalfCell / kStripPxPerTick - 1;
  const int64_t to = cull.lastTick();
  for (const BeatSpan& span : spans.spans()) {
    const int64_t length = span.measureLength;
    // Spans with no measure length or no extent are skipped; a zero measure length would never
    // advance t.
    if (length <= 0 || span.end <= span.start) continue;
    // The walk starts at the measure holding from, so the index, and with it the mark's column,
    // counts from the span's start.
    int64_t index = std::max<int64_t>(0, (from - span.start) / length);
    for (int64_t t = span.start + index * length; t < span.end && t <= to; t += length, ++index) {
      const int64_t x = stripX(t + kBeatMarkOffset) - kHalfCell;
      canvas.blitGlyph(sheet, {gagakuBeatMarkColumn(index), kGagakuMarkRow, kCell, kCell},
                       {clampPx(x), top});
    }
  }
}

}  // namespace

// page_ is built from pageSheet_, so pageSheet_ must be declared before page_ to be loaded by
// then.
GagakuRenderer::GagakuRenderer(GagakuWind wind, const StripDecorationStyle& decorations)
    : wind_(wind),
      sheet_(GlyphSheet::load(gagakuSheet(wind).screenId)),
      pageSheet_(GlyphSheet::load(gagakuSheet(wind).pageId)),
      page_(wind, pageSheet_),
      decorations_(decorations) {}

void GagakuRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                               const AppSettings& /*settings*/, std::optional<Rect> window) const {
  if (!score.hasTrack(track)) return;
  GagakuPlacement placement(wind_, sheet_);
  drawDecoratedStrip(canvas, score, track, size, window, decorations_, &placement);
  // Beat marks are drawn after the decorated strip, so they lie on top of it. With a window they
  // go through a WindowedCanvas over it and are limited to the window's Ticks.
  std::optional<WindowedCanvas> windowed;
  if (window) windowed.emplace(canvas, *window);
  Canvas& out = windowed ? static_cast<Canvas&>(*windowed) : canvas;
  const BeatSpans spans(score.beats, drawExtent(score));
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
