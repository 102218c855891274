#pragma once
// The length marks of the families that write their notes as numerals (the shinobue and the
// taishogoto): a "―" on every further quarter of a long note, dots beside a dotted length and
// one to three under-lines below a short one. Both families place them alike around an item
// centred at x on its group's line y = c + k.

#include <cstdint>

#include "core/timeline.h"
#include "render/canvas.h"

namespace kanata {

// The numeral families' own faces: the numerals, and the dots and small marks.
inline constexpr Font kNumeralFont{FontFace::ArialBold, 25};
inline constexpr Font kDotFont{FontFace::ArialBold, 10};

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

// Draws the marks around the item at x on the line y. Dashes stop at extentPx, where the strip's
// drawing ends (a crafted length cannot make endless calls).
void drawNumeralLengthMarks(Canvas& canvas, const NumeralLengthMarks& marks, int x, int y,
                            int64_t extentPx);

}  // namespace kanata
