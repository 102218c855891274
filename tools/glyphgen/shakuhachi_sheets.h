#pragma once
// The shakuhachi sheets: the notes of both schools (321 / 322) and the octave, rest and beat
// marks drawn beside them (324 / 325).

#include "sheet_table.h"

namespace kanata::glyphgen {

const SheetTable& shakuhachiNoteSheet();
const SheetTable& shakuhachiMarkSheet();

}  // namespace kanata::glyphgen
