#include "listen/score_follower.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kanata::listen {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kExtraCost = 1.0;
constexpr double kMissCost = 1.0;
constexpr double kContinuationCost = 0.1;
// A heard note within this of the one before, at another pitch of the same written note (a
// bend, a slide, a press), continues it.
constexpr int64_t kContinuationGapMs = 80;
constexpr double kSamePitchCents = 50;
// The player's tempo: heard ms per written ms, 50 to 150 % of the written tempo with margin.
constexpr double kMinRatio = 1.0 / 1.6;
constexpr double kMaxRatio = 1.0 / 0.45;
// A gap between two matches differing from the tempo by more than this is a hesitation or a
// rush, not a new tempo, unless the next gap says the same.
constexpr double kTempoJump = 0.34;  // log(1.4)

double pitchCost(double distanceCents) {
  if (distanceCents <= 50) return 0.0;
  if (distanceCents <= 150) return 0.7;
  if (distanceCents <= 300) return 1.2;
  return 1.8;
}

double distanceToTargets(const ExpectedNote& note, double cents) {
  double best = kInf;
  for (int32_t t : note.targetCents)
    best = std::min(best, std::abs(cents - t));
  return best;
}

}  // namespace

ScoreFollower::ScoreFollower(std::span<const ExpectedNote> expected) : expected_(expected) {
  const auto n = static_cast<int32_t>(expected_.size());
  const int32_t hi = std::min(n, kBand);
  cells_.resize(static_cast<std::size_t>(hi + 1));
  for (std::size_t j = 0; j < cells_.size(); ++j)
    cells_[j].cost = kMissCost * double(j);
}

double ScoreFollower::matchCost(const Cell& from, const HeardNote& heard, int32_t j) const {
  const ExpectedNote& note = expected_[static_cast<std::size_t>(j)];
  double cost = pitchCost(distanceToTargets(note, heard.cents));
  if (from.anchored) {
    const double written = double(note.ms - from.anchorWrittenMs);
    const double predicted = double(from.anchorHeardMs) + written * from.ratio;
    const double scale = 100.0 + 0.25 * std::abs(written) * from.ratio;
    const double off = (double(heard.startMs) - predicted) / scale;
    cost += 0.8 * std::min(1.0, off * off);
  }
  return cost;
}

int32_t ScoreFollower::bestIndex(const std::vector<Cell>& cells, int32_t lo) const {
  std::size_t best = 0;
  for (std::size_t j = 1; j < cells.size(); ++j)
    if (cells[j].cost < cells[best].cost) best = j;
  return lo + static_cast<int32_t>(best);
}

