#include "render/families/numeral_marks.h"

#include <algorithm>

namespace kanata {
namespace {

// A half note shows one dash, a dotted half two, a whole note three and every further quarter
// one more; other lengths below a whole note show none.
int64_t dashCount(Tick length) {
  if (length == 16) return 1;
  if (length >= 24 && length <= 31) return 2;
  if (length < 32) return 0;
  return (int64_t{length} - 32) / 8 + 3;
}

}  // namespace

NumeralLengthMarks numeralLengthMarks(Tick length, int itemCount) {
  NumeralLengthMarks marks;
  if (itemCount == 1) marks.dashes = dashCount(length);
  switch (length) {
    case 3:
    case 6:
    case 12:
      marks.dots = 1;
      break;
    case 7:
    case 14:
      marks.dots = 2;
      break;
    case 28:
      marks.longDot = true;
      break;
    default:
      break;
  }
  marks.width = itemCount >= 2 ? length / (itemCount - 1) : length;
  const int32_t w = marks.width;
  if (w >= 1 && w <= 7) marks.underLines = w == 1 ? 3 : w <= 3 ? 2 : 1;
  return marks;
}

void drawNumeralLengthMarks(Canvas& canvas, const NumeralLengthMarks& marks, int x, int y,
                            const NumeralBand& band) {
  for (int64_t j = 1; j <= marks.dashes; ++j) {
    const int64_t left = x + int64_t{band.quarterPx()} * j - 6;
    if (left >= band.extentPx) break;
    canvas.text({clampPx(left), y - 7}, "―", kTextFont);
  }
  if (marks.dots >= 1) canvas.text({x + 10, y - 5}, "・", kDotFont);
  if (marks.dots >= 2) canvas.text({x + 18, y - 5}, "・", kDotFont);
  // Two and a half quarters on: after the second dash.
  if (marks.longDot) canvas.text({x + band.quarterPx() * 5 / 2, y - 5}, "・", kDotFont);
  if (marks.underLines == 0) return;
  // Under-lines only come with w up to 7, so this stays small whatever the length.
  const int half = 2 * marks.width;
  if (marks.underLines >= 1) canvas.line({x - half, y + 17}, {x + half, y + 17}, kBlackPen);
  if (marks.underLines >= 2) canvas.line({x - half, y + 20}, {x + half, y + 20}, kBlackPen);
  if (marks.underLines >= 3) canvas.line({x - 2, y + 23}, {x + 2, y + 23}, kBlackPen);
}

}  // namespace kanata
