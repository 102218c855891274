#pragma once
// The practice's verdicts drawn over the notation strip: each judged note's stretch of the strip
// tinted by how it was played. A layer of the pane only: never part of the score.

#include <QRect>
#include <cstdint>
#include <span>

#include "core/score.h"

class QPainter;

namespace kanata {

enum class VerdictTone : uint8_t { Right, Pitch, Timing, Missed };

struct VerdictMark {
  Tick from = 0;
  Tick to = 0;  // the next note's Tick: the stretch the note holds on the strip
  VerdictTone tone = VerdictTone::Right;
  bool operator==(const VerdictMark&) const = default;
};

// Draws the marks lying in dirty (pane coordinates) over a strip scrolled to scrollX.
void paintVerdictMarks(QPainter& painter, std::span<const VerdictMark> marks, const QRect& dirty,
                       int scrollX, int height);

}  // namespace kanata
