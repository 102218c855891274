#include "sanshin_sheets.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <string_view>

#include "instruments/row_table.h"
#include "render/kit/glyph_sheet_ids.h"

namespace kanata::glyphgen {

namespace {

// Cells are laid out in 30 units a side; the lower part's cells are the same drawing, smaller.
constexpr double kUnits = 30.0;

// A position's name split into what is drawn where in its one character: the octave prefix
// (イ, 点イ or ロ) and 下 small down the left, the main character, and a sharp or flat small at
// the lower right.
struct WrittenForm {
  bool dot = false;  // 点イ
  QString small;     // down the left
  QString main;
  QString accidental;
};

WrittenForm splitName(std::string_view name) {
  WrittenForm form;
  const auto take = [&name](std::string_view prefix) {
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    return true;
  };
  if (take("点イ")) {
    form.dot = true;
    form.small = QStringLiteral("イ");
  } else if (take("イ")) {
    form.small = QStringLiteral("イ");
  } else if (take("ロ")) {
    form.small = QStringLiteral("ロ");
  }
  if (take("下")) form.small += QStringLiteral("下");
  for (std::string_view sign : {"#", "♭"}) {
    if (name.ends_with(sign)) {
      form.accidental = QString::fromUtf8(sign.data(), static_cast<qsizetype>(sign.size()));
      name.remove_suffix(sign.size());
    }
  }
  form.main = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  return form;
}

// One position character in the square 0..kUnits.
void paintPosition(QPainter& painter, const WrittenForm& form) {
  const bool left = !form.small.isEmpty();
  const bool right = !form.accidental.isEmpty();
  const double em = left && right ? 16.0 : (left || right ? 18.0 : 21.0);
  const double x = left ? (right ? 17.0 : 18.5) : (right ? 13.0 : 15.0);
  paintCentredText(painter, form.main, FontFace::Mincho, {x, right ? 14.0 : 15.5}, em);
  if (left) {
    constexpr double kSmallEm = 8.5;
    double y = form.dot ? 9.0 : 6.5;
    if (form.dot) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(Qt::black);
      painter.drawEllipse(QPointF(4.5, 3.0), 1.4, 1.4);
    }
    for (const QChar c : form.small) {
      paintCentredText(painter, QString(c), FontFace::Mincho, {4.5, y}, kSmallEm);
      y += kSmallEm + 1.5;
    }
  }
  if (right) {
    paintCentredText(painter, form.accidental, FontFace::Gothic, {25.5, 24.0}, 8.0);
  }
}

// Row 9: the rest, the two repeat-bracket forms and the four technique corners.
void paintMark(QPainter& painter, int column) {
  setMarkPen(painter, 1.7);
  QPainterPath path;
  const auto bracket = [&path](bool mirrored) {
    const double x = mirrored ? 22.0 : 8.0;
    const double tip = mirrored ? 17.0 : 13.0;
    path.moveTo(tip, 4.0);
    path.lineTo(x, 4.0);
    path.lineTo(x, 26.0);
    path.lineTo(tip, 26.0);
  };
  switch (column) {
    case 0:
      path.addEllipse(QPointF(15.0, 15.0), 9.0, 9.0);
      break;
    case 1:
    case 2: {
      const bool mirrored = column == 2;
      bracket(mirrored);
      painter.drawPath(path);
      const double base = mirrored ? 19.0 : 11.0;
      const double tip = mirrored ? 11.0 : 19.0;
      QPainterPath triangle;
      triangle.moveTo(base, 10.0);
      triangle.lineTo(tip, 15.0);
      triangle.lineTo(base, 20.0);
      triangle.closeSubpath();
      painter.fillPath(triangle, Qt::black);
      return;
    }
    case 3:
    case 4: {
      const bool mirrored = column == 4;
      bracket(mirrored);
      path.addEllipse(QPointF(mirrored ? 14.0 : 16.0, 15.0), 4.5, 4.5);
      break;
    }
    case 5:  // 打音: a short stroke
      path.moveTo(21.5, 2.5);
      path.lineTo(27.5, 6.5);
      break;
    case 6:  // 掛音: a corner opening down-left
      path.moveTo(21.0, 3.0);
      path.lineTo(27.0, 3.0);
      path.lineTo(27.0, 9.0);
      break;
    case 7:  // 打抜音: a slanted bar
      setMarkPen(painter, 2.4);
      path.moveTo(22.0, 9.0);
      path.lineTo(27.5, 2.0);
      break;
    case 8:  // 掻音: a corner in the bottom left, opening up-right
      path.moveTo(3.0, 21.0);
      path.lineTo(3.0, 27.0);
      path.lineTo(9.0, 27.0);
      break;
    default:
      return;
  }
  painter.drawPath(path);
}

// Paints one cell's content (cell(painter) in 30 units) into the box of side px at (x, y).
template <typename Paint>
void inCell(QPainter& painter, double x, double y, double px, Paint&& cell) {
  painter.save();
  painter.setClipRect(QRectF(x, y, px, px));
  painter.translate(x, y);
  painter.scale(px / kUnits, px / kUnits);
  cell(painter);
  painter.restore();
}

void paintSanshin(QPainter& painter) {
  const RowTable table = buildRowTable(kKindSanshin, 0, 0, 0);
  const auto both = [&painter](int column, int row, auto&& cell) {
    const double upper = kSanshinSheet.screenCell;
    const double lower = kSanshinLowerCell;
    inCell(painter, column * upper, row * upper, upper, cell);
    inCell(painter, column * lower, kSanshinLowerTop + row * lower, lower, cell);
  };
  for (const Row& row : table.rows) {
    if (row.type == RowType::Rest || row.type == RowType::Symbol) continue;
    const int sheetRow = row.altIndex - 3 * row.stringNo + 9;
    if (sheetRow < 0 || sheetRow >= kSanshinMarkRow || row.value < 0 ||
        row.value >= kSanshinSheet.columns) {
      continue;
    }
    const std::string_view label = row.label;
    const std::size_t space = label.find(' ');
    if (space == std::string_view::npos) continue;
    const WrittenForm form = splitName(label.substr(space + 1));
    both(row.value, sheetRow, [&form](QPainter& p) { paintPosition(p, form); });
  }
  for (int column = 0; column <= 8; ++column)
    both(column, kSanshinMarkRow, [column](QPainter& p) { paintMark(p, column); });
}

const PaintedSheet kSanshin{"sanshin",          kSanshinSheet.screenId, kSanshinSheet.pageId,
                            kSanshinSheetWidth, kSanshinSheetHeight,    paintSanshin};

}  // namespace

const PaintedSheet& sanshinSheet() {
  return kSanshin;
}

}  // namespace kanata::glyphgen
