#pragma once

#include "painted_sheet.h"

namespace kanata::glyphgen {

// The sanshin sheet: the position characters as the sanshin row table names them, large in the
// upper part and again in the narrow lower part, with the rest, repeat and technique marks.
const PaintedSheet& sanshinSheet();

}  // namespace kanata::glyphgen
