/*
 * Supplies the shared drawing pieces for the instrument pictures: a transparent canvas of the
 * diagram's size, shaded tube and board bodies, node and binding bands, holes and strings. Each
 * paint function sets its own pen and brush before drawing, so calls need no setup between them.
 * Later calls simply paint over earlier ones, which is why callers lay bodies first and holes or
 * strings last.
 */
#include "picture_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "render/diagram/instrument_picture.h"

namespace kanata::instgen {

QImage blankPicture() {
  QImage picture(kInstrumentPictureWidth, kInstrumentPictureHeight,
                 QImage::Format_ARGB32_Premultiplied);
  // A new QImage's pixels are uninitialised, so the fill is needed for untouched areas to stay
  // see-through.
  picture.fill(Qt::transparent);
  return picture;
}

QPointF markMiddle(Point corner, int size) {
  // Integer halving then +0.5 lands on a pixel's middle: a 5-pixel mark at x = 10 gives 10 + 2 +
  // 0.5 = 12.5, the centre of column 12.
  return {corner.x + size / 2 + 0.5, corner.y + size / 2 + 0.5};
}

QColor ink(uint32_t argb) {
  return QColor::fromRgba(argb);
}

void paintTube(QPainter& painter, const QRectF& body, const QColor& base) {
  QLinearGradient shade(body.topLeft(), body.bottomLeft());
  shade.setColorAt(0.0, base.darker(150));
  shade.setColorAt(0.25, base.lighter(125));
  shade.setColorAt(0.45, base);
  shade.setColorAt(1.0, base.darker(180));
  painter.setPen(QPen(base.darker(260), 1.0));
  painter.setBrush(shade);
  painter.drawRoundedRect(body, 2.0, 2.0);
}

void paintBoard(QPainter& painter, const QRectF& body, const QColor& base, double radius) {
  QLinearGradient shade(body.topLeft(), body.bottomLeft());
  shade.setColorAt(0.0, base.lighter(115));
  shade.setColorAt(1.0, base.darker(125));
  painter.setPen(QPen(base.darker(250), 1.0));
  painter.setBrush(shade);
  painter.drawRoundedRect(body, radius, radius);
}

void paintNode(QPainter& painter, const QRectF& body, double x) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(120, 84, 40, 150));
  // The band reaches half a pixel past the body's top and bottom, so it covers the outline drawn
  // by paintTube.
  painter.drawRect(QRectF(x - 1.5, body.top() - 0.5, 3.0, body.height() + 1.0));
  painter.setBrush(QColor(255, 240, 200, 120));
  painter.drawRect(QRectF(x + 1.5, body.top() + 1.0, 1.0, body.height() - 2.0));
}

void paintBinding(QPainter& painter, const QRectF& body, double x0, double x1,
                  const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRect(QRectF(x0, body.top() - 0.5, x1 - x0, body.height() + 1.0));
  painter.setPen(QPen(colour.lighter(160), 0.6));
  // The light stripes start one pixel in and repeat every two pixels, stopping before x1: from 20
  // to 30 they fall at 21, 23, …, 29.
  for (double x = x0 + 1.0; x < x1; x += 2.0)
    painter.drawLine(QPointF(x, body.top()), QPointF(x, body.bottom()));
}

void paintHole(QPainter& painter, QPointF middle, double radius) {
  painter.setPen(QPen(QColor(255, 236, 190, 160), 0.8));
  painter.setBrush(ink(kHoleInk));
  painter.drawEllipse(middle, radius, radius);
}

void paintBackHole(QPainter& painter, QPointF middle, double radius) {
  painter.setPen(QPen(ink(kHoleInk), 0.9, Qt::DashLine));
  painter.setBrush(ink(kBackHoleInk));
  painter.drawEllipse(middle, radius, radius);
}

void paintString(QPainter& painter, double x0, double x1, int y) {
  // fillRect with no pen and a height of 1 at an integer y fills exactly pixel row y, which is
  // where the diagram's string marks look for the string colour.
  painter.fillRect(QRectF(x0, y, x1 - x0, 1.0), ink(kStringInk));
}

}  // namespace kanata::instgen
