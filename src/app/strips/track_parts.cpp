#include "app/strips/track_parts.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kanata {
namespace {

bool reads(const Score& score, int track, const ScoreEvent& e) {
  return e.track == track || (score.hasTrack(e.track) &&
                              score.tracks[static_cast<std::size_t>(e.track)].kind == kKindLyrics);
}

void copyLists(Score& part, const Score& score) {
  part.tracks = score.tracks;
  part.trackNames = score.trackNames;
  part.tunings = score.tunings;
  part.beats = score.beats;
  part.tempos = score.tempos;
  part.repeats = score.repeats;
}

bool sameLists(const Score& a, const Score& b) {
  return a.tracks == b.tracks && a.trackNames == b.trackNames && a.tunings == b.tunings &&
         a.beats == b.beats && a.tempos == b.tempos && a.repeats == b.repeats;
}

// The shared ends reach only to the blocks an edit wrote; within those, events equal on both
// sides need no patching either (a part holds copies, so equal is as good as the same). Each
// event left in the run costs a move within its part's block, so this pays for its compares.
EventsDiff narrowed(EventsDiff diff, const EventList& before, const EventList& after) {
  const std::size_t common = std::min(before.size(), after.size());
  auto a = before.begin() + static_cast<std::ptrdiff_t>(diff.first);
  auto b = after.begin() + static_cast<std::ptrdiff_t>(diff.first);
  for (; diff.first + diff.tail < common && *a == *b; ++a, ++b)
    ++diff.first;
  a = before.end() - static_cast<std::ptrdiff_t>(diff.tail);
  b = after.end() - static_cast<std::ptrdiff_t>(diff.tail);
  while (diff.first + diff.tail < common && *--a == *--b)
    ++diff.tail;
  return diff;
}

bool byPosition(const ScoreEvent& a, const ScoreEvent& b) {
  return a.pos < b.pos;
}

// Beyond this share of the score changed, building a part afresh is cheaper than patching it
// event by event.
constexpr std::size_t kPatchShare = 2;

}  // namespace

Score stripScoreOf(const Score& score, int track) {
  return trackPartOf(score, track).score;
}

const Score* TrackParts::held(int track) const {
  if (stale_) return nullptr;
  const auto part = parts_.find(track);
  return part == parts_.end() ? nullptr : &part->second.score;
}

TrackPart trackPartOf(const Score& score, int track) {
  TrackPart part;
  copyLists(part.score, score);
  std::size_t i = 0;
  for (const ScoreEvent& e : score.events) {
    if (reads(score, track, e)) {
      part.score.events.push_back(e);
      part.from.push_back(i);
    }
    ++i;
  }
  if (!score.events.empty() && (part.from.empty() || part.from.back() + 1 != i)) {
    part.score.events.push_back(score.events.back());
    part.from.push_back(i - 1);
    part.lastAdded = true;
  }
  part.spread = EventSpread::of(part.score.events);
  return part;
}

EventsDiff sharedEnds(const EventList& before, const EventList& after) {
  const std::size_t common = std::min(before.size(), after.size());
  EventsDiff diff;
  diff.first = std::min(before.sharedPrefix(after), common);
  diff.tail = std::min(before.sharedSuffix(after), common - diff.first);
  return diff;
}

const TrackPart& TrackParts::partOf(const Score& score, int track) {
  if (stale_ || !source_) follow(score);
  auto part = parts_.find(track);
  if (part == parts_.end()) part = parts_.emplace(track, trackPartOf(score, track)).first;
  return part->second;
}

void TrackParts::follow(const Score& score) {
  stale_ = false;
  if (!source_ || source_->tracks != score.tracks) {
    // Which events a strip reads depends on the tracks (the lyrics tracks among them).
    parts_.clear();
    source_ = score;
    return;
  }
  const std::size_t sizeBefore = source_->events.size();
  const EventsDiff diff =
      narrowed(sharedEnds(source_->events, score.events), source_->events, score.events);
  const bool listsSame = sameLists(*source_, score);
  source_ = score;
  const std::size_t changed = score.events.size() - diff.tail - diff.first;
  if (changed > score.events.size() / kPatchShare) {
    parts_.clear();
    return;
  }
  for (auto& [track, part] : parts_) {
    if (!listsSame) copyLists(part.score, score);
    patch(part, score, track, diff, sizeBefore);
  }
}

void TrackParts::patch(TrackPart& part, const Score& score, int track, EventsDiff diff,
                       std::size_t sizeBefore) {
  EventList& events = part.score.events;
  if (part.lastAdded) {
    events.pop_back();
    part.from.pop_back();
    part.lastAdded = false;
  }
  // The part's events taken from the changed run of the score go; those after it shift.
  const auto lo = std::lower_bound(part.from.begin(), part.from.end(), diff.first);
  const auto hi = std::lower_bound(lo, part.from.end(), sizeBefore - diff.tail);
  const auto at = static_cast<std::ptrdiff_t>(lo - part.from.begin());
  events.erase(events.begin() + at, events.begin() + (hi - part.from.begin()));
  const auto tail = part.from.erase(lo, hi);
  // Wrapping when the score shrank; read once, as the stores below might alias the size.
  const std::size_t shift = score.events.size() - sizeBefore;
  for (auto it = tail; it != part.from.end(); ++it)
    *it += shift;
  // The changed run's events the strip reads come in, in the score's order.
  std::vector<ScoreEvent> incoming;
  std::vector<std::size_t> incomingFrom;
  const std::size_t end = score.events.size() - diff.tail;
  auto it = score.events.begin() + static_cast<std::ptrdiff_t>(diff.first);
  for (std::size_t i = diff.first; i < end; ++i, ++it) {
    if (reads(score, track, *it)) {
      incoming.push_back(*it);
      incomingFrom.push_back(i);
    }
  }
  for (const ScoreEvent& e : incoming)
    part.spread.add(e);
  events.insert(events.begin() + at, std::make_move_iterator(incoming.begin()),
                std::make_move_iterator(incoming.end()));
  part.from.insert(part.from.begin() + at, incomingFrom.begin(), incomingFrom.end());
  const std::size_t size = score.events.size();
  if (size > 0 && (part.from.empty() || part.from.back() + 1 != size)) {
    part.spread.add(score.events.back());
    events.push_back(score.events.back());
    part.from.push_back(size - 1);
    part.lastAdded = true;
  }
  // Removing events keeps an order; the new ones must fit it where they joined the part, and so
  // must the score's last event added at the end.
  const auto uAt = static_cast<std::size_t>(at);
  const std::size_t seamBegin = uAt > 0 ? uAt - 1 : 0;
  const std::size_t seamEnd = std::min(events.size(), uAt + incoming.size() + 1);
  const auto in = std::as_const(events).begin();
  if (!std::is_sorted(in + static_cast<std::ptrdiff_t>(seamBegin),
                      in + static_cast<std::ptrdiff_t>(seamEnd), byPosition) ||
      (part.lastAdded && events.size() > 1 &&
       byPosition(std::as_const(events)[events.size() - 1],
                  std::as_const(events)[events.size() - 2]))) {
    part.spread.ordered = false;
  }
}

}  // namespace kanata
