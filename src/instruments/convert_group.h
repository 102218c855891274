#pragma once
// The chord a shamisen target gathers before writing it: the converted events that share one
// position. Closing the chord spreads first notes that landed on one string over the others and
// lets neighbouring strings exchange notes when that brings the positions closer together.

#include <cstdint>
#include <vector>

#include "core/score.h"
#include "instruments/convert_strings.h"
#include "instruments/pitch.h"

namespace kanata {

struct GroupMember {
  ScoreEvent event;       // a converted shamisen event; its first item is a ShamisenItem
  StringFlags usable{};   // the strings its first note can use; none for a rest
  PitchNumber pitch = 0;  // the pitch of its first note (not meaningful for a rest)
};

class ShamisenGroup {
 public:
  bool empty() const { return members_.empty(); }
  // First notes of the pending chord on strings 1..3.
  const StringCounts& counts() const { return counts_; }

  void add(GroupMember member);

  // Separates and exchanges the first notes, appends the events to out in the order they came,
  // and empties the chord. Returns the first-note position of the last event appended: where
  // the hand is for the next note. Call only when not empty.
  int32_t close(const TuningEntry& tuning, std::vector<ScoreEvent>& out);

 private:
  void separate(const TuningEntry& tuning);
  void exchange(const TuningEntry& tuning);
  bool move(const TuningEntry& tuning, std::size_t a, std::size_t b, int32_t to);
  void setString(const TuningEntry& tuning, GroupMember& member, int32_t to);

  std::vector<GroupMember> members_;
  StringCounts counts_{};
};

}  // namespace kanata
