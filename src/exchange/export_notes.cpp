/*
 * Builds per-track note lists for export from a copy of the score in which every track other than
 * lyrics has sound set to 1. Staff tracks turn each sub-note of a group directly into a note.
 * Other tracks ask NoteRules what it sounds for each event, place each request at its own time on
 * the divisions clock, and put the row label on the note starting with its sub-note. Sub-notes on
 * a rest row that sound nothing become rests. Each part is then stably sorted by start.
 */
#include "exchange/export_notes.h"

#include <algorithm>

#include "document/note_objects.h"
#include "instruments/row_table.h"
#include "midi/note_rules.h"

namespace kanata {

namespace {

constexpr int32_t kStaffBase = 48;

int64_t units(const TickFraction& f) {
  // Converts a Tick fraction to divisions; a zero divisor gives 0 instead of dividing. Example:
  // 1/3 Tick gives 1*30/3 = 10.
  return f.divisor == 0 ? 0 : f.ticks * kUnitsPerTick / f.divisor;
}

// Splits the event's length evenly over count sub-notes, which needs a nonzero count. Example: pos
// 2, len 8, count 3 gives base 60 and len 240, so sub-note 1 runs from 140 to 220.
ExportNote subNote(const ScoreEvent& event, int32_t i) {
  const int64_t base = int64_t{event.pos} * kUnitsPerTick;
  const int64_t len = int64_t{event.len} * kUnitsPerTick;
  ExportNote note;
  note.start = base + len * i / event.count;
  note.end = base + len * (i + 1) / event.count;
  if (event.count > 1) {
    note.tuplet = event.count;
    note.subNote = i;
  }
  return note;
}

void staffNotes(const ScoreEvent& event, std::vector<ExportNote>& out) {
  // Stops at the shorter of count and items.
  for (int32_t i = 0; i < event.count && static_cast<std::size_t>(i) < event.items.size(); ++i) {
    ExportNote note = subNote(event, i);
    const auto* item = std::get_if<StaffItem>(&event.items[static_cast<std::size_t>(i)]);
    // Items that are not StaffItem, and negative pitches, export as rests.
    note.midi = item != nullptr && item->pitch >= 0 ? item->pitch + kStaffBase : -1;
    out.push_back(std::move(note));
  }
}

// The notes the rules sound for one event, runs and delayed notes included, each at its own
// time; the written form goes on the note that starts with its sub-note. Bends are left out.
void soundedNotes(const ScoreEvent& event, std::size_t index, const RowTable& rows,
                  NoteRules& rules, std::vector<SoundRequest>& requests,
                  std::vector<ExportNote>& out) {
  requests.clear();
  rules.sound(index, requests);
  const auto count = static_cast<std::size_t>(std::min<int64_t>(event.count, event.items.size()));
  std::vector<bool> labelled(count, false);
  std::vector<bool> sounded(count, false);
  std::vector<std::string> labels(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int32_t row = rowOfNote(rows, event, static_cast<int32_t>(i));
    if (row >= 0) labels[i] = rows.rows[static_cast<std::size_t>(row)].label;
  }
  const int64_t base = int64_t{event.pos} * kUnitsPerTick;
  for (const SoundRequest& request : requests) {
    if (request.type != SoundRequestType::Note || count == 0) continue;
    const int64_t start =
        base + units(request.time.at) +
        runOffset(units(request.time.unit), request.time.step, request.time.steps);
    // Picks the last sub-note starting at or before the request, falling back to sub-note 0.
    std::size_t i = count - 1;
    while (i > 0 && subNote(event, static_cast<int32_t>(i)).start > start)
      --i;
    ExportNote note = subNote(event, static_cast<int32_t>(i));
    // Each step's sounding length is the request's length split over its steps, at least one
    // division.
    const int64_t sounding = std::max<int64_t>(
        1, units(request.length.length) / std::max<int64_t>(request.length.steps, 1));
    // A note moved off its sub-note's start leaves the tuplet and ends after its own sounding
    // length.
    if (start != note.start) note.tuplet = 0;
    note.end = start == note.start ? std::max(note.end, start + sounding) : start + sounding;
    note.start = start;
    note.midi = request.value;
    // Only the first request exactly on the sub-note's start takes the label, so a run's later
    // notes stay unlabelled.
    if (start == subNote(event, static_cast<int32_t>(i)).start && !labelled[i]) {
      note.label = labels[i];
      labelled[i] = true;
    }
    sounded[i] = true;
    out.push_back(std::move(note));
  }
  for (std::size_t i = 0; i < count; ++i) {
    const int32_t row = rowOfNote(rows, event, static_cast<int32_t>(i));
    // Only unsounded sub-notes on a row of value −1 become labelled rests; other unsounded ones
    // are dropped.
    if (sounded[i] || row < 0 || rows.rows[static_cast<std::size_t>(row)].value != -1) continue;
    ExportNote rest = subNote(event, static_cast<int32_t>(i));
    rest.label = labels[i];
    out.push_back(std::move(rest));
  }
}

}  // namespace

std::vector<ExportPart> exportParts(const Score& source) {
  // Muted tracks are exported as they would sound.
  Score score = source;
  for (Track& track : score.tracks) {
    if (track.kind != kKindLyrics) track.sound = 1;
  }
  NoteRules rules(score, NoteRuleOptions{.pitchBend = false});
  // A crafted chain of slides or presses must not make one export run for hours.
  rules.setWorkLimit(std::uint64_t{1} << 24);
  std::vector<ExportPart> parts;
  std::vector<RowTable> tables;
  std::vector<int32_t> partOf(score.tracks.size(), -1);
  for (std::size_t t = 0; t < score.tracks.size(); ++t) {
    const Track& track = score.tracks[t];
    if (track.kind == kKindLyrics) {
      // Lyrics tracks get an empty table too, so tables stays indexed by track number.
      tables.emplace_back();
      continue;
    }
    partOf[t] = static_cast<int32_t>(parts.size());
    parts.push_back(ExportPart{static_cast<int32_t>(t),
                               t < score.trackNames.size() ? score.trackNames[t] : std::string(),
                               rules.normalProgram(static_cast<int32_t>(t)),
                               {}});
    // The track's first tuning entry in list order picks the table's preset; 0 when it has none.
    int32_t preset = 0;
    for (const TuningEntry& tuning : score.tunings) {
      if (tuning.track == static_cast<int32_t>(t)) {
        preset = tuning.preset;
        break;
      }
    }
    tables.push_back(track.kind == kKindWesternStaff
                         ? RowTable{}
                         : buildRowTable(track.kind, track.subKind, track.style, preset));
  }
  std::vector<SoundRequest> requests;
  for (std::size_t e = 0; e < score.events.size(); ++e) {
    const ScoreEvent& event = score.events[e];
    if (!isNoteGroup(event.type) || !score.hasTrack(event.track) || event.count < 1) continue;
    const auto t = static_cast<std::size_t>(event.track);
    // partOf is −1 for lyrics tracks, which have no part; events without length are skipped.
    if (partOf[t] < 0 || event.len <= 0) continue;
    std::vector<ExportNote>& out = parts[static_cast<std::size_t>(partOf[t])].notes;
    if (score.tracks[t].kind == kKindWesternStaff) {
      staffNotes(event, out);
    } else {
      soundedNotes(event, e, tables[t], rules, requests, out);
    }
  }
  for (ExportPart& part : parts) {
    std::stable_sort(part.notes.begin(), part.notes.end(),
                     [](const ExportNote& a, const ExportNote& b) { return a.start < b.start; });
  }
  return parts;
}

}  // namespace kanata
