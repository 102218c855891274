/*
 * Loads one instrument picture from compiled-in resources by id, converted to premultiplied
 * ARGB32, or an empty image when loading fails.
 */
#include "render/diagram/instrument_picture.h"

#include <QString>

namespace kanata {

QImage instrumentPicture(int resourceId) {
  QImage image(QStringLiteral(":/instruments/%1.png").arg(resourceId));
  if (image.isNull()) return {};
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace kanata
