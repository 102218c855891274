/*
 * Runs the kanata-cli layout and save commands on a fixture score and checks the print-layout
 * section they put after the score text. Each test works in its own TempDir. runCli gives back the
 * exit status and stderr, and readLayoutAfterScore parses the section back out of the written
 * bytes. The first test chains its steps: a layout written to first.knt is saved again, then
 * extended, then reset to the defaults, so each step reads the file the step before it wrote.
 * Refused values must leave no output file, and a damaged section must be reported while the score
 * still saves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_runner.h"
#include "core/knt_layout_section.h"
#include "temp_dir.h"

namespace kanata::cli {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::CliOutcome;
using testing::fileContents;
using testing::runCli;

// Fixture score; the last step of the first test relies on its bytes coming back unchanged under
// the default layout.
const std::string kSakura = std::string(KANATA_FIXTURES_DIR) + "/knt/sakura.knt";

TEST(CliLayout, StoresALayoutThatSaveAndReopenKeepExactly) {
  const testing::TempDir dir("kanata-cli-layout");
  const fs::path first = dir / "first.knt";
  // --break-column is given twice, 3 and then 2, and --landscape takes no value; the stored
  // bandBreaks come back sorted as {2, 3}.
  Outcome r = runCli({"layout", kSakura, first.string(), "--paper", "b4", "--scale", "120",
                      "--measures", "4", "--break-column", "3", "--break-page", "5",
                      "--break-column", "2", "--landscape", "--margin", "5"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const Result<PrintLayout> stored = readLayoutAfterScore(fileContents(first));
  ASSERT_TRUE(stored);
  const PrintLayout& layout = stored.value();
  EXPECT_EQ(layout.paper, Paper::B4);
  EXPECT_EQ(layout.orientation, PageOrientation::Landscape);
  EXPECT_EQ(layout.marginMm, 5);
  EXPECT_EQ(layout.scalePercent, 120);
  EXPECT_EQ(layout.measuresPerBand, 4);
  EXPECT_EQ(layout.bandBreaks, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(layout.pageBreaks, (std::vector<int32_t>{5}));

  // Saved again, it is the same file; the score before the section is the original's.
  const fs::path second = dir / "second.knt";
  r = runCli({"save", first.string(), second.string()});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(fileContents(second), fileContents(first));
  const std::string original = fileContents(kSakura);
  // The score is a prefix of the output: the layout section is appended after the original bytes,
  // not merged into them.
  EXPECT_EQ(fileContents(first).substr(0, original.size()), original);

  // Options add to the stored layout; a break given again is kept once.
  r = runCli({"layout", first.string(), second.string(), "--break-page", "5", "--scale", "90"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const PrintLayout again = readLayoutAfterScore(fileContents(second)).value();
  EXPECT_EQ(again.pageBreaks, (std::vector<int32_t>{5}));
  EXPECT_EQ(again.scalePercent, 90);
  // B4 was not given on this run, so it comes from the layout already stored in first.knt.
  EXPECT_EQ(again.paper, Paper::B4);

  // Back to the default layout: the file is the original byte for byte.
  r = runCli({"layout", kSakura, second.string(), "--paper", "A4", "--scale", "100"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  // A4 at scale 100 is the default layout, and the output equals the bare fixture, so no section
  // is left after the score.
  EXPECT_EQ(fileContents(second), original);
}

TEST(CliLayout, RefusesValuesOutOfRangeWithoutWritingAnything) {
  const testing::TempDir dir("kanata-cli-layout");
  const fs::path out = dir / "out.knt";
  struct Case {
    std::vector<std::string> options;
    int status;
    const char* stderrHas;
  };
  // Values out of range exit with kExitFailure, while malformed values and unknown options exit
  // with kExitUsage; stderrHas is a substring that each message must contain.
  const Case cases[] = {
      {{"--scale", "5"}, kExitFailure, "倍率 5％"},
      {{"--scale", "201"}, kExitFailure, "倍率 201％"},
      {{"--measures", "-1"}, kExitFailure, "小節数 -1"},
      {{"--measures", "65"}, kExitFailure, "小節数 65"},
      {{"--margin", "60"}, kExitFailure, "余白 60"},
      {{"--break-page", "999"}, kExitFailure, "小節 999"},
      {{"--break-column", "0"}, kExitFailure, "小節 0 "},
      {{"--paper", "A9"}, kExitUsage, "用紙「A9」"},
      {{"--scale", "big"}, kExitUsage, "には整数を指定してください"},
      {{"--measures"}, kExitUsage, "には値を指定してください"},
      {{"--track", "0"}, kExitUsage, "というオプションはありません"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"layout", kSakura, out.string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome r = runCli(args);
    EXPECT_EQ(r.status, c.status) << c.options.front() << ": " << r.err;
    EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << c.options.front() << ": " << r.err;
    // Every case writes to the same out path, so a file left behind by one refusal would also fail
    // every later case.
    EXPECT_FALSE(fs::exists(out)) << c.options.front();
  }
}

TEST(CliLayout, ADamagedSectionIsReportedAndTheScoreStillSaves) {
  const testing::TempDir dir("kanata-cli-layout");
  const fs::path damaged = dir / "damaged.knt";
  const std::string original = fileContents(kSakura);
  {
    // Appends a section with scale 5, which the first refusal case above shows is out of range, so
    // the section is damaged while the score before it is intact.
    std::ofstream(damaged, std::ios::binary) << original << "#pagelayout\nscale,5\n#/pagelayout\n";
  }
  const fs::path out = dir / "out.knt";
  const Outcome r = runCli({"save", damaged.string(), out.string()});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  EXPECT_NE(r.err.find("ページレイアウト"), std::string::npos) << r.err;
  // The damaged section is dropped on save, and only the bare score is written.
  EXPECT_EQ(fileContents(out), original);
}

}  // namespace
}  // namespace kanata::cli
