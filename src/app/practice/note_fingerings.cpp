/*
 * Replays one track's playback schedule over the practice range and files each note-on's diagram
 * mark under the expected note it falls in, so every expected note gets the marks playback would
 * show with it.
 */
#include "app/practice/note_fingerings.h"

#include <algorithm>
#include <iterator>

#include "midi/playback_schedule.h"

namespace kanata {

std::vector<std::vector<DiagramMark>> noteFingerings(
    const Score& score, int32_t track, const listen::ExpectedRange& range,
    std::span<const listen::ExpectedNote> expected) {
  std::vector<std::vector<DiagramMark>> marks(expected.size());
  // The result always has one list per expected note; with no such track or nothing expected,
  // every list stays empty.
  if (!score.hasTrack(track) || expected.empty()) return marks;
  // The schedule the expected notes were taken from: this track alone, over the range.
  Score played = score;
  for (std::size_t t = 0; t < played.tracks.size(); ++t)
    played.tracks[t].sound = static_cast<int32_t>(t) == track ? 1 : 0;
  PlaybackOptions options;
  options.from = range.from;
  options.to = range.to;
  const PlaybackSchedule schedule = buildPlaybackSchedule(played, options);
  if (schedule.actions.empty()) return marks;
  const int64_t startMs = schedule.actions.front().timeMs;
  for (const ScheduleAction& action : schedule.actions) {
    const bool on = action.kind == ScheduleActionKind::InstNoteOn ||
                    action.kind == ScheduleActionKind::InstNoteOnSet;
    if (!on || action.slot != track) continue;
    // A chord's or a run's later notes belong to the expected note that began it.
    const int64_t ms = action.timeMs - startMs;
    // Needs expected sorted by ms. With expected notes at 0, 500 and 1000 ms, an onset at 700 ms
    // finds the note at 1000 and goes to the one at 500; onsets before the first note are skipped.
    const auto after = std::ranges::upper_bound(expected, ms, {}, &listen::ExpectedNote::ms);
    if (after == expected.begin()) continue;
    auto& into = marks[static_cast<std::size_t>(std::distance(expected.begin(), after) - 1)];
    const DiagramMark mark{action.kind == ScheduleActionKind::InstNoteOnSet, action.a, action.b};
    if (std::ranges::find(into, mark) == into.end()) into.push_back(mark);
  }
  return marks;
}

}  // namespace kanata
