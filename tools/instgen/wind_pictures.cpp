// The winds: shakuhachi, shinobue, hichiriki, ryuteki and sho, drawn around the hole and pipe
// places of the diagram's marks.

#include <QPainterPath>
#include <array>

#include "picture_kit.h"
#include "pictures.h"
#include "render/diagram/flute_holes.h"
#include "render/diagram/instrument_mark_places.h"

namespace kanata::instgen {

namespace {

const QColor kBamboo(214, 176, 104);
const QColor kLacquer(46, 22, 16);
const QColor kBark(70, 38, 24);
const QColor kVermilion(200, 52, 36);

}  // namespace

void paintShakuhachi(QPainter& painter) {
  // A thick bamboo from the blowing edge (left) to the root (right), widening towards the root.
  QPainterPath body;
  body.moveTo(8, 23.5);
  body.lineTo(196, 21.5);
  body.cubicTo(206, 19.5, 214, 22, 215, 30.5);
  body.cubicTo(214, 39, 206, 41.5, 196, 39.5);
  body.lineTo(8, 37.5);
  body.lineTo(12, 30.5);  // the slanting cut of the blowing edge
  body.closeSubpath();
  QLinearGradient shade(0, 21, 0, 40);
  shade.setColorAt(0.0, kBamboo.darker(150));
  shade.setColorAt(0.25, kBamboo.lighter(125));
  shade.setColorAt(0.5, kBamboo);
  shade.setColorAt(1.0, kBamboo.darker(185));
  painter.setPen(QPen(kBamboo.darker(260), 1.0));
  painter.setBrush(shade);
  painter.drawPath(body);
  // The utaguchi: a horn inlay set into the blowing edge.
  QPainterPath inlay;
  inlay.moveTo(8, 23.5);
  inlay.lineTo(13, 23.3);
  inlay.lineTo(15, 27.0);
  inlay.lineTo(10.5, 27.0);
  inlay.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(240, 232, 214));
  painter.drawPath(inlay);
  // Nodes between the holes, crowding towards the root, and the root's knobs.
  const QRectF tube(8, 22.5, 190, 16);
  for (const double x : {30.0, 58.0, 93.0, 138.0, 160.0, 184.0, 197.0})
    paintNode(painter, tube, x);
  painter.setBrush(kBamboo.darker(140));
  for (const QPointF knob : {QPointF(207, 24), QPointF(211, 30), QPointF(207, 37)})
    painter.drawEllipse(knob, 1.4, 1.4);
  // The back hole (hole 1, the top digit) and the four front holes.
  paintBackHole(painter, markMiddle(kShakuhachiHoleMarks[0], kFluteHoleMarkSize), 3.2);
  for (std::size_t i = 1; i < kShakuhachiHoleMarks.size(); ++i)
    paintHole(painter, markMiddle(kShakuhachiHoleMarks[i], kFluteHoleMarkSize), 3.4);
}

void paintShinobue(QPainter& painter) {
  // A thin bamboo, lacquered inside, closed at the left end beyond the blowing hole.
  const QRectF tube(20, 26, 192, 9);
  paintTube(painter, tube, kBamboo);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kVermilion);
  painter.drawEllipse(QPointF(211.5, 30.5), 1.5, 4.0);  // the open end shows the red inside
  // Bindings of lacquered thread between the ends and the holes.
  for (const auto& [x0, x1] : std::array<std::pair<double, double>, 5>{
           {{20, 30}, {40, 48}, {74, 92}, {188, 194}, {200, 208}}})
    paintBinding(painter, tube, x0, x1, kLacquer);
  paintHole(painter, QPointF(62.5, 30.5), 3.0);  // the blowing hole
  for (const Point hole : kShinobueHoleMarks)
    paintHole(painter, markMiddle(hole, kFluteHoleMarkSize), 2.6);
}

