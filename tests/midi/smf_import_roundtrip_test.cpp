// Export then import: a Western-staff track comes back with its pitches and positions, and its
// lengths snapped to the note values the import offers. The exported file is read by the same
// scan and import a user's file goes through.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <tuple>
#include <vector>

#include "midi/smf_export.h"
#include "midi/smf_import.h"
#include "midi/smf_import_scan.h"

namespace kanata {
namespace {

using Note = std::tuple<Tick, int32_t, Tick>;  // pos, pitch, len

std::vector<Note> staffNotes(const EventList& events, int32_t track) {
  std::vector<Note> notes;
  for (const ScoreEvent& e : events) {
    if (e.track == track) notes.emplace_back(e.pos, std::get<StaffItem>(e.items[0]).pitch, e.len);
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

TEST(MidiImportRoundTrip, StaffTrackComesBackWithItsPitchesAndSnappedLengths) {
  CkanataDoc doc;  // the template's eight tracks, silent ones among them
  const auto staff = static_cast<int32_t>(doc.trackCount());
  doc.insertTrack(doc.trackCount(), Track{kMidiImportKind, 0, 0, 0, 1}, "staff");
  // Every length from 1 to 40 Ticks, one after another, walking through all 36 pitches, then a
  // three-note chord.
  Tick pos = 0;
  for (Tick len = 1; len <= 40; ++len) {
    ScoreEvent e{.track = staff, .pos = pos, .len = len};
    e.items.emplace_back(StaffItem{(len * 7) % 36});
    doc.queueInsertion(e);
    pos += len;
  }
  for (int32_t pitch : {0, 16, 35}) {
    ScoreEvent e{.track = staff, .pos = pos, .len = 12};
    e.items.emplace_back(StaffItem{pitch});
    doc.queueInsertion(e);
  }
  doc.commit();

  const auto bytes = writeSmfBytes(doc.score(), true);
  ASSERT_TRUE(bytes.ok()) << bytes.failure().detail;
  const std::span<const uint8_t> file(reinterpret_cast<const uint8_t*>(bytes->data()),
                                      bytes->size());
  const auto scan = scanMidiFile(file);
  ASSERT_TRUE(scan.ok()) << scan.failure().detail;
  const std::vector<MidiTrackChoice> lines = midiTrackChoices(scan.value());
  ASSERT_EQ(lines.size(), 1u);  // the conductor and the empty tracks list nothing
  EXPECT_EQ(lines[0].entry, staff + 1);
  EXPECT_EQ(lines[0].line, "トラック10 （音域：C3 ～ B5）");
  // Pitch 0 sounds as MIDI 48, so the lowest note's window is 4 and the pitches come back as
  // they were.
  const int32_t window = defaultMidiWindow(scan.value(), lines[0].entry);
  EXPECT_EQ(window, 4);

  const auto imported = importMidiEvents(file, lines[0].entry, window, staff);
  ASSERT_TRUE(imported.ok()) << imported.failure().detail;
  std::vector<Note> expected = staffNotes(doc.score().events, staff);
  for (auto& [notePos, pitch, len] : expected)
    len = snapMidiLength(int64_t{len} * kSmfTicksPerTick, kSmfTicksPerQuarter);
  EXPECT_EQ(staffNotes(imported.value(), staff), expected);

  // The note values the import offers come back unchanged.
  for (Tick len : {1, 2, 3, 4, 6, 7, 8, 12, 14, 16, 24, 28, 32})
    EXPECT_EQ(snapMidiLength(int64_t{len} * kSmfTicksPerTick, kSmfTicksPerQuarter), len) << len;
}

}  // namespace
}  // namespace kanata
