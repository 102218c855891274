#pragma once
// What the families that write their notes as numerals (the shinobue and the taishogoto) draw
// alike, on screen and on pages: where a group's items stand along the band, and their length
// marks: a "―" on every further quarter of a long note, dots beside a dotted length and one to
// three under-lines below a short one, around an item centred at x on its group's line y.

#include <cstdint>
#include <variant>

#include "core/score.h"
#include "core/timeline.h"
#include "render/kit/canvas.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

// The numeral families' own faces: the numerals, and the dots and small marks.
inline constexpr Font kNumeralFont{FontFace::ArialBold, 25};
inline constexpr Font kDotFont{FontFace::ArialBold, 10};

// The band a group is drawn on: px per Tick along it, and the px where its drawing ends.
struct NumeralBand {
  int pxPerTick = kStripPxPerTick;
  int64_t extentPx = 0;
  int quarterPx() const { return kTicksPerQuarter * pxPerTick; }
};

// Calls draw(item, x) for each item of e in Item's layout, x being where it is centred: spread
// evenly over the group's length, a single note longer than 15 Ticks on its first quarter.
// Items of another layout are passed over.
template <typename Item, typename Draw>
void forEachNumeralItem(const ScoreEvent& e, const NumeralBand& band, Draw draw) {
  const auto count = static_cast<int64_t>(e.items.size());
  const int64_t effective = count == 1 && e.len > 15 ? kTicksPerQuarter : e.len;
  for (int64_t i = 0; i < count; ++i) {
    const auto* item = std::get_if<Item>(&e.items[static_cast<std::size_t>(i)]);
    if (item == nullptr) continue;
    const int64_t x = int64_t{e.pos} * band.pxPerTick +
                      int64_t{band.pxPerTick} * (i + 1) * effective / (count + 1);
    draw(*item, clampPx(x));
  }
}

struct NumeralLengthMarks {
  int64_t dashes = 0;    // "―", a quarter (48 px) apart after the item
  int dots = 0;          // 0 to 2 beside the item
  bool longDot = false;  // a dotted whole-and-three-quarters: one dot three quarters on
  int underLines = 0;    // 0 to 3 below the item
  int32_t width = 0;     // w: the length per item the under-lines are read from
  bool operator==(const NumeralLengthMarks&) const = default;
};

// The marks of an item of a group of itemCount items lasting length Ticks. Dashes are only for
// a single item.
NumeralLengthMarks numeralLengthMarks(Tick length, int itemCount);

// Draws the marks around the item at x on the line y. Dashes stop at the band's extent (a
// crafted length cannot make endless calls).
void drawNumeralLengthMarks(Canvas& canvas, const NumeralLengthMarks& marks, int x, int y,
                            const NumeralBand& band);

}  // namespace kanata
