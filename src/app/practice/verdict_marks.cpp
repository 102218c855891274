/*
 * Turns the judged part of a practice into strip marks, one per note, each with one of four tones.
 */
#include "app/practice/verdict_marks.h"

#include <algorithm>

#include "core/timeline.h"

namespace kanata {

namespace {

// Early and late share one tone; Missed, and any value not listed, falls through to Missed.
VerdictTone toneOf(listen::Verdict verdict) {
  switch (verdict) {
    case listen::Verdict::Right:
      return VerdictTone::Right;
    case listen::Verdict::Pitch:
      return VerdictTone::Pitch;
    case listen::Verdict::Early:
    case listen::Verdict::Late:
      return VerdictTone::Timing;
    case listen::Verdict::Missed:
      break;
  }
  return VerdictTone::Missed;
}

}  // namespace

std::vector<VerdictMark> verdictMarks(std::span<const listen::ExpectedNote> expected,
                                      const listen::PracticeReport& report, std::size_t judged) {
  std::vector<VerdictMark> marks;
  // The smallest of the three bounds, so a judged count ahead of the report cannot read past
  // either list.
  const std::size_t count = std::min({judged, expected.size(), report.notes.size()});
  for (std::size_t i = 0; i < count; ++i) {
    const Tick from = expected[i].tick;
    Tick to = from + kTicksPerWhole / 4;
    // A repeat played again comes back to an earlier Tick: that note ends its own stretch.
    if (i + 1 < expected.size() && expected[i + 1].tick > from) to = expected[i + 1].tick;
    marks.push_back({from, to, toneOf(report.notes[i].verdict)});
  }
  return marks;
}

}  // namespace kanata
