#pragma once
// The strips written in Western note values from the shared sheet, the wadaiko's one line and
// the Western staff's two staves: one renderer, told by the family's form how an item reads and
// which fixed lines the strip carries.

#include <cstdint>
#include <memory>
#include <optional>

#include "render/families/notation_renderer.h"
#include "render/families/note_value_group.h"
#include "render/kit/beat_spans.h"
#include "render/kit/glyph_sheet.h"
#include "render/page/page_content.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

struct NoteValueForm {
  NoteValueMarkOf markOf = nullptr;
  // The family's fixed lines, after the beat and measure lines; extentPx is 6 × DrawExtent.
  void (*drawGround)(Canvas& canvas, const BeatSpans& spans, int centre, int64_t extentPx,
                     const StripCull& cull) = nullptr;
};

class NoteValueRenderer final : public NotationRenderer {
 public:
  // page: the family's page form (none: not printed); it may refer to the renderer's sheets.
  NoteValueRenderer(const NoteValueForm& form, const StripDecorationStyle& decorations,
                    std::unique_ptr<const PageContent> page = nullptr);

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& settings,
                 std::optional<StripWindow> window = std::nullopt) const override;

  // Nothing carries from one group to the next: the shared reach covers an edit.
  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override;

  const PageContent* pageContent(const Score& /*score*/, int /*track*/) const override {
    return page_.get();
  }

 private:
  NoteValueForm form_;
  StripDecorationStyle decorations_;
  GlyphSheet sheet_;
  std::unique_ptr<const PageContent> page_;
};

}  // namespace kanata
