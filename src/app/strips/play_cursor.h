#pragma once
// The play cursor of a time-axis pane: a 1-px line at the play column over the pane's full
// height, drawn over the cached notation. Moving it only asks for its old and new columns to be
// repainted; the pixels under it come back from the tiles, so it never leaves a trace.

#include <QRect>
#include <optional>
#include <vector>

#include "render/kit/canvas.h"

class QPainter;

namespace kanata {

// Windows RGB 0xFF8080: red 0x80, green 0x80, blue 0xFF.
inline constexpr Color kPlayCursorColor{0x80, 0x80, 0xFF};

// Auto-scroll while playing: when the cursor column reaches the last 200 px of the visible width
// or lies left of it, the panes scroll to the cursor, but not past the end of the content. Gives
// the new scroll x, or none when the cursor is in view. The panes clamp it at 0.
std::optional<int> playScrollTarget(int cursorX, int scrollX, int width, int contentWidth);

class PlayCursor {
 public:
  // The column in content pixels (Tick × 6); none while no cursor is drawn.
  const std::optional<int>& column() const { return column_; }

  // Playback starts: no cursor yet.
  void begin() { column_.reset(); }
  // The cursor moves to column; returns the pane columns (content x − scrollX) to repaint.
  std::vector<QRect> moveTo(int column, int scrollX, int height);
  // Playback ends: the cursor goes; returns what to repaint.
  std::vector<QRect> end(int scrollX, int height);

  // Draws the line if it lies in dirty (pane coordinates).
  void paint(QPainter& painter, const QRect& dirty, int scrollX, int height) const;

 private:
  std::optional<int> column_;
};

}  // namespace kanata
