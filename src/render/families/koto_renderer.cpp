#include "render/families/koto_renderer.h"

#include <algorithm>

#include "core/timeline.h"
#include "document/document_change.h"
#include "render/families/koto_items.h"
#include "render/families/notation_families.h"
#include "render/kit/beat_spans.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/strip/strip_redraw.h"

namespace kanata {
namespace {

constexpr int kBox = kKotoSheet.screenCell;
constexpr int kGridHalf = 36;  // the box grid from c − 36 to c + 36
// The shoga fills the 13 px between the box grid and the nearest lyric line (c + 50): smaller
// than the lyrics, as printed shoga is, and two px higher than a 15-px line would stand.
constexpr int kShogaY = 38;

bool isLyricsPitch(const Track& track) {
  return track.kind == kKindLyricsPitch;
}

// Places the groups on the strip: their stacking at one position, and what the item drawn
// just before leaves for the next.
class KotoPainter final : public StripNoteGroupPainter {
 public:
  KotoPainter(const Score& score, int track, const GlyphSheet& sheet, int64_t extentPx)
      : score_(score),
        track_(track),
        sheet_(sheet),
        extentPx_(extentPx),
        koto_(kotoInstrument(score.tracks.at(static_cast<std::size_t>(track)))),
        lyricsPitch_(isLyricsPitch(score.tracks[static_cast<std::size_t>(track)])) {}

  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    const ScoreEvent& e = group.event;
    const int stacked = state_.stackFor(e.pos);
    if (!group.visible) {
      state_.previous = kotoPreviousAfter(e, state_.previous);
      return;
    }
    const int c = group.centre;
    // Each further group at one position stands a box higher; kind 15 starts three boxes up.
    const int k = (lyricsPitch_ ? -24 : 12) - kBox * stacked;
    const KotoGroupFrame frame{
        .sheet = sheet_,
        .box = kBox,
        .axis = TimeAxis::Across,
        .end = extentPx_,
        .koto = koto_,
        .lyricsPitch = lyricsPitch_,
        .repeatMarks = false,
        .box0 = {clampPx(stripX(e.pos)), c + k - kBox / 2},
        .shoga0 = {clampPx(stripX(e.pos)), c + kShogaY},
        .shogaFont = kSmallFont,
    };
    drawKotoGroup(canvas, frame, e, state_.previous);
    drawTupletBracket(canvas, e, c + k, {lyricsPitch_ ? -22 : -34, {-3, -6}});
  }

  // The box grid belongs to the time axis: its two long sides, then the lines across it, which
  // the glyphs knock out where they meet.
  void paintGround(Canvas& canvas, const BeatSpans& spans, int c,
                   const StripCull& /*cull*/) override {
    const int right = clampPx(stripX(spans.end()));
    canvas.line({0, c - kGridHalf}, {right, c - kGridHalf}, kBlackPen);
    canvas.line({0, c + kGridHalf}, {right, c + kGridHalf}, kBlackPen);
  }

  void paintRuled(Canvas& canvas, const BeatSpans& spans, int c, const StripCull& cull) override {
    forEachKotoGridLine(cull.firstTick(), std::min(spans.end(), cull.lastTick()),
                        [&](int64_t t, KotoGridLine line) {
                          const int x = clampPx(stripX(t));
                          const int top = line == KotoGridLine::HalfQuarter ? c - 6 : c - kGridHalf;
                          canvas.line({x, top}, {x, c + kGridHalf}, kBlackPen);
                          if (line == KotoGridLine::Whole) {
                            canvas.line({x + 1, top}, {x + 1, c + kGridHalf}, kBlackPen);
                          }
                        });
  }

  // The state at a group is read back from the groups just before it.
  bool resumeAt(std::size_t end) override {
    const auto& events = score_.events;
    std::optional<std::size_t> last;
    for (std::size_t i = end; i > 0; --i) {
      const ScoreEvent& e = events[i - 1];
      if (e.track != track_ || !isNoteGroup(e.type)) continue;
      if (!last) {
        last = i - 1;
        state_.position = e.pos;
      } else if (e.pos == *state_.position) {
        state_.stacked = std::min(state_.stacked + 1, 1 << 16);
      } else {
        break;
      }
    }
    for (std::size_t i = end; i > 0; --i) {
      const ScoreEvent& e = events[i - 1];
      if (e.track != track_ || !isNoteGroup(e.type)) continue;
      const KotoPrevious after = kotoPreviousAfter(e, {-2, -2});
      if (after.string != -2) {
        state_.previous = after;
        break;
      }
    }
    return true;
  }

 private:
  const Score& score_;
  int track_;
  const GlyphSheet& sheet_;
  int64_t extentPx_;
  KotoInstrument koto_;
  bool lyricsPitch_;
  KotoWalkState state_;
};

}  // namespace

KotoRenderer::KotoRenderer(const StripDecorationStyle& decorations)
    : SheetPairRenderer(kKotoSheet), decorations_(decorations) {}

void KotoRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                             const AppSettings& /*settings*/,
                             std::optional<StripWindow> window) const {
  if (!score.hasTrack(track)) return;
  const Tick extent = drawExtent(score);
  KotoPainter painter(score, track, sheet_, stripX(extent));
  drawDecoratedStrip(canvas, score, track, size, window, decorations_, &painter);
}

TickRange KotoRenderer::redrawRange(const Score& score, int track, int changedTrack,
                                    TickRange changed) const {
  const TickRange drawn = decoratedRedrawRange(score, track, changedTrack, changed, decorations_);
  if (changedTrack != kAllTracks && changedTrack != track) return drawn;
  if (changed.empty() || changed.isEverything() || !score.hasTrack(track)) return drawn;
  // The track's first group after the change reads the last item before it.
  auto next = std::lower_bound(score.events.begin(), score.events.end(), changed.end,
                               [](const ScoreEvent& e, Tick tick) { return e.pos < tick; });
  next = std::find_if(next, score.events.end(),
                      [&](const ScoreEvent& e) { return e.track == track && isNoteGroup(e.type); });
  if (next == score.events.end()) return drawn;
  return drawn.united(
      decoratedRedrawRange(score, track, track, TickRange::of(*next), decorations_));
}

std::unique_ptr<const NotationRenderer> makeKotoRenderer(const NotationFamilyRow& row) {
  return std::make_unique<KotoRenderer>(row.decorations);
}

}  // namespace kanata
