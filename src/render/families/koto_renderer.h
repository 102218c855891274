#pragma once
// The koto family: the 13-string and 17-string koto and the lyrics-pitch tracks shown as either,
// written as string names in a grid of boxes, one box per half quarter, with their press forms,
// technique and sign-code signs, glissandi, rests and continuation marks from one glyph sheet.
// Pages in columns of 120 px at 12 px a Tick, with the tuning blocks and the repeat signs.

#include <memory>
#include <optional>

#include "render/families/koto_page.h"
#include "render/families/sheet_pair_renderer.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

class KotoRenderer final : public SheetPairRenderer<KotoPageContent> {
 public:
  explicit KotoRenderer(const StripDecorationStyle& decorations);

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<StripWindow> window = std::nullopt) const override;

  // A スクイ爪 reads the item drawn before it: a change reaches the track's next group.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;

 private:
  StripDecorationStyle decorations_;
};

std::unique_ptr<const NotationRenderer> makeKotoRenderer(const NotationFamilyRow& row);

}  // namespace kanata
