#pragma once
// The repeat rules as played and exported. A walker is fed the score Ticks in order; at the end
// of the active repeat it sends the walk back to the repeat's start until every pass is played.
// One repeat is active at a time: a repeat that starts inside another replaces it, and the
// earlier one's remaining passes are dropped.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/score.h"

namespace kanata {

struct RepeatStep {
  Tick tick = 0;               // the Tick whose events are handled now
  std::size_t eventIndex = 0;  // where the event cursor resumes
  bool jumped = false;         // the walk went back; a new timing run starts
  bool operator==(const RepeatStep&) const = default;
};

class RepeatWalker {
 public:
  explicit RepeatWalker(std::span<const RepeatEntry> repeats);

  // Called before the events of tick are handled, with the event cursor as it stands. At the
  // active repeat's end with passes left, returns its start and the cursor saved there (else the
  // repeat ends). Then the first entry in stored order whose pos is not before the resulting Tick
  // becomes active if it starts exactly there, unless the walk is at the active repeat's start.
  RepeatStep enter(Tick tick, std::size_t eventIndex);

 private:
  struct Active {
    Tick start = 0;
    int64_t end = 0;
    int32_t pass = 1;
    int32_t count = 0;  // passes in all
    std::size_t savedEventIndex = 0;
  };

  std::vector<RepeatEntry> repeats_;
  // Running maximum of pos: the first place where it reaches t is the first entry in stored
  // order whose pos is t or later, found by binary search.
  std::vector<Tick> maxPosSoFar_;
  std::optional<Active> active_;
};

}  // namespace kanata
