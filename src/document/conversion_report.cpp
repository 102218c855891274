/*
 * Turns the notes a conversion left out into entries the user can read. Each note is named by the
 * label of its row in the source track's row table, and placed by measure and beat through a
 * measure map that reaches the draw extent. leftOutLine then fills the bilingual template with an
 * entry and the text of its reason from kReasonTexts.
 */
#include "document/conversion_report.h"

#include <algorithm>

#include "core/bilingual.h"
#include "core/measure_map.h"
#include "core/timeline.h"
#include "document/note_objects.h"
#include "instruments/row_table.h"

namespace kanata {

namespace {

struct ReasonText {
  LeftOutReason reason;
  Bilingual text;
};

constexpr ReasonText kReasonTexts[] = {
    {LeftOutReason::OutOfRange, {"音域外", "out of range"}},
    {LeftOutReason::NoPlayablePosition, {"演奏できる位置がない", "no playable position"}},
    {LeftOutReason::NoPitch, {"音程のない音符", "unpitched note"}},
};

// "measure 3, beat 2   ロ   out of range": where, the note as written, why.
constexpr Bilingual kLeftOutLine{"{}小節 {}拍目　{}　{}", "measure {}, beat {}   {}   {}"};

// A note no row writes (a value only a file can hold) is named by its item's note value.
std::string writtenForm(const RowTable& rows, const ScoreEvent& event, int32_t subNote) {
  const int32_t row = rowOfNote(rows, event, subNote);
  // A negative or out-of-range row falls back to the full-width question mark.
  if (row >= 0 && static_cast<std::size_t>(row) < rows.rows.size())
    return rows.rows[static_cast<std::size_t>(row)].label;
  return "？";
}

}  // namespace

std::vector<LeftOutEntry> conversionReport(const Score& score, int32_t sourceTrack,
                                           const std::vector<LeftOutNote>& leftOut) {
  std::vector<LeftOutEntry> entries;
  if (!score.hasTrack(sourceTrack)) return entries;
  const Track& track = score.tracks[static_cast<std::size_t>(sourceTrack)];
  int32_t preset = 0;
  // The first tuning entry listed for the track decides the preset; a track with no entry uses 0.
  for (const TuningEntry& t : score.tunings) {
    if (t.track == sourceTrack) {
      preset = t.preset;
      break;
    }
  }
  const RowTable rows = buildRowTable(track.kind, track.subKind, track.style, preset);
  const MeasureMap measures(score.beats, drawExtent(score));
  for (const LeftOutNote& note : leftOut) {
    // Indices past the event list are skipped, so the report can hold fewer entries than leftOut.
    if (note.event >= score.events.size()) continue;
    const ScoreEvent& event = score.events[note.event];
    LeftOutEntry entry{
        .pos = event.pos, .written = writtenForm(rows, event, note.subNote), .reason = note.reason};
    // With no measure at the event's position, the entry keeps measure 0 and beat 1.
    if (const auto measure = measures.measureAt(event.pos)) {
      // The beat length comes from the denominator alone: in 6/8 it is 32 / 8 = 4 Ticks, so an
      // event 10 Ticks into the measure is beat 10 / 4 + 1 = 3. Both max calls keep the divisor at
      // 1 or more.
      const Tick beatLength = std::max<Tick>(1, kTicksPerWhole / std::max(1, measure->denominator));
      entry.measure = measure->index;
      entry.beat = static_cast<int32_t>((event.pos - measure->start) / beatLength) + 1;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string_view leftOutReasonText(LeftOutReason reason) {
  for (const ReasonText& entry : kReasonTexts) {
    if (entry.reason == reason) return entry.text.text();
  }
  // A reason missing from the table yields an empty view.
  return {};
}

std::string leftOutLine(const LeftOutEntry& entry) {
  return fillText(kLeftOutLine, {std::to_string(entry.measure), std::to_string(entry.beat),
                                 entry.written, leftOutReasonText(entry.reason)});
}

}  // namespace kanata
