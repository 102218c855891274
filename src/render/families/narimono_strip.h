#pragma once
// The narimono screen strip: the four drum lines between double rules, with the dotted rules
// that part the 大鼓/小鼓 pair, the 太鼓 and the flute line, and a vertical rule on every quarter
// (dashed on the first of each pair, solid on the second); the drums' strokes as coloured cells,
// the calls as coloured text in their drum's row, and the strokes that link a stroke to an
// earlier one.

#include <optional>

#include "core/score.h"
#include "render/families/notation_renderer.h"
#include "render/kit/canvas.h"
#include "render/kit/glyph_sheet.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

// What the shared event census needs to know of the strip: its cells, breath marks and ties as
// every family draws them, and no tuplet brackets. The calls reach at most five characters right.
inline constexpr StripDecorationStyle kNarimonoDecorations{
    .screenGlyph = 30,
    .tuningBoxes = false,
    .tupletBrackets = false,
    .commentY = -85,
};

// The strip's rules, top to bottom, as offsets from its centre line.
inline constexpr int kNarimonoOuterRule = 95;  // the double rules at ±95 and ±90
inline constexpr int kNarimonoInnerRule = 90;
inline constexpr int kNarimonoDottedRule = 30;  // dotted rules at ±30

// The top of a drum's cells (drum 0..3: 大鼓 c − 90 … 太鼓左 c) relative to the centre line.
constexpr int narimonoCellTop(int drum) {
  return 30 * (drum - 3);
}

// Draws track's strip; with a window only the calls of the whole strip that touch it. sheet is
// the screen sheet.
void drawNarimonoStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                       const std::optional<Rect>& window, const GlyphSheet& sheet);

}  // namespace kanata
