#pragma once
// Full copies of the score taken before each edit; the oldest goes when an eleventh arrives.
// There is no redo.

#include <cstddef>
#include <deque>

#include "core/score.h"

namespace kanata {

class UndoHistory {
 public:
  static constexpr std::size_t kCapacity = 10;

  void push(Score copy) {
    steps_.push_back(std::move(copy));
    if (steps_.size() > kCapacity) steps_.pop_front();
  }
  bool empty() const { return steps_.empty(); }
  std::size_t size() const { return steps_.size(); }
  // The most recent copy, removed from the history. Call only when not empty.
  Score pop() {
    Score top = std::move(steps_.back());
    steps_.pop_back();
    return top;
  }
  void clear() { steps_.clear(); }

 private:
  std::deque<Score> steps_;
};

}  // namespace kanata
