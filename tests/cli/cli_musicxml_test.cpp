// kanata-cli import-musicxml and export-musicxml: what they write, their messages and exit codes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_runner.h"
#include "core/knt_file.h"
#include "exchange/musicxml_reader.h"
#include "temp_dir.h"

namespace kanata::cli {
namespace {

namespace fs = std::filesystem;

using testing::runCli;

class CliMusicXml : public ::testing::Test {
 protected:
  static std::string fixture(const char* name) {
    return std::string(KANATA_FIXTURES_DIR "/musicxml/") + name;
  }
  const testing::TempDir dir_{"kanata-cli-musicxml"};
  const fs::path out_ = dir_.path() / "out.knt";
  const std::string template_ = KANATA_FIXTURES_DIR "/knt/template.knt";
};

TEST_F(CliMusicXml, ImportsThePartWithItsLyricsAndExportsItBack) {
  auto r = runCli({"import-musicxml", template_, fixture("lyrics.musicxml"), out_.string(),
                   "--part", "1", "--lyrics"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const auto loaded = loadKntFile(out_, programFileVersion());
  ASSERT_TRUE(loaded.ok());
  ASSERT_EQ(loaded->score.tracks.size(), 10u);
  EXPECT_EQ(loaded->score.tracks[8].kind, kKindWesternStaff);
  EXPECT_EQ(loaded->score.tracks[9].kind, kKindLyrics);
  EXPECT_EQ(loaded->currentTrack, 8);

  for (const char* name : {"back.musicxml", "back.mxl"}) {
    const fs::path exported = dir_.path() / name;
    r = runCli({"export-musicxml", out_.string(), exported.string()});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    const auto bytes = loadMusicXmlFile(exported);
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(bytes->at(0) == 'P', fs::path(name).extension() == ".mxl");
    const auto read = readMusicXml(bytes.value());
    ASSERT_TRUE(read.ok()) << read.failure().detail;
    EXPECT_EQ(read->parts.size(), 8u);  // the two lyrics tracks are lyrics, not parts
  }
}

TEST_F(CliMusicXml, WindowAndLeftOutNotesAreReported) {
  // The bass reaches below the staff; window 2 keeps it. A grace note is left out and said.
  auto r = runCli({"import-musicxml", template_, fixture("lyrics.musicxml"), out_.string(),
                   "--part", "2", "--window", "2"});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  r = runCli(
      {"import-musicxml", template_, fixture("grace.musicxml"), out_.string(), "--part", "1"});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_NE(r.err.find("1個"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::exists(out_));  // written, as a conversion that leaves notes out is
}

TEST_F(CliMusicXml, UsageErrorsAndRefusals) {
  const fs::path bad = dir_.path() / "bad.musicxml";
  std::ofstream(bad) << "<!DOCTYPE x [<!ENTITY a \"b\">]><score-partwise/>";
  const fs::path never = dir_.path() / "never.knt";
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"import-musicxml", template_, fixture("chords.musicxml"), never.string()}, kExitUsage},
      {{"import-musicxml", template_, fixture("chords.musicxml"), never.string(), "--part", "2"},
       kExitUsage},
      {{"import-musicxml", template_, fixture("chords.musicxml"), never.string(), "--part", "1",
        "--window", "8"},
       kExitUsage},
      {{"import-musicxml", template_, bad.string(), never.string(), "--part", "1"}, kExitFailure},
      {{"export-musicxml", template_}, kExitUsage},
      {{"export-musicxml", (dir_.path() / "missing.knt").string(), never.string()}, kExitFailure},
  };
  for (const auto& c : cases) {
    const auto r = runCli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args[0] << " " << r.err;
    EXPECT_FALSE(fs::exists(never));
  }
}

}  // namespace
}  // namespace kanata::cli
