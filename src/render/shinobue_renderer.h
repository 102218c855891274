#pragma once
// The shinobue family: numerals (kanji for the low register when asked), register dots, small
// grace notes, sharps, length marks and under-lines, or seven-hole fingering charts, over the
// shared decorations.

#include <memory>
#include <optional>

#include "render/notation_renderer.h"
#include "render/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

class ShinobueRenderer final : public NotationRenderer {
 public:
  explicit ShinobueRenderer(const StripDecorationStyle& decorations) : decorations_(decorations) {}

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<Rect> window = std::nullopt) const override;

 private:
  StripDecorationStyle decorations_;
};

std::unique_ptr<const NotationRenderer> makeShinobueRenderer(const NotationFamilyRow& row);

}  // namespace kanata
