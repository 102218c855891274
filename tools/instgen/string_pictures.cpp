// The strings: shamisen, sanshin, koto, 17-string koto, taishogoto and biwa, their strings laid
// on the pixel rows where the diagram marks strings, stops, presses and keys.

#include <QPainterPath>
#include <array>

#include "picture_kit.h"
#include "pictures.h"
#include "render/diagram/instrument_mark_places.h"

namespace kanata::instgen {

namespace {

const QColor kIvory(236, 228, 206);
const QColor kVermilion(200, 52, 36);

// The pixel row of a string whose marks have their tops at top (5-pixel marks).
int rowOf(int64_t top) {
  return static_cast<int>(top) + kSmallMarkSize / 2;
}

struct LuteLook {
  QColor neck;
  QColor frame;
  QRectF body;
  double bodyRadius;
  void (*paintSkin)(QPainter& painter, const QRectF& skin);
};

void paintCatSkin(QPainter& painter, const QRectF& skin) {
  paintBoard(painter, skin, QColor(246, 240, 226), 1);
}

// Python skin: tan with dark blotches in a regular, scale-like scatter.
void paintSnakeSkin(QPainter& painter, const QRectF& skin) {
  paintBoard(painter, skin, QColor(196, 170, 120), 5);
  painter.save();
  QPainterPath clip;
  clip.addRoundedRect(skin.adjusted(1, 1, -1, -1), 4, 4);
  painter.setClipPath(clip);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(88, 64, 40, 200));
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 9; ++column) {
      const double x = skin.left() + 2 + column * 6.0 + (row % 2) * 3.0;
      const double y = skin.top() + 3 + row * 6.0;
      painter.drawEllipse(QPointF(x, y), 2.2 + (column + row) % 3 * 0.5, 1.4);
    }
  }
  painter.restore();
}

// Pegbox, neck, body, bridge and three strings; the strike triangle lies on the skin.
void paintLute(QPainter& painter, const LuteLook& look) {
  // The pegs go through the pegbox, one per string.
  for (const double x : {8.0, 14.0, 20.0}) {
    painter.setPen(QPen(QColor(30, 20, 14), 0.8));
    painter.setBrush(look.neck.lighter(140));
    painter.drawRoundedRect(QRectF(x - 1.6, 10, 3.2, 40), 1.5, 1.5);
    painter.drawEllipse(QPointF(x, 10), 2.6, 2.6);
  }
  QPainterPath pegbox;
  pegbox.moveTo(26, 23);
  pegbox.lineTo(10, 22);
  pegbox.cubicTo(2, 21, 1, 27, 3, 30);
  pegbox.cubicTo(1, 34, 3, 39, 10, 38);
  pegbox.lineTo(26, 36);
  pegbox.closeSubpath();
  painter.setPen(QPen(look.neck.darker(200), 1.0));
  painter.setBrush(look.neck);
  painter.drawPath(pegbox);
  paintTube(painter, QRectF(24, 22.5, look.body.left() - 22, 13.5), look.neck);
  paintBoard(painter, look.body, look.frame, look.bodyRadius);
  look.paintSkin(painter, look.body.adjusted(3, 3, -3, -3));
  // The bridge, the nut and the tail cord, under the strings.
  painter.setPen(QPen(QColor(120, 100, 70), 0.8));
  painter.setBrush(kIvory);
  painter.drawRect(QRectF(196, 23.5, 3, 11));
  painter.drawRect(QRectF(25, 23.5, 2.5, 11));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kVermilion);
  painter.drawRoundedRect(QRectF(207, 24, 6, 10), 2, 2);
  for (int string = 1; string <= kLuteStrings; ++string)
    paintString(painter, 26, 210, rowOf(shamisenStringTop(string)));
}

// A koto's bridges stand in a slanting line across the strings, between the press and the
// strike; each is an ivory tent under its own string.
void paintBridge(QPainter& painter, double x, int row, double halfWidth, double height,
                 const QColor& colour) {
  QPainterPath tent;
  tent.moveTo(x - halfWidth, row + height);
  tent.lineTo(x, row - 0.5);
  tent.lineTo(x + halfWidth, row + height);
  tent.closeSubpath();
  painter.setPen(QPen(colour.darker(170), 0.6));
  painter.setBrush(colour);
  painter.drawPath(tent);
}

struct KotoLook {
  QRectF body;
  QColor wood;
  int strings;
  int64_t (*stringTop)(int64_t);
  double firstBridge;  // x of string 1's bridge
  double bridgeStep;   // towards the left per string
  double bridgeHalfWidth;
  QColor bridge;
};

void paintKotoBoard(QPainter& painter, const KotoLook& look) {
  paintBoard(painter, look.body, look.wood, 4);
  // The brocade at the left end, the two end bridges (雲角 and 竜角).
  painter.setPen(QPen(QColor(120, 30, 20), 0.8));
  painter.setBrush(QColor(170, 40, 44));
  painter.drawRect(QRectF(look.body.left() + 1, look.body.top() + 1, 9, look.body.height() - 2));
  painter.setPen(QPen(QColor(220, 180, 70), 0.8));
  for (double y = look.body.top() + 4; y < look.body.bottom() - 2; y += 6)
    painter.drawLine(QPointF(look.body.left() + 2, y), QPointF(look.body.left() + 9, y + 3));
  const int firstRow = rowOf(look.stringTop(1));
  const int lastRow = rowOf(look.stringTop(look.strings));
  painter.setPen(QPen(QColor(150, 130, 90), 0.8));
  painter.setBrush(kIvory);
  painter.drawRect(QRectF(16, firstRow - 3, 3, lastRow - firstRow + 6));
  painter.drawRect(QRectF(204, firstRow - 3, 3, lastRow - firstRow + 6));
  for (int string = 1; string <= look.strings; ++string) {
    const int row = rowOf(look.stringTop(string));
    paintBridge(painter, look.firstBridge - look.bridgeStep * (string - 1), row,
                look.bridgeHalfWidth, 2.5, look.bridge);
  }
  for (int string = 1; string <= look.strings; ++string)
    paintString(painter, 17, 206, rowOf(look.stringTop(string)));
}

}  // namespace

