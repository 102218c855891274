#pragma once
// The gagaku winds: hichiriki, ryuteki and sho strips of hole names, sung syllables, pipe and
// chord names from their glyph sheets, large on the beat grid and small between beats, with a
// beat mark a quarter into every measure over the family's few decorations; on pages in
// columns of 250 px.

#include <memory>

#include "render/families/gagaku_cells.h"
#include "render/families/gagaku_page.h"
#include "render/families/sheet_pair_renderer.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

class GagakuRenderer final : public SheetPairRenderer<GagakuPageContent> {
 public:
  GagakuRenderer(GagakuWind wind, const StripDecorationStyle& decorations);

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<StripWindow> window = std::nullopt) const override;

  // Items carry nothing from one group to the next: the shared reach covers an edit.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;

 private:
  GagakuWind wind_;
  StripDecorationStyle decorations_;
};

std::unique_ptr<const NotationRenderer> makeHichirikiRenderer(const NotationFamilyRow& row);
std::unique_ptr<const NotationRenderer> makeRyutekiRenderer(const NotationFamilyRow& row);
std::unique_ptr<const NotationRenderer> makeShoRenderer(const NotationFamilyRow& row);

}  // namespace kanata
