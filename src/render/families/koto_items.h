#pragma once
// One koto note group as the strip and the page columns both draw it: each item's string in its
// press form (or its stand-in), sign codes, technique signs, glissandi with the end string and
// the wavy line, the rest and continuation marks, and the shoga. Along the time axis a 4-Tick
// box is one cell; "higher" on the strip is to the right in a page column.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/score.h"
#include "render/families/koto_cells.h"
#include "render/families/koto_continuation.h"
#include "render/kit/canvas.h"

namespace kanata {

class GlyphSheet;

// What the item drawn just before on the track leaves for the next: its string and press.
struct KotoPrevious {
  int32_t string = -1;
  int32_t raise = 0;
};

// What carries from group to group along a track: the stacking of groups at one position and
// the item drawn just before.
struct KotoWalkState {
  std::optional<Tick> position;
  int stacked = 0;
  KotoPrevious previous{};

  // Takes the next group's position; returns how many groups stand under it there.
  int stackFor(Tick pos) {
    stacked = position == pos ? std::min(stacked + 1, 1 << 16) : 0;
    position = pos;
    return stacked;
  }
};

// The box grid marks quarters whatever the time signature: a line every quarter, doubled every
// whole note, and a short one at each half quarter. Calls draw(tick, line) for the Ticks of the
// lines in from .. to (from 0 on).
enum class KotoGridLine : uint8_t { HalfQuarter, Quarter, Whole };
template <typename Draw>
void forEachKotoGridLine(int64_t from, int64_t to, Draw draw) {
  for (int64_t t = std::max<int64_t>(0, from) / 4 * 4; t < to; t += 4) {
    draw(t, t % 8 != 0    ? KotoGridLine::HalfQuarter
            : t % 32 != 0 ? KotoGridLine::Quarter
                          : KotoGridLine::Whole);
  }
}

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
  bool verticalShoga = false;  // down a page column
};

// Draws the group's items in order, reading and updating previous.
void drawKotoGroup(Canvas& canvas, const KotoGroupFrame& frame, const ScoreEvent& group,
                   KotoPrevious& previous);

// The item drawn last in group (the state the next group reads); previous when it has none.
KotoPrevious kotoPreviousAfter(const ScoreEvent& group, KotoPrevious previous);

}  // namespace kanata
