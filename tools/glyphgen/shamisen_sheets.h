#pragma once
// The shamisen sheet (356 / 355) of the 家庭式譜: the positions of each string as it writes them
// (三の糸 in Arabic numerals, 二の糸 in kanji, 一の糸 in kanji with 亻), and a row of marks.

#include "sheet_table.h"

namespace kanata::glyphgen {

const SheetTable& shamisenSheet();

}  // namespace kanata::glyphgen
