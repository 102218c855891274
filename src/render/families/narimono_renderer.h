#pragma once
// The narimono: the drums of the dance ensemble on four coloured lines with their calls and the
// strokes linking one note to an earlier one; on pages in columns of 380 px (260 without the
// flute line).

#include <memory>

#include "render/families/narimono_page.h"
#include "render/families/sheet_pair_renderer.h"

namespace kanata {

struct NotationFamilyRow;

class NarimonoRenderer final : public SheetPairRenderer<NarimonoPageContent> {
 public:
  NarimonoRenderer();

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<StripWindow> window = std::nullopt) const override;

  // A link reaches back to the latest stroke of a line before it, and every later link may run
  // to a changed stroke: from the earliest stroke the changed items may link to, to the end.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;
};

std::unique_ptr<const NotationRenderer> makeNarimonoRenderer(const NotationFamilyRow& row);

}  // namespace kanata