void ScoreFollower::hear(const HeardNote& note) {
  const auto n = static_cast<int32_t>(expected_.size());
  const auto i = static_cast<int32_t>(heard_.size());
  const bool hasPrevious = !heard_.empty();
  const HeardNote previous = hasPrevious ? heard_.back() : HeardNote{};
  heard_.push_back(note);

  const int32_t best = bestIndex(cells_, lo_);
  const int32_t lo = std::max(0, best - 8);
  const int32_t hi = std::min(n, best + kBand);
  std::vector<Cell> next(static_cast<std::size_t>(hi - lo + 1));
  Column column{lo, std::vector<Move>(next.size(), Move::None)};
  const auto old = [&](int32_t j) -> const Cell* {
    if (j < lo_ || j >= lo_ + static_cast<int32_t>(cells_.size())) return nullptr;
    return &cells_[static_cast<std::size_t>(j - lo_)];
  };

  for (int32_t j = lo; j <= hi; ++j) {
    Cell& cell = next[static_cast<std::size_t>(j - lo)];
    Move& move = column.moves[static_cast<std::size_t>(j - lo)];
    cell.cost = kInf;
    if (const Cell* stay = old(j)) {
      cell = *stay;
      cell.cost += kExtraCost;
      move = Move::Extra;
      // The note goes on: the last heard note was matched to E[j − 1] and this one follows it
      // at once, moved to another of that note's pitches (a press, a slide, a bend). The same
      // pitch again is a new stroke, not this.
      if (stay->lastMatched == j - 1 && stay->lastHeard == i - 1 && hasPrevious &&
          note.startMs - previous.endMs <= kContinuationGapMs &&
          std::abs(note.cents - previous.cents) > kSamePitchCents &&
          distanceToTargets(expected_[static_cast<std::size_t>(j - 1)], note.cents) <=
              kSamePitchCents &&
          stay->cost + kContinuationCost < cell.cost) {
        cell.cost = stay->cost + kContinuationCost;
        cell.lastHeard = i;
        move = Move::Continuation;
      }
    }
    if (j > 0) {
      if (const Cell* from = old(j - 1); from != nullptr && from->cost < kInf) {
        const double cost = from->cost + matchCost(*from, note, j - 1);
        if (cost < cell.cost) {
          const double written =
              double(expected_[static_cast<std::size_t>(j - 1)].ms - from->anchorWrittenMs);
          Cell matched = *from;
          matched.cost = cost;
          if (from->anchored && written >= 80.0) {
            const double local = std::clamp(double(note.startMs - from->anchorHeardMs) / written,
                                            kMinRatio, kMaxRatio);
            // Two gaps in a row that agree are a new tempo; one alone is a hesitation.
            const bool steady = std::abs(std::log(local / from->ratio)) < kTempoJump;
            const bool confirmed =
                from->lastLocal > 0 && std::abs(std::log(local / from->lastLocal)) < 0.2;
            const double weight = steady ? 0.35 : confirmed ? 0.6 : 0.08;
            matched.ratio =
                std::exp((1 - weight) * std::log(from->ratio) + weight * std::log(local));
            matched.lastLocal = local;
          }
          matched.anchored = true;
          matched.anchorHeardMs = note.startMs;
          matched.anchorWrittenMs = expected_[static_cast<std::size_t>(j - 1)].ms;
          matched.lastMatched = j - 1;
          matched.lastHeard = i;
          cell = matched;
          move = Move::Match;
        }
      }
      if (j > lo) {
        const Cell& above = next[static_cast<std::size_t>(j - lo - 1)];
        if (above.cost + kMissCost < cell.cost) {
          cell = above;
          cell.cost += kMissCost;
          move = Move::Miss;
        }
      }
    }
  }
  cells_ = std::move(next);
  lo_ = lo;
  columns_.push_back(std::move(column));
}

int32_t ScoreFollower::position() const {
  return bestIndex(cells_, lo_);
}

double ScoreFollower::tempoRatio() const {
  return cells_[static_cast<std::size_t>(position() - lo_)].ratio;
}

int64_t ScoreFollower::writtenMsAt(int64_t heardMs) const {
  const int32_t j = position();
  const Cell& cell = cells_[static_cast<std::size_t>(j - lo_)];
  if (!cell.anchored) return expected_.empty() ? 0 : expected_.front().ms;
  const auto at = cell.anchorWrittenMs +
                  static_cast<int64_t>(double(heardMs - cell.anchorHeardMs) / cell.ratio);
  const int64_t limit =
      j < static_cast<int32_t>(expected_.size()) ? expected_[static_cast<std::size_t>(j)].ms : at;
  return std::clamp(at, cell.anchorWrittenMs, std::max(cell.anchorWrittenMs, limit));
}

std::vector<PathStep> ScoreFollower::path(bool toTheEnd) const {
  std::vector<PathStep> steps(heard_.size());
  const auto n = static_cast<int32_t>(expected_.size());
  // To the end: the notes past the path's place count as missed.
  int32_t j = lo_;
  double best = kInf;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    const auto at = lo_ + static_cast<int32_t>(k);
    const double cost = cells_[k].cost + (toTheEnd ? kMissCost * double(n - at) : 0.0);
    if (cost < best) {
      best = cost;
      j = at;
    }
  }
  for (auto i = static_cast<int32_t>(heard_.size()) - 1; i >= 0; --i) {
    const Column& column = columns_[static_cast<std::size_t>(i)];
    for (;;) {
      const Move move = column.moves[static_cast<std::size_t>(j - column.lo)];
      if (move == Move::Miss) {
        --j;
        continue;
      }
      PathStep& step = steps[static_cast<std::size_t>(i)];
      if (move == Move::Match) {
        step = {HeardAs::Match, j - 1};
        --j;
      } else if (move == Move::Continuation) {
        step = {HeardAs::Continuation, j - 1};
      }
      break;
    }
  }
  return steps;
}

}  // namespace kanata::listen
