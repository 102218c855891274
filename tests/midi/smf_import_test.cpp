/*
 * Tests the MIDI import. snapMidiLength turns a duration in file ticks into one of the offered
 * note lengths. importMidiEvents turns one entry of a file into one-note staff events on a given
 * track, with pitches placed relative to an octave window, and refuses notes past the last Tick a
 * score holds. importMidiTrack on a document either adds the track in two undo steps or leaves the
 * document untouched. Fixtures are built from text by smfBytes, and importNotes and noteOf reduce
 * each imported event to a (pos, len, pitch) triple after checking its shape.
 */
#include "midi/smf_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/knt_reader.h"
#include "core/string_table.h"
#include "smf_import_test_util.h"

namespace kanata {
namespace {

using testing::smfBytes;

// (pos, len, pitch) of a one-note staff event.
struct Note {
  Tick pos;
  Tick len;
  int32_t pitch;
  bool operator==(const Note&) const = default;
};

// Lets gtest print a Note in failure messages, so a mismatched vector shows its triples.
std::ostream& operator<<(std::ostream& os, const Note& n) {
  return os << "{" << n.pos << ", " << n.len << ", " << n.pitch << "}";
}

// The EXPECTs flag an event that is not a single one-item Note but still return a value; -999
// stands in for a missing or non-staff item, so the comparison fails instead of crashing.
Note noteOf(const ScoreEvent& e) {
  EXPECT_EQ(e.count, 1);
  EXPECT_EQ(e.type, EventType::Note);
  EXPECT_EQ(e.items.size(), 1u);
  const auto* item = e.items.empty() ? nullptr : std::get_if<StaffItem>(&e.items[0]);
  return {e.pos, e.len, item ? item->pitch : -999};
}

// Always imports into track 7 and checks that every event carries it; if the import fails, the
// empty result also fails the caller's comparison.
std::vector<Note> importNotes(const std::vector<uint8_t>& bytes, int32_t entry, int32_t window) {
  const auto events = importMidiEvents(bytes, entry, window, 7);
  EXPECT_TRUE(events.ok()) << events.failure().detail;
  std::vector<Note> notes;
  if (!events.ok()) return notes;
  for (const ScoreEvent& e : events.value()) {
    EXPECT_EQ(e.track, 7);
    notes.push_back(noteOf(e));
  }
  return notes;
}

// The limits in the table sit halfway between neighbouring offered lengths, counted in G units,
// and a tie goes to the shorter length. For example, 600 = 10 × 60 lies halfway between 8 and 12
// and snaps to 8, while 601 snaps to 12. Anything above 1800 (30 G) stays at 32.
TEST(MidiImport, SnappedLengths) {
  struct Case {
    int32_t division;
    int64_t d;
    Tick ticks;
  };
  // Division 480: G = 60, H = 30. Each rule is shown at its limit and one tick above.
  const Case cases[] = {
      {480, 0, 1},
      {480, 90, 1},
      {480, 91, 2},
      {480, 150, 2},
      {480, 151, 3},
      {480, 210, 3},
      {480, 211, 4},
      {480, 300, 4},
      {480, 301, 6},
      {480, 390, 6},
      {480, 391, 7},
      {480, 450, 7},
      {480, 451, 8},
      {480, 480, 8},
      {480, 600, 8},
      {480, 601, 12},
      {480, 720, 12},
      {480, 780, 12},
      {480, 781, 14},
      {480, 900, 14},
      {480, 901, 16},
      {480, 940, 16},
      {480, 1200, 16},
      {480, 1201, 24},
      {480, 1560, 24},
      {480, 1561, 28},
      {480, 1800, 28},
      {480, 1801, 32},
      {480, 1 << 28, 32},
      // Division 96 (G = 12, H = 6) and one that does not divide evenly (100: G = 12, H = 6).
      {96, 96, 8},
      {96, 48, 4},
      {96, 24, 2},
      {96, 12, 1},
      {100, 100, 8},
      {100, 90, 7},
      {8, 8, 8},
      {8, 1, 1},
  };
  // The streamed division and duration name the failing row, since the cases share one EXPECT.
  for (const Case& c : cases)
    EXPECT_EQ(snapMidiLength(c.d, c.division), c.ticks) << c.division << " " << c.d;
}

// Entry 1 in a format-1 file selects the second chunk only. Window 4 maps MIDI 48..83 onto pitches
// 0..35, and notes outside it are dropped. When notes of the same pitch overlap, each note-off
// closes the earliest open note. So the 960 note ends at 1440, which is 8 Ticks, and the 1200 note
// ends at 1920, which is 720 / 60 = 12 Ticks at pos 20.
TEST(MidiImport, PositionsWindowAndPairing) {
  const auto bytes = smfBytes(R"(
    MThd 00000006 0001 0002 01E0      # 480 ticks per quarter note: G = 60
    MTrk { 00 90 10 40  v100 80 10 40 }   # another chunk: never read for entry 1
    MTrk {
      00 90 30 40          # 0: MIDI 48, the window's lowest note
      v480 80 30 00        # 480: a quarter note
      00 90 53 40          # 480: MIDI 83, the window's highest
      00 90 2F 40          # 480: MIDI 47, below the window
      00 90 54 40          # 480: MIDI 84, above it
      v480 53 00  00 2F 00  00 54 00      # 960: offs (running status, velocity 0)
      00 90 3C 40          # 960: two overlapping notes of the same pitch
      v240 3C 40           # 1200
      v240 80 3C 00        # 1440: closes the note from 960 (480 ticks)
      v480 80 3C 00        # 1920: closes the note from 1200 (720 ticks)
      00 80 3C 00          # no note open: ignored
      00 90 40 40          # never closed: dropped
      00 FF 2F 00 })");
  // Positions and lengths are file ticks divided by 60, so 480 becomes 8. Pitches are MIDI minus
  // 48, so 60 becomes 12.
  EXPECT_EQ(importNotes(bytes, 1, 4), (std::vector<Note>{
                                          {0, 8, 0},    // MIDI 48 → 0
                                          {8, 8, 35},   // MIDI 83 → 35
                                          {16, 8, 12},  // pos 960 / 60
                                          {20, 12, 12},
                                      }));
  // Window 3 keeps MIDI 36..71: the low note of 47 now comes in, the high ones do not.
  EXPECT_EQ(importNotes(bytes, 1, 3), (std::vector<Note>{
                                          {0, 8, 12},
                                          {8, 8, 11},
                                          {16, 8, 24},
                                          {20, 12, 24},
                                      }));
}

// In format 0 an entry is a channel, and notes on it are collected across every chunk. For channel
// 0, the second chunk's note at 192 becomes pos 16 with length 48 / 12 = 4 and pitch 64 − 48 = 16.
// Channel 1 holds 3E for 192 ticks, which gives length 16 and pitch 14.
TEST(MidiImport, Format0TakesOneChannelFromEveryChunk) {
  const auto bytes = smfBytes(R"(
    MThd 00000006 0000 0002 0060      # 96 ticks per quarter note: G = 12
    MTrk { 00 90 3C 40  00 91 3E 40  v96 80 3C 00  v96 81 3E 00 }
    MTrk { v192 90 40 40  v48 40 00 })");
  EXPECT_EQ(importNotes(bytes, 0, 4), (std::vector<Note>{{0, 8, 12}, {16, 4, 16}}));
  EXPECT_EQ(importNotes(bytes, 1, 4), (std::vector<Note>{{0, 16, 14}}));
}

// Division 8 makes 8 file ticks a quarter note, so each file tick is one Tick and positions are
// not scaled down before the limit check.
TEST(MidiImport, ANotePastTheLastTickAScoreHoldsIsRefused) {
  // Division 8 makes a file tick one Tick; the note starts at 2 × 0x0FFFFFFF.
  const auto bytes = smfBytes(R"(
    MThd 00000006 0001 0001 0008
    MTrk { FFFFFF7F FF 01 v0  FFFFFF7F 90 3C 40  01 80 3C 00 })");
  const auto events = importMidiEvents(bytes, 0, 4, 0);
  ASSERT_FALSE(events.ok());
  EXPECT_EQ(events.failure().stringId, kStrUnreadableMidi);

  const auto last = smfBytes(R"(
    MThd 00000006 0001 0001 0008
    MTrk { A692E800 90 3C 40  01 80 3C 00 })");  // 80,000,000: the last Tick a score holds
  // A note exactly at kMaxFileTick is still kept. MIDI 60 in window 4 becomes pitch 12.
  EXPECT_EQ(importNotes(last, 0, 4), (std::vector<Note>{{kMaxFileTick, 1, 12}}));
}

// --- The command on a document ---

constexpr const char* kTwoParts = R"(
  MThd 00000006 0001 0002 01E0
  MTrk { 00 FF 03 v4 'Lead'  00 90 3C 40  v480 80 3C 00  00 90 3E 40  v960 80 3E 00 }
  MTrk { 00 90 30 40  v1920 80 30 00 })";

// The new track takes its name from the chunk's track-name event, becomes the current track, and
// gets a tuning entry. The notes follow the same scaling as above: 480 ticks give 8 and 960 ticks
// give 16. The first undo removes the notes but keeps the empty track, and the second undo
// restores a score equal to the copy taken before.
TEST(MidiImportCommand, AddsAStaffTrackInTwoUndoSteps) {
  CkanataDoc doc;
  const Score before = doc.score();
  const std::size_t tracks = doc.trackCount();
  const auto bytes = smfBytes(kTwoParts);
  const auto scanned = scanMidiFile(bytes);
  ASSERT_TRUE(scanned.ok());
  const auto choice = midiTrackChoice(scanned.value(), 0);
  ASSERT_TRUE(choice.has_value());
  const auto result = importMidiTrack(doc, bytes, *choice, 4);
  ASSERT_TRUE(result.ok()) << result.failure().detail;

  const Score& s = doc.score();
  ASSERT_EQ(s.tracks.size(), tracks + 1);
  EXPECT_EQ(s.tracks.back(), (Track{13, 0, 0, 0, 1}));
  EXPECT_EQ(s.trackNames.back(), "Lead");
  const auto n = static_cast<int32_t>(tracks);
  EXPECT_EQ(doc.currentTrack(), n);
  const auto tuning = std::find_if(s.tunings.begin(), s.tunings.end(),
                                   [n](const TuningEntry& t) { return t.track == n; });
  ASSERT_NE(tuning, s.tunings.end());
  EXPECT_EQ(*tuning, (TuningEntry{n, 0, 0, 0, {}}));
  std::vector<Note> imported;
  for (const ScoreEvent& e : s.events) {
    if (e.track == n) imported.push_back(noteOf(e));
  }
  EXPECT_EQ(imported, (std::vector<Note>{{0, 8, 12}, {8, 16, 14}}));
  // The merged events must stay ordered by position, then by track, so inserting the notes cannot
  // leave the list unsorted.
  EXPECT_TRUE(std::is_sorted(s.events.begin(), s.events.end(),
                             [](const ScoreEvent& a, const ScoreEvent& b) {
                               return a.pos < b.pos || (a.pos == b.pos && a.track < b.track);
                             }));

  EXPECT_EQ(doc.undoDepth(), 2u);
  doc.undo();
  EXPECT_EQ(doc.score().tracks.size(), tracks + 1);  // the track is back, still empty
  doc.undo();
  EXPECT_EQ(doc.score(), before);
}

// Each case gets a fresh document and the default choice. After a failure the score must equal its
// earlier copy and no undo step may have been recorded. E250 has its top bit set, which is the
// SMPTE form of division.
TEST(MidiImportCommand, FailuresLeaveTheDocumentAsItWas) {
  struct Case {
    const char* what;
    const char* text;
    int stringId;
  };
  const Case cases[] = {
      {"chunk length past the end", "MThd 00000006 0001 0001 01E0 MTrk 00000040 00 90 3C 40",
       kStrUnreadableMidi},
      {"endless delta time", "MThd 00000006 0001 0001 01E0 MTrk { 00 90 3C 40 FF FF FF FF 7F }",
       kStrUnreadableMidi},
      {"truncated event", "MThd 00000006 0001 0001 01E0 MTrk { 00 90 3C 40 v480 80 3C }",
       kStrUnreadableMidi},
      {"SMPTE division", "MThd 00000006 0001 0001 E250 MTrk { 00 90 3C 40 v480 80 3C 00 }",
       kStrUnreadableMidi},
  };
  for (const Case& c : cases) {
    CkanataDoc doc;
    const Score before = doc.score();
    const auto result = importMidiTrack(doc, smfBytes(c.text), MidiTrackChoice{}, 4);
    ASSERT_FALSE(result.ok()) << c.what;
    EXPECT_EQ(result.failure().stringId, c.stringId) << c.what;
    EXPECT_EQ(doc.score(), before) << c.what;
    EXPECT_EQ(doc.undoDepth(), 0u) << c.what;
  }
}

// The undo depth is captured after the loop because the track insertions may record steps of their
// own. At kMaxTracks the import fails with kStrTrackLimit before it changes anything.
TEST(MidiImportCommand, DoesNothingAtFifteenTracks) {
  CkanataDoc doc;
  while (doc.trackCount() < kMaxTracks)
    doc.insertTrack(doc.trackCount(), Track{13, 0, 0, 0, 1}, "staff");
  const Score before = doc.score();
  const std::size_t undo = doc.undoDepth();
  const auto result = importMidiTrack(doc, smfBytes(kTwoParts), MidiTrackChoice{}, 4);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure().stringId, kStrTrackLimit);
  EXPECT_EQ(doc.score(), before);
  EXPECT_EQ(doc.undoDepth(), undo);
}

}  // namespace
}  // namespace kanata
