#include "render/families/shinobue_renderer.h"

#include "render/families/notation_families.h"
#include "render/families/shinobue_items.h"
#include "render/strip/strip_redraw.h"

namespace kanata {
namespace {

class ShinobuePainter final : public StripNoteGroupPainter {
 public:
  ShinobuePainter(const AppSettings& settings, int64_t extentPx)
      : settings_(settings), band_{kStripPxPerTick, extentPx} {}

  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    if (group.visible) {
      drawShinobueGroup(canvas, group.event, group.centre + group.stack, band_, settings_);
    }
  }

  // Each group is drawn from its own fields alone: nothing runs on from note to note.
  bool resumeAt(std::size_t /*end*/) override { return true; }

 private:
  const AppSettings& settings_;
  NumeralBand band_;
};

constexpr NumeralRowForm kShinobueRows{
    .lyricY = 16,  // below a chart's bottom hole (c + 35), as on the strip
    .tuning = true,
    .tallerWithTempo = false,
    .half = 15,
    // The charts reach from c − 48 to c + 35 and the texts along the top are the tuning,
    // signature and tempo marks': comments go under the chart and the lyric lines.
    .commentY = 37,
    .commentUnderLyrics = true,
    .breathTextY = -32,
    .drawGroup = drawShinobueGroup,
};

}  // namespace

ShinobueRenderer::ShinobueRenderer(const StripDecorationStyle& decorations)
    : decorations_(decorations), page_(kShinobueRows) {}

void ShinobueRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                                 const AppSettings& settings,
                                 std::optional<StripWindow> window) const {
  if (!score.hasTrack(track)) return;
  ShinobuePainter painter(settings, stripX(drawExtent(score)));
  drawDecoratedStrip(canvas, score, track, size, window, decorations_, &painter);
}

TickRange ShinobueRenderer::redrawRange(const Score& score, int track, int changedTrack,
                                        TickRange changed) const {
  return decoratedRedrawRange(score, track, changedTrack, changed, decorations_);
}

std::unique_ptr<const NotationRenderer> makeShinobueRenderer(const NotationFamilyRow& row) {
  return std::make_unique<ShinobueRenderer>(row.decorations);
}

}  // namespace kanata
