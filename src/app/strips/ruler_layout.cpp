#include "app/strips/ruler_layout.h"

#include <algorithm>

#include "core/measure_map.h"
#include "core/string_table.h"
#include "core/timeline.h"

namespace kanata {
namespace {

constexpr int64_t kPx = kScreenPixelsPerTick;
// Measure numbers sit this far right of their tick.
constexpr int64_t kNumberGap = 5;

// The content columns a layout call covers: ticks in [from, to), texts starting in [textFrom, to).
struct Window {
  int64_t from = 0;
  int64_t to = 0;
  int64_t textFrom = 0;

  bool holdsTick(int64_t x) const { return x >= from && x < to; }
  bool holdsText(int64_t x) const { return x >= textFrom && x < to; }
};

// The first k ≥ 0 with start + k × step ≥ tick (step > 0).
int64_t firstStepAtOrAfter(int64_t start, int64_t step, int64_t tick) {
  if (tick <= start) return 0;
  return (tick - start + step - 1) / step;
}

// The Tick at or after content column x.
int64_t tickAtOrAfter(int64_t x) {
  return x <= 0 ? 0 : (x + kPx - 1) / kPx;
}

void addSignatures(const MeasureMap& measures, const Window& window, RulerLayout& layout) {
  for (const MeasureSegment& segment : measures.segments()) {
    // An entry that the next one replaces at once has nothing to name; writing it would put two
    // signatures on top of each other.
    if (!segment.entry || segment.measureCount == 0) continue;
    const int64_t x = int64_t{segment.start} * kPx;
    if (!window.holdsText(x)) continue;
    layout.texts.push_back(
        {x, 0, formatAppString(kStrTimeSignature, {segment.denominator, segment.numerator})});
  }
}

void addMeasures(const MeasureMap& measures, const Window& window, int height,
                 RulerLayout& layout) {
  const int numberY = height - kRulerRowHeight;
  // A number belongs to a tick kNumberGap pixels left of it, which may lie before the window.
  const int64_t firstTick = tickAtOrAfter(std::min(window.from, window.textFrom - kNumberGap));
  for (const MeasureSegment& segment : measures.segments()) {
    if (segment.measureCount == 0 || segment.length <= 0) continue;
    for (int64_t k = firstStepAtOrAfter(segment.start, segment.length, firstTick);
         k < segment.measureCount; ++k) {
      const int64_t x = (segment.start + k * segment.length) * kPx;
      if (x >= window.to) break;
      if (window.holdsTick(x)) layout.measureTicks.push_back(x);
      if (window.holdsText(x + kNumberGap)) {
        layout.texts.push_back(
            {x + kNumberGap, numberY, std::to_string(int64_t{segment.firstMeasure} + k)});
      }
    }
  }
}

RulerText tempoText(int64_t tick, int32_t tempo, RulerInk ink) {
  return {tick * kPx, kRulerRowHeight, formatAppString(kStrTempo, {tempo}), ink};
}

// A folk-song entry alternates up to `end`: tempo2 changeOffset Ticks into every measure of the
// entry's own signature, tempo1 again at every later measure start.
void addAlternation(const TempoEntry& entry, int64_t end, const Window& window,
                    RulerLayout& layout) {
  const int64_t length = measureLength(entry.numerator, entry.denominator);
  const int64_t offset = std::max(0, entry.changeOffset);
  const int64_t firstTick = tickAtOrAfter(window.textFrom);
  for (int64_t k = firstStepAtOrAfter(int64_t{entry.pos} + offset, length, firstTick);; ++k) {
    const int64_t change = entry.pos + k * length + offset;
    if (change >= end || change * kPx >= window.to) break;
    layout.texts.push_back(tempoText(change, entry.tempo2, RulerInk::Grey));
  }
  for (int64_t k = std::max<int64_t>(1, firstStepAtOrAfter(entry.pos, length, firstTick));; ++k) {
    const int64_t start = entry.pos + k * length;
    if (start >= end || start * kPx >= window.to) break;
    layout.texts.push_back(tempoText(start, entry.tempo1, RulerInk::Grey));
  }
}

void addTempos(const Score& score, Tick extent, const Window& window, RulerLayout& layout) {
  for (std::size_t i = 0; i < score.tempos.size(); ++i) {
    const TempoEntry& entry = score.tempos[i];
    if (window.holdsText(int64_t{entry.pos} * kPx)) {
      layout.texts.push_back(tempoText(entry.pos, entry.tempo1, RulerInk::Black));
    }
    if (entry.form != TempoForm::FolkSong) continue;
    const int64_t end = i + 1 < score.tempos.size() ? score.tempos[i + 1].pos : extent;
    addAlternation(entry, end, window, layout);
  }
}

}  // namespace

RulerLayout layoutRuler(const Score& score, int height, int64_t fromX, int64_t toX) {
  RulerLayout layout;
  const Window window{fromX, toX, fromX - kRulerTextReach};
  if (toX <= fromX) return layout;
  const Tick extent = drawExtent(score);
  const MeasureMap measures(score.beats, extent);
  addSignatures(measures, window, layout);
  addMeasures(measures, window, height, layout);
  addTempos(score, extent, window, layout);
  return layout;
}

}  // namespace kanata
