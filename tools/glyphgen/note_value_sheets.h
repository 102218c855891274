#pragma once
// The note-value sheet of the wadaiko and the Western staff (362 / 361): notes with stems up,
// the same with cross heads, and rests, from the whole note to the thirty-second. Its glyphs
// are drawn with the pen, not from a font: the value is the cell's column, the form its row.

#include <QPainter>

#include "sheet_table.h"

namespace kanata::glyphgen {

const SheetTable& noteValueSheet();

// Paints the note value of cell (column, row) into its 20 × 30 screen-px box.
void paintNoteValue(QPainter& painter, int column, int row);

}  // namespace kanata::glyphgen
