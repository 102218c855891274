#include "render/families/shamisen_kateishiki_strip.h"

#include <algorithm>

#include "core/timeline.h"
#include "render/kit/tie_curve.h"

namespace kanata {
namespace {

constexpr int kBox = 24;
constexpr int kHalfBox = kBox / 2;
// The glyph row's line k: below the strip centre, well above it on a lyrics-pitch track; each
// group already at the position lifts the next one.
constexpr int kRowLine = 12;
constexpr int kLyricsPitchRowLine = -24;
constexpr int kStackStep = 16;
// The grid: two lines 6 px either side of the centre, ticks at quarters and half quarters.
constexpr int kGridHalf = 6;
constexpr int kHalfTickTop = -1;
constexpr Tick kHalfQuarter = 4;
constexpr Tick kWhole = 32;
// The tie hangs below the glyphs.
constexpr int kTieEnds = 24;
constexpr int kTieSag = 34;
constexpr TupletBracketPlacement kBracket{.top = -34, .number = {-3, -6}};
constexpr int kLyricsPitchBracketDrop = 12;

}  // namespace

KateishikiPainter::KateishikiPainter(const Score& score, int track, const GlyphSheet& sheet,
                                     int reachRight)
    : score_(score),
      track_(track),
      lyricsPitch_(score.tracks[static_cast<std::size_t>(track)].kind == kKindLyricsPitch),
      extent_(drawExtent(score)),
      reachRight_(reachRight),
      marks_{.sheet = sheet,
             .cells = kKateishikiMarkCells,
             .box = kBox,
             .axis = TimeAxis::Across,
             .end = stripX(drawExtent(score))} {}

void KateishikiPainter::paintGroup(Canvas& canvas, const StripNoteGroup& group) {
  const ScoreEvent& e = group.event;
  stacked_ = lastPosition_ == e.pos ? stacked_ + 1 : 0;
  lastPosition_ = e.pos;
  const int k = (lyricsPitch_ ? kLyricsPitchRowLine : kRowLine) - kStackStep * stacked_;
  const int top = group.centre + k - kHalfBox;
  const auto n = static_cast<int64_t>(e.items.size());
  const int64_t effective = n == 1 && e.len > 15 ? kTicksPerQuarter : e.len;
  const KotoGroupSpan span{e.pos, e.len, static_cast<int>(n)};
  // A lyrics-pitch tuplet's line runs a whole per-item length past its item, which for two
  // items is past the group's end: it stops where the group's ink may reach, so a window sees
  // the same calls as the whole strip.
  KotoMarkStyle marks = marks_;
  marks.end = std::min(
      marks_.end, stripX(e.pos) + stripX(std::max<int64_t>(e.len, kTicksPerQuarter)) + reachRight_);
  const bool squeezed = kotoItemsSqueezed(span);
  for (int64_t i = 0; i < n; ++i) {
    const auto* item = std::get_if<ShamisenItem>(&e.items[static_cast<std::size_t>(i)]);
    if (item == nullptr) continue;
    if (group.visible && item->note >= -1) {
      const Point box{clampPx(stripX(e.pos) + kStripPxPerTick * i * effective / n), top};
      const KateishikiGlyphs glyphs = kateishikiGlyphs(*item, previous_);
      if (glyphs.main) blitKotoCell(canvas, marks, *glyphs.main, box, squeezed);
      if (glyphs.overlay) blitKotoCell(canvas, marks, *glyphs.overlay, box, squeezed);
      if (glyphs.finger) blitKotoCell(canvas, marks, *glyphs.finger, {box.x, box.y - kBox});
      drawKotoRestAndMarks(canvas, marks, span,
                           {.box = box, .rest = item->note == -1, .lyricsPitch = lyricsPitch_});
    }
    previous_ = KateishikiPrevious{item->note, item->string};
  }
  if (group.visible && n > 1) {
    TupletBracketPlacement bracket = kBracket;
    if (lyricsPitch_) bracket.top += kLyricsPitchBracketDrop;
    drawTupletBracket(canvas, e, group.centre + k, bracket);
  }
}

bool KateishikiPainter::resumeAt(std::size_t end) {
  const auto own = [&](const ScoreEvent& e) { return e.track == track_ && isNoteGroup(e.type); };
  std::size_t last = std::min(end, score_.events.size());
  while (last > 0 && !own(score_.events[last - 1]))
    --last;
  if (last == 0) return true;
  const ScoreEvent& before = score_.events[last - 1];
  for (auto item = before.items.rbegin(); item != before.items.rend(); ++item) {
    if (const auto* shamisen = std::get_if<ShamisenItem>(&*item)) {
      previous_ = KateishikiPrevious{shamisen->note, shamisen->string};
      break;
    }
  }
  // The groups at the last group's position, back to where the position changed.
  lastPosition_ = before.pos;
  stacked_ = -1;
  for (std::size_t i = last; i > 0; --i) {
    const ScoreEvent& e = score_.events[i - 1];
    if (!own(e)) continue;
    if (e.pos != before.pos) break;
    ++stacked_;
  }
  return true;
}

void KateishikiPainter::paintGround(Canvas& canvas, const BeatSpans& /*spans*/, int centre,
                                    const StripCull& cull) {
  const int right = clampPx(stripX(extent_));
  canvas.line({0, centre - kGridHalf}, {right, centre - kGridHalf}, kBlackPen);
  canvas.line({0, centre + kGridHalf}, {right, centre + kGridHalf}, kBlackPen);
  const int64_t first = std::max<int64_t>(0, cull.firstTick()) / kHalfQuarter * kHalfQuarter;
  const int64_t last = std::min<int64_t>(int64_t{extent_} - 1, cull.lastTick());
  for (int64_t t = first; t <= last; t += kHalfQuarter) {
    const int x = clampPx(stripX(t));
    if (t % kTicksPerQuarter != 0) {
      canvas.line({x, centre + kHalfTickTop}, {x, centre + kGridHalf}, kBlackPen);
      continue;
    }
    canvas.line({x, centre - kGridHalf}, {x, centre + kGridHalf}, kBlackPen);
    if (t % kWhole == 0) {
      canvas.line({x + 1, centre - kGridHalf}, {x + 1, centre + kGridHalf}, kBlackPen);
    }
  }
}

bool KateishikiPainter::paintTie(Canvas& canvas, const ScoreEvent& tie, int centre) {
  const int64_t x = stripX(tie.pos);
  const int64_t w = stripX(tie.len);
  drawTieCurve(canvas, TimeAxis::Across,
               {x, w, centre + kTieEnds, centre + kTieEnds, kTieSag - kTieEnds});
  return true;
}

}  // namespace kanata
