#include "render/kit/text_metrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "render/kit/font_faces.h"
#include "render/kit/qt_text.h"

namespace kanata {
namespace {

// Room left and right of a label inside its box.
constexpr int kLabelPadding = 4;

}  // namespace

int textWidth(std::string_view utf8, const Font& font) {
  if (utf8.empty()) return 0;
  const QFontMetricsF metrics(qtFont(font));
  return static_cast<int>(std::ceil(metrics.horizontalAdvance(qtText(utf8))));
}

Rect textInk(Point origin, std::string_view utf8, const Font& font) {
  if (utf8.empty()) return {};
  const QFont qfont = qtFont(font);
  const QRectF ink = QFontMetricsF(qfont).tightBoundingRect(qtText(utf8));
  if (ink.isEmpty()) return {};
  // QtCanvas puts the text's top at origin, so the baseline sits a (whole) ascent lower.
  const double baseline = origin.y + QFontMetrics(qfont).ascent();
  return {origin.x + static_cast<int>(std::floor(ink.left())),
          static_cast<int>(std::floor(baseline + ink.top())),
          origin.x + static_cast<int>(std::ceil(ink.right())),
          static_cast<int>(std::ceil(baseline + ink.bottom()))};
}

int labelBoxWidth(std::string_view utf8, const Font& font, int minWidth) {
  return std::max(minWidth, textWidth(utf8, font) + 2 * kLabelPadding);
}

}  // namespace kanata
