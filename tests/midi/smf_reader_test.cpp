/*
 * Tests the SMF reader at two levels. readSmfFile checks the header and splits out up to sixteen
 * MTrk chunk bodies, refusing a broken file with kStrUnreadableMidi. SmfEventReader walks one
 * chunk body, and each call to next() gives an event until it returns End or Broken. readAll
 * collects the events as comparable ReadEvent values and also checks that a finished reader gives
 * the same step again.
 */
#include "midi/smf_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/string_table.h"
#include "smf_import_test_util.h"

namespace kanata {
namespace {

using testing::smfBytes;

// Holds the fields the tests compare, with the text copied into a string so the defaulted ==
// compares contents.
struct ReadEvent {
  int64_t time;
  SmfEventKind kind;
  int channel;
  int note;
  int velocity;
  std::string text;
  bool operator==(const ReadEvent&) const = default;
};

std::ostream& operator<<(std::ostream& os, const ReadEvent& e) {
  return os << "{" << e.time << ", kind " << static_cast<int>(e.kind) << ", ch " << e.channel
            << ", note " << e.note << ", vel " << e.velocity << ", '" << e.text << "'}";
}

// Every event of a chunk body, and how the chunk ended.
std::pair<std::vector<ReadEvent>, SmfStep> readAll(const std::vector<uint8_t>& body) {
  SmfEventReader reader(body);
  std::vector<ReadEvent> events;
  SmfEvent e;
  SmfStep step;
  while ((step = reader.next(e)) == SmfStep::Event) {
    events.push_back(
        {e.time, e.kind, e.channel, e.note, e.velocity, std::string(e.text.begin(), e.text.end())});
  }
  EXPECT_EQ(reader.next(e), step) << "a finished reader stays finished";
  return {events, step};
}

constexpr auto kOn = SmfEventKind::NoteOn;
constexpr auto kOff = SmfEventKind::NoteOff;
constexpr auto kName = SmfEventKind::TrackName;
constexpr auto kOther = SmfEventKind::Other;

// A track entry holds the chunk body without its tag and length, so the first chunk is 4 bytes and
// the second one's byte 1 is its note-on status. Bytes after the last counted chunk are ignored.
TEST(SmfReader, HeaderAndChunks) {
  const auto bytes = smfBytes(R"(
    MThd 00000006 0001 0002 01E0    # format 1, two chunks, 480 ticks per quarter note
    MTrk { 00 FF 2F 00 }
    MTrk { 00 90 3C 40 }
    'trailing bytes after the last chunk are not read')");
  const auto file = readSmfFile(bytes);
  ASSERT_TRUE(file.ok()) << file.failure().detail;
  EXPECT_EQ(file->format, 1);
  EXPECT_EQ(file->division, 480);
  ASSERT_EQ(file->tracks.size(), 2u);
  EXPECT_EQ(file->tracks[0].size(), 4u);
  EXPECT_EQ(file->tracks[1][1], 0x90);
}

// The header counts 17 chunks, but only sixteen are read, so the malformed seventeenth tag is
// never examined.
TEST(SmfReader, OnlyTheFirstSixteenChunksAreRead) {
  std::string text = "MThd 00000006 0001 0011 0060";  // 17 chunks
  for (int i = 0; i < 16; ++i)
    text += " MTrk { 00 FF 2F 00 }";
  text += " 'MTrx' 00000099";  // the seventeenth would be refused
  const auto file = readSmfFile(smfBytes(text));
  ASSERT_TRUE(file.ok()) << file.failure().detail;
  EXPECT_EQ(file->tracks.size(), 16u);
}

TEST(SmfReader, RefusesBrokenFiles) {
  struct Case {
    const char* what;
    const char* text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"header cut short", "MThd 00000006 0001 0001"},
      {"not a MIDI file", "'RIFF' 00000006 0001 0001 01E0 MTrk { }"},
      {"format 2", "MThd 00000006 0002 0001 01E0 MTrk { }"},
      {"no track chunks", "MThd 00000006 0001 0000 01E0"},
      {"division below 8", "MThd 00000006 0000 0001 0007 MTrk { }"},
      {"SMPTE division, 25 fps x 40", "MThd 00000006 0000 0001 E728 MTrk { }"},
      {"chunk missing", "MThd 00000006 0001 0002 01E0 MTrk { }"},
      {"chunk head cut short", "MThd 00000006 0001 0001 01E0 MTrk 0000"},
      {"not a track chunk", "MThd 00000006 0001 0001 01E0 'MTrx' { }"},
      {"chunk length past the end", "MThd 00000006 0000 0001 01E0 MTrk 00000005 00 90 3C 40"},
      {"chunk length near 4 GiB", "MThd 00000006 0000 0001 01E0 MTrk FFFFFFFF 00"},
  };
  for (const Case& c : cases) {
    const auto file = readSmfFile(smfBytes(c.text));
    ASSERT_FALSE(file.ok()) << c.what;
    EXPECT_EQ(file.failure().stringId, kStrUnreadableMidi) << c.what;
  }
}

// Times are absolute, so 96 plus 96 gives 192. Channel 2 is reported as index 1. A note-on with
// velocity 0 comes back as a NoteOff with velocity 0. Tempo, program, controller, sysex, pitch
// bend and escaped events all come back as Other with zeroed fields. Reading stops at FF 2F, which
// leaves the final note-on unread.
TEST(SmfEventReader, ReadsNotesNamesAndSkipsTheRest) {
  const auto [events, end] = readAll(smfBytes(R"(
    00 FF 03 v5 'Flute'     # track name
    00 FF 51 03 07A120      # tempo: skipped
    00 C0 49                # program change: one data byte
    v96 91 3C 64            # note-on, channel 2
    00 3E 50                # running status: another note-on
    v96 3C 00               # velocity 0 is a note-off
    00 81 3E 40             # note-off
    00 B1 07 64             # controller: two data bytes
    00 F0 v3 7E 7F F7       # system exclusive
    00 E1 00 40             # pitch bend
    00 F7 v1 00             # escaped bytes
    v200 FF 2F 00           # end of track
    v5 90 3C 40             # after the end: not read
  )"));
  EXPECT_EQ(end, SmfStep::End);
  const std::vector<ReadEvent> expected = {
      {0, kName, 0, 0, 0, "Flute"}, {0, kOther, 0, 0, 0, ""},   {0, kOther, 0, 0, 0, ""},
      {96, kOn, 1, 60, 100, ""},    {96, kOn, 1, 62, 80, ""},   {192, kOff, 1, 60, 0, ""},
      {192, kOff, 1, 62, 64, ""},   {192, kOther, 0, 0, 0, ""}, {192, kOther, 0, 0, 0, ""},
      {192, kOther, 0, 0, 0, ""},   {192, kOther, 0, 0, 0, ""},
  };
  EXPECT_EQ(events, expected);
}

// The meta and sysex events in between do not clear running status, so the last 3C 00 is still
// read under 90 and becomes a NoteOff.
TEST(SmfEventReader, RunningStatusSurvivesMetaAndSysExEvents) {
  const auto [events, end] =
      readAll(smfBytes("00 90 3C 40  00 FF 01 v1 'x'  00 F0 v1 F7  00 3C 00"));
  EXPECT_EQ(end, SmfStep::End);  // the chunk simply ends without an end-of-track event
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[3], (ReadEvent{0, kOff, 0, 60, 0, ""}));
}

// FFFFFF7F is the largest four-byte delta, and the 64-bit time reaches 2 × 0x0FFFFFFF without
// wrapping.
TEST(SmfEventReader, DeltaTimesOfFourBytesAddUp) {
  const auto [events, end] = readAll(smfBytes("FFFFFF7F 90 3C 40  FFFFFF7F 3C 00"));
  EXPECT_EQ(end, SmfStep::End);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].time, 0x0FFFFFFF);
  EXPECT_EQ(events[1].time, int64_t{2} * 0x0FFFFFFF);
}

