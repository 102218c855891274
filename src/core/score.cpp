#include "core/score.h"

#include <algorithm>
#include <utility>

namespace kanata {

InstrumentKind shownKind(const Track& track) {
  if (track.kind != kKindLyricsPitch) return track.kind;
  if (track.subKind == kKindKoto || track.subKind == kKindKoto17) return track.subKind;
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
  if (trackNames.size() < index) trackNames.resize(index);
  trackNames.insert(trackNames.begin() + at, std::move(name));
}

void Score::removeTrack(std::size_t index) {
  if (index >= tracks.size()) return;
  const auto at = static_cast<int32_t>(index);
  std::erase_if(events, [at](const ScoreEvent& e) { return e.track == at; });
  std::erase_if(tunings, [at](const TuningEntry& t) { return t.track == at; });
  for (auto& e : events) {
    if (e.track > at) --e.track;
  }
  for (auto& t : tunings) {
    if (t.track > at) --t.track;
  }
  tracks.erase(tracks.begin() + at);
  if (index < trackNames.size()) trackNames.erase(trackNames.begin() + at);
}

namespace {

bool placedBefore(const ScoreEvent& existing, const ScoreEvent& incoming) {
  return existing.pos < incoming.pos ||
         (existing.pos == incoming.pos && existing.track < incoming.track);
}

}  // namespace

void mergeEvents(std::vector<ScoreEvent>& events, std::vector<ScoreEvent> incoming) {
  if (incoming.empty()) return;
  const auto byPlace = [](const ScoreEvent& a, const ScoreEvent& b) { return placedBefore(a, b); };
  if (!std::is_sorted(events.begin(), events.end(), byPlace)) {
    // An unordered list (a file repaired only one step) gets the literal rule: insert one by one,
    // last collected first, before the first event not placed before it.
    for (auto it = incoming.rbegin(); it != incoming.rend(); ++it) {
      const auto at = std::find_if(events.begin(), events.end(),
                                   [&](const ScoreEvent& e) { return !placedBefore(e, *it); });
      events.insert(at, std::move(*it));
    }
    return;
  }
  // On an ordered list the rule amounts to a stable merge with the batch ahead at equal places,
  // which costs O(n) instead of O(n) per event.
  std::stable_sort(incoming.begin(), incoming.end(), byPlace);
  std::vector<ScoreEvent> merged;
  merged.reserve(events.size() + incoming.size());
  std::merge(std::make_move_iterator(incoming.begin()), std::make_move_iterator(incoming.end()),
             std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()),
             std::back_inserter(merged), byPlace);
  events = std::move(merged);
}

void removeEvents(std::vector<ScoreEvent>& events, std::span<const std::size_t> indices) {
  if (indices.empty()) return;
  std::vector<bool> doomed(events.size(), false);
  for (std::size_t i : indices) {
    if (i < doomed.size()) doomed[i] = true;
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (doomed[i]) continue;
    if (kept != i) events[kept] = std::move(events[i]);
    ++kept;
  }
  events.resize(kept);
}

}  // namespace kanata
