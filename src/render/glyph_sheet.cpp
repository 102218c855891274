#include "render/glyph_sheet.h"

#include <QString>

namespace kanata {

GlyphSheet GlyphSheet::load(int resourceId) {
  return fromImage(QImage(QStringLiteral(":/glyphs/%1.png").arg(resourceId)), resourceId);
}

GlyphSheet GlyphSheet::fromImage(const QImage& image, int resourceId) {
  GlyphSheet sheet;
  sheet.resourceId_ = resourceId;
  if (image.isNull()) return sheet;
  // Premultiplied once here, so every blit is a plain source-over.
  sheet.image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return sheet;
}

}  // namespace kanata
