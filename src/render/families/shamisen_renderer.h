#pragma once
// The shamisen family. A track keeps its notation style and the renderer hands it to one of
// three drawings: the 文化譜 tablature (style 0), the 家庭式譜 glyphs laid out as the koto
// writes (style 1, and lyrics-pitch tracks shown as shamisen), and the movable-do numerals of
// the 研精会譜 and 青柳譜 (styles 2 and 3). Pages follow the same choice.

#include <memory>
#include <optional>

#include "render/families/notation_renderer.h"
#include "render/families/shamisen_column_pages.h"
#include "render/kit/glyph_sheet.h"
#include "render/page/numeral_row_page.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

enum class ShamisenDrawing : uint8_t {
  Bunka,       // 文化譜
  Kateishiki,  // 家庭式譜
  Numerals,    // 研精会譜, 青柳譜
};

// The drawing of track: a lyrics-pitch track is always 家庭式譜; other values than the four
// styles are drawn as numerals, as they are printed.
ShamisenDrawing shamisenDrawing(const Track& track);

class ShamisenRenderer final : public NotationRenderer {
 public:
  explicit ShamisenRenderer(const StripDecorationStyle& decorations);
  // The page contents refer to the sheets held here.
  ShamisenRenderer(const ShamisenRenderer&) = delete;
  ShamisenRenderer& operator=(const ShamisenRenderer&) = delete;

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<StripWindow> window = std::nullopt) const override;

  // The 家庭式譜 writes a note after the one before it (its substitutes): an edit reaches the
  // track's next group as well.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;

  const PageContent* pageContent(const Score& score, int track) const override;

 private:
  const StripDecorationStyle& decorationsOf(ShamisenDrawing drawing) const;

  StripDecorationStyle bunka_;
  StripDecorationStyle kateishiki_;
  GlyphSheet sheet_;
  GlyphSheet pageSheet_;
  NumeralRowPage bunkaPage_;
  KateishikiColumnPage kateishikiPage_;
  NumeralColumnPage numeralPage_;
};

std::unique_ptr<const NotationRenderer> makeShamisenRenderer(const NotationFamilyRow& row);

}  // namespace kanata
