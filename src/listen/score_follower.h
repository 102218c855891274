#pragma once
// Follows a player through the expected notes as their notes are heard, one at a time: an edit
// distance between what is written and what is played (a note matched, missed, or extra), in
// which a match costs by how far its pitch is off and by how far its time is from where the
// player's own tempo puts it. The tempo is the player's, learnt as they go (50 to 150 % of the
// written one, drifting), so a hesitation costs one late note and a repeated phrase costs its
// extra notes, and the best path so far says where the player is.

#include <cstdint>
#include <span>
#include <vector>

#include "listen/expected_notes.h"
#include "listen/heard_notes.h"

namespace kanata::listen {

// What the path did with a heard note.
enum class HeardAs : uint8_t { Extra, Match, Continuation };

struct PathStep {
  HeardAs as = HeardAs::Extra;
  int32_t expected = -1;  // the expected note matched or continued; −1 for an extra
};

class ScoreFollower {
 public:
  // The expected notes must outlive the follower.
  explicit ScoreFollower(std::span<const ExpectedNote> expected);

  void hear(const HeardNote& note);

  // The index of the next expected note, where the player is now.
  int32_t position() const;
  // Where the player is in the written time (ms from the range's start) at heardMs, from the
  // last note placed and the player's tempo. Never before that note.
  int64_t writtenMsAt(int64_t heardMs) const;
  // Heard ms per written ms, as the player plays now.
  double tempoRatio() const;

  // The heard notes so far and what the best path did with each.
  std::span<const HeardNote> heard() const { return heard_; }
  std::vector<PathStep> path(bool toTheEnd) const;

  // A band of expected notes around the best place is kept, so a long piece costs no more a
  // note than a short one; a player who jumps further than this is found again as they go.
  static constexpr int32_t kBand = 48;

 private:
  struct Cell {
    double cost = 0;
    int64_t anchorHeardMs = 0;  // the last match on the path: heard and written times
    int64_t anchorWrittenMs = 0;
    double ratio = 1.0;
    double lastLocal = 0;      // the tempo of the last gap between matches
    int32_t lastMatched = -1;  // expected index of the last match, −1 none
    int32_t lastHeard = -1;    // heard index of the last match or continuation
    bool anchored = false;
  };
  enum class Move : uint8_t { None, Extra, Match, Miss, Continuation };
  struct Column {
    int32_t lo = 0;  // the column holds expected indices lo..lo + moves.size() − 1
    std::vector<Move> moves;
  };

  double matchCost(const Cell& from, const HeardNote& heard, int32_t j) const;
  int32_t bestIndex(const std::vector<Cell>& cells, int32_t lo) const;

  std::span<const ExpectedNote> expected_;
  std::vector<HeardNote> heard_;
  std::vector<Cell> cells_;  // for j in lo_..lo_ + cells_.size() − 1: E[0..j) used up
  int32_t lo_ = 0;
  std::vector<Column> columns_;  // per heard note
};

}  // namespace kanata::listen
