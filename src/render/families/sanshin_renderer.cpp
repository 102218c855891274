#include "render/families/sanshin_renderer.h"

#include <algorithm>

#include "core/timeline.h"
#include "render/families/notation_families.h"
#include "render/families/sanshin_cells.h"
#include "render/kit/beat_spans.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/tie_curve.h"
#include "render/kit/windowed_canvas.h"
#include "render/strip/strip_redraw.h"

namespace kanata {
namespace {

constexpr int kCell = kSanshinSheet.screenCell;
constexpr int kLowerCell = kSanshinLowerCell;
// The grid, from the centre line: the top line, the boxes' top and their bottom.
constexpr int kGridTop = -45;
constexpr int kBoxTop = -20;
constexpr int kBoxBottom = 22;
constexpr int kRepeatY = -50;
constexpr int kPenMargin = 8;

GlyphCell upperCell(int column, int row) {
  return {column, row, kCell, kCell};
}

GlyphCell lowerCell(int column, int row) {
  return {column, row + kSanshinLowerRowOffset, kLowerCell, kLowerCell};
}

// The height of a string on the strip: 男絃 lowest, 女絃 highest; a value outside the three
// strings is taken as the nearest string.
int stringHeight(int centre, int32_t string) {
  return centre + 15 * (2 - std::clamp(string, 1, 3));
}

// The beat boxes: three lines along the strip and a wall at every beat.
void drawGridLines(Canvas& canvas, const BeatSpans& spans, int c) {
  const int right = clampPx(stripX(spans.end()));
  for (const int y : {c + kGridTop, c + kBoxTop, c + kBoxBottom})
    canvas.line({0, y}, {right, y}, kBlackPen);
}

void drawBeatWalls(Canvas& canvas, const BeatSpans& spans, int c, const StripCull& cull) {
  spans.forEachBeatLine(cull.firstTick(), cull.lastTick(), [&](Tick tick) {
    const int x = clampPx(stripX(tick));
    canvas.line({x, c + kBoxTop}, {x, c + kBoxBottom}, kBlackPen);
  });
}

// The bracket glyphs at the start and the end of each repeat: triangle or circle form, no count.
void drawRepeats(Canvas& canvas, const Score& score, const GlyphSheet& sheet, int c,
                 const StripCull& cull) {
  for (const RepeatEntry& repeat : score.repeats) {
    const int64_t x0 = stripX(repeat.pos);
    const int64_t x1 = stripX(int64_t{repeat.pos} + repeat.span) - kCell;
    if (!cull.mayTouch(std::min(x0, x1) - kPenMargin, std::max(x0, x1) + kCell + kPenMargin))
      continue;
    const int form = repeat.style == RepeatMarkStyle::Circle ? 1 : 0;
    canvas.blitGlyph(sheet, upperCell(2 * form + 1, kSanshinMarkRow), {clampPx(x0), c + kRepeatY});
    canvas.blitGlyph(sheet, upperCell(2 * form + 2, kSanshinMarkRow), {clampPx(x1), c + kRepeatY});
  }
}

class SanshinPainter final : public StripNoteGroupPainter {
 public:
  SanshinPainter(const Score& score, int track, const GlyphSheet& sheet)
      : score_(score), runs_(score, track), sheet_(sheet) {}

  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    const SanshinRun run = runs_.next(group.index);
    if (!group.visible) return;
    const ScoreEvent& e = group.event;
    const auto n = static_cast<int64_t>(e.items.size());
    const int64_t effective = e.len > 15 && n == 1 ? kTicksPerQuarter : e.len;
    for (int64_t i = 0; i < n; ++i) {
      const int64_t x = stripX(e.pos) + kStripPxPerTick * i * effective / n + 10;
      const SanshinItemPlan plan =
          planSanshinItem(e.items[static_cast<std::size_t>(i)], e.pos, run);
      // 開音 stands at the end of the item's own share of the group.
      item(canvas, plan, run, x, kStripPxPerTick * effective / n, group.centre);
    }
  }

  bool resumeAt(std::size_t end) override {
    runs_.resumeAt(end);
    return true;
  }

  // The grid and the bracket repeats come before the notes, the beat walls as ruled lines: a
  // note drawn over a wall (an off-beat eighth) stands on a white knock-out of its ink.
  void paintGround(Canvas& canvas, const BeatSpans& spans, int centre,
                   const StripCull& cull) override {
    drawGridLines(canvas, spans, centre);
    drawRepeats(canvas, score_, sheet_, centre, cull);
  }

  void paintRuled(Canvas& canvas, const BeatSpans& spans, int centre,
                  const StripCull& cull) override {
    drawBeatWalls(canvas, spans, centre, cull);
  }

