#pragma once
// On the screen strip the 琴古流 duration bars run across the cells' middle, through the right
// part where the hole numbers ("五", "四五") stand. A bar stops short of the hole numbers of
// the notes drawn before it: a bar reaches back over the cells on its left and its own, never
// over the holes of a later note, which stand right of that note's centre.

#include <vector>

#include "render/kit/canvas.h"

namespace kanata {

class KinkoBarGaps {
 public:
  // White left around the marks on a bar, in px.
  static constexpr int kMargin = 2;

  // The ink of a cell's marks right of its note, in strip coordinates; an empty box is ignored.
  void addMarks(const Rect& ink);
  // The bar from x1 to x2 (both included) at height y, in pieces around the marks it meets.
  void drawBar(Canvas& canvas, int x1, int x2, int y);

 private:
  std::vector<Rect> marks_;  // the recent ones, in drawing order
};

}  // namespace kanata
