#pragma once
// The 家庭式譜 cells of one shamisen item: its numeral by string (三の糸 Arabic, 二の糸 kanji,
// 一の糸 kanji with 亻) or the substitute that stands for it, the small sign laid over it and the
// finger written one box above; and the rests and continuation marks the koto's rules give it.
// Plain decisions, shared by the screen strip and the page columns.

#include <optional>

#include "core/note_item.h"
#include "core/score.h"
#include "render/families/koto_continuation.h"
#include "render/kit/canvas.h"

namespace kanata {

// The item drawn just before on the track: its note and string (a rest's note matches none).
struct KateishikiPrevious {
  int32_t note = -1;
  int32_t string = 0;
};

struct KateishikiGlyphs {
  std::optional<Point> main;     // (column, row) of the numeral or its substitute
  std::optional<Point> overlay;  // a small technique sign over the numeral
  std::optional<Point> finger;   // the finger's cell, one box above
};

// The cells of a sounding note (rests and values below −1 have none), given the item drawn just
// before on the track, if any.
KateishikiGlyphs kateishikiGlyphs(const ShamisenItem& item,
                                  const std::optional<KateishikiPrevious>& previous);

// The sheet's rest and continuation cells, for the koto's rules.
inline constexpr KotoMarkCells kKateishikiMarkCells{{0, 3}, {1, 3}, {2, 3}, {3, 3}};

}  // namespace kanata
