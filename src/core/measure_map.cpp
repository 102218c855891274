#include "core/measure_map.h"

#include <algorithm>

#include "core/timeline.h"

namespace kanata {

MeasureMap::MeasureMap(std::span<const BeatEntry> beats, Tick extent) : drawExtent_(extent) {
  static constexpr BeatEntry kCommonTime{};  // 4/4 from measure 0
  const std::span<const BeatEntry> walked = beats.empty() ? std::span(&kCommonTime, 1) : beats;
  // 64 bits: measure fields of a crafted file may be far apart, or of opposite signs.
  int64_t tick = 0;
  int64_t measure = 0;
  for (std::size_t i = 0; i < walked.size() && tick < extent; ++i) {
    const BeatEntry& entry = walked[i];
    const bool valid = isValidSignature(entry.numerator, entry.denominator);
    const Tick length = measureLength(entry.numerator, entry.denominator);
    const int64_t measuresToExtent = (extent - tick + length - 1) / length;
    int64_t count = measuresToExtent;
    if (i + 1 < walked.size()) {
      count =
          std::clamp<int64_t>(int64_t{walked[i + 1].measure} - entry.measure, 0, measuresToExtent);
    }
    segments_.push_back({
        .start = static_cast<Tick>(tick),
        .firstMeasure = static_cast<int32_t>(measure),
        .measureCount = static_cast<int32_t>(count),
        .length = length,
        .numerator = valid ? entry.numerator : 4,
        .denominator = valid ? entry.denominator : 4,
        .entry = beats.empty() ? std::nullopt : std::optional<std::size_t>(i),
    });
    tick += count * length;
    measure += count;
  }
  // Every measure starts before the extent and is at least one Tick long, so this fits.
  measureCount_ = static_cast<int32_t>(measure);
}

MeasureInfo MeasureMap::infoAt(const MeasureSegment& segment, int32_t offset) const {
  return {
      .index = segment.firstMeasure + offset,
      .start = segment.start + offset * segment.length,
      .length = segment.length,
      .numerator = segment.numerator,
      .denominator = segment.denominator,
      .entry = segment.entry,
  };
}

std::optional<MeasureInfo> MeasureMap::measureAt(Tick tick) const {
  if (tick < 0 || tick >= drawExtent_) return std::nullopt;
  // Segments are contiguous, so their ends never decrease; zero-measure ones are skipped here.
  const auto it = std::partition_point(segments_.begin(), segments_.end(),
                                       [tick](const MeasureSegment& s) { return s.end() <= tick; });
  if (it == segments_.end()) return std::nullopt;
  return infoAt(*it, (tick - it->start) / it->length);
}

std::optional<MeasureInfo> MeasureMap::measure(int32_t index) const {
  if (index < 0 || index >= measureCount_) return std::nullopt;
  const auto it =
      std::partition_point(segments_.begin(), segments_.end(), [index](const MeasureSegment& s) {
        return int64_t{s.firstMeasure} + s.measureCount <= index;
      });
  if (it == segments_.end()) return std::nullopt;
  return infoAt(*it, index - it->firstMeasure);
}

std::optional<Tick> MeasureMap::measureStart(int32_t index) const {
  const std::optional<MeasureInfo> info = measure(index);
  if (!info) return std::nullopt;
  return info->start;
}

std::size_t insertBeatEntry(std::vector<BeatEntry>& beats, BeatEntry entry) {
  // A linear search on purpose: "the first larger" in stored order, even in an unsorted list.
  const auto it = std::find_if(beats.begin(), beats.end(),
                               [&entry](const BeatEntry& b) { return b.measure > entry.measure; });
  const auto index = static_cast<std::size_t>(it - beats.begin());
  beats.insert(it, entry);
  return index;
}

}  // namespace kanata
