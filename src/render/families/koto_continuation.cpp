#include "render/families/koto_continuation.h"

#include <algorithm>

#include "render/kit/glyph_sheet.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

constexpr int64_t kBoxTicks = 4;
constexpr int64_t kQuarter = 8;

bool onQuarterGrid(Tick pos) {
  return pos % kQuarter == 0;
}

// The point d px further along the time axis than box.
Point along(const KotoMarkStyle& style, Point box, int64_t d) {
  if (style.axis == TimeAxis::Across) return {clampPx(box.x + d), box.y};
  return {box.x, clampPx(box.y + d)};
}

// How far along the axis box lies from the drawing's start.
int64_t offsetOf(const KotoMarkStyle& style, Point box) {
  return style.axis == TimeAxis::Across ? box.x : box.y;
}

// The marks of one single item: s-th boxes after it, s counted in boxes.
class MarkRun {
 public:
  MarkRun(Canvas& canvas, const KotoMarkStyle& style, Point box, bool rest)
      : canvas_(canvas), style_(style), box_(box), rest_(rest) {}

  // Returns false once the marks have passed the drawing's end.
  bool mark(int64_t boxes) {
    return put(rest_ ? style_.cells.restCircle : style_.cells.noteMark, boxes);
  }
  bool halfMark(int64_t boxes) {
    return put(rest_ ? style_.cells.restTriangle : style_.cells.noteHalfMark, boxes);
  }

 private:
  bool put(Point cell, int64_t boxes) {
    const int64_t d = boxes * style_.box;
    if (offsetOf(style_, box_) + d >= style_.end) return false;
    blitKotoCell(canvas_, style_, cell, along(style_, box_, d));
    return true;
  }

  Canvas& canvas_;
  const KotoMarkStyle& style_;
  Point box_;
  bool rest_;
};

void drawMarks(Canvas& canvas, const KotoMarkStyle& style, const KotoGroupSpan& group,
               const KotoItemMarks& item) {
  const int64_t len = group.len;
  const bool onGrid = onQuarterGrid(group.pos);
  // A 28-Tick note off the grid ends on it: three whole quarters after its first half.
  const int64_t q = len == 28 && !onGrid ? 3 : (len - kQuarter) / kQuarter;
  MarkRun run(canvas, style, item.box, item.rest);
  for (int64_t m = 0; m < q; ++m) {
    if (!run.mark(2 * m + (onGrid ? 2 : 1))) return;
  }
  const int64_t marks = q > 0 ? q : 0;
  if (!onGrid && (len == 8 || (len >= 16 && len <= 24) || len == 32)) {
    run.halfMark(2 * marks + 1);
  } else if (len == 28 && onGrid) {
    run.halfMark(6);
  } else if (len == 12 || len == 14) {
    if (onGrid) {
      run.halfMark(2);
    } else {
      run.mark(1);
    }
  }
}

void drawLyricsPitchLine(Canvas& canvas, const KotoMarkStyle& style, const KotoGroupSpan& group,
                         const KotoItemMarks& item) {
  const int64_t perItem = group.count > 1 ? group.len / (group.count - 1) : group.len;
  if (perItem < 5) return;
  const int64_t room = style.end - offsetOf(style, item.box);
  if (room <= style.box) return;
  const int64_t stop = std::min(style.box / kBoxTicks * perItem - 1, room);
  // Through the middle of the glyph row (a page column's middle).
  const int half = style.box / 2;
  const Point middle = style.axis == TimeAxis::Across ? Point{item.box.x, item.box.y + half}
                                                      : Point{item.box.x + half, item.box.y};
  canvas.line(along(style, middle, style.box), along(style, middle, stop), kBlackPen);
}

}  // namespace

bool kotoItemsSqueezed(const KotoGroupSpan& group) {
  return group.count > 0 && group.len / group.count < kBoxTicks;
}

void blitKotoCell(Canvas& canvas, const KotoMarkStyle& style, Point cell, Point box,
                  bool squeezed) {
  const GlyphCell glyph{cell.x, cell.y, style.box, style.box};
  if (!squeezed) {
    canvas.blitGlyph(style.sheet, glyph, box);
    return;
  }
  // Half a box along the time axis, full size across it.
  const Point far = along(style, box, style.box / 2);
  const Rect dest = style.axis == TimeAxis::Across ? Rect{box.x, box.y, far.x, box.y + style.box}
                                                   : Rect{box.x, box.y, box.x + style.box, far.y};
  canvas.blitGlyphScaled(style.sheet, glyph, dest);
}

void drawKotoRestAndMarks(Canvas& canvas, const KotoMarkStyle& style, const KotoGroupSpan& group,
                          const KotoItemMarks& item) {
  if (item.rest) {
    const bool circle = group.len >= kQuarter && onQuarterGrid(group.pos);
    const bool squeezed = group.len < kQuarter && kotoItemsSqueezed(group);
    blitKotoCell(canvas, style, circle ? style.cells.restCircle : style.cells.restTriangle,
                 item.box, squeezed);
  }
  if (item.lyricsPitch) {
    drawLyricsPitchLine(canvas, style, group, item);
  } else if (group.count == 1) {
    drawMarks(canvas, style, group, item);
  }
}

}  // namespace kanata
