#pragma once
// The biwa family: a four-line tablature, one line per string group, with open-string circles,
// stopped-note triangles and their written numbers, the rest and sign cells and the technique
// marks; pages in rows of 250 px.

#include <memory>
#include <optional>

#include "render/families/biwa_page.h"
#include "render/families/sheet_pair_renderer.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

class BiwaRenderer final : public SheetPairRenderer<BiwaPageContent> {
 public:
  explicit BiwaRenderer(const StripDecorationStyle& decorations);

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<StripWindow> window = std::nullopt) const override;

  // ユリ looks at the group before: a change reaches the group that starts where it ends, and
  // the ties drawn here reach over their span.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;

 private:
  StripDecorationStyle decorations_;
};

std::unique_ptr<const NotationRenderer> makeBiwaRenderer(const NotationFamilyRow& row);

}  // namespace kanata
