#pragma once
// Draws sheets from their tables: every cell from text outlines and pen strokes, so the page
// sheet is the screen sheet drawn again at twice the size, not an enlarged bitmap.

#include <QImage>

#include "sheet_table.h"

class QPainter;

namespace kanata::glyphgen {

// The side of a cell in the units the cell layout is written in; a 30-px cell is one px a unit.
inline constexpr double kCellUnits = 30.0;

// Paints one cell's content into the square (0, 0) .. (kCellUnits, kCellUnits) of painter.
void paintCell(QPainter& painter, const CellSpec& cell);

// The whole sheet with cells of cellPixels: ink in its row's colour (black unless the table
// colours the row) on a transparent background, ARGB32.
QImage paintSheet(const SheetTable& table, int cellPixels);

}  // namespace kanata::glyphgen
