// kanata-cli practice-check as a user runs it: the table, the JSON, and what it says to wrong
// input, changing nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli_runner.h"
#include "temp_dir.h"

namespace kanata::listen {
namespace {

namespace fs = std::filesystem;
using kanata::testing::runCli;

// Both examples are read from KANATA_EXAMPLES_DIR, set at build time.
const fs::path kSakura = fs::path(KANATA_EXAMPLES_DIR) / "sakura.knt";
const fs::path kFestival = fs::path(KANATA_EXAMPLES_DIR) / "matsuri_bayashi_narimono.knt";

class PracticeCheckCli : public ::testing::Test {
 protected:
  // Each test renders the example's track 0 to a fresh WAV through the CLI. A failed render stops
  // the test before it runs.
  void SetUp() override {
    wav_ = dir_ / "sakura.wav";
    ASSERT_EQ(runCli({"render-audio", kSakura.string(), wav_.string(), "--track", "0",
                      "--soundfont", "/usr/share/sounds/sf2/TimGM6mb.sf2"})
                  .status,
              0);
  }
  // Every test gets its own temporary folder, holding the rendered WAV and any files the test
  // writes.
  kanata::testing::TempDir dir_{"practice-check"};
  fs::path wav_;
};

TEST_F(PracticeCheckCli, JsonHasEveryNoteWithItsVerdictAndTheTempo) {
  const auto run =
      runCli({"practice-check", kSakura.string(), wav_.string(), "--track", "0", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Only the start of the first note's record is matched, because the measured cents value that
  // follows can vary.
  EXPECT_NE(run.out.find(R"({"tick":0,"written":"乙音 レ","expected":67,"heard":67,"cents":)"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(R"("verdict":"right"})"), std::string::npos);
  EXPECT_EQ(run.out.find(R"("verdict":"missed")"), std::string::npos);
  // A rendering of the written track should leave no heard note unmatched.
  EXPECT_NE(run.out.find(R"("extra": [])"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(R"("tempo_percent": )"), std::string::npos);
}

TEST_F(PracticeCheckCli, ARangeJudgesItsNotesAndTheOthersPlayedAreExtra) {
  // Measure 1 alone (Ticks 32 to 64): its three notes; the three of measure 0 come before it.
  const auto run = runCli({"practice-check", kSakura.string(), wav_.string(), "--track", "0",
                           "--from", "32", "--to", "64"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = kanata::testing::outputLines(run.out);
  // Eight lines: the header, the three judged notes, the three extra notes heard from measure 0,
  // and the summary.
  ASSERT_EQ(lines.size(), 8u) << run.out;
  EXPECT_EQ(lines[0], "measure\tbeat\twritten\texpected\theard\tcents\ttiming_ms\tverdict");
  EXPECT_TRUE(lines[1].starts_with("1\t1\t乙音 レ\t67\t67\t")) << lines[1];
  EXPECT_TRUE(lines[3].ends_with("\tright")) << lines[3];
  // Extra notes show only the heard pitch, with dashes in the written columns.
  EXPECT_TRUE(lines[4].starts_with("-\t-\t-\t-\t67\t-\t")) << lines[4];
  // The summary counts three right and three extra.
  EXPECT_TRUE(lines[7].starts_with("正しい 3　音程 0　タイミング 0　抜け 0　余分 3")) << lines[7];
}

TEST_F(PracticeCheckCli, WrongInputIsRefusedWithAMessage) {
  const fs::path notSound = dir_ / "notes.wav";
  // A text file given a sound file's name must still be refused.
  std::ofstream(notSound) << "not a sound file\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  // Status 1 covers input that cannot be read or has nothing to judge, and status 2 covers wrong
  // arguments.
  const Case cases[] = {
      {{"practice-check", kSakura.string(), notSound.string(), "--track", "0"},
       1,
       "演奏の音声ファイルを読み込めません。"},
      {{"practice-check", kSakura.string(), (dir_ / "missing.wav").string(), "--track", "0"},
       1,
       "演奏の音声ファイルを読み込めません。"},
      {{"practice-check", kFestival.string(), wav_.string(), "--track", "0"},
       1,
       "このトラックには、聴き取れる音程の音符がありません。"},
      {{"practice-check", kSakura.string(), wav_.string()}, 2, "--track を指定してください"},
      {{"practice-check", kSakura.string(), wav_.string(), "--track", "9"}, 2, "使い方:"},
      {{"practice-check", kSakura.string(), wav_.string(), "--track", "0", "--tolerance", "0"},
       2,
       "--tolerance には 5..100 セントを指定してください"},
      {{"practice-check", kSakura.string(), wav_.string(), "--track", "0", "--from", "48", "--to",
        "24"},
       2,
       "--to は --from より後にしてください"},
  };
  for (const Case& c : cases) {
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[2] << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // A refused run prints nothing on standard output, only its message on standard error.
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
}  // namespace kanata::listen
