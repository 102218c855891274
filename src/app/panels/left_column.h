#pragma once
// The left column of edit mode: its width and the heights its panes are created with. The
// column is 220 px wide like a strip is 220 px high, by coincidence: one does not follow the
// other.

namespace kanata {

inline constexpr int kLeftColumnWidth = 220;
inline constexpr int kChInfoHeight = 100;
inline constexpr int kInstHeight = 60;

}  // namespace kanata
