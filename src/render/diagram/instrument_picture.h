#pragma once
// The instrument pictures of the note panel and the instrument diagram: committed 220 × 60
// PNGs with alpha (tools/instgen draws them), compiled in under ":/instruments/<id>.png".

#include <QImage>

namespace kanata {

inline constexpr int kInstrumentPictureWidth = 220;
inline constexpr int kInstrumentPictureHeight = 60;

// The picture of one resource, premultiplied for drawing; a null image when it is missing or
// does not decode, which the panes draw as nothing.
QImage instrumentPicture(int resourceId);

}  // namespace kanata
