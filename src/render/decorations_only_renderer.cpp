/*
 * Builds a notation family's renderer from its row's decoration style alone: drawStrip and
 * redrawRange both hand that style to the shared decorated-strip helpers, so what is drawn and
 * what is redrawn come from the same style, and no notes of the family's own are drawn.
 */
#include "render/decorations_only_renderer.h"

#include "render/notation_families.h"
#include "render/strip_decorations.h"
#include "render/strip_redraw.h"

namespace kanata {
namespace {

class DecorationsOnlyRenderer final : public NotationRenderer {
 public:
  explicit DecorationsOnlyRenderer(const StripDecorationStyle& style) : style_(style) {}

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& /*settings*/, std::optional<Rect> window) const override {
    drawDecoratedStrip(canvas, score, track, size, window, style_, nullptr);
  }

  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override {
    return decoratedRedrawRange(score, track, changedTrack, changed, style_);
  }

 private:
  // Held by value, so the renderer keeps its style after the row it was read from is gone.
  StripDecorationStyle style_;
};

}  // namespace

std::unique_ptr<const NotationRenderer> makeDecorationsOnlyRenderer(const NotationFamilyRow& row) {
  return std::make_unique<DecorationsOnlyRenderer>(row.decorations);
}

}  // namespace kanata
