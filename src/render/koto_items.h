#pragma once
// One koto note group as the strip and the page columns both draw it: each item's string in its
// press form (or its stand-in), sign codes, technique signs, glissandi with the end string and
// the wavy line, the rest and continuation marks, and the shoga. Along the time axis a 4-Tick
// box is one cell; "higher" on the strip is to the right in a page column.

#include <cstdint>
#include <limits>
#include <optional>

#include "core/score.h"
#include "render/canvas.h"
#include "render/koto_cells.h"
#include "render/koto_continuation.h"

namespace kanata {

class GlyphSheet;

// What the item drawn just before on the track leaves for the next: its string and press.
struct KotoPrevious {
  int32_t string = -1;
  int32_t raise = 0;
};

struct KotoGroupFrame {
  const GlyphSheet& sheet;
  int box = 24;  // a cell's px; a Tick is box / 4 px along the axis
  TimeAxis axis = TimeAxis::Across;
  // Where the drawing ends along the axis, in the coordinates of box0: marks and wavy lines stop
  // there.
  int64_t end = std::numeric_limits<int64_t>::max();
  KotoInstrument koto{};
  bool lyricsPitch = false;  // kind 15: the line instead of marks
  bool repeatMarks = false;  // pages with KotoRepeat: "ゝ" for a repeated string
  Point box0;                // the first item's box (top-left), stacking applied
  Point shoga0;              // where the first item's shoga starts
  Font shogaFont{};
};

// Draws the group's items in order, reading and updating previous.
void drawKotoGroup(Canvas& canvas, const KotoGroupFrame& frame, const ScoreEvent& group,
                   KotoPrevious& previous);

// The item drawn last in group (the state the next group reads); previous when it has none.
KotoPrevious kotoPreviousAfter(const ScoreEvent& group, KotoPrevious previous);

}  // namespace kanata
