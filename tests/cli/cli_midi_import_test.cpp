/*
 * Runs kanata-cli import-midi, which appends a part from a standard MIDI file to a template score
 * as a new track and writes the result to a new file. SetUp writes parts.mid from the text form in
 * kTwoParts. Each test then runs the command and loads out.knt to check the new track's kind, name
 * and notes, and that it is the current track. --entry picks which note-bearing part is imported,
 * and --window picks the pitch range that is kept. The refusal cases must exit with the right
 * status and message and must leave out.knt unwritten.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../midi/smf_import_test_util.h"
#include "cli/cli.h"
#include "cli_runner.h"
#include "core/knt_file.h"
#include "document/kanata_doc.h"
#include "temp_dir.h"

namespace kanata::cli {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::CliOutcome;
using testing::runCli;

// Two parts: a named one from MIDI 60 up, an unnamed one from MIDI 40 up.
constexpr const char* kTwoParts = R"(
  MThd 00000006 0001 0003 0060      # 96 ticks per quarter note
  MTrk { 00 FF 51 03 07A120 }       # tempo only: no notes, no line
  MTrk { 00 FF 03 v4 'Lead'  00 90 3C 40  v96 80 3C 00  00 90 48 40  v48 80 48 00 }
  MTrk { v192 90 28 40  v192 28 00 })";

class CliMidiImport : public ::testing::Test {
 protected:
  void SetUp() override { testing::writeBytes(midi_, testing::smfBytes(kTwoParts)); }

  // The score written to OUT, with the imported (last) track's notes as (pos, len, pitch).
  static std::vector<std::vector<int32_t>> lastTrackNotes(const LoadedScore& loaded) {
    std::vector<std::vector<int32_t>> notes;
    // The import appends its track last, so its index is size - 1; std::get throws if an event
    // there does not start with a StaffItem.
    const auto last = static_cast<int32_t>(loaded.score.tracks.size()) - 1;
    for (const ScoreEvent& e : loaded.score.events) {
      if (e.track == last) notes.push_back({e.pos, e.len, std::get<StaffItem>(e.items[0]).pitch});
    }
    return notes;
  }

  const testing::TempDir dir_{"kanata-cli-midi-import"};
  const fs::path midi_ = dir_ / "parts.mid";
  const fs::path out_ = dir_ / "out.knt";
  const std::string template_ = KANATA_FIXTURES_DIR "/knt/template.knt";
};

TEST_F(CliMidiImport, DefaultsToTheFirstEntryAndItsLowestOctave) {
  const Outcome r = runCli({"import-midi", template_, midi_.string(), out_.string()});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const auto loaded = loadKntFile(out_, programFileVersion());
  ASSERT_TRUE(loaded.ok()) << loaded.failure().detail;
  // The template has eight tracks; the imported part becomes the ninth, at index 8.
  ASSERT_EQ(loaded->score.tracks.size(), 9u);
  EXPECT_EQ(loaded->score.tracks[8].kind, 13);
  EXPECT_EQ(loaded->score.trackNames[8], "Lead");
  EXPECT_EQ(loaded->currentTrack, 8);
  // Lowest note 60: window 5 keeps MIDI 60..95.
  EXPECT_EQ(lastTrackNotes(loaded.value()),
            (std::vector<std::vector<int32_t>>{{0, 8, 0}, {8, 4, 12}}));
}

// Entry 2 is the unnamed part, so the new track gets a name built from its track number instead of
// a name from the file.
TEST_F(CliMidiImport, EntryAndWindowChooseWhatComesIn) {
  const Outcome r = runCli(
      {"import-midi", template_, midi_.string(), out_.string(), "--entry", "2", "--window", "3"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const auto loaded = loadKntFile(out_, programFileVersion());
  ASSERT_TRUE(loaded.ok()) << loaded.failure().detail;
  EXPECT_EQ(loaded->score.trackNames.back(), "トラック3");
  EXPECT_EQ(lastTrackNotes(loaded.value()), (std::vector<std::vector<int32_t>>{{16, 16, 4}}));
}

TEST_F(CliMidiImport, RefusalsWriteNothing) {
  const fs::path broken = dir_ / "broken.mid";
  testing::writeBytes(broken, testing::smfBytes("MThd 00000006 0001 0001 0060 MTrk 00000010 00"));
  const fs::path full = dir_ / "full.knt";
  {
    CkanataDoc doc;
    // Fills a document up to kMaxTracks so that the import has no room left for another track and
    // must refuse.
    while (doc.trackCount() < kMaxTracks)
      doc.insertTrack(doc.trackCount(), Track{13, 0, 0, 0, 1}, "staff");
    ASSERT_TRUE(doc.saveAs(full).ok());
  }
  const std::string mid = midi_.string();
  const std::string out = out_.string();
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* stderrHas;
  };
  // --window takes 0 to 7, and --entry counts from 1 up to the two note-bearing parts; the last
  // case passes a MIDI file where the template score belongs.
  const Case cases[] = {
      {{"import-midi", template_, mid}, kExitUsage, "使い方"},
      {{"import-midi", template_, mid, out, "--entry"}, kExitUsage, "には値を指定してください"},
      {{"import-midi", template_, mid, out, "--octave", "3"},
       kExitUsage,
       "というオプションはありません"},
      {{"import-midi", template_, mid, out, "--window", "8"},
       kExitUsage,
       "--window には 0 から 7 を指定してください"},
      {{"import-midi", template_, mid, out, "--window", "x"},
       kExitUsage,
       "には整数を指定してください"},
      {{"import-midi", template_, mid, out, "--entry", "0"}, kExitUsage, "音符のある項目は2個"},
      {{"import-midi", template_, mid, out, "--entry", "3"}, kExitUsage, "--entry 3 はありません"},
      {{"import-midi", template_, broken.string(), out}, kExitFailure, "ファイルの読み込みに失敗"},
      {{"import-midi", template_, (dir_ / "none.mid").string(), out},
       kExitFailure,
       "ファイルの読み込みに失敗"},
      {{"import-midi", full.string(), mid, out}, kExitFailure, "トラックの数が上限"},
      {{"import-midi", mid, mid, out}, kExitFailure, "読み込めません"},
  };
  for (const Case& c : cases) {
    const Outcome r = runCli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back();
    EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << r.err;
    // out_ is shared by all cases, so it must still be absent after each one.
    EXPECT_FALSE(fs::exists(out_)) << c.args.back();
  }
}

}  // namespace
}  // namespace kanata::cli
