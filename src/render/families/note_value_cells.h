#pragma once
// The note-value sheet the wadaiko and the Western staff share: notes with stems up, cross-head
// notes and rests in six values, and the one rule that picks a value from an item's length.

#include <cstdint>

#include "core/score.h"
#include "render/kit/glyph_sheet_ids.h"

namespace kanata {

// Rows of the sheet.
inline constexpr int kNoteValueNoteRow = 0;
inline constexpr int kNoteValueCrossRow = 1;
inline constexpr int kNoteValueRestRow = 2;

// Columns: whole, half, quarter, eighth, sixteenth and thirty-second.
inline constexpr int kNoteValueWhole = 0;
inline constexpr int kNoteValueThirtySecond = 5;

// The screen cell, narrower than tall; page cells are twice the size.
inline constexpr int kNoteValueCellWidth = kNoteValueSheet.screenCell;
inline constexpr int kNoteValueCellHeight = kNoteValueSheet.screenHeight();

// w, the length of one item: the group's length for a single item, else the length shared out
// between the items, length / (count − 1).
int64_t noteValueItemLength(const ScoreEvent& group);

// The column of an item length w: 1 → thirty-second, 2 or 3 → sixteenth, 4 to 7 → eighth,
// 8 to 15 → quarter, 16 to 31 → half; anything else (32 and above, 0 or below) → whole.
int noteValueColumn(int64_t itemLength);

}  // namespace kanata
