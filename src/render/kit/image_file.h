#pragma once
// Image files written through the safe writer: encoded in memory, then written in one go.

#include <QByteArray>
#include <QImage>
#include <filesystem>

#include "core/result.h"

namespace kanata {

// format is a Qt image format name ("PNG", "JPEG", ...).
Result<Done> saveImageFile(const QImage& image, const std::filesystem::path& path,
                           const QByteArray& format);

}  // namespace kanata