void paintHichiriki(QPainter& painter) {
  // The reed: a flattened tube of cane with its binding, pushed into the left end.
  QPainterPath reed;
  reed.moveTo(20, 30);
  reed.cubicTo(24, 25, 44, 27, 58, 28.5);
  reed.lineTo(58, 38.5);
  reed.cubicTo(44, 40, 24, 42, 20, 37);
  reed.closeSubpath();
  painter.setPen(QPen(QColor(120, 96, 60), 1.0));
  painter.setBrush(QColor(222, 202, 150));
  painter.drawPath(reed);
  paintBinding(painter, QRectF(44, 28, 6, 10), 44, 49, kVermilion);
  // A short, thick bamboo lacquered inside and wrapped in cherry bark between the holes.
  const QRectF tube(56, 21, 140, 25);
  paintTube(painter, tube, QColor(150, 96, 54));
  for (const auto& [x0, x1] : std::array<std::pair<double, double>, 7>{
           {{56, 70}, {94, 98}, {110, 117}, {128, 133}, {163, 167}, {177, 180}, {190, 196}}})
    paintBinding(painter, tube, x0, x1, kBark);
  for (std::size_t i = 0; i < kHichirikiHoles.size(); ++i) {
    const QPointF middle = markMiddle(kHichirikiHoles[i], kLargeMarkSize) - QPointF(0.5, 0.5);
    if (kHichirikiBackHoles[i])
      paintBackHole(painter, middle, 4.4);
    else
      paintHole(painter, middle, 4.4);
  }
}

void paintRyuteki(QPainter& painter) {
  // The dragon flute: a long tube wound with bark, a brocade-capped head at the left and the
  // blowing hole between the head and the finger holes.
  const QRectF tube(14, 22, 200, 17);
  paintTube(painter, tube, QColor(92, 52, 30));
  for (double x = 24; x < 112; x += 7)
    paintBinding(painter, tube, x, x + 3.5, kBark);
  for (const auto& [x0, x1] : std::array<std::pair<double, double>, 2>{{{74, 84}, {203, 214}}})
    paintBinding(painter, tube, x0, x1, kLacquer);
  painter.setPen(QPen(QColor(120, 20, 20), 1.0));
  painter.setBrush(QColor(196, 40, 48));
  painter.drawRoundedRect(QRectF(6, 21, 12, 19), 3, 3);  // the brocade cap of the head
  painter.setPen(QPen(QColor(236, 196, 80), 1.0));
  painter.drawLine(QPointF(8, 26), QPointF(16, 26));
  painter.drawLine(QPointF(8, 35), QPointF(16, 35));
  paintHole(painter, QPointF(96, 30.5), 4.8);  // the blowing hole
  for (const Point hole : kRyutekiHoles)
    paintHole(painter, markMiddle(hole, kLargeMarkSize) - QPointF(0.5, 0.5), 4.4);
}

void paintSho(QPainter& painter) {
  // At the left, the sho from the side: seventeen pipes of the wing-shaped outline rising from
  // the lacquered wind chest; at the right, from above: the ring of pipe tops the marks use.
  constexpr std::array<double, kShoPipes> kHeights{30, 36, 41, 45, 42, 37, 33, 30, 28,
                                                   30, 33, 37, 42, 45, 41, 36, 30};
  for (std::size_t i = 0; i < kHeights.size(); ++i) {
    const double x = 30 + 5.0 * static_cast<double>(i);
    paintTube(painter, QRectF(x, 48 - kHeights[i], 4.2, kHeights[i]), kBamboo);
  }
  painter.setPen(QPen(QColor(180, 150, 60), 1.0));
  painter.drawLine(QPointF(29, 31.5), QPointF(115, 31.5));  // the band that holds the pipes
  paintBoard(painter, QRectF(26, 44, 94, 13), kLacquer, 6);
  painter.setPen(QPen(QColor(210, 170, 70), 1.0));
  painter.drawArc(QRectF(44, 46, 56, 8), 200 * 16, 140 * 16);  // gold on the chest
  // From above: the chest, the mouthpiece in the gap of the ring, the band and the pipe tops.
  painter.setPen(QPen(QColor(20, 10, 6), 1.0));
  painter.setBrush(kLacquer);
  painter.drawRoundedRect(QRectF(198, 25, 18, 11), 3, 3);
  painter.drawEllipse(QPointF(177.5, 30), 29, 29);
  painter.setPen(QPen(QColor(200, 164, 70), 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(177.5, 30), 17, 17);
  painter.setPen(QPen(QColor(110, 80, 30), 0.8));
  painter.setBrush(ink(kPipeInk));
  for (const ShoPipePlace& pipe : kShoRing)
    painter.drawEllipse(markMiddle(pipe.corner, kShoMarkSize), 3.3, 3.3);
}

}  // namespace kanata::instgen
