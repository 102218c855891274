/*
 * Runs the export-pages command through runCli on a score that SetUp saves into a temporary
 * directory, with a shakuhachi track and a lyrics track. It checks the exit status, the wording on
 * standard error, the page paths printed on standard output and the files left behind. Refused
 * runs must print nothing on standard output and write no file.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <sstream>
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

class CliExportPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // A shakuhachi track whose six 4/4 columns fill one page only without the header, and a
    // lyrics track.
    Score score = readKntTemplate(programFileVersion()).score;
    score.info.title = "六段";
    score.info.lyrics.clear();
    // The template's tracks, names, tunings and events are replaced, so track 0 is kind 0 and
    // track 1 is kind 14, and --track 2 names no track.
    score.tracks = {Track{.kind = 0}, Track{.kind = 14}};
    score.trackNames = {"尺八", "歌詞"};
    score.tunings.clear();
    score.events.clear();
    ScoreEvent rest;
    rest.pos = 1100;
    rest.len = 8;
    rest.items = {ShakuhachiItem{-1, 0, 0}};
    score.events = {rest};
    // SetUp fails the test if the score cannot be saved, since every case reads in.knt.
    ASSERT_TRUE(saveKntFile(in_, score, 0, programFileVersion()).ok());
  }

  // The page-writing cases need the shakuhachi's page form.
  std::vector<fs::path> filesIn() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir_.path()))
      files.push_back(entry.path());
    // The paths are sorted because directory iteration order is unspecified, which keeps
    // comparisons with listed paths stable.
    std::sort(files.begin(), files.end());
    return files;
  }

  // dir_ is declared before in_ because in_ is built from it, and members initialise in
  // declaration order.
  const testing::TempDir dir_{"kanata-cli-export-pages"};
  const fs::path in_ = dir_ / "in.knt";
};

TEST_F(CliExportPages, RefusesBadArgumentsAndUnprintableTracks) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* stderrHas;
  };
  const std::string in = in_.string();
  const std::string out = (dir_ / "out.png").string();
  // Each case has one thing at fault: a missing output, a missing or non-integer --track, a track
  // past the last, an unknown option or setting, a value other than 0 or 1 or a missing value, a
  // file that does not exist, or track 1, which has no pages.
  const Case cases[] = {
      {{"export-pages", in}, kExitUsage, "使い方"},
      {{"export-pages", in, out}, kExitUsage, "--track を指定してください"},
      {{"export-pages", in, out, "--track", "x"}, kExitUsage, "には整数を指定してください"},
      {{"export-pages", in, out, "--track", "2"}, kExitUsage, "は譜面のトラックではありません"},
      {{"export-pages", in, out, "--track", "0", "--page", "1"},
       kExitUsage,
       "というオプションはありません"},
      {{"export-pages", in, out, "--track", "0", "--set", "PrintTitel=0"},
       kExitUsage,
       "「PrintTitel」という設定はありません"},
      {{"export-pages", in, out, "--track", "0", "--set", "PrintTitle=2"},
       kExitUsage,
       "には 0 か 1 を指定してください"},
      {{"export-pages", in, out, "--track", "0", "--set", "PrintTitle"},
       kExitUsage,
       "には 0 か 1 を指定してください"},
      {{"export-pages", in, out, "--track", "0", "--set"},
       kExitUsage,
       "--set には値を指定してください"},
      {{"export-pages", (dir_ / "none.knt").string(), out, "--track", "0"},
       kExitFailure,
       "none.knt"},
      {{"export-pages", in, out, "--track", "1"}, kExitFailure, "にはページがありません"},
  };
  for (const Case& c : cases) {
    const Outcome r = runCli(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  // Only in.knt remains, so none of the refused runs wrote a file.
  EXPECT_EQ(filesIn(), (std::vector{in_}));
}

TEST_F(CliExportPages, UsageListsTheCommand) {
  const Outcome r = runCli({"--help"});
  EXPECT_NE(r.err.find("export-pages IN.knt OUT.(png|jpg|pdf|svg) --track N"), std::string::npos);
}

TEST_F(CliExportPages, PrintsEveryPageWritten) {
  // With the title the sixth column goes to page 2; without it one page takes the exact name.
  Outcome r = runCli({"export-pages", in_.string(), (dir_ / "a.png").string(), "--track", "0"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  // Two pages take the output's stem with _1 and _2 added, and each image is 1200 × 1696 px.
  const std::vector<std::string> two{(dir_ / "a_1.png").string(), (dir_ / "a_2.png").string()};
  EXPECT_EQ(outputLines(r.out), two);
  for (const std::string& page : two) {
    EXPECT_EQ(QImage(QString::fromStdString(page)).size(), QSize(1200, 1696)) << page;
  }
  r = runCli({"export-pages", in_.string(), (dir_ / "b.png").string(), "--track", "0", "--set",
              "PrintTitle=0", "--set", "PrintAuthor=0"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(outputLines(r.out), (std::vector{(dir_ / "b.png").string()}));
}

TEST_F(CliExportPages, NamesThePagesItCouldNotWrite) {
  // The output's directory does not exist, so writing fails: the error names a_2.png followed by
  // ": ", and standard output stays empty.
  const std::string out = (dir_ / "missing" / "a.png").string();
  const Outcome r = runCli({"export-pages", in_.string(), out, "--track", "0"});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_NE(r.err.find((dir_ / "missing" / "a_2.png").string() + ": "), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kanata::cli
