/*
 * Checks the standard MIDI file writer against hand-written byte fixtures and against event
 * listings made by the test helper. The cases cover the set-up events of each channel, a slide
 * written with and without pitch bend, muted and lyrics tracks that keep their chunks, and repeats
 * written out into the timeline. They also cover the conductor's signatures and tempos, and scores
 * the file format cannot hold, which are refused. expectBytes turns a fixture into bytes and
 * prints both files as listings when they differ. The file tests each work in a temporary
 * directory of their own.
 */
#include "midi/smf_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/language.h"
#include "midi_test_scores.h"
#include "smf_listing.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;
using testing::add;
using testing::hexBytes;
using testing::noteGroup;
using testing::soundScore;
using testing::trackEvents;
using testing::trackOf;

// A refused export is recorded as a test failure and gives an empty string, so the comparison that
// follows fails with a listing instead of stopping the test.
std::string exported(const Score& score, bool pitchBend = true) {
  auto bytes = writeSmfBytes(score, pitchBend);
  EXPECT_TRUE(bytes.ok()) << (bytes.ok() ? "" : bytes.failure().detail);
  return bytes.ok() ? bytes.value() : std::string();
}

// On a difference the two files are shown as event listings.
void expectBytes(const std::string& actual, std::string_view fixture) {
  const std::string expected = hexBytes(fixture);
  if (actual == expected) return;
  const auto listing = [](const std::string& bytes) {
    const testing::SmfListing l = testing::listSmf(bytes);
    std::string text;
    for (const std::string& line : l.lines)
      text += "  " + line + "\n";
    // An error from the reader is added after the events it did read, which shows where a
    // malformed file stops making sense.
    return text + (l.error.empty() ? "" : "  !! " + l.error + "\n");
  };
  ADD_FAILURE() << "bytes differ\nexpected:\n"
                << listing(expected) << "actual:\n"
                << listing(actual);
}

// A quarter note of a shakuhachi under 6/8 at tempo 120, and a lyrics track.
TEST(SmfExport, QuarterNoteUnderSixEightAtTempo120) {
  Score score = soundScore({trackOf(0), trackOf(kKindLyrics)});
  score.beats = {{0, 6, 8}};
  score.tempos = {TempoEntry{}};
  // Eight Ticks make one quarter here, so at 96 ticks a quarter the note-off comes 8 × 12 = 96
  // (0x60) ticks later.
  add(score, noteGroup(0, 0, 8, {ShakuhachiItem{.note = 2, .variant = 0, .fingering = 0}}));
  expectBytes(exported(score), R"(
    "MThd" 00 00 00 06  00 01  00 03  00 60   # format 1, 2 tracks + conductor, 96 a quarter
    "MTrk" 00 00 00 13
      00 FF 58 04 06 03 18 08                 # 6/8
      00 FF 51 03 07 A1 20                    # 500000 us a quarter: tempo 120
      00 FF 2F 00
    "MTrk" 00 00 00 1F
      00 B0 65 00  00 B0 64 00  00 B0 06 18   # registered parameter 0: bend range 24
      00 E0 00 40                             # bend centre
      00 C0 4D                                # program 77
      00 90 3E 7F                             # D (62) on at 0
      60 80 3E 00                             # off at 96
      00 FF 2F 00
    "MTrk" 00 00 00 04                        # lyrics: an empty chunk
      00 FF 2F 00
  )");
}

// A slide bends the note it continues; without bends it is a note of its own.
TEST(SmfExport, ShamisenSlideWithAndWithoutPitchBend) {
  Score score = soundScore(2);
  add(score, noteGroup(0, 0, 8, {ShamisenItem{.note = 0, .string = 1}}));
  add(score, noteGroup(0, 8, 8, {ShamisenItem{.note = 2, .string = 1, .technique = 3}}));
  // The score sets no signature or tempo, so the conductor chunk holds only its end-of-track
  // event.
  constexpr std::string_view kHead = R"(
    "MThd" 00 00 00 06  00 01  00 02  00 60
    "MTrk" 00 00 00 04  00 FF 2F 00
  )";
  expectBytes(exported(score, true), std::string(kHead) + R"(
    "MTrk" 00 00 00 23
      00 B0 65 00  00 B0 64 00  00 B0 06 18  00 E0 00 40  00 C0 6A   # program 106
      00 90 30 7F                             # C (48) on at 0
      60 E0 2A 45                             # at 96 bend +682: 8874 = 45 × 128 + 2A
      60 80 30 00                             # off at 192: both lengths
      00 FF 2F 00
  )");
  // Without bends the slide target becomes its own note: D 50 is two semitones above the C 48 it
  // continues.
  expectBytes(exported(score, false), std::string(kHead) + R"(
    "MTrk" 00 00 00 27
      00 B0 65 00  00 B0 64 00  00 B0 06 18  00 E0 00 40  00 C0 6A
      00 90 30 7F  60 80 30 00                # C on 0, off 96
      00 90 32 7F  60 80 32 00                # D (50) on 96, off 192
      00 FF 2F 00
  )");
}

