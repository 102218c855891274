#pragma once
// The gagaku winds on pages: columns 250 px wide, time running down at 6 px a Tick, the hole
// names (the sho's pipe and chord names) down the column with the sung syllables to their right
// and the beat marks at the right edge, as the strip has them above; comments and tempo marks
// down the left edge.

#include "render/families/gagaku_cells.h"
#include "render/kit/glyph_sheet.h"
#include "render/page/page_content.h"

namespace kanata {

// Columns of 250 px, right to left, 256 Ticks at most, on pages of 1200 × 1696.
inline constexpr PageFrame kGagakuPageFrame{
    .layout = PageLayout::VerticalColumns,
    .pageWidth = 1200,
    .pageHeight = 1696,
    .bandThickness = 250,
    .pxPerTick = 6,
    .longestBand = 256,
    .firstBand = 950,
    .firstBandAfterHeader = 700,
    .laterFirstBand = 950,
    .bandStep = 239,
    .bandTop = 50,
    .titleAt = {1107, 300},
    .titleHeight = 64,
    .authorAt = {1095, 1096},
    .authorHeight = 40,
};

// Where a cell's centre stands across the column: the strip's offsets from its centre line
// (the cell's top there and the stacking offset), turned so that above on the strip is right
// in the column.
int gagakuPageAcross(int screenTop, int screenStack);

class GagakuPageContent final : public PageContent {
 public:
  // sheet (the page sheet) must outlive the content (the renderer owns both).
  GagakuPageContent(GagakuWind wind, const GlyphSheet& sheet) : wind_(wind), sheet_(sheet) {}

  PageFrame frame(const Score& /*score*/, int /*track*/,
                  const AppSettings& /*settings*/) const override {
    return kGagakuPageFrame;
  }
  void drawBand(Canvas& canvas, const Score& score, int track, const AppSettings& settings,
                const Rect& window) const override;

 private:
  GagakuWind wind_;
  const GlyphSheet& sheet_;
};

}  // namespace kanata
