#include "cell_painter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <algorithm>

#include "note_value_sheets.h"
#include "render/kit/font_faces.h"

namespace kanata::glyphgen {

namespace {

// Where a run of characters goes, in cell units: either centred on (x, y) or hanging from its
// top-right corner at (x, y). A run flows across or down; it shrinks to keep within limit.
enum class Anchor : uint8_t { Centre, TopRight };

struct Spot {
  double x;
  double y;
  double em;
  bool down;
  Anchor anchor;
  double limit;  // the most the run may measure along its flow
};

// The note sits a little right of and below the middle, leaving the top-left corner to the
// register mark (pages draw that cell 10 px lower, so the corner must stay clear down the left),
// and small enough that eighths, 32 px apart on pages, barely touch.
constexpr Spot kKanaSpot{16.5, 18.0, 18.0, false, Anchor::Centre, 30.0};
// With marks beside it the note moves left to make room.
constexpr Spot kKanaBesideSpot{14.5, 18.0, 18.0, false, Anchor::Centre, 30.0};
// The 琴古流 note keeps out of its school's rhythm lines, which cross the cell's middle: across
// on screen (rows 11 to 17 of the 30) and down on pages (columns 13 to 16.5 in cell units).
// It sits in the lower left, every note at the one spot so the notes read as one straight
// column, leaving the right to the meri and hole marks and the top left to the register mark.
constexpr Spot kLinedKanaSpot{5.25, 24.0, 12.0, false, Anchor::Centre, 12.0};
constexpr Spot kSmallKanaSpot{16.5, 18.0, 12.5, false, Anchor::Centre, 30.0};
constexpr Spot kSideSpot{25.5, 23.0, 8.5, true, Anchor::Centre, 14.0};
constexpr Spot kHoleSpot{30.0, 10.5, 7.5, true, Anchor::TopRight, 19.5};
// Register marks stack down the top-left corner ("大甲" in two lines).
constexpr Spot kOctaveSpot{4.0, 4.0, 7.5, true, Anchor::Centre, 15.0};

// The koto's cells: string names fill the cell; a press sign sits small in the top-left corner
// before the name, which moves down and right to make room; technique signs are small, in the
// top-right corner or at the left edge.
constexpr Spot kNameSpot{15.0, 15.5, 21.0, false, Anchor::Centre, 28.0};
constexpr Spot kPressSignSpot{6.5, 7.5, 11.5, false, Anchor::Centre, 11.5};
constexpr Spot kPressedNameSpot{18.0, 18.5, 18.0, false, Anchor::Centre, 22.0};
constexpr Spot kCornerSpot{24.0, 6.0, 11.0, false, Anchor::Centre, 11.0};
constexpr Spot kEdgeSpot{5.5, 15.0, 10.0, false, Anchor::Centre, 10.0};

// Mincho is a light face: text outlines are also stroked with a pen this wide, which thickens
// every stroke by the same amount, keeps the small marks legible at 30 px and gives the sheet
// one stroke weight.
constexpr double kTextSpread = 0.5;

// Pen-drawn marks.
constexpr double kStrokeWidth = 1.7;
constexpr double kRestRadius = 9.0;  // 60 % of the cell across
constexpr double kHeldDotRadius = 2.6;
// The drawn circles of the narimono match the size of the gothic face's "○" beside them.
constexpr double kDrumCircleRadius = 7.5;

// Outlines are taken at this size and scaled down, so every size comes from the same curves.
constexpr double kOutlinePixels = 1000.0;

QPainterPath characterOutline(const QString& character, FontFace face, double em) {
  QFont font(fontFamily(face));
  font.setBold(fontIsBold(face));
  font.setPixelSize(static_cast<int>(kOutlinePixels));
  const QFontMetricsF metrics(font);
  // Japanese faces hang the em square from the ascent; centre narrower characters in it.
  const double advance = metrics.horizontalAdvance(character);
  QPainterPath outline;
  outline.addText((kOutlinePixels - advance) / 2.0, metrics.ascent(), font, character);
  QTransform toEm;
  toEm.scale(em / kOutlinePixels, em / kOutlinePixels);
  return toEm.map(outline);
}

void paintRun(QPainter& painter, const QString& text, FontFace face, const Spot& spot) {
  const QList<uint> characters = text.toUcs4();
  const auto count = static_cast<double>(characters.size());
  if (count == 0) return;
  const double em = std::min(spot.em, spot.limit / count);
  const double along = em * count;
  const double width = spot.down ? em : along;
  const double height = spot.down ? along : em;
  const double left = spot.anchor == Anchor::Centre ? spot.x - width / 2.0 : spot.x - width;
  const double top = spot.anchor == Anchor::Centre ? spot.y - height / 2.0 : spot.y;
  QPainterPath run;
  for (qsizetype i = 0; i < characters.size(); ++i) {
    const char32_t c = characters[i];
    const double step = em * static_cast<double>(i);
    run.addPath(characterOutline(QString::fromUcs4(&c, 1), face, em)
                    .translated(left + (spot.down ? 0.0 : step), top + (spot.down ? step : 0.0)));
  }
  painter.fillPath(run, Qt::black);
  painter.strokePath(run, QPen(Qt::black, kTextSpread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A short horizontal arrow pointing left or right, at the mid height, the bottom or the top.
QPainterPath arrowPath(Stroke kind) {
  const bool left =
      kind == Stroke::ArrowLeftMid || kind == Stroke::ArrowLeftLow || kind == Stroke::ArrowLeftHigh;
  double y = 15.0;
  if (kind == Stroke::ArrowLeftLow || kind == Stroke::ArrowRightLow) y = 26.0;
  if (kind == Stroke::ArrowLeftHigh || kind == Stroke::ArrowRightHigh) y = 4.0;
  const double tail = left ? 25.0 : 5.0;
  const double head = left ? 5.0 : 25.0;
  const double back = left ? 4.5 : -4.5;
  QPainterPath path;
  path.moveTo(tail, y);
  path.lineTo(head, y);
  path.moveTo(head + back, y - 3.5);
  path.lineTo(head, y);
  path.lineTo(head + back, y + 3.5);
  return path;
}

void paintStroke(QPainter& painter, Stroke kind) {
  QPen pen(Qt::black, kStrokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  QPainterPath path;
  switch (kind) {
    case Stroke::Hook:
      // A short fall to the right that turns back down to the left, like "ゝ".
      path.moveTo(12.5, 9.0);
      path.quadTo(16.5, 10.5, 18.5, 15.5);
      path.quadTo(16.0, 20.5, 10.5, 22.5);
      break;
    case Stroke::Circle:
      path.addEllipse(QPointF(kCellUnits / 2.0, kCellUnits / 2.0), kRestRadius, kRestRadius);
      break;
    case Stroke::Tick:
      // Its cell is blitted 5 px up and left of the note's centre (pages: left of the column
      // centre and 20 px up), so a tick in the cell's lower right lands beside the note's lower
      // right, clear of the kana, as Kinko scores write it.
      path.moveTo(20.5, 18.5);
      path.quadTo(23.0, 20.5, 24.5, 24.5);
      break;
    case Stroke::Triangle:
    case Stroke::DottedTriangle:
      path.moveTo(15.0, 6.0);
      path.lineTo(24.0, 23.0);
      path.lineTo(6.0, 23.0);
      path.closeSubpath();
      break;
    case Stroke::DottedCircle:
      path.addEllipse(QPointF(kCellUnits / 2.0, kCellUnits / 2.0), kRestRadius, kRestRadius);
      break;
    case Stroke::PressSlash:
      path.moveTo(2.5, 3.5);
      path.lineTo(10.5, 0.8);
      break;
    case Stroke::ArrowLeftMid:
    case Stroke::ArrowRightMid:
    case Stroke::ArrowLeftLow:
    case Stroke::ArrowRightLow:
    case Stroke::ArrowLeftHigh:
    case Stroke::ArrowRightHigh:
      path = arrowPath(kind);
      break;
    case Stroke::InvertedV:
      path.moveTo(7.0, 25.0);
      path.lineTo(15.0, 6.0);
      path.lineTo(23.0, 25.0);
      break;
    case Stroke::SmallInvertedV:
      path.moveTo(21.0, 10.0);
      path.lineTo(25.0, 2.5);
      path.lineTo(29.0, 10.0);
      break;
    case Stroke::SlideUp:
      path.moveTo(6.0, 24.0);
      path.cubicTo(14.0, 24.0, 20.0, 16.0, 24.0, 6.0);
      break;
    case Stroke::SlideDown:
      path.moveTo(6.0, 6.0);
      path.cubicTo(10.0, 16.0, 16.0, 24.0, 24.0, 24.0);
      break;
    case Stroke::Cup:
      path.moveTo(6.0, 12.0);
      path.quadTo(15.0, 28.0, 24.0, 12.0);
      break;
    case Stroke::Cap:
      path.moveTo(6.0, 18.0);
      path.quadTo(15.0, 2.0, 24.0, 18.0);
      break;
    case Stroke::Wavy:
      path.moveTo(15.0, 0.0);
      for (int i = 0; i < 3; ++i) {
        const double y = 10.0 * i;
        path.cubicTo(19.5, y + 2.5, 19.5, y + 2.5, 15.0, y + 5.0);
        path.cubicTo(10.5, y + 7.5, 10.5, y + 7.5, 15.0, y + 10.0);
      }
      break;
    case Stroke::BarredCircle:
      path.addEllipse(QPointF(kCellUnits / 2.0, kCellUnits / 2.0), kDrumCircleRadius,
                      kDrumCircleRadius);
      path.moveTo(kCellUnits / 2.0 - kDrumCircleRadius, kCellUnits / 2.0);
      path.lineTo(kCellUnits / 2.0 + kDrumCircleRadius, kCellUnits / 2.0);
      break;
    case Stroke::HalfCircle: {
      const QRectF box(kCellUnits / 2.0 - kDrumCircleRadius, kCellUnits / 2.0 - kDrumCircleRadius,
                       2.0 * kDrumCircleRadius, 2.0 * kDrumCircleRadius);
      QPainterPath half;
      half.moveTo(box.center());
      half.arcTo(box, 90.0, 180.0);
      half.closeSubpath();
      painter.fillPath(half, Qt::black);
      path.addEllipse(box);
      break;
    }
    case Stroke::None:
      return;
  }
  painter.drawPath(path);
  // The held-note marks carry a black dot in their middle.
  if (kind == Stroke::DottedCircle || kind == Stroke::DottedTriangle) {
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    const double y = kind == Stroke::DottedCircle ? kCellUnits / 2.0 : 17.5;
    painter.drawEllipse(QPointF(kCellUnits / 2.0, y), kHeldDotRadius, kHeldDotRadius);
  }
}

bool hasRole(const CellSpec& cell, Role role) {
  return std::any_of(cell.items.begin(), cell.items.end(),
                     [role](const Item& item) { return item.role == role; });
}

// A side mark under hole numbers starts below the last numeral.
Spot sideSpotBelowHoles(const Item& holeItem) {
  const auto numerals = static_cast<double>(QString::fromUtf8(holeItem.text).toUcs4().size());
  const double holesBottom =
      kHoleSpot.y + std::min(kHoleSpot.em, kHoleSpot.limit / numerals) * numerals;
  return {kSideSpot.x + kSideSpot.em / 2.0, holesBottom + 0.5, kSideSpot.em, true, Anchor::TopRight,
          kCellUnits - holesBottom};
}

}  // namespace

void paintCell(QPainter& painter, const CellSpec& cell) {
  const bool marked = hasRole(cell, Role::SideMark) || hasRole(cell, Role::HoleNumbers);
  const auto holeItem = std::find_if(cell.items.begin(), cell.items.end(), [](const Item& item) {
    return item.role == Role::HoleNumbers;
  });
  for (const Item& item : cell.items) {
    const QString text = QString::fromUtf8(item.text);
    switch (item.role) {
      case Role::Kana:
        paintRun(painter, text, item.face, marked ? kKanaBesideSpot : kKanaSpot);
        break;
      case Role::LinedKana:
        paintRun(painter, text, item.face, kLinedKanaSpot);
        break;
      case Role::SmallKana:
        paintRun(painter, text, item.face, kSmallKanaSpot);
        break;
      case Role::SideMark:
        paintRun(painter, text, item.face,
                 holeItem != cell.items.end() ? sideSpotBelowHoles(*holeItem) : kSideSpot);
        break;
      case Role::HoleNumbers:
        paintRun(painter, text, item.face, kHoleSpot);
        break;
      case Role::OctaveMark:
        paintRun(painter, text, item.face, kOctaveSpot);
        break;
      case Role::Stroke:
        paintStroke(painter, item.stroke);
        break;
      case Role::NoteValue:
        paintNoteValue(painter, cell.column, cell.row);
        break;
      case Role::Name:
        paintRun(painter, text, item.face, kNameSpot);
        break;
      case Role::PressName:
        paintRun(painter, text.left(1), item.face, kPressSignSpot);
        paintRun(painter, text.mid(1), item.face, kPressedNameSpot);
        break;
      case Role::CornerMark:
        paintRun(painter, text, item.face, kCornerSpot);
        break;
      case Role::EdgeMark:
        paintRun(painter, text, item.face, kEdgeSpot);
        break;
      case Role::None:
        break;
    }
  }
}

QImage paintSheet(const SheetTable& table, int cellPixels) {
  // A sheet of narrow cells is as many times taller as its screen cells are.
  const GlyphSheetSpec& grid = table.sheet;
  const int cellHeight = cellPixels * grid.screenHeight() / grid.screenCell;
  QImage sheet(grid.columns * cellPixels, grid.rows * cellHeight,
               QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Cells are laid out in units of kCellUnits across a square cell, and in screen px (one unit
  // a screen px) across a narrow one.
  const double scale = grid.screenCellHeight > 0 ? cellPixels / static_cast<double>(grid.screenCell)
                                                 : cellPixels / kCellUnits;
  for (const CellSpec& cell : table.cells) {
    const QRect box(cell.column * cellPixels, cell.row * cellHeight, cellPixels, cellHeight);
    painter.save();
    // Ink stays in its own cell: a blit takes exactly one cell.
    painter.setClipRect(box);
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    paintCell(painter, cell);
    painter.restore();
  }
  // Coloured rows keep the ink's coverage and take the row's colour.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  for (std::size_t row = 0; row < table.rowColours.size(); ++row) {
    const Color& colour = table.rowColours[row];
    painter.fillRect(QRect(0, static_cast<int>(row) * cellHeight, sheet.width(), cellHeight),
                     QColor(colour.r, colour.g, colour.b));
  }
  painter.end();
  return sheet.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace kanata::glyphgen
