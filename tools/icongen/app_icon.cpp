#include "app_icon.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

namespace kanata::icongen {

namespace {

// Indigo paper, cream ink and a vermilion seal: the colours of a printed part book.
constexpr QRgb kIndigo = 0xff1f2f4f;
constexpr QRgb kCream = 0xfff5eddc;
constexpr QRgb kVermilion = 0xffc8372d;

constexpr double kCorner = 44.0;  // the rounded square's corner radius
constexpr double kGlyphEm = 184.0;
constexpr double kGlyphCentreX = 118.0;
constexpr double kGlyphCentreY = 132.0;
// The column rules of a vertical page, right of the character.
constexpr double kRuleX[] = {212.0, 228.0};
constexpr double kRuleTop = 40.0;
constexpr double kRuleBottom = 216.0;
constexpr double kSealCentreX = 206.0;
constexpr double kSealCentreY = 56.0;
constexpr double kSealRadius = 22.0;

// Outlines are taken at this size and scaled, so every icon size uses the same curves.
constexpr double kOutlinePixels = 1000.0;

// 歌 ("song") in Mincho, centred on (x, y) in an em square of em units.
QPainterPath songCharacter(double x, double y, double em) {
  QFont font(QStringLiteral("IPAMincho"));
  font.setPixelSize(static_cast<int>(kOutlinePixels));
  const QString character = QStringLiteral("歌");
  QPainterPath outline;
  outline.addText(0.0, 0.0, font, character);
  const QRectF box = outline.boundingRect();
  QTransform place;
  place.translate(x, y);
  place.scale(em / kOutlinePixels, em / kOutlinePixels);
  place.translate(-box.center().x(), -box.center().y());
  return place.map(outline);
}

}  // namespace

void paintAppIcon(QPainter& painter, int pixels) {
  const bool small = pixels > 0 && pixels < 32;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);

  QPainterPath plate;
  plate.addRoundedRect(QRectF(0.0, 0.0, kIconUnits, kIconUnits), kCorner, kCorner);
  painter.fillPath(plate, QColor::fromRgba(kIndigo));

  if (!small) {
    QPen rule(QColor::fromRgba(kCream), 3.0);
    rule.setCapStyle(Qt::FlatCap);
    painter.setPen(rule);
    for (const double x : kRuleX)
      painter.drawLine(QPointF(x, kRuleTop + 2.0 * kSealRadius), QPointF(x, kRuleBottom));
    painter.setPen(Qt::NoPen);
  }

  painter.setBrush(QColor::fromRgba(kVermilion));
  painter.drawEllipse(QPointF(kSealCentreX, kSealCentreY), kSealRadius, kSealRadius);

  const QPainterPath glyph = songCharacter(kGlyphCentreX, kGlyphCentreY, kGlyphEm);
  painter.fillPath(glyph, QColor::fromRgba(kCream));
  // Mincho's hairlines vanish at a few pixels: stroke the outline so they keep one pixel.
  const double spread = small ? kIconUnits / pixels * 0.4 : 2.0;
  QPen thicken(QColor::fromRgba(kCream), spread);
  thicken.setJoinStyle(Qt::RoundJoin);
  painter.strokePath(glyph, thicken);
}

}  // namespace kanata::icongen
