#pragma once
// How a character stands in a vertical line of Japanese text. Text is drawn with horizontal
// fonts, one character per em-square cell; the characters whose horizontal form would read
// wrongly down a column are turned or moved here, as vertical print does.

#include <cstdint>

namespace kanata {

enum class VerticalForm : uint8_t {
  Upright,  // drawn as it is
  Rotated,  // turned 90° clockwise about the cell centre (long-vowel mark, dashes, brackets)
  Shifted,  // upright, moved toward the top-right of the cell (small kana, commas, full stops)
};

struct VerticalPlacement {
  VerticalForm form = VerticalForm::Upright;
  // For Shifted: the move right and up, in hundredths of the em.
  int rightPercent = 0;
  int upPercent = 0;
  bool operator==(const VerticalPlacement&) const = default;
};

VerticalPlacement verticalPlacement(char32_t c);

struct PixelOffset {
  int dx = 0;
  int dy = 0;  // y grows downward, so a move up is negative
  bool operator==(const PixelOffset&) const = default;
};

// The move of a Shifted character in a cell of em pixels; zero for the other forms.
PixelOffset verticalShift(const VerticalPlacement& placement, int em);

}  // namespace kanata
