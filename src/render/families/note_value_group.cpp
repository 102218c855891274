/*
 * Draws one note group in Western note values. drawNoteValueGroup wraps the group, line and band
 * in a GroupDrawer that lives only for that call. draw picks a single sheet column from the item
 * length, asks the family's markOf for each item's row and heights, and places the items from the
 * group's position. Dots are read from the group's whole length, and a group of two or more items
 * gets a numbered bracket hung from the last drawn item's offset.
 */
#include "render/families/note_value_group.h"

#include <string>

#include "core/timeline.h"
#include "render/families/note_value_cells.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

constexpr Font kNoteDotFont{FontFace::ArialBold, 10};
// A long value stands two Ticks right of its beat.
constexpr int64_t kLongShiftTicks = 2;
// Item lengths of 8 and up, the quarter, half and whole columns, take the shift.
constexpr int64_t kLongFrom = 8;
// A dotted half with two dots writes its dot 21 Ticks on.
constexpr int64_t kLateDotTicks = 21;

// Dots are read from the group length: for 7 and 14 both oneDot and secondDot hold, which gives
// two dots.
bool oneDot(int64_t length) {
  return length == 3 || length == 6 || length == 7 || length == 12 || length == 14;
}
bool secondDot(int64_t length) {
  return length == 7 || length == 14;
}

class GroupDrawer {
 public:
  GroupDrawer(Canvas& canvas, const ScoreEvent& group, int centre, const NoteValueBand& band)
      : canvas_(canvas), group_(group), c_(centre), band_(band), s_(band.scale) {}

  void draw(NoteValueMarkOf markOf) {
    const auto n = static_cast<int64_t>(group_.items.size());
    if (n == 0) return;
    const int64_t length = group_.len;
    const int64_t effective = n == 1 && length > 15 ? kTicksPerQuarter : length;
    // One column serves every item: length 12 over 4 items gives w = 12 / 3 = 4, the eighth
    // column.
    const int64_t w = noteValueItemLength(group_);
    const int column = noteValueColumn(w);
    const int64_t px = band_.pxPerTick;
    const int64_t start = int64_t{group_.pos} * px + (w >= kLongFrom ? kLongShiftTicks * px : 0);
    std::optional<int64_t> lastOffset;
    // An item that markOf rejects keeps its slot, so the others stay in place: pos 10, length 12,
    // 3 items and px 6 put them at 60, 84 and 108.
    for (int64_t i = 0; i < n; ++i) {
      const std::optional<NoteValueMark> mark = markOf(group_.items[static_cast<std::size_t>(i)]);
      if (!mark) continue;
      lastOffset = mark->offset;
      item(*mark, column, start + px * i * effective / n);
    }
    if (n > 1) bracket(lastOffset.value_or(0));
  }

 private:
  int y(int64_t height) const { return clampPx(c_ + s_ * height); }

  void item(const NoteValueMark& mark, int column, int64_t wideX) {
    const int x = clampPx(wideX);
    canvas_.blitGlyph(*band_.sheet,
                      {column, mark.row, s_ * kNoteValueCellWidth, s_ * kNoteValueCellHeight},
                      {x, y(mark.top)});
    if (mark.sharp) {
      canvas_.text({x - 3 * s_, y(mark.offset + 1)}, "#", Font{FontFace::ArialBold, 15 * s_});
    }
    const Font dotFont{kNoteDotFont.face, kNoteDotFont.height * s_};
    const int dotY = y(mark.offset + 8);
    const int64_t length = group_.len;
    if (oneDot(length)) canvas_.text({x + 16 * s_, dotY}, "・", dotFont);
    if (secondDot(length)) canvas_.text({x + 24 * s_, dotY}, "・", dotFont);
    if (length == 28) {
      canvas_.text({clampPx(wideX + kLateDotTicks * band_.pxPerTick), dotY}, "・", dotFont);
    }
  }

  // Ticks at the ends, a gap for the number in the middle, over the last item.
  void bracket(int64_t offset) {
    const auto n = static_cast<int64_t>(group_.items.size());
    const int64_t px = band_.pxPerTick;
    const int64_t xs = int64_t{group_.pos} * px;
    const int64_t length = group_.len;
    // Same example: a = 60 + 18 − 4 = 74 and b = 60 + 54 + 4 = 118, with the number's gap centred
    // at m = 96.
    const int a = clampPx(xs + px * length / (n + 1) - 4 * s_);
    const int b = clampPx(xs + px * length * n / (n + 1) + 4 * s_);
    const int m = clampPx((int64_t{a} + b) / 2);
    const int top = y(offset - 26);
    const int ticksFrom = y(offset - 22);
    canvas_.line({a, ticksFrom}, {a, top}, kBlackPen);
    canvas_.line({b, ticksFrom}, {b, top}, kBlackPen);
    canvas_.line({a, top}, {m - 6 * s_, top}, kBlackPen);
    canvas_.line({b, top}, {m + 6 * s_, top}, kBlackPen);
    canvas_.text({m - 3 * s_, y(offset - 32)}, std::to_string(n), Font{kSmallFont.face, 12 * s_});
  }

  Canvas& canvas_;
  const ScoreEvent& group_;
  int c_;
  const NoteValueBand& band_;
  int s_;
};

}  // namespace

void drawNoteValueGroup(Canvas& canvas, const ScoreEvent& group, int centre,
                        const NoteValueBand& band, NoteValueMarkOf markOf) {
  // Without a sheet nothing is drawn, bracket included.
  if (band.sheet == nullptr) return;
  GroupDrawer(canvas, group, centre, band).draw(markOf);
}

}  // namespace kanata
