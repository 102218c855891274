#pragma once
// The shakuhachi on pages: one 200-px column per band, time running down at 8 px a Tick, the
// notes on the centre line x = 60 with their marks beside them, and the tuning, signature,
// tempo and repeat marks down the right-hand side.

#include "core/timeline.h"
#include "render/page/page_content.h"

namespace kanata {

struct ShakuhachiSheets;

// Columns of 200 px, right to left, 192 Ticks at most, on pages of 1200 × 1696.
inline constexpr PageFrame kShakuhachiPageFrame{
    .layout = PageLayout::VerticalColumns,
    .pageWidth = 1200,
    .pageHeight = 1696,
    .bandThickness = 200,
    .pxPerTick = kPagePixelsPerTick,
    .longestBand = 192,
    .firstBand = 1000,
    .firstBandAfterHeader = 800,
    .laterFirstBand = 1000,
    .bandStep = 189,
    .bandTop = 50,
    .titleAt = {1132, 100},
    .titleHeight = 64,
    .authorAt = {1120, 1096},
    .authorHeight = 40,
};

class ShakuhachiPageContent final : public PageContent {
 public:
  // sheets must outlive the content (the renderer owns both).
  explicit ShakuhachiPageContent(const ShakuhachiSheets& sheets) : sheets_(sheets) {}

  PageFrame frame(const Score& score, int track, const AppSettings& settings) const override;
  void drawBand(Canvas& canvas, const Score& score, int track, const AppSettings& settings,
                const Rect& window) const override;

 private:
  const ShakuhachiSheets& sheets_;
};

}  // namespace kanata
