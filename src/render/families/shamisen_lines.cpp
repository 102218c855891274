/*
 * Maps a string, clamped into 1..3, to its line on the band and draws the three lines.
 */
#include "render/families/shamisen_lines.h"

#include <algorithm>

namespace kanata {

int32_t shamisenString(int32_t string) {
  return std::clamp(string, 1, 3);
}

int shamisenLineY(int centre, int32_t string) {
  // String 2 sits on centre, string 1 at centre + 24 and string 3 at centre − 24.
  return centre + kShamisenStringStep * (2 - shamisenString(string));
}

void drawShamisenStringLines(Canvas& canvas, int centre, int left, int right) {
  for (int32_t string = 3; string >= 1; --string) {
    const int y = shamisenLineY(centre, string);
    canvas.line({left, y}, {right, y}, kBlackPen);
  }
}

}  // namespace kanata
