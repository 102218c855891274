#pragma once
// A label written down a page column (a tuning label at its position) stands whole in one
// column: the page clips each column to its window, so a label that would run past the
// column's end is moved up just enough to end inside it, and the next column, whose window
// also reaches back over it, leaves it out.

#include <cstdint>
#include <optional>
#include <string_view>

#include "render/kit/canvas.h"

namespace kanata {

// The top at which the column of window draws a vertical label placed at band y (its top):
// y itself, or higher so that it ends within the column; none when y lies outside the column
// (another column draws it). A column's window reaches one px into the next column, where that
// column's own first line stands.
std::optional<int> columnLabelTop(int64_t y, std::string_view utf8, const Font& font,
                                  const Rect& window);

}  // namespace kanata
