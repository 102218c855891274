#pragma once
// The tempo in force at every Tick. Each tempo entry governs the Ticks from its pos to the next
// entry's pos (the last one to the song end). A normal entry is one point of change; a folk-song
// entry alternates tempo1 and tempo2 inside every measure of its own signature, and those points
// are worked out on demand, because a crafted span can hold a hundred million measures.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/score.h"

namespace kanata {

struct TempoPoint {
  Tick pos = 0;
  int32_t tempo = 0;
  bool operator==(const TempoPoint&) const = default;
};

class TempoMap {
 public:
  // Entries are taken by pos; of entries at one pos the later in the list wins. A negative
  // changeOffset (the reader never yields one) counts as 0.
  TempoMap(std::span<const TempoEntry> tempos, Tick songEnd);

  // The tempo of the last point at or before tick; 120 before the first point. Of points at
  // one pos the one generated later wins.
  int32_t tempoAt(Tick tick) const;
  // The nearest point after tick, where the tempo may change; none after the last point.
  std::optional<Tick> nextChangeAfter(Tick tick) const;
  // The points at tick, in the order they are generated.
  std::vector<TempoPoint> pointsAt(Tick tick) const;

  // Calls f(TempoPoint) for every point in generation order: by entry, and within a folk-song
  // entry measure by measure, each measure's start before its change point. With a change
  // offset of a measure or more, positions are then not ascending. The count can be huge;
  // walkers that only need what comes next use nextChangeAfter.
  template <typename F>
  void forEachPoint(F&& f) const;

 private:
  struct Span {
    Tick pos = 0;
    Tick end = 0;  // next entry's pos or the song end; may be at or before pos
    bool folkSong = false;
    int32_t tempo1 = 0;
    int32_t tempo2 = 0;
    Tick measureLength = 0;
    Tick changeOffset = 0;

    bool alternates() const { return folkSong && end > pos; }
    // These three expect tick ≥ pos.
    int32_t tempoAt(Tick tick) const;
    std::optional<Tick> nextPointAfter(Tick tick) const;
    void appendPointsAt(Tick tick, std::vector<TempoPoint>& points) const;
  };

  std::vector<Span> spans_;  // ascending pos
};

template <typename F>
void TempoMap::forEachPoint(F&& f) const {
  for (const Span& span : spans_) {
    f(TempoPoint{span.pos, span.tempo1});
    if (!span.alternates()) continue;
    for (int64_t start = span.pos; start < span.end; start += span.measureLength) {
      if (start != span.pos) f(TempoPoint{static_cast<Tick>(start), span.tempo1});
      const int64_t change = start + span.changeOffset;
      if (change < span.end) f(TempoPoint{static_cast<Tick>(change), span.tempo2});
    }
  }
}

}  // namespace kanata
