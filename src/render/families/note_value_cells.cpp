#include "render/families/note_value_cells.h"

namespace kanata {

int64_t noteValueItemLength(const ScoreEvent& group) {
  const auto count = static_cast<int64_t>(group.items.size());
  return count > 1 ? int64_t{group.len} / (count - 1) : group.len;
}

int noteValueColumn(int64_t itemLength) {
  // Each value takes the lengths from itself up to just below the next longer one.
  constexpr int64_t kShortest[] = {32, 16, 8, 4, 2, 1};
  if (itemLength < 1 || itemLength >= kShortest[0]) return kNoteValueWhole;
  int column = kNoteValueThirtySecond;
  while (itemLength >= kShortest[column - 1])
    --column;
  return column;
}

}  // namespace kanata
