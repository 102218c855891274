#pragma once
// Ticks to measures under the time signatures. The beats list is walked in stored order: the
// first entry starts at Tick 0 as measure 0 whatever measure it names, each entry covers as many
// measures as the next entry's measure is ahead of its own (none when it is not ahead, so of two
// entries for one measure the later wins), and the last entry runs on until the draw extent.
// The walk is kept as one segment per entry, so building is linear in the entries and every
// query is a binary search, however many measures a crafted file asks for.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/score.h"

namespace kanata {

// One beats entry as the walk reached it. Invalid signatures are reported as 4/4, the length
// the walk gives them.
struct MeasureSegment {
  Tick start = 0;
  int32_t firstMeasure = 0;
  int32_t measureCount = 0;  // 0 when the next entry takes over at once
  Tick length = 0;           // of one measure
  int32_t numerator = 4;
  int32_t denominator = 4;
  std::optional<std::size_t> entry;  // index in the beats list; none for the implicit 4/4

  // May lie past the draw extent: the last measure is counted whole.
  int64_t end() const { return int64_t{start} + int64_t{measureCount} * length; }
  bool operator==(const MeasureSegment&) const = default;
};

struct MeasureInfo {
  int32_t index = 0;
  Tick start = 0;
  Tick length = 0;
  int32_t numerator = 4;
  int32_t denominator = 4;
  std::optional<std::size_t> entry;  // the beats entry in force, none for the implicit 4/4
  bool operator==(const MeasureInfo&) const = default;
};

class MeasureMap {
 public:
  // An empty beats list is taken as 4/4 from measure 0, as a new score has.
  MeasureMap(std::span<const BeatEntry> beats, Tick extent);

  // The measure holding tick; none before Tick 0 or at and after the draw extent.
  std::optional<MeasureInfo> measureAt(Tick tick) const;
  // Measure by index; none outside 0..measureCount() − 1.
  std::optional<MeasureInfo> measure(int32_t index) const;
  std::optional<Tick> measureStart(int32_t index) const;
  // Measures that start before the draw extent.
  int32_t measureCount() const { return measureCount_; }
  Tick drawExtent() const { return drawExtent_; }

  // The entries the walk reached before the draw extent, in stored order. Entries it never
  // reached are left out; zero-measure entries stay, since each is still a signature change.
  std::span<const MeasureSegment> segments() const { return segments_; }

 private:
  MeasureInfo infoAt(const MeasureSegment& segment, int32_t offset) const;

  std::vector<MeasureSegment> segments_;
  Tick drawExtent_ = 0;
  int32_t measureCount_ = 0;
};

// Inserts a new entry before the first one whose measure is larger, so an entry for a measure
// already listed goes after the existing one and takes over there. Returns its index.
std::size_t insertBeatEntry(std::vector<BeatEntry>& beats, BeatEntry entry);

}  // namespace kanata
