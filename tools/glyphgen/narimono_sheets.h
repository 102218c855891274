#pragma once
// The narimono sheet (346 / 353): the stroke glyphs of the four drum lines, each row in its
// drum's colour.

#include "sheet_table.h"

namespace kanata::glyphgen {

const SheetTable& narimonoSheet();

}  // namespace kanata::glyphgen
