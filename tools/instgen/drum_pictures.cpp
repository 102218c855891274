// The drums: the wadaiko from above its head, and the narimono's drums (大鼓, 小鼓, the 太鼓 on
// its stand) with the flute of the ensemble, each head where the diagram marks a stroke.

#include <QPainterPath>
#include <array>
#include <cmath>

#include "picture_kit.h"
#include "pictures.h"
#include "render/diagram/instrument_mark_places.h"

namespace kanata::instgen {

namespace {

const QColor kVermilion(214, 64, 40);
const QColor kLacquer(30, 20, 16);

// A tsuzumi seen from its struck face: the laced cords behind, the rim, the skin.
void paintTsuzumi(QPainter& painter, QPointF middle, double radius, const QColor& body) {
  paintBoard(
      painter,
      QRectF(middle.x() - radius * 2.2, middle.y() - radius * 0.45, radius * 2.0, radius * 0.9),
      body, 3);
  painter.setPen(QPen(kVermilion, 1.2));
  for (int i = 0; i < 6; ++i) {
    const double y = middle.y() - radius + radius * 2.0 * (i + 0.5) / 6.0;
    painter.drawLine(QPointF(middle.x() - radius * 2.0, middle.y()), QPointF(middle.x(), y));
  }
  painter.setPen(QPen(QColor(10, 6, 4), 1.0));
  painter.setBrush(kLacquer);
  painter.drawEllipse(middle, radius + 2, radius + 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink(kHeadInk));
  painter.drawEllipse(middle, radius, radius);
  painter.setBrush(kVermilion);
  for (int i = 0; i < 6; ++i) {
    const double angle = 3.14159265 * (0.5 + i) / 3.0;
    painter.drawEllipse(middle + QPointF(std::cos(angle), std::sin(angle)) * (radius + 1), 0.9,
                        0.9);
  }
}

}  // namespace

void paintWadaiko(QPainter& painter) {
  // The barrel below the head, studded with tacks at the top and the bottom, and its handle.
  const QPointF centre(112, 21);
  QPainterPath barrel;
  barrel.moveTo(centre.x() - 36, centre.y());
  barrel.cubicTo(centre.x() - 44, 36, centre.x() - 40, 52, centre.x() - 34, 58);
  barrel.lineTo(centre.x() + 34, 58);
  barrel.cubicTo(centre.x() + 40, 52, centre.x() + 44, 36, centre.x() + 36, centre.y());
  barrel.closeSubpath();
  QLinearGradient wood(centre.x() - 44, 0, centre.x() + 44, 0);
  wood.setColorAt(0, QColor(90, 44, 20));
  wood.setColorAt(0.35, QColor(176, 96, 44));
  wood.setColorAt(1, QColor(80, 38, 18));
  painter.setPen(QPen(QColor(50, 24, 10), 1.0));
  painter.setBrush(wood);
  painter.drawPath(barrel);
  painter.setPen(QPen(QColor(40, 30, 20), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(centre.x() + 41, 40), 3.5, 5);  // the ring handle
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(230, 200, 120));
  for (int i = -8; i <= 8; ++i) {
    const double x = centre.x() + i * 4.2;
    painter.drawEllipse(
        QPointF(x, centre.y() + 16.5 * std::sqrt(1 - (i * 4.2 / 37) * (i * 4.2 / 37)) + 1.5), 1.0,
        1.0);
    painter.drawEllipse(QPointF(x, 55.5), 1.0, 1.0);
  }
  // The rim and the head.
  painter.setPen(QPen(QColor(20, 10, 4), 1.0));
  painter.setBrush(ink(kRimInk));
  painter.drawEllipse(centre, 37, 16.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink(kHeadInk));
  painter.drawEllipse(centre, 30, 11);
  // Two sticks resting at the side.
  painter.setPen(QPen(QColor(200, 160, 100), 2.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(168, 50), QPointF(212, 20));
  painter.drawLine(QPointF(176, 54), QPointF(216, 28));
}

void paintNarimono(QPainter& painter) {
  // The flute of the ensemble, a thin line of bamboo across the top.
  const QRectF flute(10, 9, 112, 6);
  paintTube(painter, flute, QColor(214, 176, 104));
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink(kHoleInk));
  for (double x = 60; x < 118; x += 8.5)
    painter.drawEllipse(QPointF(x, 12), 1.4, 1.4);
  painter.drawEllipse(QPointF(30, 12), 1.7, 1.7);
  // 小鼓 (line 2) and 大鼓 (line 1) from their struck faces.
  paintTsuzumi(painter, markMiddle(kNarimonoSpots[1], kSmallMarkSize), 10, QColor(40, 26, 20));
  paintTsuzumi(painter, markMiddle(kNarimonoSpots[0], kSmallMarkSize), 11, QColor(60, 36, 24));
  // The 太鼓 on its stand: legs, the laced body and the head struck by both hands (3 and 4).
  const QPointF right = markMiddle(kNarimonoSpots[2], kSmallMarkSize);
  const QPointF left = markMiddle(kNarimonoSpots[3], kSmallMarkSize);
  const QPointF centre((right.x() + left.x()) / 2, right.y());
  painter.setPen(QPen(QColor(50, 30, 20), 2.2));
  painter.drawLine(centre + QPointF(-14, 14), centre + QPointF(-24, 36));
  painter.drawLine(centre + QPointF(14, 14), centre + QPointF(24, 36));
  painter.drawLine(centre + QPointF(0, 16), centre + QPointF(0, 36));
  paintBoard(painter, QRectF(centre.x() - 26, centre.y(), 52, 12), QColor(70, 40, 26), 2);
  painter.setPen(QPen(kVermilion, 1.1));
  for (double x = centre.x() - 24; x < centre.x() + 24; x += 6) {
    painter.drawLine(QPointF(x, centre.y() + 1), QPointF(x + 3, centre.y() + 11));
    painter.drawLine(QPointF(x + 3, centre.y() + 11), QPointF(x + 6, centre.y() + 1));
  }
  painter.setPen(QPen(QColor(10, 6, 4), 1.0));
  painter.setBrush(kLacquer);
  painter.drawEllipse(centre, 27, 12.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink(kHeadInk));
  painter.drawEllipse(centre, 22, 9.5);
  painter.setBrush(QColor(200, 170, 120));
  painter.drawEllipse(centre, 5, 2.5);  // the patch of deer skin in the middle of the head
}

}  // namespace kanata::instgen
