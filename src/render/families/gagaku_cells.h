#pragma once
// Which cell of its sheet each item of a hichiriki, ryuteki or sho track shows and how high it
// stands, and which beat mark a measure carries. Plain decisions, shared by the screen strip
// and the page columns; the geometry of each surface is theirs.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/note_item.h"
#include "core/score.h"
#include "render/kit/beat_spans.h"
#include "render/kit/glyph_sheet_ids.h"

namespace kanata {

enum class GagakuWind : uint8_t { Hichiriki, Ryuteki, Sho };

const GlyphSheetSpec& gagakuSheet(GagakuWind wind);

// Rows of the mark row.
inline constexpr int kGagakuMarkRow = 4;
inline constexpr int kGagakuRestColumn = 0;    // ○
inline constexpr int kGagakuStrongColumn = 1;  // ●
inline constexpr int kGagakuWeakColumn = 2;    // •

// A note group lies on the beat grid when it starts on a beat (every 16 Ticks); off it, its items
// are the small cells, 9 px higher.
inline constexpr int kGagakuGridTicks = 16;
inline constexpr int kGagakuOffGridRise = 9;
bool onGagakuGrid(int64_t pos);

struct GagakuCell {
  int column = 0;
  int row = 0;
  int top = 0;  // of the 30-px screen cell, relative to the strip centre c
  bool operator==(const GagakuCell&) const = default;
};

// The cell an item shows, none for an item that names no cell (a value off the sheet, or an
// item of another instrument's layout).
std::optional<GagakuCell> gagakuItemCell(GagakuWind wind, const NoteItem& item, bool onGrid);

// The syllable column of a hichiriki or ryuteki item that is not a sounding note; none for a
// kana sign off the sheet.
std::optional<int> gagakuSyllableColumn(int32_t note, int32_t sign);

// The beat mark of the measure with index i (from 0) within its signature span: ● on every
// fourth measure from the third, • on the others.
constexpr int gagakuBeatMarkColumn(int64_t measureIndex) {
  return measureIndex % 4 == 2 ? kGagakuStrongColumn : kGagakuWeakColumn;
}

// The top of the beat marks' cells relative to c.
int gagakuBeatMarkTop(GagakuWind wind);

// The beat mark stands a quarter into its measure.
inline constexpr Tick kGagakuBeatMarkOffset = 8;

// Calls f(item cell, offset of the item from the group's start along the band in px) for every
// item of group e that names a cell; scale is the px per Tick along the band. A single note
// longer than 15 Ticks sits on its first half note, the items of a group spread over its span.
template <typename F>
void forEachGagakuItem(GagakuWind wind, const ScoreEvent& e, int scale, F&& f) {
  const auto n = static_cast<int64_t>(e.items.size());
  const int64_t effective = n == 1 && e.len > 15 ? kGagakuGridTicks : e.len;
  const bool grid = onGagakuGrid(e.pos);
  for (int64_t i = 0; i < n; ++i) {
    const std::optional<GagakuCell> cell =
        gagakuItemCell(wind, e.items[static_cast<std::size_t>(i)], grid);
    if (cell) f(*cell, scale * (i + 1) * effective / (n + 1));
  }
}

// Calls f(measure start Tick, mark column) for every measure start from `from` to `to`, in
// order, the mark counted from the first measure of its signature span.
template <typename F>
void forEachGagakuBeatMark(const BeatSpans& spans, int64_t from, int64_t to, F&& f) {
  for (const BeatSpan& span : spans.spans()) {
    const int64_t length = span.measureLength;
    if (length <= 0 || span.end <= span.start) continue;
    int64_t index = std::max<int64_t>(0, (from - span.start) / length);
    for (int64_t t = span.start + index * length; t < span.end && t <= to; t += length, ++index)
      f(t, gagakuBeatMarkColumn(index));
  }
}

}  // namespace kanata
