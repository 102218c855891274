/*
 * Runs kanata-cli's convert and transpose subcommands on small .knt scores written to a temporary
 * folder for each test, then reads the written output back to check tracks, tunings and note
 * items. Each case checks the exit status, the error text (matched against appString messages or
 * literal report lines) and whether out.knt exists. SetUp creates a fresh folder and TearDown
 * removes it. writeScore and read both use kVersion, so a file the fixture saves can be loaded
 * again with the same version.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_runner.h"
#include "core/knt_file.h"
#include "core/string_table.h"

namespace kanata::cli {
namespace {

namespace fs = std::filesystem;

// Both saveKntFile and loadKntFile are given this version.
constexpr FileVersion kVersion{2, 4, 4, 3, 1};

using Outcome = testing::CliOutcome;
using testing::runCli;

class CliConvert : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name holds the process id and the test's name, so concurrent runs get separate
    // folders; remove_all first clears anything left from an earlier run.
    dir_ = fs::temp_directory_path() /
           ("kanata-cli-convert-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A score of a Western melody (track 0) and a narimono track (1).
  std::string writeScore(std::vector<int32_t> pitches, std::size_t extraTracks = 0) {
    // Each pitch becomes a StaffItem event of length 8 with no track set, placed 8 ticks after the
    // previous one, so {14, 2} gives events at 0 and 8.
    Score score;
    score.info.title = "test";
    score.tracks = {Track{.kind = 13}, Track{.kind = 8, .style = 7}};
    score.trackNames = {"melody", "drums"};
    score.tunings = {TuningEntry{}, TuningEntry{.track = 1}};
    for (std::size_t i = 0; i < extraTracks; ++i) {
      score.tracks.push_back(Track{.kind = 13});
      score.trackNames.push_back("");
      // Each extra Western track gets a tuning entry that points at its own index.
      score.tunings.push_back(TuningEntry{.track = static_cast<int32_t>(score.tracks.size() - 1)});
    }
    score.beats = {BeatEntry{}};
    score.tempos = {TempoEntry{}};
    Tick pos = 0;
    for (const int32_t p : pitches) {
      ScoreEvent e;
      e.pos = pos;
      e.len = 8;
      e.items = {StaffItem{p}};
      score.events.push_back(e);
      pos += 8;
    }
    // Every call writes the same in.knt, so a later call replaces the score that an earlier
    // returned path names.
    const fs::path path = dir_ / "in.knt";
    EXPECT_TRUE(saveKntFile(path, score, 0, kVersion));
    return path.string();
  }

  Score read(const fs::path& path) {
    auto loaded = loadKntFile(path, kVersion);
    // When loading fails, the EXPECT records the failure and an empty Score is returned, so the
    // caller's checks fail instead of reading a null result.
    EXPECT_TRUE(loaded) << path;
    return loaded ? loaded->score : Score{};
  }

  std::string out() const { return (dir_ / "out.knt").string(); }

  fs::path dir_;
};

TEST_F(CliConvert, ConvertsWithTheTuningDialogsDefaults) {
  const std::string in = writeScore({14, 2});
  // Converting track 0 to kind 0 appends a third track, index 2, with the given name; the two
  // source notes stay, so 4 events follow.
  Outcome r = runCli({"convert", in, out(), "--track", "0", "--to", "0", "--name", "尺八"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  Score score = read(out());
  ASSERT_EQ(score.tracks.size(), 3u);
  EXPECT_EQ(score.tracks[2].kind, 0);
  EXPECT_EQ(score.tracks[2].style, 1);
  EXPECT_EQ(score.trackNames[2], "尺八");
  EXPECT_EQ(score.tunings.back().preset, 7);  // 一尺八寸
  ASSERT_EQ(score.events.size(), 4u);
  EXPECT_EQ(score.events[1].items[0], NoteItem(ShakuhachiItem{14, 1, 0}));

  // The biwa dialog starts from base 2, a new biwa track from 4.
  const std::string d = writeScore({14});
  // writeScore wrote over in.knt, so `in` below also names this one-note score.
  r = runCli({"convert", d, out(), "--track", "0", "--to", "9"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(read(out()).tunings.back().base, 2);

  // Preset and base as the dialog's lists offer them; a free koto tuning takes its base from
  // its first string's list and starts from the 平調子 intervals.
  r = runCli({"convert", in, out(), "--track", "0", "--to", "3", "--preset", "11", "--base", "7"});
  // --preset and --base are both given here for kind 3, and the written tuning keeps 11 and 7.
  ASSERT_EQ(r.status, kExitOk) << r.err;
  score = read(out());
  EXPECT_EQ(score.tunings.back().preset, 11);
  EXPECT_EQ(score.tunings.back().base, 7);
  EXPECT_EQ(score.tunings.back().custom,
            (std::vector<int32_t>{-7, -5, -4, 0, 1, 5, 7, 8, 12, 13, 17, 19}));
}

TEST_F(CliConvert, LeftOutNotesStillWriteTheFile) {
  const std::string in = writeScore({14, 32, 5});
  const Outcome r = runCli({"convert", in, out(), "--track", "0", "--to", "0"});
  // One of the three pitches cannot be converted: the exit status is a failure, yet the file is
  // still written with the other two.
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_NE(r.err.find(appString(kStrConvertLeftOut)), std::string::npos) << r.err;
  // The list names the one left-out note: the second quarter of the first measure (0 on the ruler),
  // above the flute.
  EXPECT_NE(r.err.find("\n0小節 2拍目　"), std::string::npos) << r.err;
  // The second find starts just past the first "小節", so npos means exactly one note is listed.
  EXPECT_NE(r.err.find("　音域外\n"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("小節", r.err.find("小節") + 1), std::string::npos) << r.err;
  const Score score = read(out());
  // Only events on the new track, index 2, are counted.
  int converted = 0;
  for (const ScoreEvent& e : score.events)
    converted += e.track == 2 ? 1 : 0;
  EXPECT_EQ(converted, 2);
}

TEST_F(CliConvert, TheOctaveOptionChoosesWhereThePitchesGo) {
  // B4 and C5 on the staff: the hichiriki plays them, but its numbers start an octave above the
  // staff's, so keeping the number (the default) asks it for B5 and C6.
  const std::string in = writeScore({23, 24});
  struct OctaveCase {
    std::vector<std::string> extra;
    int status;
    int converted;
  };
  // The default and keep-number both leave out both notes (failure, 0 converted, but a file is
  // still read back); keep-sound and "0" convert both.
  const OctaveCase cases[] = {
      {{}, kExitFailure, 0},
      {{"--octave", "keep-number"}, kExitFailure, 0},
      {{"--octave", "keep-sound"}, kExitOk, 2},
      {{"--octave", "0"}, kExitOk, 2},
  };
  for (const OctaveCase& c : cases) {
    std::vector<std::string> args = {"convert", in, out(), "--track", "0", "--to", "10"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const Outcome r = runCli(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    int converted = 0;
    for (const ScoreEvent& e : read(out()).events)
      converted += e.track == 2 ? 1 : 0;
    EXPECT_EQ(converted, c.converted) << r.err;
    // A failing run's report gives, for each octave choice, how many notes it could not notate.
    if (c.status == kExitFailure) {
      // The report says what every choice would leave out.
      EXPECT_NE(r.err.find("音高の番号を保つ（従来の変換）（表記できない音符：2個）\n"),
                std::string::npos)
          << r.err;
      EXPECT_NE(r.err.find("実際の音の高さを保つ（表記できない音符：0個）\n"), std::string::npos)
          << r.err;
    }
    // out.knt is removed between cases, so each read sees only its own run's output.
    fs::remove(out());
  }
}

TEST_F(CliConvert, TransposeWritesTheMovedTrack) {
  const std::string in = writeScore({14, 2});
  // +2 steps moves each staff pitch up by 2: 14 becomes 16 and 2 becomes 4.
  const Outcome r = runCli({"transpose", in, out(), "--track", "0", "--steps", "+2"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const Score score = read(out());
  EXPECT_EQ(score.events.at(0).items, (std::vector<NoteItem>{StaffItem{16}}));
  EXPECT_EQ(score.events.at(1).items, (std::vector<NoteItem>{StaffItem{4}}));
}

TEST_F(CliConvert, RefusalsPrintTheMessageAndWriteNothing) {
  struct RefusalCase {
    std::vector<std::string> args;
    std::size_t extraTracks;
    int stringId;
  };
  // 13 extra tracks make 15 in all, and converting then fails with kStrTrackLimit; the other cases
  // refuse track 1 or the -3 shift.
  const RefusalCase cases[] = {
      {{"convert", "--track", "1", "--to", "2"}, 0, kStrCannotConvert},
      {{"convert", "--track", "0", "--to", "2"}, 13, kStrTrackLimit},
      {{"transpose", "--track", "0", "--steps", "-3"}, 0, kStrTransposeAborted},
      {{"transpose", "--track", "1", "--steps", "1"}, 0, kStrCannotTranspose},
  };
  for (const RefusalCase& c : cases) {
    const std::string in = writeScore({14, 2}, c.extraTracks);
    std::vector<std::string> args = c.args;
    // The input and output paths go right after the subcommand name, before the options.
    args.insert(args.begin() + 1, {in, out()});
    const Outcome r = runCli(args);
    EXPECT_EQ(r.status, kExitFailure) << args[0] << " " << c.stringId;
    EXPECT_NE(r.err.find(appString(c.stringId)), std::string::npos) << r.err;
    // Unlike left-out notes, a refusal writes no output file.
    EXPECT_FALSE(fs::exists(out())) << c.stringId;
  }
}

TEST_F(CliConvert, UsageErrors) {
  const std::string in = writeScore({14});
  // Missing or malformed options, unknown values, out-of-range numbers (including 2147483647), a
  // track the two-track score lacks, and steps of 0 or 6 must all print the usage line and exit
  // with kExitUsage.
  const std::vector<std::vector<std::string>> cases = {
      {"convert", in, out()},
      {"convert", in, out(), "--track", "0"},
      {"convert", in, out(), "--track", "0", "--to", "7"},
      {"convert", in, out(), "--track", "0", "--to", "14"},
      {"convert", in, out(), "--track", "0", "--to", "x"},
      {"convert", in, out(), "--track", "0", "--to", "0", "--preset", "20"},
      {"convert", in, out(), "--track", "0", "--to", "0", "--base", "1"},
      {"convert", in, out(), "--track", "0", "--to", "9", "--base", "8"},
      {"convert", in, out(), "--track", "0", "--to", "3", "--preset", "11", "--base", "2147483647"},
      {"convert", in, out(), "--track", "0", "--to", "2", "--name"},
      {"convert", in, out(), "--track", "2", "--to", "2"},
      {"convert", in, out(), "--track", "0", "--to", "2", "--kind", "3"},
      {"convert", in, out(), "--track", "0", "--to", "2", "--octave", "3"},
      {"convert", in, out(), "--track", "0", "--to", "2", "--octave", "up"},
      {"convert", in, out(), "--track", "0", "--to", "2", "--octave", "1x"},
      {"convert", in},
      {"transpose", in, out(), "--track", "0"},
      {"transpose", in, out(), "--track", "0", "--steps", "0"},
      {"transpose", in, out(), "--track", "0", "--steps", "6"},
      {"transpose", in, out(), "--track", "0", "--steps", "+"},
      {"transpose", in, out(), "--track", "-1", "--steps", "1"},
  };
  for (const auto& args : cases) {
    const Outcome r = runCli(args);
    EXPECT_EQ(r.status, kExitUsage) << args.back() << "\n" << r.err;
    EXPECT_NE(r.err.find("使い方: kanata-cli"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out()));
  }
}

TEST_F(CliConvert, AnUnreadableScoreIsAFailure) {
  const fs::path bad = dir_ / "bad.knt";
  // A plain text file fails to load; convert reports kStrUnreadableScore, and transpose also fails
  // without writing.
  std::ofstream(bad) << "not a score\n";
  Outcome r = runCli({"convert", bad.string(), out(), "--track", "0", "--to", "2"});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_NE(r.err.find(appString(kStrUnreadableScore)), std::string::npos) << r.err;
  r = runCli({"transpose", bad.string(), out(), "--track", "0", "--steps", "1"});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_FALSE(fs::exists(out()));
}

}  // namespace
}  // namespace kanata::cli
