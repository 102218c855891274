/*
 * Tests the strip command, which writes one track's notation strip either as a listing of drawing
 * calls (to a .txt file or standard output) or as a PNG picture. The listing for track 0 of
 * sakura.knt is compared with a golden file. Runs limited by --from and --to must give an in-order
 * subset of that listing and a crop of the full picture. Bad arguments must fail without writing
 * anything, and sakuraWidth supplies the expected picture width.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_runner.h"
#include "core/knt_file.h"
#include "core/timeline.h"
#include "temp_dir.h"

namespace kanata::cli {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::CliOutcome;
using testing::fileContents;
using testing::lineDiff;
using testing::outputLines;
using testing::runCli;

const std::string kSakura = std::string(KANATA_FIXTURES_DIR) + "/knt/sakura.knt";
// The strip of sakura.knt's shakuhachi track, as the notation pane draws it: the example's
// golden listing.
const std::string kSakuraStrip = std::string(KANATA_GOLDEN_DIR) + "/sakura/track0_strip.txt";

// Looks for each line of part in whole, starting just after the previous match. Lines of whole may
// be skipped but not reordered: {b,d} is found in {a,b,c,d}, {d,b} is not, and an empty part
// always passes.
bool isSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  auto at = whole.begin();
  for (const std::string& line : part) {
    at = std::find(at, whole.end(), line);
    if (at == whole.end()) return false;
    ++at;
  }
  return true;
}

int sakuraWidth() {
  const auto loaded = loadKntFile(kSakura, programFileVersion());
  // The expected width is the drawn extent in Ticks times kScreenPixelsPerTick. The passage tests
  // below imply 6 pixels a Tick: 32 Ticks map to x 192.
  return static_cast<int>(drawExtent(loaded->score)) * kScreenPixelsPerTick;
}

class CliStrip : public ::testing::Test {
 protected:
  const testing::TempDir dir_{"kanata-cli-strip"};
};

TEST_F(CliStrip, DrawingCallsMatchTheGoldenListingInAFileAndOnStandardOutput) {
  const fs::path txt = dir_ / "strip.txt";
  const Outcome toFile = runCli({"strip", kSakura, txt.string(), "--track", "0"});
  ASSERT_EQ(toFile.status, kExitOk) << toFile.err;
  // Writing the listing to a file leaves standard output empty.
  EXPECT_TRUE(toFile.out.empty()) << toFile.out;
  const std::string golden = fileContents(kSakuraStrip);
  ASSERT_FALSE(golden.empty()) << kSakuraStrip;
  EXPECT_EQ(fileContents(txt), golden) << lineDiff(golden, fileContents(txt));

  // A "-" as the output sends the listing to standard output, and it must match the golden bytes
  // exactly.
  const Outcome toStdout = runCli({"strip", kSakura, "-", "--track", "0"});
  ASSERT_EQ(toStdout.status, kExitOk) << toStdout.err;
  EXPECT_EQ(toStdout.out, golden) << lineDiff(golden, toStdout.out);

  // The settings the pane draws with are the command's too.
  const Outcome fingering =
      runCli({"strip", kSakura, "-", "--track", "0", "--set", "ShakuhachiFingering=1"});
  ASSERT_EQ(fingering.status, kExitOk) << fingering.err;
  // Only a difference is required: turning the setting on must change at least one drawing call.
  EXPECT_NE(fingering.out, golden);
}

TEST_F(CliStrip, APassageListsOnlyItsCallsInStripCoordinates) {
  const std::vector<std::string> whole = outputLines(fileContents(kSakuraStrip));
  // Ticks 32..64: the second 4/4 measure, x 192..384.
  const Outcome r = runCli({"strip", kSakura, "-", "--track", "0", "--from", "32", "--to", "64"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const std::vector<std::string> passage = outputLines(r.out);
  EXPECT_FALSE(passage.empty());
  EXPECT_LT(passage.size(), whole.size());
  // The passage's lines must appear in order within the whole listing. This shows the window keeps
  // strip coordinates instead of shifting x to start at 0.
  EXPECT_TRUE(isSubsequence(passage, whole)) << r.out;
  // The beat line at Tick 40 keeps its strip x; the one at Tick 8 is outside.
  EXPECT_NE(r.out.find("line (240,0)-(240,220)"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("line (48,0)-(48,220)"), std::string::npos) << r.out;

  // A window past every Tick of the strip takes no memory and gives the whole listing.
  const Outcome wide = runCli({"strip", kSakura, "-", "--track", "0", "--to", "2147483647"});
  ASSERT_EQ(wide.status, kExitOk) << wide.err;
  EXPECT_EQ(outputLines(wide.out), whole);
}

TEST_F(CliStrip, PictureIsTheStripAndAPassageIsItsCrop) {
  const fs::path whole = dir_ / "whole.png";
  Outcome r = runCli({"strip", kSakura, whole.string(), "--track", "0"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const QImage strip(QString::fromStdString(whole.string()));
  // The full picture is as wide as sakuraWidth computes and 220 pixels high.
  ASSERT_EQ(strip.size(), QSize(sakuraWidth(), 220));
  const QImage blank = [&] {
    QImage white(strip.size(), strip.format());
    white.fill(Qt::white);
    return white;
  }();
  // Compared with a white image of the same size and format, so the strip must have drawn
  // something.
  EXPECT_NE(strip, blank);

  // The upper-case .PNG extension is still taken as a picture.
  const fs::path part = dir_ / "part.PNG";
  r = runCli({"strip", kSakura, part.string(), "--track", "0", "--from", "30", "--to", "70"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const QImage passage(QString::fromStdString(part.string()));
  // Ticks 30 to 70 span 40 Ticks, which is 240 pixels. The crop of the full strip starts at 30 × 6
  // = 180.
  ASSERT_EQ(passage.size(), QSize(240, 220));
  EXPECT_EQ(passage, strip.copy(180, 0, 240, 220));
}

TEST_F(CliStrip, RefusesBadArgumentsWithoutWritingAnything) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* stderrHas;
  };
  const std::string png = (dir_ / "out.png").string();
  const std::string txt = (dir_ / "out.txt").string();
  // Each case needs the given status and text on standard error, and no standard output. In the
  // width case, --to 5462 from 0 asks for 5462 × 6 = 32772 pixels, the number the message must
  // name.
  const Case cases[] = {
      {{"strip", kSakura}, kExitUsage, "使い方: kanata-cli strip"},
      {{"strip", kSakura, png}, kExitUsage, "--track を指定してください"},
      {{"strip", kSakura, (dir_ / "out.jpg").string(), "--track", "0"}, kExitUsage, ".png"},
      {{"strip", kSakura, (dir_ / "out").string(), "--track", "0"}, kExitUsage, ".txt"},
      {{"strip", kSakura, png, "--track", "3"}, kExitUsage, "は譜面のトラックではありません"},
      {{"strip", kSakura, png, "--track", "-1"}, kExitUsage, "は譜面のトラックではありません"},
      {{"strip", kSakura, png, "--track", "0", "--from", "-8"},
       kExitUsage,
       "0 以上を指定してください"},
      {{"strip", kSakura, txt, "--track", "0", "--to", "-1"},
       kExitUsage,
       "0 以上を指定してください"},
      {{"strip", kSakura, png, "--track", "0", "--from", "16", "--to", "16"},
       kExitUsage,
       "--to 16 より前にしてください"},
      {{"strip", kSakura, png, "--track", "0", "--from", "16", "--to", "8"},
       kExitUsage,
       "より前にしてください"},
      // Past the end of the drawing and no --to: nothing is left to draw.
      {{"strip", kSakura, png, "--track", "0", "--from", "100000"}, kExitUsage, "（描画の終わり）"},
      {{"strip", kSakura, png, "--track", "0", "--to", "99999999999"}, kExitUsage, "は範囲外です"},
      {{"strip", kSakura, png, "--track", "0", "--set", "Nonsense=1"},
       kExitUsage,
       "「Nonsense」という設定はありません"},
      {{"strip", kSakura, png, "--track", "0", "--set"},
       kExitUsage,
       "--set には値を指定してください"},
      {{"strip", kSakura, png, "--track", "0", "--page", "1"},
       kExitUsage,
       "というオプションはありません"},
      // A picture wider than any QImage is refused before anything is drawn.
      {{"strip", kSakura, png, "--track", "0", "--to", "2147483647"},
       kExitFailure,
       "--from と --to で短く区切ってください"},
      {{"strip", kSakura, png, "--track", "0", "--from", "0", "--to", "5462"},
       kExitFailure,
       "幅 32772 px"},
      {{"strip", (dir_ / "none.knt").string(), png, "--track", "0"}, kExitFailure, "none.knt"},
  };
  for (const Case& c : cases) {
    const Outcome r = runCli(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  // After every refusal the folder must still be empty: none of them created an output file.
  EXPECT_TRUE(fs::is_empty(dir_.path()));

  const Outcome unwritable =
      runCli({"strip", kSakura, (dir_ / "missing" / "out.txt").string(), "--track", "0"});
  EXPECT_EQ(unwritable.status, kExitFailure);
  EXPECT_NE(unwritable.err.find("書き込めません"), std::string::npos) << unwritable.err;
}

TEST_F(CliStrip, UsageListsTheCommand) {
  const Outcome r = runCli({"--help"});
  // Asking for help prints usage to standard error, which must include the strip command's line.
  EXPECT_NE(r.err.find("strip IN.knt OUT.(png|txt)|- --track N"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kanata::cli
