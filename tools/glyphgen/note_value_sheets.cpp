#include "note_value_sheets.h"

#include <QPainterPath>
#include <QPen>
#include <array>

#include "render/families/note_value_cells.h"

namespace kanata::glyphgen {

namespace {

// In screen px of the 20 × 30 cell. The renderers hang dots at the head's height right of the
// cell and a sharp left of it, and put the head 25 px down the cell, so the head stands in the
// right half of the lower cell with its stem up the right side.
constexpr QPointF kHead{10.0, 25.0};
constexpr double kHeadRadiusX = 4.2;
constexpr double kHeadRadiusY = 3.0;
constexpr double kHeadTilt = -20.0;  // degrees
constexpr double kStemX = kHead.x() + kHeadRadiusX - 0.4;
constexpr double kStemTop = 2.0;
constexpr double kFlagStep = 4.5;
constexpr double kStemWidth = 1.1;
constexpr double kCrossHalf = 3.3;
constexpr int kColumns = 6;

constexpr bool hasStem(int column) {
  return column != kNoteValueWhole;
}
constexpr bool hollowHead(int column) {
  return column <= 1;  // whole and half
}
// Eighths have one flag, sixteenths two, thirty-seconds three.
constexpr int flagCount(int column) {
  return column >= 3 ? column - 2 : 0;
}

QPen pen(double width) {
  return QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

void paintHead(QPainter& painter, bool hollow) {
  painter.save();
  painter.translate(kHead);
  painter.rotate(kHeadTilt);
  QPainterPath head;
  head.addEllipse(QPointF(0, 0), kHeadRadiusX, kHeadRadiusY);
  if (hollow) {
    // An open head: a slanted slit inside the ring, thicker at the sides as written by pen.
    QPainterPath slit;
    slit.addEllipse(QPointF(0, 0), kHeadRadiusX - 1.6, kHeadRadiusY - 1.6);
    head = head.subtracted(slit);
  }
  painter.fillPath(head, Qt::black);
  painter.restore();
}

void paintCross(QPainter& painter, bool ringed) {
  painter.setPen(pen(1.3));
  painter.setBrush(Qt::NoBrush);
  const double h = kCrossHalf;
  painter.drawLine(QPointF(kHead.x() - h, kHead.y() - h), QPointF(kHead.x() + h, kHead.y() + h));
  painter.drawLine(QPointF(kHead.x() - h, kHead.y() + h), QPointF(kHead.x() + h, kHead.y() - h));
  // The long values keep their open look: the cross in a ring.
  if (ringed) {
    painter.setPen(pen(1.0));
    painter.drawEllipse(kHead, h + 1.3, h + 1.3);
  }
}

void paintStemAndFlags(QPainter& painter, int column, double stemFromY) {
  painter.setPen(pen(kStemWidth));
  painter.drawLine(QPointF(kStemX, stemFromY), QPointF(kStemX, kStemTop));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (int i = 0; i < flagCount(column); ++i) {
    // A flag falls from the stem to the right and curls back towards it.
    const double y = kStemTop + kFlagStep * i;
    QPainterPath flag;
    flag.moveTo(kStemX, y);
    flag.cubicTo(kStemX + 1.0, y + 3.0, kStemX + 6.0, y + 4.0, kStemX + 4.5, y + 9.5);
    flag.cubicTo(kStemX + 4.8, y + 6.0, kStemX + 2.0, y + 4.5, kStemX, y + 3.2);
    flag.closeSubpath();
    painter.drawPath(flag);
  }
}

void paintNote(QPainter& painter, int column, bool cross) {
  if (cross) {
    paintCross(painter, hollowHead(column));
  } else {
    paintHead(painter, hollowHead(column));
  }
  if (hasStem(column)) paintStemAndFlags(painter, column, kHead.y() - (cross ? kCrossHalf : 0.5));
}

// Rests as the staff writes them around its middle line (15 px down the cell): the whole rest
// hangs from the line above, the half rest sits on the middle line, the others stand across it.
void paintRest(QPainter& painter, int column) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  switch (column) {
    case 0:
      painter.drawRect(QRectF(5.5, 5.0, 9.0, 4.5));
      painter.fillRect(QRectF(3.0, 4.5, 14.0, 1.0), Qt::black);
      return;
    case 1:
      painter.drawRect(QRectF(5.5, 10.5, 9.0, 4.5));
      painter.fillRect(QRectF(3.0, 14.5, 14.0, 1.0), Qt::black);
      return;
    case 2: {
      // The quarter rest's zigzag and hook.
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      QPainterPath zig;
      zig.moveTo(8.0, 4.0);
      zig.lineTo(12.5, 9.5);
      zig.lineTo(8.5, 14.0);
      zig.lineTo(12.5, 19.0);
      painter.drawPath(zig);
      QPainterPath hook;
      hook.moveTo(12.5, 19.0);
      hook.cubicTo(8.0, 16.5, 6.5, 21.5, 10.5, 25.0);
      painter.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
      painter.drawPath(hook);
      return;
    }
    default: {
      // A slanted stroke with one blob and curl per flag of the value.
      const int flags = flagCount(column);
      const double top = 6.0;
      const double slantTop = 14.5;
      const double bottom = top + 6.0 + 4.5 * flags;
      painter.setPen(pen(1.2));
      painter.drawLine(QPointF(slantTop, top), QPointF(slantTop - 0.45 * (bottom - top), bottom));
      painter.setPen(Qt::NoPen);
      for (int i = 0; i < flags; ++i) {
        const double y = top + 4.5 * i;
        const double x = slantTop - 0.45 * 4.5 * i;
        painter.drawEllipse(QPointF(x - 6.0, y + 1.2), 1.8, 1.8);
        QPainterPath curl;
        curl.moveTo(x - 7.0, y + 2.2);
        curl.quadTo(x - 3.0, y + 4.0, x, y);
        curl.lineTo(x + 0.3, y + 1.2);
        curl.quadTo(x - 3.0, y + 5.2, x - 7.0, y + 3.0);
        curl.closeSubpath();
        painter.drawPath(curl);
      }
      return;
    }
  }
}

constexpr auto kCells = [] {
  std::array<CellSpec, 3 * kColumns> cells{};
  std::size_t next = 0;
  for (const int row : {kNoteValueNoteRow, kNoteValueCrossRow, kNoteValueRestRow}) {
    for (int column = 0; column < kColumns; ++column)
      cells[next++] = {column, row, {Item{Role::NoteValue}}};
  }
  return cells;
}();
static_assert(kNoteValueSheet.columns == kColumns && kNoteValueSheet.rows == 3);

constexpr SheetTable kNoteValues{"note values", kNoteValueSheet, kCells};

}  // namespace

const SheetTable& noteValueSheet() {
  return kNoteValues;
}

void paintNoteValue(QPainter& painter, int column, int row) {
  switch (row) {
    case kNoteValueNoteRow:
      paintNote(painter, column, false);
      break;
    case kNoteValueCrossRow:
      paintNote(painter, column, true);
      break;
    case kNoteValueRestRow:
      paintRest(painter, column);
      break;
    default:
      break;
  }
}

}  // namespace kanata::glyphgen
