#pragma once
// The column of heads left of the time-axis panes: the notation preview's head, the ruler's
// head and the grid's row header are all this wide, so the panes to their right start at one x.

namespace kanata {

inline constexpr int kHeadColumnWidth = 200;

}  // namespace kanata
