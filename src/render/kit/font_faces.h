#pragma once
// The Qt fonts that stand in for the faces the renderers name.

#include <QFont>
#include <QString>

#include "render/kit/canvas.h"

namespace kanata {

// The family a face is drawn with: ArialBold → "Liberation Sans" (bold), Gothic → "IPAGothic",
// Mincho → "IPAMincho".
QString fontFamily(FontFace face);
bool fontIsBold(FontFace face);

// A font whose line (ascent + descent) is font.height pixels: the height the renderers give is
// a cell height, which for these faces is 1.08 to 1.12 em, so the pixel (em) size is a little
// smaller. Measured from the installed font rather than assumed, so a substitute face keeps
// the same line height.
QFont qtFont(const Font& font);

}  // namespace kanata
