#pragma once
// A lyrics track's own strip: its syllables on the centre line, over the beat lines and the
// repeat signs. No pages.

#include <memory>
#include <optional>

#include "render/families/notation_renderer.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

class LyricsRenderer final : public NotationRenderer {
 public:
  explicit LyricsRenderer(const StripDecorationStyle& decorations) : decorations_(decorations) {}

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<StripWindow> window = std::nullopt) const override;

  // Only the track's own syllables are drawn: a change elsewhere reaches nothing.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;

 private:
  StripDecorationStyle decorations_;
};

std::unique_ptr<const NotationRenderer> makeLyricsRenderer(const NotationFamilyRow& row);

}  // namespace kanata
