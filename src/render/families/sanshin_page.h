#pragma once
// The sanshin on pages: landscape pages of vertical columns 190 px wide, time running down at
// 12 px a Tick, three 4/4 measures a column. Each beat is a box down the column with the
// characters in it (chord runs side by side), fingers and string numbers at its left, 開音 and
// the lyrics at its right; the repeat brackets left of the boxes; comments, signatures, tempo
// marks and the tuning labels down the right.

#include "render/kit/glyph_sheet.h"
#include "render/page/page_content.h"

namespace kanata {

inline constexpr PageFrame kSanshinPageFrame{
    .layout = PageLayout::VerticalColumns,
    .pageWidth = 1696,
    .pageHeight = 1220,
    .bandThickness = 190,
    .pxPerTick = 12,
    .longestBand = 96,
    .firstBand = 1506,
    .firstBandAfterHeader = 1506 - 179,
    .laterFirstBand = 1506,
    .bandStep = 179,
    .bandTop = 10,
    .titleAt = {1506 + 127, 100},
    .titleHeight = 64,
    .authorAt = {1506 + 115, 720},
    .authorHeight = 40,
};

class SanshinPageContent final : public PageContent {
 public:
  // sheet (the page sheet) must outlive the content (the renderer owns both).
  explicit SanshinPageContent(const GlyphSheet& sheet) : sheet_(sheet) {}

  PageFrame frame(const Score& /*score*/, int /*track*/,
                  const AppSettings& /*settings*/) const override {
    return kSanshinPageFrame;
  }
  void drawBand(Canvas& canvas, const Score& score, int track, const AppSettings& settings,
                const Rect& window) const override;

 private:
  const GlyphSheet& sheet_;
};

}  // namespace kanata
