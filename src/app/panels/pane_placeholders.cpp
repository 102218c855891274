/*
 * A grey, focusable box that stands in for a pane, showing its class name in the top-left corner.
 * The border turns blue while it has focus. Its size hint is the size it was created with, and 400
 * for a 0 side.
 */
#include "app/panels/pane_placeholders.h"

#include <QPainter>

namespace kanata::placeholder {

namespace {
// Large enough for a pane that takes the remaining space.
constexpr int kRemainingHint = 400;
}  // namespace

PanePlaceholder::PanePlaceholder(const char* className, QSize created, QWidget* parent)
    : QWidget(parent), created_(created) {
  setObjectName(QString::fromLatin1(className));
  // It takes focus by click or Tab, which the blue border then shows.
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette shade = palette();
  shade.setColor(QPalette::Window, QColor(0xf4, 0xf4, 0xf4));
  setPalette(shade);
}

QSize PanePlaceholder::sizeHint() const {
  return {created_.width() > 0 ? created_.width() : kRemainingHint,
          created_.height() > 0 ? created_.height() : kRemainingHint};
}

void PanePlaceholder::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(hasFocus() ? QColor(0x30, 0x60, 0xc0) : QColor(0xa0, 0xa0, 0xa0));
  // The 1 px inset keeps the right and bottom edges of the outline inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop, objectName());
}

}  // namespace kanata::placeholder