 private:
  void item(Canvas& canvas, const SanshinItemPlan& plan, const SanshinRun& run, int64_t x,
            int64_t share, int c) const {
    int64_t written = x;
    switch (plan.form) {
      case SanshinForm::None:
        return;
      case SanshinForm::Rest:
      case SanshinForm::Upper:
        canvas.blitGlyph(sheet_, upperCell(plan.column, plan.row), {clampPx(x), c - 15});
        if (plan.markColumn) {
          canvas.blitGlyph(sheet_, upperCell(*plan.markColumn, kSanshinMarkRow),
                           {clampPx(x), c - 15});
        }
        break;
      case SanshinForm::Lower:
        written = x + (run.follow > 0 ? 8 * run.follow - 15 * run.index : 0);
        lower(canvas, plan, run, written, c);
        break;
    }
    if (plan.open) canvas.text({clampPx(written + share - 14), c + 7}, "Ｖ", kTextFont);
    if (plan.finger > 0) {
      canvas.text({clampPx(x + 2), c + 8}, sanshinFingerText(plan.finger), kTextFont);
    }
    if (plan.stringMark > 0) {
      canvas.text({clampPx(x + 12), c + 8}, sanshinStringText(plan.stringMark), kTextFont);
    }
  }

  void lower(Canvas& canvas, const SanshinItemPlan& plan, const SanshinRun& run, int64_t x,
             int c) const {
    const int width = 100 / plan.widthDivisor;
    const Point at{clampPx(x + 2), c - 13};
    blitNarrow(canvas, lowerCell(plan.column, plan.row), at, width);
    if (plan.markColumn) {
      blitNarrow(canvas, lowerCell(*plan.markColumn, kSanshinMarkRow), at, width);
    }
    if (run.follow > 0) {
      canvas.line({clampPx(x + 4), c - 15}, {clampPx(x + 2 + width), c - 15}, kBlackPen);
      canvas.line({clampPx(x + 4), c - 14}, {clampPx(x + 2 + width), c - 14}, kBlackPen);
    }
    if (plan.pressed) {
      canvas.line({clampPx(x + 4), c + 15}, {clampPx(x + 27), c + 15}, kBlackPen);
      canvas.line({clampPx(x + 4), c + 16}, {clampPx(x + 27), c + 16}, kBlackPen);
    }
  }

  // A lower cell drawn width px wide: 25, or squeezed to 20 in a run of three.
  void blitNarrow(Canvas& canvas, const GlyphCell& cell, Point at, int width) const {
    if (width == cell.width) {
      canvas.blitGlyph(sheet_, cell, at);
    } else {
      canvas.blitGlyphScaled(sheet_, cell, {at.x, at.y, at.x + width, at.y + cell.height});
    }
  }

  const Score& score_;
  SanshinRuns runs_;
  const GlyphSheet& sheet_;
};

// A tie runs below the notes from the height of one string to that of another.
void drawTies(Canvas& canvas, const Score& score, int track, int c, const StripCull& cull) {
  for (const ScoreEvent& e : score.events) {
    if (e.track != track || e.type != EventType::Tie) continue;
    const int64_t x = stripX(e.pos);
    const int64_t w = stripX(e.len);
    if (!cull.mayTouch(std::min(x, x + w) - kPenMargin, std::max(x, x + w) + kPenMargin)) continue;
    const int from = stringHeight(c, e.tieFrom);
    const int to = stringHeight(c, e.tieTo);
    drawTieCurve(canvas, TimeAxis::Across, {x, w, from, to, 10});
  }
}

}  // namespace

SanshinRenderer::SanshinRenderer(const StripDecorationStyle& decorations)
    : SheetPairRenderer(kSanshinSheet), decorations_(decorations) {}

void SanshinRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                                const AppSettings& /*settings*/,
                                std::optional<StripWindow> window) const {
  if (!score.hasTrack(track)) return;
  SanshinPainter painter(score, track, sheet_);
  drawDecoratedStrip(canvas, score, track, size, window, decorations_, &painter);
  // The ties between strings are the family's own, drawn after the walk through the same
  // window.
  std::optional<WindowedCanvas> windowed;
  if (window) windowed.emplace(canvas, *window);
  drawTies(windowed ? static_cast<Canvas&>(*windowed) : canvas, score, track, size.stripHeight / 2,
           StripCull(window));
}

TickRange SanshinRenderer::redrawRange(const Score& score, int track, int changedTrack,
                                       TickRange changed) const {
  StripDecorationStyle withTies = decorations_;
  withTies.ties = true;  // a tie's reach is its span, as the shared ties have it
  return decoratedRedrawRange(score, track, changedTrack, changed, withTies);
}

std::unique_ptr<const NotationRenderer> makeSanshinRenderer(const NotationFamilyRow& row) {
  return std::make_unique<SanshinRenderer>(row.decorations);
}

}  // namespace kanata
