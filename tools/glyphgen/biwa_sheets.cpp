/*
 * Paints the biwa glyph sheet, one circle per column holding either a drawn cross or a centred
 * gothic sign, and hands it out as a PaintedSheet sized from kBiwaSheet's columns, rows and screen
 * cell.
 */
#include "biwa_sheets.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "render/kit/glyph_sheet_ids.h"

namespace kanata::glyphgen {

namespace {

// What stands in each circle; the first is drawn as a cross.
constexpr std::array<const char*, 5> kSigns{"", "ス", "マ", "上", "下"};
// One sign per column, so the loop fills a single row exactly.
static_assert(kSigns.size() == kBiwaSheet.columns);

constexpr double kRadius = 11.0;
constexpr double kInnerEm = 12.0;

void paintBiwa(QPainter& painter) {
  const double cell = kBiwaSheet.screenCell;
  for (std::size_t i = 0; i < kSigns.size(); ++i) {
    // Cell i is centred at (cell × i + cell / 2, cell / 2), all on the top row.
    const QPointF centre(cell * static_cast<double>(i) + cell / 2.0, cell / 2.0);
    setMarkPen(painter, 1.5);
    painter.drawEllipse(centre, kRadius, kRadius);
    if (i == 0) {
      // The cross meets the circle, as the ハタキ sign is printed.
      const double d = kRadius * 0.7071;
      QPainterPath cross;
      cross.moveTo(centre + QPointF(-d, -d));
      cross.lineTo(centre + QPointF(d, d));
      cross.moveTo(centre + QPointF(d, -d));
      cross.lineTo(centre + QPointF(-d, d));
      painter.drawPath(cross);
    } else {
      paintCentredText(painter, QString::fromUtf8(kSigns[i]), FontFace::Gothic, centre, kInnerEm);
    }
  }
}

const PaintedSheet kBiwa{"biwa",
                         kBiwaSheet.screenId,
                         kBiwaSheet.pageId,
                         kBiwaSheet.columns* kBiwaSheet.screenCell,
                         kBiwaSheet.rows* kBiwaSheet.screenCell,
                         paintBiwa};

}  // namespace

const PaintedSheet& biwaSheet() {
  return kBiwa;
}

}  // namespace kanata::glyphgen
