#pragma once
// The koto on pages: columns 120 px wide, time running down at 12 px a Tick (a box of the grid,
// 4 Ticks, is one 48-px cell), the strip's content turned so that higher on the strip is right
// in the column; and the tuning blocks before the first column.

#include "render/kit/glyph_sheet.h"
#include "render/page/page_content.h"

namespace kanata {

inline constexpr int kKotoTuningBlockStep = 50;

// Columns of 120 px, right to left, 128 Ticks at most, top at y = 100. The first column moves
// left by a tuning block's step for every block written (frame() does that).
inline constexpr PageFrame kKotoPageFrame{
    .layout = PageLayout::VerticalColumns,
    .pageWidth = 1200,
    .pageHeight = 1696,
    .bandThickness = 120,
    .pxPerTick = 12,
    .longestBand = 128,
    .firstBand = 1069,
    .firstBandAfterHeader = 949,
    .laterFirstBand = 1050,
    .bandStep = 120,
    .bandTop = 100,
    .titleAt = {1172, 200},
    .titleHeight = 64,
    .authorAt = {1160, 1096},
    .authorHeight = 40,
};

class KotoPageContent final : public PageContent {
 public:
  // sheet (the page sheet) must outlive the content (the renderer owns both).
  explicit KotoPageContent(const GlyphSheet& sheet) : sheet_(sheet) {}

  PageFrame frame(const Score& score, int track, const AppSettings& settings) const override;
  void drawBand(Canvas& canvas, const Score& score, int track, const AppSettings& settings,
                const Rect& window) const override;
  // With PrintTuning, one block per tuning entry of the track: a custom tuning string by
  // string, any other its name.
  std::vector<PageText> firstPageTexts(const Score& score, int track,
                                       const AppSettings& settings) const override;

 private:
  const GlyphSheet& sheet_;
};

}  // namespace kanata
