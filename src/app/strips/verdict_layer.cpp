#include "app/strips/verdict_layer.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <array>

#include "core/timeline.h"

namespace kanata {

namespace {

// Light tints, so the notation stays readable under them, with a solid bar along the bottom
// that shows the verdict at a glance: green right, red off in pitch, amber early or late, grey
// missed.
struct ToneColours {
  QColor tint;
  QColor bar;
};
const std::array<ToneColours, 4> kToneColours = {{
    {QColor(0x30, 0xa0, 0x40, 40), QColor(0x30, 0xa0, 0x40)},
    {QColor(0xd0, 0x30, 0x30, 60), QColor(0xd0, 0x30, 0x30)},
    {QColor(0xe0, 0x90, 0x10, 60), QColor(0xe0, 0x90, 0x10)},
    {QColor(0x70, 0x70, 0x70, 60), QColor(0x70, 0x70, 0x70)},
}};
constexpr int kBarHeight = 6;
constexpr int kGap = 1;  // between neighbouring notes' stretches

}  // namespace

void paintVerdictMarks(QPainter& painter, std::span<const VerdictMark> marks, const QRect& dirty,
                       int scrollX, int height) {
  for (const VerdictMark& mark : marks) {
    const int left = mark.from * kScreenPixelsPerTick - scrollX;
    const int right = mark.to * kScreenPixelsPerTick - scrollX - kGap;
    const QRect area(left, 0, std::max(1, right - left), height);
    if (!area.intersects(dirty)) continue;
    const ToneColours& colours = kToneColours[static_cast<std::size_t>(mark.tone)];
    painter.fillRect(area, colours.tint);
    painter.fillRect(QRect(left, height - kBarHeight, area.width(), kBarHeight), colours.bar);
  }
}

}  // namespace kanata
