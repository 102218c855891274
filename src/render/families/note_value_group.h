#pragma once
// A note group written in Western note values, as the wadaiko and the Western staff write it on
// screen and on pages: its items spread from its position, each the value cell of its length
// with its top where the family puts it, dots for dotted lengths and a tuplet bracket over the
// last item.

#include <cstdint>
#include <optional>

#include "core/score.h"
#include "render/kit/canvas.h"
#include "render/kit/glyph_sheet.h"

namespace kanata {

// What a family makes of one item, heights relative to the band's line c on screen (pages draw
// them at twice the size): the sheet row, the glyph's top, and the offset t its dots (c + t + 8)
// and the group's bracket (from c + t − 22, for the last item) hang from; a sharp beside it.
struct NoteValueMark {
  int row = 0;
  int64_t top = 0;
  int64_t offset = 0;
  bool sharp = false;
};

// The band a group is drawn on.
struct NoteValueBand {
  const GlyphSheet* sheet = nullptr;
  int pxPerTick = 6;
  int scale = 1;  // 1 on screen, 2 on pages (cells, fonts and heights doubled)
};

// The family's reading of one item; none: the item draws nothing.
using NoteValueMarkOf = std::optional<NoteValueMark> (*)(const NoteItem& item);

// Draws group on the line centre: item i at x = px × (p + i × E / n), two Ticks further right
// when the item length is above 7, E the effective length (a quarter for a single item longer
// than 15 Ticks).
void drawNoteValueGroup(Canvas& canvas, const ScoreEvent& group, int centre,
                        const NoteValueBand& band, NoteValueMarkOf markOf);

}  // namespace kanata
