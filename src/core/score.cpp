/*
 * Implements the score model's edits. Inserting and removing a track keeps the track numbers in
 * events and tuning entries in step with the tracks list. The event merge and removal helpers keep
 * the list in pos-then-track order while returning or taking indices. Both pick between a one-pass
 * rebuild and in-place edits by batch size, with the cut-off events.size() / 16 + 64.
 */
#include "core/score.h"

#include <algorithm>
#include <utility>

namespace kanata {

InstrumentKind shownKind(const Track& track) {
  if (track.kind != kKindLyricsPitch) return track.kind;
  if (track.subKind == kKindKoto || track.subKind == kKindKoto17) return track.subKind;
  // Any other sub-kind, including values out of range, shows as shamisen.
  return kKindShamisen;  // the sub-kind a lyrics-pitch track starts with
}

ItemLayout itemLayoutOf(const Track& track) {
  // Indexed by the shown kind 0..14.
  static constexpr ItemLayout kLayoutByKind[] = {
      ItemLayout::Shakuhachi, ItemLayout::Shinobue,   ItemLayout::Shamisen,
      ItemLayout::Koto,       ItemLayout::Koto,       ItemLayout::Taishogoto,
      ItemLayout::Sanshin,    ItemLayout::Wadaiko,    ItemLayout::Narimono,
      ItemLayout::Biwa,       ItemLayout::GagakuWind, ItemLayout::GagakuWind,
      ItemLayout::Sho,        ItemLayout::Staff,      ItemLayout::None,
  };
  const InstrumentKind kind = shownKind(track);
  // Kind 15 never reaches the table because shownKind maps it; a negative or larger raw kind gives
  // None.
  if (kind < 0 || kind >= static_cast<InstrumentKind>(std::size(kLayoutByKind))) {
    return ItemLayout::None;
  }
  return kLayoutByKind[kind];
}

std::size_t customTuningSize(const Track& track, int32_t preset) {
  const InstrumentKind kind = shownKind(track);
  if (kind == kKindKoto && preset == 11) return 12;
  if (kind == kKindKoto17 && preset == 1) return 16;
  return 0;
}

void Score::clear() {
  info.comment.clear();
  info.lyrics.clear();
  tracks.clear();
  trackNames.clear();
  tunings.clear();
  beats.clear();
  tempos.clear();
  repeats.clear();
  events.clear();
}

void Score::insertTrack(std::size_t index, Track track, std::string name) {
  index = std::min(index, tracks.size());
  const auto at = static_cast<int32_t>(index);
  for (auto& e : events) {
    if (e.track >= at) ++e.track;
  }
  for (auto& t : tunings) {
    if (t.track >= at) ++t.track;
  }
  tracks.insert(tracks.begin() + at, track);
  // Pads the shorter parallel name list with empty names first; with 3 tracks but 1 name,
  // inserting at 3 gives names {n0, "", "", name}.
  if (trackNames.size() < index) trackNames.resize(index);
  trackNames.insert(trackNames.begin() + at, std::move(name));
}

void Score::removeTrack(std::size_t index) {
  if (index >= tracks.size()) return;
  const auto at = static_cast<int32_t>(index);
  // The track's own rows are deleted before later ones shift down, so nothing is renumbered onto
  // the removed index.
  erase_if(events, [at](const ScoreEvent& e) { return e.track == at; });
  std::erase_if(tunings, [at](const TuningEntry& t) { return t.track == at; });
  for (auto& e : events) {
    if (e.track > at) --e.track;
  }
  for (auto& t : tunings) {
    if (t.track > at) --t.track;
  }
  tracks.erase(tracks.begin() + at);
  // trackNames may be shorter than tracks, so a name is erased only when one exists.
  if (index < trackNames.size()) trackNames.erase(trackNames.begin() + at);
}

namespace {

bool placedBefore(const ScoreEvent& existing, const ScoreEvent& incoming) {
  return existing.pos < incoming.pos ||
         (existing.pos == incoming.pos && existing.track < incoming.track);
}

}  // namespace

bool isOrdered(const EventList& events) {
  return std::is_sorted(events.begin(), events.end(), placedBefore);
}

std::vector<std::size_t> mergeEvents(EventList& events, std::vector<ScoreEvent> incoming,
                                     bool ordered) {
  std::vector<std::size_t> taken;
  if (incoming.empty()) return taken;
  taken.reserve(incoming.size());
  if (!ordered) {
    // An unordered list (a file repaired only one step) gets the literal rule: insert one by one,
    // last collected first, before the first event not placed before it.
    for (auto it = incoming.rbegin(); it != incoming.rend(); ++it) {
      const auto at = std::find_if(std::as_const(events).begin(), std::as_const(events).end(),
                                   [&](const ScoreEvent& e) { return !placedBefore(e, *it); });
      for (std::size_t& t : taken) {
        // Each insertion shifts the indices recorded earlier at or after it, so taken holds final
        // positions. For example, two inserts at 2 give {3, 2}, which sorts to {2, 3}.
        if (t >= at.index()) ++t;
      }
      taken.push_back(at.index());
      events.insert(at, std::move(*it));
    }
    std::sort(taken.begin(), taken.end());
    return taken;
  }
  // On an ordered list the rule amounts to a stable merge with the batch ahead at equal places:
  // each new event goes where a binary search places it, after the batch's earlier ones.
  std::stable_sort(incoming.begin(), incoming.end(), placedBefore);
  std::vector<std::size_t> places;
  places.reserve(incoming.size());
  const EventList& list = events;
  for (std::size_t k = 0; k < incoming.size(); ++k) {
    const auto at = std::partition_point(list.begin(), list.end(), [&](const ScoreEvent& e) {
      return placedBefore(e, incoming[k]);
    });
    places.push_back(at.index());
    // places[k] is counted in the unchanged list, and the k batch events sorted ahead land
    // earlier, so the final index is places[k] + k; places {1, 1} give taken {1, 2}.
    taken.push_back(at.index() + k);
  }
  // With 1600 events the cut-off is 164, so 165 or more new events take the one-pass rebuild
  // instead of repeated inserts.
  if (incoming.size() > events.size() / 16 + 64) {
    // A large batch (a converted track, a long paste): one pass over the list.
    std::vector<ScoreEvent> merged;
    merged.reserve(events.size() + incoming.size());
    std::size_t from = 0;
    for (std::size_t k = 0; k < incoming.size(); ++k) {
      merged.insert(merged.end(), list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(places[k]));
      from = places[k];
      merged.push_back(std::move(incoming[k]));
    }
    merged.insert(merged.end(), list.begin() + static_cast<std::ptrdiff_t>(from), list.end());
    events = std::move(merged);
    return taken;
  }
  // Inserting from the last place back keeps the smaller places pointing at positions the earlier
  // inserts have not moved.
  for (std::size_t k = incoming.size(); k-- > 0;) {
    events.insert(list.begin() + static_cast<std::ptrdiff_t>(places[k]), std::move(incoming[k]));
  }
  return taken;
}

std::vector<std::size_t> mergeEvents(EventList& events, std::vector<ScoreEvent> incoming) {
  const bool ordered = isOrdered(events);
  return mergeEvents(events, std::move(incoming), ordered);
}

void mergeEvents(std::vector<ScoreEvent>& events, std::vector<ScoreEvent> incoming) {
  EventList list(std::move(events));
  mergeEvents(list, std::move(incoming));
  // The plain-vector form goes through the EventList path and converts back, so it orders and
  // merges in the same way.
  events = list.toVector();
}

void removeEvents(EventList& events, std::span<const std::size_t> indices) {
  std::vector<std::size_t> doomed;
  doomed.reserve(indices.size());
  for (const std::size_t i : indices) {
    if (i < events.size()) doomed.push_back(i);
  }
  std::sort(doomed.begin(), doomed.end());
  // Out-of-range and repeated indices are dropped first, so each event goes once and the bulk
  // count is exact.
  doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
  if (doomed.size() > events.size() / 16 + 64) {
    // Many at once (a cut track): one pass keeping the rest.
    std::vector<ScoreEvent> kept;
    kept.reserve(events.size() - doomed.size());
    std::size_t next = 0;
    const EventList& list = events;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (next < doomed.size() && doomed[next] == i) {
        ++next;
        continue;
      }
      kept.push_back(list[i]);
    }
    events = std::move(kept);
    return;
  }
  // From the back, a run of neighbours at a time, so earlier indices stay valid.
  for (std::size_t end = doomed.size(); end > 0;) {
    std::size_t start = end - 1;
    // Widens back over consecutive indices so one erase takes the whole run; doomed {2, 5, 6, 7}
    // erases 5 to 7 first, then 2.
    while (start > 0 && doomed[start - 1] + 1 == doomed[start])
      --start;
    const auto first = events.cbegin() + static_cast<std::ptrdiff_t>(doomed[start]);
    events.erase(first, first + static_cast<std::ptrdiff_t>(end - start));
    end = start;
  }
}

}  // namespace kanata
