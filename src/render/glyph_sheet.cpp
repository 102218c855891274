#include "render/glyph_sheet.h"

#include <QString>

namespace kanata {

GlyphSheet GlyphSheet::load(int resourceId) {
  GlyphSheet sheet;
  sheet.resourceId_ = resourceId;
  QImage decoded(QStringLiteral(":/glyphs/%1.png").arg(resourceId));
  if (decoded.isNull()) return sheet;
  // Premultiplied once here, so every blit is a plain source-over.
  sheet.image_ = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return sheet;
}

}  // namespace kanata
