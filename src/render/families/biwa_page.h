#pragma once
// The biwa on pages: rows 250 px tall at 8 px a Tick, 128 Ticks at most, stacked down the page;
// the tuning label, signature and tempo texts along the top of each row, then the four group
// lines with the notes and marks as on screen, the lyrics below.

#include "render/kit/glyph_sheet.h"
#include "render/page/page_content.h"

namespace kanata {

inline constexpr PageFrame kBiwaPageFrame{
    .layout = PageLayout::HorizontalRows,
    .pageWidth = 1200,
    .pageHeight = 1696,
    .bandThickness = 250,
    .pxPerTick = 8,
    .longestBand = 128,
};

class BiwaPageContent final : public PageContent {
 public:
  // sheet (the page sheet) must outlive the content (the renderer owns both).
  explicit BiwaPageContent(const GlyphSheet& sheet) : sheet_(sheet) {}

  PageFrame frame(const Score& /*score*/, int /*track*/,
                  const AppSettings& /*settings*/) const override {
    return kBiwaPageFrame;
  }
  void drawBand(Canvas& canvas, const Score& score, int track, const AppSettings& settings,
                const Rect& window) const override;

 private:
  const GlyphSheet& sheet_;
};

}  // namespace kanata
