#pragma once
// The shakuhachi family: the screen strip of both schools, in kana glyphs or fingering charts,
// with octave marks, length dashes and the school's rhythm marks over the shared decorations.

#include <optional>

#include "render/glyph_sheet.h"
#include "render/notation_renderer.h"
#include "render/shakuhachi_fingering.h"
#include "render/shakuhachi_page.h"
#include "render/strip_decorations.h"

namespace kanata {

// The family's glyph sheets, loaded once: note names and marks for the screen and for pages.
struct ShakuhachiSheets {
  GlyphSheet notes;      // 321, cells 30
  GlyphSheet marks;      // 324, cells 30
  GlyphSheet pageNotes;  // 322, cells 60
  GlyphSheet pageMarks;  // 325, cells 60

  static ShakuhachiSheets load();
};

inline constexpr int kShakuhachiScreenGlyph = 30;
inline constexpr int kShakuhachiPageGlyph = 60;

class ShakuhachiRenderer final : public NotationRenderer {
 public:
  ShakuhachiRenderer() : sheets_(ShakuhachiSheets::load()), page_(sheets_) {}
  // The page content refers to the sheets held here.
  ShakuhachiRenderer(const ShakuhachiRenderer&) = delete;
  ShakuhachiRenderer& operator=(const ShakuhachiRenderer&) = delete;

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<Rect> window = std::nullopt) const override;

  const PageContent* pageContent() const override { return &page_; }

  // A change of the track's own events may alter every later note (octave marks, rhythm marks
  // and beams carry on from note to note), and the beam of the group that ends where it begins.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;

  const ShakuhachiSheets& sheets() const { return sheets_; }

  // The shared decorations as this school draws them: measure lines only in Tozan.
  static StripDecorationStyle stripStyle(ShakuhachiSchool school);

 private:
  ShakuhachiSheets sheets_;
  ShakuhachiPageContent page_;
};

}  // namespace kanata
