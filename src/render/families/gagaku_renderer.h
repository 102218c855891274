#pragma once
// The gagaku winds: hichiriki, ryuteki and sho strips of hole names, sung syllables, pipe and
// chord names from their glyph sheets, large on the beat grid and small between beats, with a
// beat mark a quarter into every measure over the family's few decorations; on pages in
// columns of 250 px.

#include <memory>

#include "render/families/gagaku_cells.h"
#include "render/families/gagaku_page.h"
#include "render/families/notation_renderer.h"
#include "render/kit/glyph_sheet.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

class GagakuRenderer final : public NotationRenderer {
 public:
  GagakuRenderer(GagakuWind wind, const StripDecorationStyle& decorations);
  // The page content refers to the page sheet held here.
  GagakuRenderer(const GagakuRenderer&) = delete;
  GagakuRenderer& operator=(const GagakuRenderer&) = delete;

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<StripWindow> window = std::nullopt) const override;

  // Items carry nothing from one group to the next: the shared reach covers an edit.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;

  const PageContent* pageContent(const Score& /*score*/, int /*track*/) const override {
    return &page_;
  }

 private:
  GagakuWind wind_;
  GlyphSheet sheet_;
  GlyphSheet pageSheet_;
  GagakuPageContent page_;
  StripDecorationStyle decorations_;
};

std::unique_ptr<const NotationRenderer> makeHichirikiRenderer(const NotationFamilyRow& row);
std::unique_ptr<const NotationRenderer> makeRyutekiRenderer(const NotationFamilyRow& row);
std::unique_ptr<const NotationRenderer> makeShoRenderer(const NotationFamilyRow& row);

}  // namespace kanata
