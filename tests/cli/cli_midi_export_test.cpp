/*
 * Checks that kanata-cli export-midi writes exactly the bytes that writeSmfBytes produces for the
 * same score, both with and without pitch bends. It also checks that bad arguments and unwritable
 * outputs fail with the expected status and message. The fixture builds a one-track score, saves
 * it as in.knt and reloads it, so the expected bytes start from the same file the command reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_runner.h"
#include "core/knt_file.h"
#include "midi/smf_export.h"
#include "temp_dir.h"

namespace kanata::cli {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::CliOutcome;
using testing::runCli;

// Reads the whole file as binary; fs::file_size throws if the path does not exist.
std::string contents(const fs::path& path) {
  std::string bytes(fs::file_size(path), '\0');
  std::ifstream(path, std::ios::binary)
      .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

class CliExportMidi : public ::testing::Test {
 protected:
  void SetUp() override {
    // A shamisen note and a slide: the one score whose file depends on the pitch-bend flag.
    Score score = readKntTemplate(programFileVersion()).score;
    score.tracks = {Track{2, 0, 0, 0, 1}};
    score.trackNames = {"三味線"};
    score.tunings = {TuningEntry{0, 0, 0, 3, {}}};
    for (const auto& [pos, note, technique] : {std::tuple{0, 0, 0}, std::tuple{8, 2, 3}}) {
      ScoreEvent event;
      event.pos = pos;
      event.len = 8;
      event.items = {ShamisenItem{note, 1, technique, 0, 0, 0}};
      score.events.push_back(event);
    }
    ASSERT_TRUE(saveKntFile(in_, score, 0, programFileVersion()).ok());
    // The expected bytes come from this reloaded score and not from the one built above, so both
    // sides are derived from the saved file.
    reloaded_ = loadKntFile(in_, programFileVersion()).value().score;
  }
  const testing::TempDir dir_{"kanata-cli-export-midi"};
  const fs::path in_ = dir_ / "in.knt";
  Score reloaded_;
};

TEST_F(CliExportMidi, WritesTheFileWithOrWithoutBends) {
  const fs::path out = dir_ / "out.mid";
  Outcome r = runCli({"export-midi", in_.string(), out.string()});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(contents(out), writeSmfBytes(reloaded_, true).value());
  r = runCli({"export-midi", "--no-pitch-bend", in_.string(), out.string()});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(contents(out), writeSmfBytes(reloaded_, false).value());
  // Guards the test itself: if both settings gave the same bytes, the two comparisons above could
  // not tell the flag apart.
  EXPECT_NE(writeSmfBytes(reloaded_, false).value(), writeSmfBytes(reloaded_, true).value());
}

TEST_F(CliExportMidi, Failures) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* stderrHas;
  };
  const std::string missingDir = (dir_ / "no such dir" / "out.mid").string();
  // A missing output path and the unknown --bends option are both usage errors; a missing input, a
  // missing directory and a full device are failures that name their cause.
  const Case cases[] = {
      {{"export-midi", in_.string()}, kExitUsage, "使い方"},
      {{"export-midi", in_.string(), "a.mid", "--bends"}, kExitUsage, "使い方"},
      {{"export-midi", (dir_ / "none.knt").string(), "a.mid"}, kExitFailure, "none.knt"},
      {{"export-midi", in_.string(), missingDir}, kExitFailure, missingDir.c_str()},
      // A full disk is a failure with its reason, never success.
      {{"export-midi", in_.string(), "/dev/full"}, kExitFailure, "ディスクの空き容量が足りません"},
  };
  for (const Case& c : cases) {
    const Outcome r = runCli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back();
    EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << r.err;
  }
  // a.mid is relative to the working directory, and none of the cases may have created it.
  EXPECT_FALSE(fs::exists("a.mid"));
}

}  // namespace
}  // namespace kanata::cli
