#pragma once
// The shamisen's pages in columns, time running down, placed right to left: the 家庭式譜 in
// columns of 120 px at 12 px a Tick with the page sheet's cells, as the koto prints; the
// 研精会譜 and 青柳譜 in columns of 200 px (220 with tempo marks) at 8 px a Tick, the numerals
// standing on their strings across the column. Measure lines cross the column; comments run
// down its left edge, signature, tempo and tuning texts down its right edge.

#include "render/kit/glyph_sheet.h"
#include "render/page/page_content.h"

namespace kanata {

class KateishikiColumnPage final : public PageContent {
 public:
  // sheet (the page sheet) must outlive the content (the renderer owns both).
  explicit KateishikiColumnPage(const GlyphSheet& sheet) : sheet_(sheet) {}

  PageFrame frame(const Score& score, int track, const AppSettings& settings) const override;
  void drawBand(Canvas& canvas, const Score& score, int track, const AppSettings& settings,
                const Rect& window) const override;

 private:
  const GlyphSheet& sheet_;
};

class NumeralColumnPage final : public PageContent {
 public:
  PageFrame frame(const Score& score, int track, const AppSettings& settings) const override;
  void drawBand(Canvas& canvas, const Score& score, int track, const AppSettings& settings,
                const Rect& window) const override;
};

}  // namespace kanata
