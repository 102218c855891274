#pragma once
// Sheets that are not one grid of square cells (the sanshin's two parts) or whose marks are
// drawn shapes rather than roles (the biwa's circled signs): each is one painting function in
// screen pixels, run again at twice the scale for the page sheet.

#include <QImage>
#include <QPointF>
#include <QString>

#include "render/kit/canvas.h"

class QPainter;

namespace kanata::glyphgen {

struct PaintedSheet {
  const char* name;
  int screenId;
  int pageId;
  int screenWidth;   // px
  int screenHeight;  // px
  // Paints the whole sheet in screen pixels; the page sheet is painted through a doubling scale.
  void (*paint)(QPainter& painter);
};

// The sheet at scale (1 screen, 2 page): black ink on a transparent background, ARGB32.
QImage paintSheet(const PaintedSheet& sheet, int scale);

// Text whose ink is centred on centre, em high, with the sheets' stroke weight.
void paintCentredText(QPainter& painter, const QString& text, FontFace face, QPointF centre,
                      double em);

// The pen the drawn marks use, width in the painter's units.
void setMarkPen(QPainter& painter, double width);

}  // namespace kanata::glyphgen