// Each body is the whole chunk: nothing after it may be read.
TEST(SmfEventReader, BrokenEventsStopTheChunk) {
  struct Case {
    const char* what;
    const char* body;
    std::size_t brokenAt;
  };
  const Case cases[] = {
      {"endless delta time", "00 90 3C 40  81 81 81 81 00 80 3C 40", 4},
      {"delta time cut by the chunk's end", "00 90 3C 40  81", 4},
      {"event missing after its delta", "00 90 3C 40  10", 4},
      {"note-on cut short", "00 90 3C", 0},
      {"running-status event cut short", "00 90 3C 40  00 3E", 4},
      {"program change without its data", "00 C0", 0},
      {"meta event without a type", "00 FF", 0},
      {"meta length past the chunk", "00 FF 03 v10 'abc'", 0},
      {"endless meta length", "00 FF 01 FF FF FF FF 00", 0},
      {"sysex length past the chunk", "00 F0 v200 7E", 0},
      {"data byte before any status", "00 3C 40", 0},
      {"status of no file event", "00 F1 00", 0},
      {"status byte inside a note", "00 90 3C 90 00 80 3C 40", 0},
  };
  for (const Case& c : cases) {
    const auto body = smfBytes(c.body);
    SmfEventReader reader(body);
    SmfEvent e;
    SmfStep step;
    while ((step = reader.next(e)) == SmfStep::Event) {
    }
    EXPECT_EQ(step, SmfStep::Broken) << c.what;
    EXPECT_EQ(reader.offset(), c.brokenAt) << c.what;
    EXPECT_FALSE(reader.problem().empty()) << c.what;
    EXPECT_EQ(reader.failure(0).stringId, kStrUnreadableMidi) << c.what;
  }
}

}  // namespace
}  // namespace kanata
