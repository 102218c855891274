#pragma once
// Copies of the score taken before each edit, each with the name of the edit it undoes; the
// oldest goes when an eleventh arrives. Undoing moves the current score onto the redo side under
// the same name, and any new edit clears that side. The copies share the event blocks an edit did
// not touch, so a step costs about what its edit changed. A step whose edit changed only events
// also keeps how it changed them, so undo and redo can follow it without a pass over the score.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/score.h"
#include "document/event_splice.h"

namespace kanata {

class UndoHistory {
 public:
  static constexpr std::size_t kCapacity = 10;

  struct Step {
    Score score;
    std::string name;  // what the step undoes or redoes, e.g. "音符の移動"; may be empty
    std::optional<EventSplice> splice{};  // from the step's "before" to its "after"
    uint64_t version = 0;                 // which version of the score `score` is
  };

  // A new edit: the score before it (the document's version `version`), under the edit's name.
  // Redo is no longer possible.
  void push(Score before, std::string_view name, uint64_t version) {
    undo_.push_back({std::move(before), std::string(name), std::nullopt, version});
    if (undo_.size() > kCapacity) undo_.pop_front();
    redo_.clear();
  }
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  std::size_t size() const { return undo_.size(); }
  std::string_view undoName() const {
    return undo_.empty() ? std::string_view{} : undo_.back().name;
  }
  std::string_view redoName() const {
    return redo_.empty() ? std::string_view{} : redo_.back().name;
  }
  // How the newest step's edit changed the events, when it changed nothing else; null otherwise.
  // The edit sets it once it knows.
  std::optional<EventSplice>* lastSplice() {
    return undo_.empty() ? nullptr : &undo_.back().splice;
  }
  // The scores undo and redo would bring back. Call only when canUndo() / canRedo().
  const Score& undoScore() const { return undo_.back().score; }
  const Score& redoScore() const { return redo_.back().score; }
  // How the step undo or redo would take back or bring back changed the events (from its
  // "before" to its "after"); none when it changed more. Call only when canUndo() / canRedo().
  const std::optional<EventSplice>& undoSplice() const { return undo_.back().splice; }
  const std::optional<EventSplice>& redoSplice() const { return redo_.back().splice; }

  // The score before the last edit, with current (of version currentVersion) kept for redo.
  // Call only when canUndo().
  Step undo(Score current, uint64_t currentVersion) {
    Step step = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back({std::move(current), step.name, step.splice, currentVersion});
    return step;
  }
  // The score the last undo left, with current (of version currentVersion) kept for undo. Call
  // only when canRedo().
  Step redo(Score current, uint64_t currentVersion) {
    Step step = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back({std::move(current), step.name, step.splice, currentVersion});
    if (undo_.size() > kCapacity) undo_.pop_front();
    return step;
  }
  // The redo side no longer follows from the current score by its splices alone.
  void forgetRedoSplices() {
    for (Step& step : redo_)
      step.splice.reset();
  }
  void clear() {
    undo_.clear();
    redo_.clear();
  }

 private:
  std::deque<Step> undo_;
  std::vector<Step> redo_;
};

}  // namespace kanata
