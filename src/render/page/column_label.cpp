/*
 * Places a vertical label so that it ends inside one page column's window.
 */
#include "render/page/column_label.h"

#include <algorithm>

#include "render/kit/draw_call.h"

namespace kanata {

std::optional<int> columnLabelTop(int64_t y, std::string_view utf8, const Font& font,
                                  const Rect& window) {
  const int64_t end = int64_t{window.bottom} - 1;
  if (y < window.top || y >= end) return std::nullopt;
  const int64_t length = verticalTextCall({0, 0}, utf8, font, {}).box.height();
  // Example: a window from 0 to 1001 gives end 1000; a label at y 950 that is 100 long is drawn at
  // top 900.
  const int64_t top = y + length > end ? std::max<int64_t>(window.top, end - length) : y;
  return static_cast<int>(top);
}

}  // namespace kanata
