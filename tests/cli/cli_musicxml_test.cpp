// kanata-cli import-musicxml and export-musicxml: what they write, their messages and exit codes.

#include <gtest/gtest.h>

#include <algorithm>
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
  // The second test removes out_ after each case, so a case that wrote nothing cannot pass on an
  // earlier case's file.
  const fs::path out_ = dir_.path() / "out.knt";
  const std::string template_ = KANATA_FIXTURES_DIR "/knt/template.knt";
};

TEST_F(CliMusicXml, ImportsThePartWithItsLyricsAndExportsItBack) {
  auto r = runCli({"import-musicxml", template_, fixture("lyrics.musicxml"), out_.string(),
                   "--part", "1", "--lyrics"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const auto loaded = loadKntFile(out_, programFileVersion());
  ASSERT_TRUE(loaded.ok());
  // The template's eight tracks, plus the staff at index 8 and its lyrics track at index 9; the
  // staff becomes the current track.
  ASSERT_EQ(loaded->score.tracks.size(), 10u);
  EXPECT_EQ(loaded->score.tracks[8].kind, kKindWesternStaff);
  EXPECT_EQ(loaded->score.tracks[9].kind, kKindLyrics);
  EXPECT_EQ(loaded->currentTrack, 8);

  // The same score is exported twice, as plain MusicXML and as compressed .mxl, and the format
  // follows the file extension.
  for (const char* name : {"back.musicxml", "back.mxl"}) {
    const fs::path exported = dir_.path() / name;
    r = runCli({"export-musicxml", out_.string(), exported.string()});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    const auto bytes = loadMusicXmlFile(exported);
    ASSERT_TRUE(bytes.ok());
    // An .mxl file is a zip archive, whose bytes begin with 'P'; the plain file must not start
    // that way.
    EXPECT_EQ(bytes->at(0) == 'P', fs::path(name).extension() == ".mxl");
    const auto read = readMusicXml(bytes.value());
    ASSERT_TRUE(read.ok()) << read.failure().detail;
    EXPECT_EQ(read->parts.size(), 8u);  // the two lyrics tracks are lyrics, not parts
  }
}

// Whatever the import changes or leaves out is written and said on stderr, with exit 1, as a
// conversion that leaves notes out is.
TEST_F(CliMusicXml, ChangesAndLeftOutNotesAreSaidWithExitOne) {
  // Each case gives the exact expected stderr, not a substring, and how many events land on the
  // imported staff.
  const struct {
    const char* file;
    std::vector<std::string> options;
    int status;
    std::string err;
    std::size_t staffNotes;
  } cases[] = {
      {"wide.musicxml",
       {"--part", "1"},
       kExitFailure,
       "音域に合わせて、全ての音符を1オクターブ上げて読み込みました。\n"
       "選んだ音域の外にある音符が2個あったため、読み込みませんでした。\n",
       2},
      {"lyrics.musicxml",
       {"--part", "2", "--window", "4"},
       kExitFailure,
       "選んだ音域の外にある音符が1個あったため、読み込みませんでした。\n",
       1},
      {"grace.musicxml",
       {"--part", "1"},
       kExitFailure,
       "装飾音符が1個あったため、読み込みませんでした。\n",
       2},
      {"voices.musicxml",
       {"--part", "1", "--voice", "2"},
       kExitFailure,
       "第2声部の音符のみを読み込みました。\n",
       1},
      {"transpose.musicxml", {"--part", "1"}, kExitOk, "", 2},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"import-musicxml", template_, fixture(c.file), out_.string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto r = runCli(args);
    EXPECT_EQ(r.status, c.status) << c.file << ": " << r.err;
    // Exact equality means any extra or reordered message fails the case, and a clean import must
    // print nothing.
    EXPECT_EQ(r.err, c.err) << c.file;
    const auto loaded = loadKntFile(out_, programFileVersion());
    ASSERT_TRUE(loaded.ok()) << c.file;  // written all the same
    // No case passes --lyrics, so the imported staff is the last track.
    const auto staff = static_cast<int32_t>(loaded->score.tracks.size()) - 1;
    EXPECT_EQ(std::count_if(loaded->score.events.begin(), loaded->score.events.end(),
                            [&](const ScoreEvent& e) { return e.track == staff; }),
              static_cast<std::ptrdiff_t>(c.staffNotes))
        << c.file;
    // Removed so that the next case's load fails if that case wrote nothing.
    fs::remove(out_);
  }
}

TEST_F(CliMusicXml, UsageErrorsAndRefusals) {
  const fs::path bad = dir_.path() / "bad.musicxml";
  // An XML document type that declares an entity; importing it is expected to fail with
  // kExitFailure rather than a usage error.
  std::ofstream(bad) << "<!DOCTYPE x [<!ENTITY a \"b\">]><score-partwise/>";
  const fs::path never = dir_.path() / "never.knt";
  // The first case omits --part, and the other usage cases pass a part, window or voice that the
  // command rejects for that file.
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
      {{"import-musicxml", template_, fixture("voices.musicxml"), never.string(), "--part", "1",
        "--voice", "3"},
       kExitUsage},
      {{"import-musicxml", template_, fixture("voices.musicxml"), never.string(), "--part", "1",
        "--voice", "0"},
       kExitUsage},
      {{"import-musicxml", template_, bad.string(), never.string(), "--part", "1"}, kExitFailure},
      {{"export-musicxml", template_}, kExitUsage},
      {{"export-musicxml", (dir_.path() / "missing.knt").string(), never.string()}, kExitFailure},
  };
  for (const auto& c : cases) {
    const auto r = runCli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args[0] << " " << r.err;
    // never.knt must stay absent after every case, usage errors and failures alike.
    EXPECT_FALSE(fs::exists(never));
  }
}

}  // namespace
}  // namespace kanata::cli
