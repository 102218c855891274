#include "painted_sheet.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "render/kit/font_faces.h"

namespace kanata::glyphgen {

namespace {

// Outlines are taken at this size and scaled down, so every size comes from the same curves.
constexpr double kOutlinePixels = 1000.0;
// Mincho is light: outlines are stroked this wide as well, as the other sheets do.
constexpr double kTextSpread = 0.5;

}  // namespace

QImage paintSheet(const PaintedSheet& sheet, int scale) {
  QImage image(sheet.screenWidth * scale, sheet.screenHeight * scale,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.scale(scale, scale);
  sheet.paint(painter);
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

void paintCentredText(QPainter& painter, const QString& text, FontFace face, QPointF centre,
                      double em) {
  QFont font(fontFamily(face));
  font.setBold(fontIsBold(face));
  font.setPixelSize(static_cast<int>(kOutlinePixels));
  QPainterPath outline;
  outline.addText(0.0, 0.0, font, text);
  const QRectF ink = outline.boundingRect();
  if (ink.isEmpty()) return;
  QTransform place;
  place.translate(centre.x(), centre.y());
  place.scale(em / kOutlinePixels, em / kOutlinePixels);
  place.translate(-ink.center().x(), -ink.center().y());
  const QPainterPath path = place.map(outline);
  painter.fillPath(path, Qt::black);
  painter.strokePath(path,
                     QPen(Qt::black, kTextSpread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void setMarkPen(QPainter& painter, double width) {
  painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
}

}  // namespace kanata::glyphgen
