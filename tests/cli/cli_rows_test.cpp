#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_runner.h"

namespace kanata::cli {
namespace {

using Outcome = testing::CliOutcome;
using testing::runCli;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

TEST(CliRows, WadaikoUnderTheNewTrackTuning) {
  const Outcome r = runCli({"rows", "--kind", "7"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.out,
            "0\t0\t0\t1\t右 縁打ち\t0\t0\t0\t1\t0\t0\t0\t61\n"
            "1\t0\t0\t1\t右\t0\t0\t0\t0\t0\t0\t0\t61\n"
            "2\t0\t0\t0\t左\t0\t0\t0\t0\t0\t0\t0\t60\n"
            "3\t0\t0\t0\t左 縁打ち\t0\t0\t0\t1\t0\t0\t0\t60\n"
            "4\t2\t0\t-1\t休符\t0\t0\t0\t0\t0\t0\t0\t-\n"
            "5\t3\t2\t0\t記号 コメント\t0\t0\t0\t0\t0\t0\t0\t-\n"
            "6\t3\t4\t0\t記号 タイ記号\t0\t0\t0\t0\t0\t0\t0\t-\n");
  EXPECT_TRUE(r.err.empty());

  // 大太鼓 sounds an octave lower than the new track's 中太鼓.
  const Outcome low = runCli({"rows", "--kind", "7", "--preset", "0"});
  ASSERT_EQ(low.status, kExitOk);
  EXPECT_EQ(linesOf(low.out).at(0), "0\t0\t0\t1\t右 縁打ち\t0\t0\t0\t1\t0\t0\t0\t49");
}

TEST(CliRows, OptionsReachTheTableAndTheTuning) {
  // Shamisen 研精会譜 with 一の糸 on D (base 5): the open 一の糸 two semitones above C3.
  Outcome r = runCli({"rows", "--kind", "2", "--style", "2", "--base", "5"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  std::vector<std::string> lines = linesOf(r.out);
  ASSERT_EQ(lines.size(), 78u);
  EXPECT_EQ(lines[74], "74\t0\t0\t0\t一の糸 ･7\t0\t1\t0\t0\t0\t0\t0\t50");

  // A lyrics-pitch track shows as shamisen unless told otherwise, and sounds as its play kind
  // (here 尺八, an octave above the shamisen).
  r = runCli({"rows", "--kind", "15"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  lines = linesOf(r.out);
  ASSERT_EQ(lines.size(), 78u);
  EXPECT_EQ(lines[74], "74\t0\t0\t0\t一の糸 0\t0\t1\t0\t0\t0\t0\t0\t60");
  r = runCli({"rows", "--kind", "15", "--sub", "3"});
  EXPECT_EQ(linesOf(r.out).size(), 61u);

  // The shakuhachi defaults to 都山流 on 一尺八寸: 乙音 ロ is D.
  r = runCli({"rows", "--kind", "0"});
  lines = linesOf(r.out);
  ASSERT_EQ(lines.size(), 46u);
  EXPECT_EQ(lines[39], "39\t0\t0\t2\t乙音 ロ\t0\t0\t0\t0\t0\t0\t0\t62");
  // A tuning outside the tables builds the first table and sounds nothing.
  r = runCli({"rows", "--kind", "0", "--preset", "2147483647"});
  ASSERT_EQ(r.status, kExitOk);
  EXPECT_EQ(linesOf(r.out).at(39), "39\t0\t0\t2\t乙音 ロ\t0\t0\t0\t0\t0\t0\t0\t-");
}

TEST(CliRows, ShoChordsListTheirSoundingPipes) {
  const Outcome r = runCli({"rows", "--kind", "12"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const std::vector<std::string> lines = linesOf(r.out);
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[0], "0\t0\t0\t10\t合竹 比\t0\t0\t0\t0\t0\t2\t0\t84+81+83+86+88+90");
  // 行 has five pipes.
  EXPECT_EQ(lines[1], "1\t0\t0\t9\t合竹 行\t0\t0\t0\t0\t0\t2\t0\t81+83+86+88+90");
  EXPECT_EQ(lines[11], "11\t0\t0\t16\t一竹 千\t0\t0\t0\t0\t0\t1\t0\t90");
  EXPECT_EQ(lines[27], "27\t0\t0\t0\t一竹 毛\t0\t0\t0\t0\t0\t1\t0\t-");
}

TEST(CliRows, UsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* stderrHas;
  };
  const Case cases[] = {
      {{"rows"}, "--kind を指定してください"},
      {{"rows", "--kind"}, "--kind には値を指定してください"},
      {{"rows", "--kind", "16"}, "--kind には 0..15 を指定してください"},
      {{"rows", "--kind", "-1"}, "--kind には 0..15 を指定してください"},
      {{"rows", "--kind", "seven"}, "には整数を指定してください"},
      {{"rows", "--kind", "7x"}, "には整数を指定してください"},
      {{"rows", "--kind", ""}, "には整数を指定してください"},
      {{"rows", "--kind", "99999999999"}, "は範囲外です"},
      {{"rows", "--kind", "2", "--base"}, "--base には値を指定してください"},
      {{"rows", "--kind", "2", "--tuning", "1"}, "「--tuning」というオプションはありません"},
      {{"rows", "7"}, "「7」というオプションはありません"},
  };
  for (const Case& c : cases) {
    const Outcome r = runCli(c.args);
    EXPECT_EQ(r.status, kExitUsage) << c.stderrHas;
    EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("使い方: kanata-cli rows"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
}  // namespace kanata::cli
