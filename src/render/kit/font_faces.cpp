/*
 * Maps each font face to the Qt family and weight that draw it, and builds a QFont whose ascent
 * plus descent matches the requested height. qtFont measures the family once at a large reference
 * size and scales linearly from there.
 */
#include "render/kit/font_faces.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>

namespace kanata {

namespace {

struct FaceFamily {
  FontFace face;
  const char* family;
  bool bold;
};

constexpr std::array<FaceFamily, 3> kFaceFamilies = {{
    {FontFace::ArialBold, "Liberation Sans", true},
    {FontFace::Gothic, "IPAGothic", false},
    {FontFace::Mincho, "IPAMincho", false},
}};

// Looks the face up in the table; a face not listed falls back to the first entry.
const FaceFamily& faceFamily(FontFace face) {
  const auto* found = std::find_if(kFaceFamilies.begin(), kFaceFamilies.end(),
                                   [face](const FaceFamily& f) { return f.face == face; });
  return found != kFaceFamilies.end() ? *found : kFaceFamilies.front();
}

// Large enough that rounding in the metrics does not matter.
constexpr int kReferencePixels = 200;

}  // namespace

QString fontFamily(FontFace face) {
  return QString::fromLatin1(faceFamily(face).family);
}

bool fontIsBold(FontFace face) {
  return faceFamily(face).bold;
}

QFont qtFont(const Font& font) {
  QFont qfont(fontFamily(font.face));
  qfont.setBold(fontIsBold(font.face));
  qfont.setPixelSize(kReferencePixels);
  const QFontMetricsF metrics(qfont);
  const double line = metrics.ascent() + metrics.descent();
  // Example: height 24 and a measured line of 220 px at 200 px give qRound(24*200/220) = 22. A
  // zero line cannot be scaled, so the height itself is used.
  const int pixels = line > 0 ? qRound(font.height * kReferencePixels / line) : font.height;
  // Clamped so setPixelSize always gets at least 1.
  qfont.setPixelSize(std::max(1, pixels));
  return qfont;
}

}  // namespace kanata
