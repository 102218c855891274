#pragma once
// The shinobue family: numerals (kanji for the low register when asked), register dots, small
// grace notes, sharps, length marks and under-lines, or seven-hole fingering charts, over the
// shared decorations.

#include <memory>
#include <optional>

#include "render/families/notation_renderer.h"
#include "render/page/numeral_row_page.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

class ShinobueRenderer final : public NotationRenderer {
 public:
  explicit ShinobueRenderer(const StripDecorationStyle& decorations);

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<StripWindow> window = std::nullopt) const override;

  // Nothing carries from one group to the next: the shared reach covers an edit.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;

  // Rows of 150 px; the kanji and fingering settings act as on screen.
  const PageContent* pageContent(const Score& /*score*/, int /*track*/) const override {
    return &page_;
  }

 private:
  StripDecorationStyle decorations_;
  NumeralRowPage page_;
};

std::unique_ptr<const NotationRenderer> makeShinobueRenderer(const NotationFamilyRow& row);

}  // namespace kanata
