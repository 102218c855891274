/*
 * Loads a sheet picture from resources or memory, stores it premultiplied, and finds the inked
 * extent of one cell by scanning its alpha. A cell is located by its column and row times its own
 * width and height, so sheets of narrow cells use the same code.
 */
#include "render/kit/glyph_sheet.h"

#include <QString>
#include <algorithm>
#include <cstdint>

namespace kanata {

GlyphSheet GlyphSheet::load(int resourceId) {
  // The resource path is built from the id alone, for example :/glyphs/321.png.
  return fromImage(QImage(QStringLiteral(":/glyphs/%1.png").arg(resourceId)), resourceId);
}

GlyphSheet GlyphSheet::fromImage(const QImage& image, int resourceId) {
  GlyphSheet sheet;
  // The id is kept even when the image is null, so an empty sheet still reports its resource.
  sheet.resourceId_ = resourceId;
  if (image.isNull()) return sheet;
  // Premultiplied once here, so every blit is a plain source-over.
  sheet.image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return sheet;
}

Rect GlyphSheet::inkBox(const GlyphCell& cell) const {
  return inkBox(cell, {0, 0, cell.width, cell.height});
}

Rect GlyphSheet::inkBox(const GlyphCell& cell, const Rect& part) const {
  if (image_.isNull() || cell.width <= 0 || cell.height <= 0) return {};
  // Wide arithmetic: a crafted cell index must not overflow into the picture.
  const int64_t left = int64_t{cell.column} * cell.width;
  const int64_t top = int64_t{cell.row} * cell.height;
  // A cell reaching past the picture's edge counts as absent rather than being read in part.
  if (left < 0 || top < 0 || left + cell.width > image_.width() ||
      top + cell.height > image_.height()) {
    return {};
  }
  // The part is clipped to the cell, so a part larger than the cell scans the whole cell.
  const int fromX = std::max(part.left, 0);
  const int toX = std::min(part.right, cell.width);
  const int fromY = std::max(part.top, 0);
  const int toY = std::min(part.bottom, cell.height);
  // Starts inverted, with left at the width and right at zero, so any inked pixel tightens it and
  // a blank scan stays empty.
  Rect ink{cell.width, cell.height, 0, 0};
  for (int y = fromY; y < toY; ++y) {
    const auto* row =
        reinterpret_cast<const QRgb*>(image_.constScanLine(static_cast<int>(top) + y));
    for (int x = fromX; x < toX; ++x) {
      // Example: a 30-wide cell at column 2 reads from pixel 60; an inked pixel at x 5 sets left 5
      // and right 6, since right and bottom are exclusive.
      if (qAlpha(row[left + x]) == 0) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x + 1);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y + 1);
    }
  }
  return ink.empty() ? Rect{} : ink;
}

}  // namespace kanata
