#include "app/strips/pane_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace kanata {
namespace {

// Icons are designed on a 32-px grid and drawn at each size the icon offers.
constexpr qreal kIconGrid = 32.0;
constexpr int kIconSizes[] = {16, 24, 32};
const QColor kIconInk(0x30, 0x30, 0x30);
const QColor kMuteCross(0xD0, 0x20, 0x20);

void drawSpeaker(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kIconInk);
  painter.drawRect(QRectF(3, 12, 7, 8));
  painter.drawPolygon(QPolygonF({{9, 12}, {18, 4}, {18, 28}, {9, 20}}));
}

void drawWaves(QPainter& painter) {
  painter.setPen(QPen(kIconInk, 2.2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(14, 10, 8, 12), -50 * 16, 100 * 16);
  painter.drawArc(QRectF(13, 5, 15, 22), -55 * 16, 110 * 16);
}

void drawCross(QPainter& painter) {
  painter.setPen(QPen(kMuteCross, 2.8, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(21, 11), QPointF(29, 21));
  painter.drawLine(QPointF(29, 11), QPointF(21, 21));
}

QPixmap speakerPixmap(bool muted, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / kIconGrid, size / kIconGrid);
  drawSpeaker(painter);
  if (muted) {
    drawCross(painter);
  } else {
    drawWaves(painter);
  }
  return pixmap;
}

// A G clef in one stroke: the tail's hook, the stem, the loop above it, the bowl around the
// second staff line; with the dot at the end of the tail. Like the F clef it keeps to the 55 px
// of its box that the header shows.
void drawTrebleClef(QPainter& painter) {
  QPainterPath path;
  path.moveTo(27, 61);
  path.cubicTo(27, 69, 39, 69, 37, 57);
  path.cubicTo(36, 45, 33, 20, 38, 6);
  path.cubicTo(41, 0, 48, 8, 44, 16);
  path.cubicTo(38, 26, 22, 32, 22, 44);
  path.cubicTo(22, 54, 32, 58, 40, 55);
  path.cubicTo(50, 51, 50, 38, 40, 37);
  path.cubicTo(32, 36, 29, 44, 33, 48);
  painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(QPointF(27, 61), 4, 4);
}

// An F clef: the head, the hook sweeping down to the left, and the two dots around the F line.
// The header is 200 px wide, so of a box at x = 145 only the left 55 px show.
void drawBassClef(QPainter& painter) {
  QPainterPath path;
  path.moveTo(11, 28);
  path.cubicTo(11, 13, 40, 12, 40, 30);
  path.cubicTo(40, 46, 26, 56, 10, 62);
  painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(QPointF(14, 28), 5, 5);
  painter.drawEllipse(QPointF(48, 22), 3, 3);
  painter.drawEllipse(QPointF(48, 36), 3, 3);
}

}  // namespace

int muteIconId(int32_t trackSound) {
  return trackSound != 0 ? kIconSpeaker : kIconSpeakerMuted;
}

QIcon paneIcon(int id) {
  if (id != kIconSpeaker && id != kIconSpeakerMuted) return {};
  QIcon icon;
  for (const int size : kIconSizes)
    icon.addPixmap(speakerPixmap(id == kIconSpeakerMuted, size));
  return icon;
}

QPixmap clefPixmap(ClefHalf half) {
  QPixmap pixmap(kClefSize, kClefSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  if (half == ClefHalf::Treble) {
    drawTrebleClef(painter);
  } else {
    drawBassClef(painter);
  }
  return pixmap;
}

}  // namespace kanata