// The header counts the conductor plus eight tracks, 9 in all. Score track i is listing track i +
// 2.
TEST(SmfExport, HeaderCountsEveryTrackAndSilentTracksKeepTheirChunk) {
  Score score = soundScore({trackOf(0), trackOf(1), trackOf(2), trackOf(3), trackOf(kKindLyrics),
                            trackOf(5), trackOf(6), trackOf(7)});
  score.tracks[1].sound = 0;
  add(score, noteGroup(1, 0, 8, {ShinobueItem{.note = 5, .grace = 0, .fingering = 0}}));
  const std::string bytes = exported(score);
  const testing::SmfListing listing = testing::listSmf(bytes);
  ASSERT_EQ(listing.error, "");
  EXPECT_EQ(listing.lines.front(), "0, 0, Header, 1, 9, 96");
  EXPECT_TRUE(trackEvents(bytes, 3).empty());   // muted, although it has a note
  EXPECT_TRUE(trackEvents(bytes, 6).empty());   // lyrics
  // The five events are the three registered-parameter controls, the bend centre and the program.
  EXPECT_EQ(trackEvents(bytes, 9).size(), 5u);  // set-up only; channel 7
  EXPECT_EQ(trackEvents(bytes, 9).back(), "0, Program_c, 7, 116");
}

TEST(SmfExport, RepeatsAreWrittenOut) {
  Score score = soundScore(13);
  // The section from Tick 0, 32 Ticks long, is played twice. Its second pass starts 32 × 12 = 384
  // ticks later, which is where the note sounds again.
  score.repeats = {{0, 32, 2, RepeatMarkStyle::Triangle}};
  add(score, noteGroup(0, 0, 8, {StaffItem{12}}));
  const std::vector<std::string> expected = {
      "0, Control_c, 0, 101, 0",  "0, Control_c, 0, 100, 0",    "0, Control_c, 0, 6, 24",
      "0, Pitch_bend_c, 0, 8192", "0, Program_c, 0, 0",         "0, Note_on_c, 0, 60, 127",
      "96, Note_off_c, 0, 60, 0", "384, Note_on_c, 0, 60, 127", "480, Note_off_c, 0, 60, 0"};
  EXPECT_EQ(trackEvents(exported(score), 2), expected);
}

// The conductor walks the repeats too; where a signature and tempo points share a Tick the
// signature comes first, and a folk-song entry alternates its two tempos measure by measure.
TEST(SmfExport, ConductorTrack) {
  Score score = soundScore(13);
  // A 4/4 measure is 32 Ticks, so the 3/4 from measure 1 starts at Tick 32, which is 384 ticks.
  score.beats = {{0, 4, 4}, {1, 3, 4}};
  TempoEntry folk;
  folk.pos = 32;
  folk.form = TempoForm::FolkSong;
  folk.tempo1 = 100;
  folk.tempo2 = 80;
  folk.changeOffset = 12;
  folk.numerator = 3;
  folk.denominator = 4;
  score.tempos = {TempoEntry{}, folk};
  score.repeats = {{32, 24, 2, RepeatMarkStyle::Triangle}};
  // Gives the score a note after the repeated section, at Tick 60.
  add(score, noteGroup(0, 60, 1, {StaffItem{0}}));
  const std::vector<std::string> expected = {
      "0, Time_signature, 4, 2, 24, 8",  // 4/4
      "0, Tempo, 500000",                // 120
      "384, Time_signature, 3, 2, 24, 8",
      "384, Tempo, 600000",  // 100 from the measure start
      "528, Tempo, 750000",  // 80 from 12 Ticks in
      // the repeat sends Tick 56 back to 32, 24 Ticks later
      "672, Time_signature, 3, 2, 24, 8", "672, Tempo, 600000", "816, Tempo, 750000",
      "960, Tempo, 600000",  // Tick 56: the next measure
  };
  EXPECT_EQ(trackEvents(exported(score), 1), expected);
}

