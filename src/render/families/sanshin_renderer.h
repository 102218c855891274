#pragma once
// The sanshin family (工工四): each beat a box of the grid, the position characters large on
// the quarter grid and small between quarters and in chord runs, with technique corners, 開音,
// 押下, fingers and string numbers; bracket repeats, and ties between the strings' heights.
// Pages in landscape columns of 190 px.

#include <memory>
#include <optional>

#include "render/families/sanshin_page.h"
#include "render/families/sheet_pair_renderer.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

class SanshinRenderer final : public SheetPairRenderer<SanshinPageContent> {
 public:
  explicit SanshinRenderer(const StripDecorationStyle& decorations);

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<StripWindow> window = std::nullopt) const override;

  // The groups of a chord run start at one position, which the shared reach covers; the ties
  // are drawn here, so their reach is added.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;

 private:
  StripDecorationStyle decorations_;
};

std::unique_ptr<const NotationRenderer> makeSanshinRenderer(const NotationFamilyRow& row);

}  // namespace kanata
