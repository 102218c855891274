#include "render/families/fingering_hole.h"

namespace kanata {

void drawFingeringHole(Canvas& canvas, int x, int top, int digit, GreyHole grey) {
  const Rect box{x - 5, top, x + 5, top + 10};
  switch (digit) {
    case 1:
      canvas.ellipse(box, kBlackPen, kWhiteBrush);
      break;
    case 2:
      canvas.ellipse(box, kBlackPen, kBlackBrush);
      break;
    case 3:
      // Half-closed: the upper half black, cut off counter-clockwise from the right point.
      canvas.ellipse(box, kBlackPen, kWhiteBrush);
      canvas.chord(box, {x + 5, top + 5}, {x - 5, top + 5}, kBlackPen, kBlackBrush);
      break;
    case 4:
      if (grey == GreyHole::Drawn) canvas.ellipse(box, kBlackPen, kGreyBrush);
      break;
    default:
      break;
  }
}

}  // namespace kanata
