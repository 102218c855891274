/*
 * Keeps a strip's horizontal offset within its content and repaints the play cursor. Each offset
 * change passes through moveTo. scrollTo, content-width changes and resizes then emit
 * horizontalOffsetChanged, while setHorizontalOffset stays silent so that the shared bar's own
 * value is not echoed back to it.
 */
#include "app/strips/time_axis_strip.h"

#include <algorithm>

namespace kanata {

TimeAxisStrip::TimeAxisStrip(int contentWidth, QWidget* parent)
    : QWidget(parent), contentWidth_(contentWidth) {}

void TimeAxisStrip::setHorizontalOffset(int px) {
  moveTo(px);
}

void TimeAxisStrip::playBegin() {
  cursor_.begin();
  update();
}

void TimeAxisStrip::playPosition(int px) {
  updateAreas(cursor_.moveTo(px, offset_, height()));
}

void TimeAxisStrip::playEnd() {
  updateAreas(cursor_.end(offset_, height()));
}

void TimeAxisStrip::scrollTo(QPoint position) {
  if (moveTo(position.x())) emit horizontalOffsetChanged(offset_);
}

void TimeAxisStrip::setContentWidth(int px) {
  if (px == contentWidth_) return;
  contentWidth_ = px;
  emit contentWidthChanged(contentWidth_);
  if (moveTo(offset_)) emit horizontalOffsetChanged(offset_);
}

void TimeAxisStrip::paintCursor(QPainter& painter, const QRect& dirty) const {
  cursor_.paint(painter, dirty, offset_, height());
}

void TimeAxisStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (moveTo(offset_)) emit horizontalOffsetChanged(offset_);
}

// Example: with content 1000 px and width 300 px, a px of 900 clamps to 700; when the content is
// narrower than the strip, only 0 is allowed.
bool TimeAxisStrip::moveTo(int px) {
  const int clamped = std::clamp(px, 0, std::max(0, contentWidth_ - width()));
  if (clamped == offset_) return false;
  offset_ = clamped;
  update();
  return true;
}

void TimeAxisStrip::updateAreas(const std::vector<QRect>& areas) {
  for (const QRect& area : areas)
    update(area);
}

}  // namespace kanata