void paintShamisen(QPainter& painter) {
  paintLute(painter,
            {QColor(112, 44, 30), QColor(150, 70, 40), QRectF(160, 5, 52, 50), 3, paintCatSkin});
}

void paintSanshin(QPainter& painter) {
  paintLute(painter,
            {QColor(36, 28, 26), QColor(60, 40, 30), QRectF(164, 8, 46, 44), 9, paintSnakeSkin});
  // The brocade band round the body.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(190, 40, 50));
  painter.drawRect(QRectF(168, 8, 38, 2.5));
  painter.drawRect(QRectF(168, 49.5, 38, 2.5));
}

void paintKoto(QPainter& painter) {
  paintKotoBoard(painter, {QRectF(3, 5, 214, 50), QColor(200, 152, 96), kKotoStrings, kotoStringTop,
                           170, 7, 2.8, kIvory});
}

void paintKoto17(QPainter& painter) {
  paintKotoBoard(painter, {QRectF(3, 7, 214, 46), QColor(160, 104, 60), kKoto17Strings,
                           koto17StringTop, 172, 6.5, 2.6, QColor(226, 214, 180)});
}

void paintTaishogoto(QPainter& painter) {
  paintBoard(painter, QRectF(4, 10, 212, 40), QColor(64, 38, 26), 4);
  // Tuning pegs at the left, the strings, a sound hole under the strike.
  painter.setPen(QPen(QColor(40, 40, 40), 0.8));
  painter.setBrush(QColor(200, 200, 196));
  for (const double y : {20.0, 25.0, 30.0})
    painter.drawEllipse(QPointF(10, y + 1), 2.3, 2.3);
  painter.setBrush(QColor(20, 12, 8));
  painter.drawEllipse(QPointF(200, 40), 6, 4);
  const int strikeRow = rowOf(kTaishogotoStrike.y);
  for (int row = strikeRow - 4; row <= strikeRow + 4; row += 2)
    paintString(painter, 13, 212, row);
  // The key plate over the strings, and one key top per key place.
  QLinearGradient chrome(0, 16, 0, 38);
  chrome.setColorAt(0, QColor(230, 232, 236));
  chrome.setColorAt(0.5, QColor(170, 174, 182));
  chrome.setColorAt(1, QColor(120, 124, 132));
  painter.setPen(QPen(QColor(80, 80, 86), 0.8));
  painter.setBrush(chrome);
  painter.drawRoundedRect(QRectF(38, 17, 142, 21), 3, 3);
  painter.setPen(QPen(QColor(60, 60, 60), 0.7));
  painter.setBrush(ink(kKeyInk));
  for (int32_t note = 1; note <= kTaishogotoLastKeyNote; ++note)
    painter.drawEllipse(markMiddle(taishogotoKey(note), kSmallMarkSize), 2.45, 2.45);
}

void paintBiwa(QPainter& painter) {
  // The pear-shaped body with its two crescent sound holes and the leather strike guard.
  QPainterPath body;
  body.moveTo(96, 20);
  body.cubicTo(124, 2, 214, -6, 215, 29.5);
  body.cubicTo(214, 65, 124, 57, 96, 39);
  body.closeSubpath();
  QLinearGradient wood(0, 2, 0, 58);
  wood.setColorAt(0, QColor(176, 112, 60));
  wood.setColorAt(1, QColor(112, 64, 34));
  painter.setPen(QPen(QColor(60, 30, 16), 1.0));
  painter.setBrush(wood);
  painter.drawPath(body);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 30, 26));
  painter.drawRoundedRect(QRectF(138, 15, 30, 30), 6, 6);
  painter.setBrush(QColor(24, 14, 8));
  painter.drawChord(QRectF(118, 9, 14, 8), 0, 180 * 16);
  painter.drawChord(QRectF(118, 43, 14, 8), 0, 180 * 16);
  // The neck, the pegbox bent back at the left with four pegs, and the tailpiece.
  paintTube(painter, QRectF(20, 18, 80, 23), QColor(150, 92, 48));
  paintBoard(painter, QRectF(3, 19, 20, 21), QColor(120, 70, 36), 5);
  painter.setPen(QPen(QColor(40, 24, 12), 0.8));
  painter.setBrush(QColor(90, 50, 26));
  for (const double x : {7.0, 13.0}) {
    painter.drawRoundedRect(QRectF(x, 8, 3, 14), 1.5, 1.5);
    painter.drawRoundedRect(QRectF(x, 37, 3, 14), 1.5, 1.5);
  }
  painter.setBrush(QColor(60, 34, 18));
  painter.drawRoundedRect(QRectF(186, 17, 9, 26), 2, 2);
  // The tall frets, just beyond each stop, under the strings.
  painter.setPen(QPen(QColor(120, 90, 50), 0.8));
  painter.setBrush(QColor(224, 200, 150));
  for (int64_t fret = 1; fret <= kBiwaFrets; ++fret)
    painter.drawRect(QRectF(static_cast<double>(biwaStopLeft(fret)) + 6, 17, 3.5, 25));
  for (int string = 1; string <= kBiwaStrings; ++string)
    paintString(painter, 21, 190, rowOf(biwaStringTop(string)));
}

}  // namespace kanata::instgen
