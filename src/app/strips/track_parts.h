#pragma once
// What each notation strip reads of the score, kept across changes. A strip drawn through a
// window still walks its events from the first, so each strip draws from its track's part of the
// score (stripScoreOf) rather than the whole. Copying a track's events again after every edit
// would cost as much as the score is long; instead a held part is patched where the events
// changed. Where they changed needs no word from the change: the old and new event lists share
// the blocks no edit touched, and an event both lists hold at one address is the same event.

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "core/score.h"
#include "render/strip/strip_window.h"

namespace kanata {

// What track's strip reads of score: every list but the events, and of the events those of the
// track, those of the lyrics tracks (their syllables show on every strip) and the last one (it
// fixes where the song ends).
Score stripScoreOf(const Score& score, int track);

// Where two event lists differ: before's events [first, before.size() - tail) became after's
// [first, after.size() - tail); the events before and after those are held in storage both lists
// share, so they are the same.
struct EventsDiff {
  std::size_t first = 0;
  std::size_t tail = 0;
};
EventsDiff sharedEnds(const EventList& before, const EventList& after);

// A track's part of a score and where each of its events stands in the whole score.
struct TrackPart {
  Score score;
  std::vector<std::size_t> from;  // each event's index in the whole score, ascending
  bool lastAdded = false;         // the final event is there only as the score's last
  EventSpread spread;             // of the part's events
};
TrackPart trackPartOf(const Score& score, int track);

class TrackParts {
 public:
  // Track's part of score: the score last read unless markStale() was called since.
  const Score& of(const Score& score, int track) { return partOf(score, track).score; }
  const TrackPart& partOf(const Score& score, int track);
  // Track's part of the score last read, when held and that score was not marked stale since.
  const Score* held(int track) const;
  // The score may have changed in any way: the held parts follow it when next read.
  void markStale() { stale_ = true; }
  std::size_t size() const { return parts_.size(); }

 private:
  void follow(const Score& score);
  static void patch(TrackPart& part, const Score& score, int track, EventsDiff diff,
                    std::size_t sizeBefore);

  std::optional<Score> source_;  // the score the parts were made from (its blocks shared)
  std::map<int, TrackPart> parts_;
  bool stale_ = false;
};

}  // namespace kanata
