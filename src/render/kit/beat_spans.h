#pragma once
// The time signatures as the screen strip walks them: one span per beats entry, from Tick 0,
// each stepping by 32 / d Ticks for beat lines and by n × 32 / d Ticks for measures, the last
// span ending where the caller says (the draw extent on screen). Unlike the measure map this
// keeps the integer steps of a denominator that does not divide 32, as the strip draws them.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/score.h"

namespace kanata {

struct BeatSpan {
  Tick start = 0;
  Tick end = 0;  // beat lines run up to and including it; measures start below it
  Tick beatStep = 8;
  Tick measureLength = 32;
  bool operator==(const BeatSpan&) const = default;
};

class BeatSpans {
 public:
  // Spans from Tick 0 up to end. An empty list reads as 4/4; an entry whose numerator is below 1
  // or whose denominator is outside 1..32 counts as 4/4 (it would step by nothing); an entry not
  // ahead of the next covers nothing; spans stop at end, and entries starting there are left out.
  BeatSpans(std::span<const BeatEntry> beats, Tick end);

  std::span<const BeatSpan> spans() const { return spans_; }
  Tick end() const { return end_; }

  // Whether tick is the first Tick of a measure (a measure line position). Binary search.
  bool isMeasureStart(Tick tick) const;

  // Calls f(tick) for every beat line with from <= tick <= to, span by span; a boundary between
  // spans is visited twice, once as the end of one span and once as the start of the next.
  template <typename F>
  void forEachBeatLine(Tick from, Tick to, F&& f) const {
    for (const BeatSpan& span : spans_)
      forEachStep(span, span.beatStep, span.end, from, to, f);
  }
  // Calls f(tick) for every measure start with from <= tick <= to, in order.
  template <typename F>
  void forEachMeasureStart(Tick from, Tick to, F&& f) const {
    for (const BeatSpan& span : spans_) {
      if (span.end > span.start) {
        forEachStep(span, span.measureLength, span.end - 1, from, to, f);
      }
    }
  }

 private:
  // Ticks start + k × step up to last (inclusive), limited to from..to.
  template <typename F>
  static void forEachStep(const BeatSpan& span, Tick step, Tick last, Tick from, Tick to, F& f) {
    const int64_t lo = std::max<int64_t>(span.start, from);
    const int64_t hi = std::min<int64_t>(last, to);
    if (lo > hi) return;
    const int64_t first = span.start + (lo - span.start + step - 1) / step * step;
    for (int64_t t = first; t <= hi; t += step)
      f(static_cast<Tick>(t));
  }

  std::vector<BeatSpan> spans_;
  Tick end_ = 0;
};

}  // namespace kanata
