/*
 * Keeps the play cursor's column, turns each move into the pane rectangles to repaint, and decides
 * when playback scrolls the panes. moveTo first ends the old cursor so that its column is
 * repainted from the tiles, then adds the new column. paint fills only the part of the 1-px column
 * that lies inside the dirty rectangle.
 */
#include "app/strips/play_cursor.h"

#include <QColor>
#include <QPainter>
#include <algorithm>

namespace kanata {
namespace {

QRect columnRect(int column, int scrollX, int height) {
  return {column - scrollX, 0, 1, height};
}

constexpr int kScrollAheadPx = 200;
constexpr int kScrollBehindPx = 6;

}  // namespace

std::optional<int> playScrollTarget(int cursorX, int scrollX, int width, int contentWidth) {
  // With width 800 and scrollX 0, any cursorX from −6 to 599 counts as in view and gives none.
  if (cursorX < scrollX + width - kScrollAheadPx && cursorX >= scrollX - kScrollBehindPx) {
    return std::nullopt;
  }
  return std::min(cursorX, contentWidth - width);
}

std::vector<QRect> PlayCursor::moveTo(int column, int scrollX, int height) {
  std::vector<QRect> repaint = end(scrollX, height);
  column_ = column;
  // When the new column lands on the old pane x, the one rectangle already there covers both.
  if (repaint.empty() || repaint.front().left() != column - scrollX) {
    repaint.push_back(columnRect(column, scrollX, height));
  }
  return repaint;
}

std::vector<QRect> PlayCursor::end(int scrollX, int height) {
  std::vector<QRect> repaint;
  if (column_) repaint.push_back(columnRect(*column_, scrollX, height));
  column_.reset();
  return repaint;
}

void PlayCursor::paint(QPainter& painter, const QRect& dirty, int scrollX, int height) const {
  if (!column_) return;
  const QRect line = columnRect(*column_, scrollX, height) & dirty;
  if (!line.isEmpty())
    painter.fillRect(line, QColor(kPlayCursorColor.r, kPlayCursorColor.g, kPlayCursorColor.b));
}

}  // namespace kanata
