#pragma once
// Where the holes of the shakuhachi and shinobue pictures are: the top-left corners of the
// 5-pixel hole marks, top hole first. The pictures are drawn around these places, the
// instrument diagram marks them and the note panel runs its lines from them to the hole lists.

#include <array>

#include "render/kit/canvas.h"

namespace kanata {

inline constexpr int kFluteHoleMarkSize = 5;

inline constexpr std::array<Point, 5> kShakuhachiHoleMarks{
    {{80, 33}, {103, 28}, {125, 28}, {147, 28}, {168, 28}}};

inline constexpr std::array<Point, 7> kShinobueHoleMarks{
    {{100, 28}, {114, 28}, {128, 28}, {141, 28}, {155, 28}, {168, 28}, {180, 28}}};

// The centre of a hole whose mark's corner is at corner.
constexpr Point fluteHoleCentre(Point corner) {
  return {corner.x + kFluteHoleMarkSize / 2, corner.y + kFluteHoleMarkSize / 2};
}

}  // namespace kanata
