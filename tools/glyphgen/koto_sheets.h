#pragma once
// The koto sheet (358 / 357): string names and digits in their four press forms, and the marks
// row: rests, held-note marks, the repeat mark, technique and sign-code signs, サ/カ, arrows and
// the wavy glissando line.

#include "sheet_table.h"

namespace kanata::glyphgen {

const SheetTable& kotoSheet();

}  // namespace kanata::glyphgen
