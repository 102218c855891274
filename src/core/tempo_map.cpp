#include "core/tempo_map.h"

#include <algorithm>

#include "core/timeline.h"

namespace kanata {

TempoMap::TempoMap(std::span<const TempoEntry> tempos, Tick songEnd) {
  std::vector<TempoEntry> sorted(tempos.begin(), tempos.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TempoEntry& a, const TempoEntry& b) { return a.pos < b.pos; });
  spans_.reserve(sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const TempoEntry& entry = sorted[i];
    spans_.push_back({
        .pos = entry.pos,
        .end = i + 1 < sorted.size() ? sorted[i + 1].pos : songEnd,
        .folkSong = entry.form == TempoForm::FolkSong,
        .tempo1 = entry.tempo1,
        .tempo2 = entry.tempo2,
        .measureLength = measureLength(entry.numerator, entry.denominator),
        .changeOffset = std::max(entry.changeOffset, 0),
    });
  }
}

int32_t TempoMap::tempoAt(Tick tick) const {
  const auto it = std::upper_bound(spans_.begin(), spans_.end(), tick,
                                   [](Tick t, const Span& s) { return t < s.pos; });
  if (it == spans_.begin()) return kDefaultTempo;
  return std::prev(it)->tempoAt(tick);
}

std::optional<Tick> TempoMap::nextChangeAfter(Tick tick) const {
  const auto it = std::upper_bound(spans_.begin(), spans_.end(), tick,
                                   [](Tick t, const Span& s) { return t < s.pos; });
  // Points inside a span lie before its end, the next span's pos, so they come first.
  if (it != spans_.begin()) {
    if (const std::optional<Tick> inside = std::prev(it)->nextPointAfter(tick)) return inside;
  }
  if (it != spans_.end()) return it->pos;
  return std::nullopt;
}

std::vector<TempoPoint> TempoMap::pointsAt(Tick tick) const {
  std::vector<TempoPoint> points;
  auto it = std::lower_bound(spans_.begin(), spans_.end(), tick,
                             [](const Span& s, Tick t) { return s.pos < t; });
  // Of the spans that start earlier only the nearest can reach this far.
  if (it != spans_.begin()) std::prev(it)->appendPointsAt(tick, points);
  for (; it != spans_.end() && it->pos == tick; ++it)
    it->appendPointsAt(tick, points);
  return points;
}

// Within an alternating span, with r = tick − pos: tempo1 points sit at multiples of the measure
// length, tempo2 points at the change offset past them, all before the end. At a shared place the
// later generated wins: tempo2 when the offset is 0 (same measure, change point second), tempo1
// otherwise (the change point came from an earlier measure).
int32_t TempoMap::Span::tempoAt(Tick tick) const {
  if (!alternates()) return tempo1;
  const int64_t r = int64_t{std::min(tick, end - 1)} - pos;
  if (r < changeOffset) return tempo1;
  const int64_t lastStart = r / measureLength * measureLength;
  const int64_t lastChange = (r - changeOffset) / measureLength * measureLength + changeOffset;
  if (lastChange != lastStart) return lastChange > lastStart ? tempo2 : tempo1;
  return changeOffset == 0 ? tempo2 : tempo1;
}

std::optional<Tick> TempoMap::Span::nextPointAfter(Tick tick) const {
  if (!alternates()) return std::nullopt;
  const int64_t r = int64_t{tick} - pos;
  const int64_t nextStart = (r / measureLength + 1) * measureLength;
  const int64_t nextChange =
      r < changeOffset ? changeOffset
                       : ((r - changeOffset) / measureLength + 1) * measureLength + changeOffset;
  const int64_t next = pos + std::min(nextStart, nextChange);
  if (next >= end) return std::nullopt;
  return static_cast<Tick>(next);
}

void TempoMap::Span::appendPointsAt(Tick tick, std::vector<TempoPoint>& points) const {
  if (tick == pos) {
    points.push_back({pos, tempo1});
    if (alternates() && changeOffset == 0) points.push_back({pos, tempo2});
    return;
  }
  if (!alternates() || tick >= end) return;
  const int64_t r = int64_t{tick} - pos;
  const bool measureStart = r % measureLength == 0;
  const bool change = r >= changeOffset && (r - changeOffset) % measureLength == 0;
  if (change && changeOffset > 0) points.push_back({tick, tempo2});
  if (measureStart) points.push_back({tick, tempo1});
  if (change && changeOffset == 0) points.push_back({tick, tempo2});
}

}  // namespace kanata
