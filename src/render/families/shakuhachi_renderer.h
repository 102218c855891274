#pragma once
// The shakuhachi family: the screen strip of both schools, in kana glyphs or fingering charts,
// with octave marks, length dashes and the school's rhythm marks over the shared decorations.

#include <memory>
#include <optional>

#include "render/families/notation_renderer.h"
#include "render/families/shakuhachi_fingering.h"
#include "render/families/shakuhachi_page.h"
#include "render/kit/glyph_sheet.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

// The family's glyph sheets, loaded once: note names and marks for the screen and for pages.
struct ShakuhachiSheets {
  GlyphSheet notes;
  GlyphSheet marks;
  GlyphSheet pageNotes;
  GlyphSheet pageMarks;

  static ShakuhachiSheets load();
};

inline constexpr int kShakuhachiScreenGlyph = kShakuhachiNoteSheet.screenCell;
inline constexpr int kShakuhachiPageGlyph = kShakuhachiNoteSheet.pageCell();
static_assert(kShakuhachiMarkSheet.screenCell == kShakuhachiScreenGlyph);

class ShakuhachiRenderer final : public NotationRenderer {
 public:
  // decorations: the family row's, as Kinko draws them.
  explicit ShakuhachiRenderer(const StripDecorationStyle& decorations)
      : sheets_(ShakuhachiSheets::load()), page_(sheets_), decorations_(decorations) {}
  // With the decorations of the family table.
  ShakuhachiRenderer();
  // The page content refers to the sheets held here.
  ShakuhachiRenderer(const ShakuhachiRenderer&) = delete;
  ShakuhachiRenderer& operator=(const ShakuhachiRenderer&) = delete;

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<StripWindow> window = std::nullopt) const override;

  // Both schools print in the same form.
  const PageContent* pageContent(const Score& /*score*/, int /*track*/) const override {
    return &page_;
  }

  // A change of the track's own events may alter every later note (octave marks, rhythm marks
  // and beams carry on from note to note), and the beam of the group that ends where it begins.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;

  const ShakuhachiSheets& sheets() const { return sheets_; }

  // The shared decorations as this school draws them: measure lines only in Tozan.
  StripDecorationStyle stripStyle(ShakuhachiSchool school) const;

 private:
  ShakuhachiSheets sheets_;
  ShakuhachiPageContent page_;
  StripDecorationStyle decorations_;
};

std::unique_ptr<const NotationRenderer> makeShakuhachiRenderer(const NotationFamilyRow& row);

}  // namespace kanata
