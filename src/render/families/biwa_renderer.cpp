#include "render/families/biwa_renderer.h"

#include <algorithm>
#include <string>

#include "core/timeline.h"
#include "document/document_change.h"
#include "render/families/biwa_marks.h"
#include "render/families/notation_families.h"
#include "render/kit/beat_spans.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/windowed_canvas.h"
#include "render/strip/strip_redraw.h"

namespace kanata {
namespace {

constexpr int kPenMargin = 8;

// The repeat sign of the other strips, its lines and bars across all four group lines.
void drawTallRepeats(Canvas& canvas, const Score& score, int c, const StripCull& cull) {
  for (const RepeatEntry& repeat : score.repeats) {
    const int64_t x0 = stripX(repeat.pos);
    const int64_t x1 = stripX(int64_t{repeat.pos} + repeat.span);
    if (!cull.mayTouch(std::min(x0, x1) - kPenMargin, std::max(x0, x1) + 400)) continue;
    drawBiwaRepeat(canvas, c, clampPx(x0), clampPx(x1), repeat.count);
  }
}

class BiwaPainter final : public StripNoteGroupPainter {
 public:
  BiwaPainter(const Score& score, int track, const GlyphSheet& sheet)
      : score_(score), track_(track), sheet_(sheet) {}

  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    const ScoreEvent& e = group.event;
    const bool endsHere = previousEnd_ == int64_t{e.pos};
    previousEnd_ = int64_t{e.pos} + e.len;
    if (!group.visible) return;
    const auto n = static_cast<int64_t>(e.items.size());
    const int64_t effective = e.len > 15 && n == 1 ? kTicksPerQuarter : e.len;
    const BiwaBand band{group.centre, &sheet_, kBiwaSheet.screenCell, kBiwaSheet.screenCell};
    for (int64_t i = 0; i < n; ++i) {
      const int64_t x = stripX(e.pos) + kStripPxPerTick * (i + 1) * effective / (n + 1);
      drawBiwaItem(canvas, band, e.items[static_cast<std::size_t>(i)], clampPx(x), endsHere);
    }
  }

  bool resumeAt(std::size_t end) override {
    for (std::size_t i = std::min(end, score_.events.size()); i > 0; --i) {
      const ScoreEvent& e = score_.events[i - 1];
      if (e.track == track_ && isNoteGroup(e.type)) {
        previousEnd_ = int64_t{e.pos} + e.len;
        break;
      }
    }
    return true;
  }

  // The group lines come before the notes, the tall repeat signs as ruled lines: a note drawn
  // over a repeat's line or bar stands on a white knock-out of its ink.
  void paintGround(Canvas& canvas, const BeatSpans& spans, int centre,
                   const StripCull& /*cull*/) override {
    drawBiwaLines(canvas, centre, clampPx(stripX(spans.end())));
  }

  void paintRuled(Canvas& canvas, const BeatSpans& /*spans*/, int centre,
                  const StripCull& cull) override {
    drawTallRepeats(canvas, score_, centre, cull);
  }

 private:
  const Score& score_;
  int track_;
  const GlyphSheet& sheet_;
  std::optional<int64_t> previousEnd_;
};

void drawTies(Canvas& canvas, const Score& score, int track, int c, const StripCull& cull) {
  for (const ScoreEvent& e : score.events) {
    if (e.track != track || e.type != EventType::Tie) continue;
    const int64_t x = stripX(e.pos);
    const int64_t w = stripX(e.len);
    if (!cull.mayTouch(std::min(x, x + w) - kPenMargin, std::max(x, x + w) + kPenMargin)) continue;
    drawBiwaTie(canvas, c, e, x, w);
  }
}

}  // namespace

BiwaRenderer::BiwaRenderer(const StripDecorationStyle& decorations)
    : SheetPairRenderer(kBiwaSheet), decorations_(decorations) {}

void BiwaRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                             const AppSettings& /*settings*/,
                             std::optional<StripWindow> window) const {
  if (!score.hasTrack(track)) return;
  BiwaPainter painter(score, track, sheet_);
  drawDecoratedStrip(canvas, score, track, size, window, decorations_, &painter);
  // The ties between group lines are the family's own, drawn after the walk through the same
  // window.
  std::optional<WindowedCanvas> windowed;
  if (window) windowed.emplace(canvas, *window);
  drawTies(windowed ? static_cast<Canvas&>(*windowed) : canvas, score, track, size.stripHeight / 2,
           StripCull(window));
}

TickRange BiwaRenderer::redrawRange(const Score& score, int track, int changedTrack,
                                    TickRange changed) const {
  StripDecorationStyle withTies = decorations_;
  withTies.ties = true;  // a tie's reach is its span, as the shared ties have it
  TickRange reach = decoratedRedrawRange(score, track, changedTrack, changed, withTies);
  if (reach.empty() || reach.isEverything()) return reach;
  if (changedTrack != kAllTracks && changedTrack != track) return reach;
  // ユリ draws no triangle where the group before ends: the groups of the track that start
  // over the changed groups' reach (where one of them ends) and the first group after the
  // change (whose group before may be another now) are drawn again.
  const LyricCensus census(score);
  const auto begin = std::lower_bound(score.events.begin(), score.events.end(), changed.start,
                                      [](const ScoreEvent& e, Tick tick) { return e.pos < tick; });
  const Tick limit = reach.end;
  for (auto e = begin; e != score.events.end(); ++e) {
    if (e->track != track || !isNoteGroup(e->type)) continue;
    if (const std::optional<InkSpan> ink = eventInk(*e, track, census, withTies)) {
      reach = reach.united(inkTicks(*ink));
    }
    if (e->pos >= limit) break;
  }
  return reach;
}

std::unique_ptr<const NotationRenderer> makeBiwaRenderer(const NotationFamilyRow& row) {
  return std::make_unique<BiwaRenderer>(row.decorations);
}

}  // namespace kanata
