/*
 * Checks how export-pages turns paper, orientation, dpi and scale options into output pages, using
 * track 0 of the sakura.knt fixture. exportArgs builds the shared argument list and appends each
 * test's options. The tests then read the written PNG, PDF or SVG files back and check their
 * sizes, or check that refused options leave the output folder empty.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_runner.h"
#include "temp_dir.h"

namespace kanata::cli {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::CliOutcome;
using testing::fileContents;
using testing::runCli;

const std::string kSakura = std::string(KANATA_FIXTURES_DIR) + "/knt/sakura.knt";

std::vector<std::string> exportArgs(const fs::path& out, std::vector<std::string> more) {
  // Input, output and --track 0 come first and the extra options follow, so each test lists only
  // what it varies.
  std::vector<std::string> args{"export-pages", kSakura, out.string(), "--track", "0"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(CliExportPagesLayout, PaperAndDpiSetThePixelsAndThePdfIsThePapersSize) {
  const testing::TempDir dir("kanata-cli-pages-layout");
  Outcome r = runCli(exportArgs(
      dir / "b4.png", {"--paper", "B4", "--dpi", "72", "--scale", "120", "--measures", "2"}));
  ASSERT_EQ(r.status, kExitOk) << r.err;
  // The test takes the first line of standard output as the path of the first page image written.
  const std::string first = r.out.substr(0, r.out.find('\n'));
  const QImage page(QString::fromStdString(first));
  // B4 is 257 × 364 mm. At 72 dpi, 257 / 25.4 × 72 = 728.5 and 364 / 25.4 × 72 = 1031.8, which the
  // test expects as 729 × 1032 pixels.
  EXPECT_EQ(page.size(), QSize(729, 1032)) << first;

  r = runCli(exportArgs(dir / "a4.pdf", {"--landscape"}));
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const std::string pdf = fileContents(dir / "a4.pdf");
  std::smatch box;
  // Reads the page size from the PDF's MediaBox entry, whose third and fourth numbers are the
  // width and height in points.
  ASSERT_TRUE(std::regex_search(pdf, box, std::regex(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])")));
  // 297 × 210 mm in points.
  EXPECT_NEAR(std::stod(box[1]), 841.9, 0.5);
  EXPECT_NEAR(std::stod(box[2]), 595.3, 0.5);
}

TEST(CliExportPagesLayout, SvgPagesAreVectorsWithTheirTextKept) {
  const testing::TempDir dir("kanata-cli-pages-layout");
  const Outcome r =
      runCli(exportArgs(dir / "page.svg", {"--measures", "1", "--scale", "200", "--dpi", "96"}));
  ASSERT_EQ(r.status, kExitOk) << r.err;
  // One measure a column at twice the size takes more than one page: a file a page.
  const fs::path pageOne = dir / "page_1.svg";
  ASSERT_TRUE(fs::exists(pageOne)) << r.out;
  EXPECT_TRUE(fs::exists(dir / "page_2.svg")) << r.out;
  const std::string svg = fileContents(pageOne);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  // 794 × 1123 matches A4 portrait at the 96 dpi given: 210 / 25.4 × 96 = 793.7 and 297 / 25.4 ×
  // 96 = 1122.5.
  EXPECT_NE(svg.find("viewBox=\"0 0 794 1123\""), std::string::npos) << svg.substr(0, 600);
  // The footer's track name is written as text, not as outlines.
  EXPECT_NE(svg.find(">尺八譜<"), std::string::npos);
}

TEST(CliExportPagesLayout, RefusesBadLayoutsAndResolutionsWithoutWriting) {
  const testing::TempDir dir("kanata-cli-pages-layout");
  const fs::path out = dir / "page.png";
  // Each entry is one option with a value the command must refuse. Every entry holds two strings,
  // because both are printed when a case fails.
  const std::vector<std::string> bad[] = {
      {"--dpi", "10"}, {"--dpi", "5000"}, {"--scale", "5"}, {"--break-page", "5000"}};
  for (const auto& options : bad) {
    const Outcome r = runCli(exportArgs(out, options));
    EXPECT_EQ(r.status, kExitFailure) << options[0] << " " << options[1];
    EXPECT_FALSE(r.err.empty());
    // The refusal must happen before any output file is created, so the folder stays empty after
    // every case.
    EXPECT_TRUE(fs::is_empty(dir.path())) << options[0];
  }
}

}  // namespace
}  // namespace kanata::cli
