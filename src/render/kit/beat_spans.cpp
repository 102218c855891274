#include "render/kit/beat_spans.h"

#include <algorithm>

#include "core/timeline.h"

namespace kanata {
namespace {

bool stepsForward(const BeatEntry& entry) {
  return entry.numerator >= 1 && entry.denominator >= 1 && entry.denominator <= kTicksPerWhole;
}

}  // namespace

BeatSpans::BeatSpans(std::span<const BeatEntry> beats, Tick end) : end_(end) {
  static constexpr BeatEntry kCommonTime{};
  const std::span<const BeatEntry> walked = beats.empty() ? std::span(&kCommonTime, 1) : beats;
  spans_.reserve(std::min<std::size_t>(walked.size(), 64));
  int64_t start = 0;
  for (std::size_t i = 0; i < walked.size() && start < end; ++i) {
    const BeatEntry entry = stepsForward(walked[i]) ? walked[i] : kCommonTime;
    int64_t spanEnd = end;
    if (i + 1 < walked.size()) {
      // 64 bits and a cap on the measures counted: the measure fields of a crafted file may be
      // far apart; every span stops at end anyway.
      const int64_t perMeasure = int64_t{entry.numerator} * kTicksPerWhole;
      const int64_t measuresToEnd = (end - start) * entry.denominator / perMeasure + 2;
      const int64_t measures =
          std::clamp<int64_t>(int64_t{walked[i + 1].measure} - walked[i].measure, 0, measuresToEnd);
      spanEnd = std::min<int64_t>(end, start + measures * perMeasure / entry.denominator);
    }
    const int64_t length = int64_t{entry.numerator} * kTicksPerWhole / entry.denominator;
    spans_.push_back({
        .start = static_cast<Tick>(start),
        .end = static_cast<Tick>(spanEnd),
        .beatStep = kTicksPerWhole / entry.denominator,
        .measureLength = static_cast<Tick>(std::min<int64_t>(length, end)),
    });
    start = spanEnd;
  }
}

bool BeatSpans::isMeasureStart(Tick tick) const {
  // Ends never decrease, so the span holding tick is the first that ends after it; spans that
  // cover nothing are passed over.
  const auto it = std::partition_point(spans_.begin(), spans_.end(),
                                       [tick](const BeatSpan& s) { return s.end <= tick; });
  if (it == spans_.end() || tick < it->start) return false;
  return (tick - it->start) % it->measureLength == 0;
}

}  // namespace kanata
