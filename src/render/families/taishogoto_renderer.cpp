/*
 * Draws taishogoto tracks. On the strip, the shared decorated strip runs with a painter that
 * writes each visible note group through drawTaishogotoGroup. Pages are numeral rows whose
 * per-group writer calls the same function, so strip and page write a group alike. The renderer
 * keeps its decoration style and row page for as long as it lives.
 */
#include "render/families/taishogoto_renderer.h"

#include "render/families/notation_families.h"
#include "render/families/taishogoto_items.h"
#include "render/strip/strip_redraw.h"

namespace kanata {
namespace {

class TaishogotoPainter final : public StripNoteGroupPainter {
 public:
  // The band is built for each draw from the strip's pixels per Tick and the drawn extent in
  // pixels.
  explicit TaishogotoPainter(int64_t extentPx) : band_{kStripPxPerTick, extentPx} {}

  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    // The group is written on the line at its centre plus its stack offset; a hidden group draws
    // nothing.
    if (group.visible) drawTaishogotoGroup(canvas, group.event, group.centre + group.stack, band_);
  }

  // Each group is drawn from its own fields alone: nothing runs on from note to note.
  bool resumeAt(std::size_t /*end*/) override { return true; }

 private:
  NumeralBand band_;
};

void drawRowGroup(Canvas& canvas, const ScoreEvent& group, int y, const NumeralBand& band,
                  const AppSettings& /*settings*/) {
  drawTaishogotoGroup(canvas, group, y, band);
}

// The rows have no tuning labels, grow taller when tempo texts are shown, and write no breath
// text.
constexpr NumeralRowForm kTaishogotoRows{
    .tuning = false,
    .tallerWithTempo = true,
    .half = 12,
    .commentY = -70,
    .breathTextY = std::nullopt,
    .drawGroup = drawRowGroup,
};

}  // namespace

TaishogotoRenderer::TaishogotoRenderer(const StripDecorationStyle& decorations)
    : decorations_(decorations), page_(kTaishogotoRows) {}

void TaishogotoRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                                   const AppSettings& /*settings*/,
                                   std::optional<StripWindow> window) const {
  if (!score.hasTrack(track)) return;
  TaishogotoPainter painter(stripX(drawExtent(score)));
  drawDecoratedStrip(canvas, score, track, size, window, decorations_, &painter);
}

TickRange TaishogotoRenderer::redrawRange(const Score& score, int track, int changedTrack,
                                          TickRange changed) const {
  return decoratedRedrawRange(score, track, changedTrack, changed, decorations_);
}

std::unique_ptr<const NotationRenderer> makeTaishogotoRenderer(const NotationFamilyRow& row) {
  return std::make_unique<TaishogotoRenderer>(row.decorations);
}

}  // namespace kanata
