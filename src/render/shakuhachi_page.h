#pragma once
// The shakuhachi on pages: one 200-px column per band, time running down at 8 px a Tick, the
// notes on the centre line x = 60 with their marks beside them, and the tuning, signature,
// tempo and repeat marks down the right-hand side.

#include "render/page_content.h"

namespace kanata {

struct ShakuhachiSheets;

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
