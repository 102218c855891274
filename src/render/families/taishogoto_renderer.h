#pragma once
// The taishogoto family: numerals with their accidentals, a register dot below or above, the
// finger as a kanji digit and the two picking marks, with the numeral families' length marks,
// over the shared decorations.

#include <memory>
#include <optional>

#include "render/families/notation_renderer.h"
#include "render/page/numeral_row_page.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

class TaishogotoRenderer final : public NotationRenderer {
 public:
  explicit TaishogotoRenderer(const StripDecorationStyle& decorations);

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<StripWindow> window = std::nullopt) const override;

  // Nothing carries from one group to the next: the shared reach covers an edit.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;

  // Rows of 150 px, 170 with tempo texts; no tuning labels.
  const PageContent* pageContent(const Score& /*score*/, int /*track*/) const override {
    return &page_;
  }

 private:
  StripDecorationStyle decorations_;
  NumeralRowPage page_;
};

std::unique_ptr<const NotationRenderer> makeTaishogotoRenderer(const NotationFamilyRow& row);

}  // namespace kanata
