/*
 * Runs the check-layout command on small scores that the fixture writes, and checks its listing,
 * exit status and refusals. Each test first calls save to write a .knt file into the fixture's
 * temporary folder. It then passes that path to runCli and inspects the returned status, standard
 * output and standard error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_runner.h"
#include "core/file_version.h"
#include "core/knt_file.h"
#include "temp_dir.h"

namespace kanata::cli {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::CliOutcome;
using testing::outputLines;
using testing::runCli;

class CliCheckLayout : public ::testing::Test {
 protected:
  // A shakuhachi track with one quarter note, and a lyrics track whose syllables stand where
  // told: two long ones a Tick apart run into each other on the shakuhachi's strip.
  std::string save(const std::string& name, const std::vector<Tick>& syllables) {
    // Starts from the template score for the program's file version, then overwrites tracks,
    // names, tunings and repeats. Only what this helper sets ends up in the saved file.
    Score score = readKntTemplate(programFileVersion()).score;
    score.tracks = {Track{.kind = 0}, Track{.kind = 14}};
    score.trackNames = {"尺八", "歌詞"};
    score.tunings.clear();
    score.repeats.clear();
    ScoreEvent note;
    note.pos = 0;
    note.len = 8;
    note.items = {ShakuhachiItem{5, 0, 0}};
    score.events = {note};
    for (const Tick pos : syllables) {
      ScoreEvent syllable;
      syllable.track = 1;
      syllable.pos = pos;
      syllable.type = EventType::Text;
      // Every syllable gets the same six-character lyric. Syllables one Tick apart therefore
      // collide, while the clear case below, 32 Ticks apart, does not.
      syllable.lyric = "さくらさくら";
      score.events.push_back(syllable);
    }
    const fs::path path = dir_ / name;
    // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that returns
    // a value; a failed save is still reported and the path is still returned.
    EXPECT_TRUE(saveKntFile(path, score, 0, programFileVersion()).ok());
    return path.string();
  }

  // A member, so the folder exists for the whole of each test that uses save.
  const testing::TempDir dir_{"kanata-cli-check-layout"};
};

TEST_F(CliCheckLayout, ListsEachCollisionAndExitsOneWhenThereIsAny) {
  const std::string crowded = save("crowded.knt", {0, 1});
  // Restricted to the strip form of track 0, syllables at Ticks 0 and 1 must give exactly two
  // lines: one collision and the summary.
  const Outcome r = runCli({"check-layout", crowded, "--strip", "--track", "0"});
  EXPECT_EQ(r.status, kExitFailure) << r.err;
  const std::vector<std::string> lines = outputLines(r.out);
  ASSERT_EQ(lines.size(), 2u) << r.out;
  // rfind with position 0 checks that the line starts with this prefix.
  EXPECT_EQ(lines[0].rfind("strip of track 0, (", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("text at Tick 0 [text"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("runs into text at Tick 1 [text"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1], "重なりが1か所あります");

  // Every track and both forms by default: the lyrics track's own strip shows them too.
  const Outcome all = runCli({"check-layout", crowded});
  EXPECT_EQ(all.status, kExitFailure);
  EXPECT_NE(all.out.find("strip of track 1"), std::string::npos) << all.out;

  // Syllables at 0 and 32 collide in neither form. Both the default run and the pages-only run on
  // track 0 must print only the no-overlap message and exit 0.
  const std::string clear = save("clear.knt", {0, 32});
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"check-layout", clear}, {"check-layout", clear, "--pages", "--track", "0"}}) {
    const Outcome ok = runCli(args);
    EXPECT_EQ(ok.status, kExitOk) << ok.out << ok.err;
    EXPECT_EQ(ok.out, "重なりはありません\n");
  }
}

TEST_F(CliCheckLayout, RefusesBadArguments) {
  const std::string clear = save("clear.knt", {});
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* stderrHas;
  };
  // The score has tracks 0 and 1 only, so --track 2 is refused. A missing input file is a plain
  // failure rather than a usage error, and no case may write to standard output.
  const Case cases[] = {
      {{"check-layout"}, kExitUsage, "使い方: kanata-cli check-layout"},
      {{"check-layout", clear, "--track", "2"}, kExitUsage, "譜面のトラックではありません"},
      {{"check-layout", clear, "--track"}, kExitUsage, "--track"},
      {{"check-layout", clear, "--page"}, kExitUsage, "というオプションはありません"},
      {{"check-layout", (dir_ / "none.knt").string()}, kExitFailure, "none.knt"},
  };
  for (const Case& c : cases) {
    const Outcome r = runCli(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

}  // namespace
}  // namespace kanata::cli
