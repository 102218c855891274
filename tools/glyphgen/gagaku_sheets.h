#pragma once
// The gagaku wind sheets: hichiriki (380 / 379) and ryuteki (382 / 381) with the sung syllables
// and their hole names, sho (384 / 383) with its pipe and chord names; each with a row of rest
// and beat marks.

#include "sheet_table.h"

namespace kanata::glyphgen {

const SheetTable& hichirikiSheet();
const SheetTable& ryutekiSheet();
const SheetTable& shoSheet();

}  // namespace kanata::glyphgen
