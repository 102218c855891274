#pragma once

#include "painted_sheet.h"

namespace kanata::glyphgen {

// The biwa signs: five circles holding a cross (ハタキ), ス (カラ撥), マ (the rest), 上 and 下.
const PaintedSheet& biwaSheet();

}  // namespace kanata::glyphgen
