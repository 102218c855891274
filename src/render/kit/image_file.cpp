/*
 * Encodes an image into a memory buffer in the named format, then hands the bytes to
 * writeFileSafely in one call.
 */
#include "render/kit/image_file.h"

#include <QBuffer>
#include <QImageWriter>
#include <string_view>

#include "core/safe_file.h"

namespace kanata {

Result<Done> saveImageFile(const QImage& image, const std::filesystem::path& path,
                           const QByteArray& format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  // When encoding fails, the failure carries the path and Qt's error text, and no file is touched.
  if (!writer.write(image)) {
    return Failure{0, path.string() + ": " + writer.errorString().toStdString()};
  }
  return writeFileSafely(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace kanata
