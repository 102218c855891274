/*
 * Draws the strips of the families written in Western note values. drawStrip hands the shared
 * decorated-strip walk a NoteValuePainter made for that call. The painter draws each group through
 * drawNoteValueGroup on a screen band over the renderer's sheet, and draws the form's fixed lines
 * across the draw extent. Nothing from the score outlives the call.
 */
#include "render/families/note_value_renderer.h"

#include "core/timeline.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/strip/strip_redraw.h"

namespace kanata {
namespace {

class NoteValuePainter final : public StripNoteGroupPainter {
 public:
  NoteValuePainter(const NoteValueForm& form, const GlyphSheet& sheet, int64_t extentPx)
      : form_(form), band_{&sheet, kStripPxPerTick, 1}, extentPx_(extentPx) {}

  // No chord stacking: every group stands on the line.
  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    // Hidden groups draw nothing; the band's scale is 1, the screen size.
    if (group.visible) drawNoteValueGroup(canvas, group.event, group.centre, band_, form_.markOf);
  }

  // Each group is drawn from its own fields alone.
  bool resumeAt(std::size_t /*end*/) override { return true; }

  void paintGround(Canvas& canvas, const BeatSpans& spans, int centre,
                   const StripCull& cull) override {
    // A form with no fixed lines leaves the ground to the decorations.
    if (form_.drawGround != nullptr) form_.drawGround(canvas, spans, centre, extentPx_, cull);
  }

 private:
  const NoteValueForm& form_;
  NoteValueBand band_;
  int64_t extentPx_;
};

}  // namespace

NoteValueRenderer::NoteValueRenderer(const NoteValueForm& form,
                                     const StripDecorationStyle& decorations,
                                     std::unique_ptr<const PageContent> page)
    : form_(form),
      decorations_(decorations),
      sheet_(GlyphSheet::load(kNoteValueSheet.screenId)),
      page_(std::move(page)) {}

void NoteValueRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                                  const AppSettings& /*settings*/,
                                  std::optional<StripWindow> window) const {
  // A track outside the score draws nothing, not even decorations.
  if (!score.hasTrack(track)) return;
  NoteValuePainter painter(form_, sheet_, stripX(drawExtent(score)));
  drawDecoratedStrip(canvas, score, track, size, window, decorations_, &painter);
}

TickRange NoteValueRenderer::redrawRange(const Score& score, int track, int changedTrack,
                                         TickRange changed) const {
  // The family's own decorations alone set the reach.
  return decoratedRedrawRange(score, track, changedTrack, changed, decorations_);
}

}  // namespace kanata