// Below 4 quarter notes a minute the microseconds do not fit three bytes.
TEST(SmfExport, TempoTooSlowForThreeBytesIsHeldAtTheSlowest) {
  Score score = soundScore(13);
  TempoEntry slow;
  // 60,000,000 / 3 = 20,000,000 µs a quarter, which is more than 16,777,215, the largest
  // three-byte value. At a tempo of 4 it is 15,000,000, which fits.
  slow.tempo1 = 3;
  score.tempos = {slow};
  EXPECT_EQ(trackEvents(exported(score), 1), std::vector<std::string>{"0, Tempo, 16777215"});
}

TEST(SmfExport, PiecesBeyondWhatAFileHoldsAreRefused) {
  const LanguageScope english(Language::English);  // the wording checked is the English one
  struct Case {
    const char* name;
    // A plain function pointer works here because the lambdas below capture nothing.
    Score (*make)();
    const char* detail;
  };
  const Case cases[] = {
      {"two billion passes over one Tick: the file's times run out",
       [] {
         Score score = soundScore(13);
         score.repeats = {{0, 1, INT32_MAX, RepeatMarkStyle::Triangle}};
         return score;
       },
       "too long"},
      {"a note whose end no delta time reaches",
       [] {
         Score score = soundScore(13);
         // 80,000,000 Ticks × 12 = 960,000,000 ticks, which is beyond 268,435,455, the largest
         // variable-length delta a standard MIDI file can store.
         add(score, noteGroup(0, 0, 80'000'000, {StaffItem{0}}));
         return score;
       },
       "too long"},
      {"a six-pipe chord played a million times: more events than the bound",
       [] {
         Score score = soundScore(12);
         // One million passes over a 2-Tick range, each sounding a chord of six pipes, give at
         // least twelve million note events.
         score.repeats = {{0, 2, 1'000'000, RepeatMarkStyle::Triangle}};
         add(score, noteGroup(0, 0, 1, {ShoItem{.chord = 2, .note = 0, .extra = 0}}));
         return score;
       },
       "too large"},
  };
  // Each case builds a fresh score. The ASSERT stops the loop at the first case that is wrongly
  // accepted.
  for (const Case& c : cases) {
    const auto bytes = writeSmfBytes(c.make(), true);
    ASSERT_FALSE(bytes.ok()) << c.name;
    EXPECT_NE(bytes.failure().detail.find(c.detail), std::string::npos)
        << c.name << ": " << bytes.failure().detail;
  }
}

// Reads the whole file as bytes. A file that cannot be opened gives an empty string.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class SmfFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep parallel runs and separate tests apart. remove_all
    // clears whatever an earlier run that stopped early left behind.
    dir_ = fs::temp_directory_path() /
           ("kanata-smf-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(SmfFileTest, WritesTheBytes) {
  Score score = soundScore(13);
  add(score, noteGroup(0, 0, 8, {StaffItem{0}}));
  ASSERT_TRUE(saveSmfFile(dir_ / "out.mid", score, true).ok());
  // The bytes on disk must equal the ones exported in memory.
  EXPECT_EQ(contents(dir_ / "out.mid"), exported(score));
}

TEST_F(SmfFileTest, FileThatCannotBeWrittenIsReported) {
  const LanguageScope english(Language::English);  // the wording checked is the English one
  const Score score = soundScore(13);
  const auto missingDir = saveSmfFile(dir_ / "no such dir" / "out.mid", score, true);
  ASSERT_FALSE(missingDir.ok());
  EXPECT_NE(missingDir.failure().detail.find("not written"), std::string::npos);
  // The failure detail has to name the path, so the user can see which folder was missing.
  EXPECT_NE(missingDir.failure().detail.find("no such dir"), std::string::npos);
  // A directory in the way of the file.
  fs::create_directories(dir_ / "taken.mid");
  // A directory that holds the target name must make the save fail.
  EXPECT_FALSE(saveSmfFile(dir_ / "taken.mid", score, true).ok());
}

TEST_F(SmfFileTest, RefusedExportLeavesTheOldFile) {
  std::ofstream(dir_ / "old.mid") << "old";
  Score score = soundScore(13);
  score.repeats = {{0, 1, INT32_MAX, RepeatMarkStyle::Triangle}};
  EXPECT_FALSE(saveSmfFile(dir_ / "old.mid", score, true).ok());
  EXPECT_EQ(contents(dir_ / "old.mid"), "old");
  // The directory holds only old.mid, so the refused save left no partly written or temporary file
  // next to it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace kanata
