/*
 * Tests the info and save commands and the exit statuses that commands share. info prints a JSON
 * summary of a .knt fixture, which the tests check by substring. save rewrites a score in the
 * program's current layout. The save tests check a byte-for-byte round trip of the canonical
 * fixture, conversion of the template's CR LF lines and empty version, and refusal of broken input
 * without creating the output. They also check writing through a symbolic link and failure on a
 * full disk.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "temp_dir.h"

namespace kanata::cli {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::CliOutcome;
using testing::fileContents;
using testing::runCli;

std::string fixture(const char* name) {
  return std::string(KANATA_FIXTURES_DIR) + "/knt/" + name;
}

TEST(CliInfo, SummarisesTheScoreAsJson) {
  const Outcome r = runCli({"info", fixture("canonical.knt")});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  // Only fragments are matched, so field order and extra fields may change; the kind fragment also
  // fixes the line breaks and indentation between kind, subKind and playKind.
  for (const char* expected : {
           "\"version\": \"2.4.4.r.1\"",
           "\"title\": \"六段の調\"",
           "\"currentTrack\": 2",
           "\"kind\": 15,\n      \"subKind\": 4,\n      \"playKind\": 3",
           "\"name\": \"歌詞の音程\"",
           "\"tunings\": 8",
           "\"beats\": 3",
           "\"tempos\": 3",
           "\"repeats\": 2",
           "\"events\": 12",
       }) {
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
  }
}

TEST(CliInfo, TemplateFileReadsAsTheProgramsVersion) {
  const Outcome r = runCli({"info", fixture("template.knt")});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  // The template's version field is empty, and info reports the program's own version for it.
  EXPECT_NE(r.out.find("\"version\": \"2.4.4.r.1\""), std::string::npos);
  EXPECT_NE(r.out.find("\"events\": 0"), std::string::npos);
}

TEST(Cli, ExitStatuses) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* stderrHas;
  };
  // A file that exists but is not a score, here a C++ source, fails with kExitFailure just as a
  // missing file does.
  const Case cases[] = {
      {{}, kExitUsage, "使い方"},
      {{"frobnicate"}, kExitUsage, "というコマンドはありません"},
      {{"info"}, kExitUsage, "使い方"},
      {{"save", "a.knt"}, kExitUsage, "使い方"},
      {{"info", "/nonexistent/score.knt"}, kExitFailure, "このファイルは、読み込めません。"},
      {{"info", KANATA_FIXTURES_DIR "/../core/score_test.cpp"}, kExitFailure, "読み込めません"},
  };
  for (const Case& c : cases) {
    const Outcome r = runCli(c.args);
    EXPECT_EQ(r.status, c.status) << (c.args.empty() ? "" : c.args[0]);
    EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << r.err;
  }
}

TEST(CliSave, WritesTheCurrentLayoutAndRefusesBrokenInput) {
  const testing::TempDir dir("kanata-cli-save");
  const fs::path out = dir / "out.knt";

  Outcome r = runCli({"save", fixture("canonical.knt"), out.string()});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  // The canonical fixture is already in the current layout, so saving it reproduces it byte for
  // byte.
  EXPECT_EQ(fileContents(out), fileContents(fixture("canonical.knt")));

  // The template's CR LF lines and empty version come out in the current layout.
  r = runCli({"save", fixture("template.knt"), out.string()});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(fileContents(out).find("\r"), std::string::npos);
  EXPECT_NE(fileContents(out).find("#ver,2.4.4.r.1\n"), std::string::npos);

  const fs::path broken = dir / "broken.knt";
  { std::ofstream(broken) << "#kanata utamichi\n#chdata\n0,0\n"; }
  const fs::path untouched = dir / "untouched.knt";
  // The file has a header but truncated data; the save must fail without creating the output.
  r = runCli({"save", broken.string(), untouched.string()});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_FALSE(fs::exists(untouched));
}

TEST(CliSave, ThroughALinkTheRealScoreIsSavedAndAFullDiskFails) {
  const testing::TempDir dir("kanata-cli-save");
  { std::ofstream(dir / "real.knt") << "old"; }
  // The link's relative target is resolved from the link's own directory.
  fs::create_symlink("real.knt", dir / "link.knt");
  Outcome r = runCli({"save", fixture("canonical.knt"), (dir / "link.knt").string()});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  // The link itself is kept, and the new contents go to the file it points at.
  EXPECT_TRUE(fs::is_symlink(dir / "link.knt"));
  EXPECT_EQ(fileContents(dir / "real.knt"), fileContents(fixture("canonical.knt")));

  // Writes to /dev/full fail for lack of space, which must come out as kExitFailure with the
  // disk-space message.
  r = runCli({"save", fixture("canonical.knt"), "/dev/full"});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_NE(r.err.find("ディスクの空き容量が足りません"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kanata::cli
