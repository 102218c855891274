/*
 * Toolbar button pictures are painted at run time: commandIcon asks hasIcon first, then paints on
 * a transparent 32-pixel pixmap through a painter scaled by two, so draw and its helpers page and
 * arrow work in 16-unit coordinates. Every icon gets a fresh antialiased painter with a one-unit
 * kInk pen, so brush, pen and font changes made inside a case last only for that icon. Within a
 * case, later shapes cover earlier ones.
 */
#include "app/commands/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace kanata {

namespace {

// Drawn on a 16-unit grid at twice the size, so the picture stays sharp when scaled.
constexpr int kPixels = 32;

const QColor kInk(0x30, 0x30, 0x30);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kBlue(0x2a, 0x64, 0xb4);
const QColor kGreen(0x2e, 0x8b, 0x3a);
const QColor kYellow(0xe8, 0xc0, 0x50);

// A sheet of paper in r with its top-right corner folded by 3.5 units: the outline cuts that
// corner and the two lines draw the crease. For r = {3, 1.5, 10, 13} the outline runs (3, 1.5),
// (9.5, 1.5), (13, 5), (13, 14.5), (3, 14.5). The brush stays kPaper afterwards, for whatever the
// caller draws next.
void page(QPainter& p, QRectF r) {
  const qreal fold = 3.5;
  QPolygonF outline;
  outline << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
          << r.bottomRight() << r.bottomLeft();
  p.setBrush(kPaper);
  p.drawPolygon(outline);
  p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
  p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// A kBlue block arrow with its stem from x 6 to 10 and its head from x 3 to 13; the tip is at (8,
// 14) when down and at (8, 2) otherwise.
void arrow(QPainter& p, bool down) {
  QPolygonF shape;
  if (down) {
    shape << QPointF(6, 2) << QPointF(10, 2) << QPointF(10, 8) << QPointF(13, 8) << QPointF(8, 14)
          << QPointF(3, 8) << QPointF(6, 8);
  } else {
    shape << QPointF(6, 14) << QPointF(10, 14) << QPointF(10, 8) << QPointF(13, 8) << QPointF(8, 2)
          << QPointF(3, 8) << QPointF(6, 8);
  }
  p.setBrush(kBlue);
  p.drawPolygon(shape);
}

void draw(QPainter& p, CommandId id) {
  switch (id) {
    case cmd::kFileNew:
      page(p, {3, 1.5, 10, 13});
      break;
    case cmd::kFileOpen: {
      p.setBrush(kYellow);
      p.drawRect(QRectF(1.5, 4.5, 12, 9));
      QPolygonF flap;
      flap << QPointF(3.5, 7.5) << QPointF(15, 7.5) << QPointF(13.5, 13.5) << QPointF(1.5, 13.5);
      p.setBrush(kYellow.lighter(115));
      p.drawPolygon(flap);
      break;
    }
    case cmd::kFileSave:
      p.setBrush(kBlue);
      p.drawRect(QRectF(2, 2, 12, 12));
      p.setBrush(kPaper);
      p.drawRect(QRectF(4.5, 2, 7, 4.5));
      p.drawRect(QRectF(4.5, 9, 7, 5));
      break;
    case cmd::kCut:
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(5, 11.5), 2.5, 2.5);
      p.drawEllipse(QPointF(11, 11.5), 2.5, 2.5);
      p.drawLine(QPointF(6.5, 9.5), QPointF(11.5, 1.5));
      p.drawLine(QPointF(9.5, 9.5), QPointF(4.5, 1.5));
      break;
    case cmd::kCopy:
      page(p, {2, 1.5, 8, 10});
      // The second sheet is drawn after the first, so it covers the first one's lower right part.
      page(p, {6, 4.5, 8, 10});
      break;
    case cmd::kPaste:
      p.setBrush(kYellow);
      p.drawRect(QRectF(2, 2.5, 10, 12));
      p.setBrush(kInk);
      p.drawRect(QRectF(5, 1.5, 4, 2.5));
      page(p, {7, 6.5, 7.5, 8.5});
      break;
    case cmd::kPrint:
      page(p, {4.5, 1.5, 7, 5});
      p.setBrush(QColor(0xc8, 0xc8, 0xc8));
      p.drawRect(QRectF(1.5, 6.5, 13, 5.5));
      page(p, {4.5, 10, 7, 4.5});
      break;
    case cmd::kAbout: {
      p.setBrush(kBlue);
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      QFont font = p.font();
      font.setPixelSize(11);
      font.setBold(true);
      p.setFont(font);
      // The pen colour now also sets the text colour, for this icon only.
      p.setPen(kPaper);
      p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case cmd::kNextTrack:
      arrow(p, true);
      break;
    case cmd::kPreviousTrack:
      arrow(p, false);
      break;
    case cmd::kTrackSettings:
      p.setBrush(kPaper);
      p.drawRect(QRectF(1.5, 2.5, 13, 11));
      for (qreal y : {5.5, 8.0, 10.5})
        p.drawLine(QPointF(3.5, y), QPointF(12.5, y));
      p.setBrush(kBlue);
      p.drawEllipse(QPointF(6, 5.5), 1.3, 1.3);
      p.drawEllipse(QPointF(10, 8), 1.3, 1.3);
      p.drawEllipse(QPointF(7.5, 10.5), 1.3, 1.3);
      break;
    case cmd::kPlayStop: {
      QPolygonF play;
      play << QPointF(2, 2.5) << QPointF(9, 8) << QPointF(2, 13.5);
      p.setBrush(kGreen);
      p.drawPolygon(play);
      p.setBrush(QColor(0xb0, 0x30, 0x30));
      p.drawRect(QRectF(10, 4.5, 5, 7));
      break;
    }
    case cmd::kPlayLoop: {
      // A circling arrow: the range comes round again.
      p.setBrush(Qt::NoBrush);
      QPen ring = p.pen();
      ring.setColor(kGreen);
      ring.setWidthF(2.0);
      p.setPen(ring);
      // Arc angles are in sixteenths of a degree: the ring starts at 100 degrees and sweeps 290,
      // leaving a 70-degree gap at the upper right where the arrowhead sits.
      p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 290 * 16);
      QPolygonF head;
      head << QPointF(6.5, 0.5) << QPointF(10.5, 3) << QPointF(6.5, 5.5);
      p.setPen(Qt::NoPen);
      p.setBrush(kGreen);
      p.drawPolygon(head);
      break;
    }
    case cmd::kPracticeListen: {
      // A microphone on its stand: the editor listens.
      p.setBrush(kBlue);
      p.drawRoundedRect(QRectF(5.5, 1.5, 5, 8), 2.5, 2.5);
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(3.5, 4.5, 9, 8), 180 * 16, 180 * 16);
      p.drawLine(QPointF(8, 12.5), QPointF(8, 14.5));
      p.drawLine(QPointF(5, 14.5), QPointF(11, 14.5));
      break;
    }
    default:
      break;
  }
}

// Must name the same commands that draw has cases for: a command listed here but not there would
// get a blank transparent icon instead of a null one.
bool hasIcon(CommandId id) {
  switch (id) {
    case cmd::kFileNew:
    case cmd::kFileOpen:
    case cmd::kFileSave:
    case cmd::kCut:
    case cmd::kCopy:
    case cmd::kPaste:
    case cmd::kPrint:
    case cmd::kAbout:
    case cmd::kNextTrack:
    case cmd::kPreviousTrack:
    case cmd::kTrackSettings:
    case cmd::kPlayStop:
    case cmd::kPlayLoop:
    case cmd::kPracticeListen:
      return true;
    default:
      return false;
  }
}

}  // namespace

QIcon commandIcon(CommandId id) {
  if (!hasIcon(id)) return {};
  QPixmap pixmap(kPixels, kPixels);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // kPixels / 16.0 is 2, so the point (8, 14) lands on pixel (16, 28).
  painter.scale(kPixels / 16.0, kPixels / 16.0);
  QPen pen(kInk);
  pen.setWidthF(1.0);
  painter.setPen(pen);
  draw(painter, id);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace kanata
