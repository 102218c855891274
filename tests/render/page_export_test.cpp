/*
 * Checks page drawing and page export through a fake PageContent that draws one line and an
 * oversized black square per band, so drawPage's per-band clear, clip and translate show both in
 * recorded calls and in pixels of the written images. Drawing tests plan pages with planPages,
 * then draw one page with drawPage and look for the header, the footer and each band's call
 * sequence. File tests run exportPages into a temporary folder and check page naming, the encoder
 * chosen by extension, a multi-page PDF, the progress callback and the failures it reports.
 */
#include "render/page/page_export.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "render/families/shakuhachi_page.h"
#include "render/kit/recording_canvas.h"
#include "safe_write_cases.h"
#include "temp_dir.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;

// Columns are 192 Ticks long at 8 px per Tick, six to a page, so the one event at kTwoPages needs
// page 2.
constexpr PageFrame kColumns = kShakuhachiPageFrame;
// A frame of rows, for the horizontal layout: the shakuhachi's page with rows of 128 Ticks.
constexpr PageFrame kRows = [] {
  PageFrame frame = kShakuhachiPageFrame;
  frame.layout = PageLayout::HorizontalRows;
  frame.bandThickness = 150;
  frame.longestBand = 128;
  return frame;
}();

// A family stand-in: one line across the band at the window's top edge, and a black square
// wider than any band around the window's top-left, so clipping and placement show in pixels.
class FakeContent final : public PageContent {
 public:
  explicit FakeContent(PageFrame frame = kColumns) : frame_(frame) {}
  // The frame is returned as given, whatever the score, track or settings.
  PageFrame frame(const Score&, int, const AppSettings&) const override { return frame_; }
  void drawBand(Canvas& canvas, const Score&, int, const AppSettings&,
                const Rect& window) const override {
    // The line is drawn at the window's top in band coordinates, so after the translate it lands
    // on the band's top edge on the page.
    canvas.line({0, window.top}, {window.right, window.top}, kBlackPen);
    // The square reaches 500 px past the window's left, top and right edges and 40 px below its
    // top, so only the clip keeps it inside the destination.
    canvas.fillRect({window.left - 500, window.top - 500, window.right + 500, window.top + 40},
                    kBlackBrush);
  }

 private:
  PageFrame frame_;
};

// All three header switches are off, so tests see title, author or song text only when they turn
// them on.
AppSettings bareSettings() {
  AppSettings settings;
  settings.printTitle = false;
  settings.printAuthor = false;
  settings.printSong = false;
  return settings;
}

// The single 8-Tick event at lastPos sets how far the piece runs and so the page count; the track
// is named 尺八 for the footer.
Score pieceEndingAt(Tick lastPos) {
  Score score;
  score.tracks = {Track{}};
  score.trackNames = {"尺八"};
  score.beats = {{0, 4, 4}};
  ScoreEvent last;
  last.pos = lastPos;
  last.len = 8;
  score.events = {last};
  return score;
}

constexpr Tick kOnePage = 100;    // one column
constexpr Tick kTwoPages = 1500;  // eight columns

std::vector<TextCall> textsOf(const RecordingCanvas& canvas) {
  return canvas.callsOf<TextCall>();
}

bool hasText(const RecordingCanvas& canvas, const TextCall& wanted) {
  for (const TextCall& call : textsOf(canvas)) {
    if (call == wanted) return true;
  }
  return false;
}

// Pages are planned from the same frame the fake returns, so the plan and the drawn bands agree.
RecordingCanvas recordPage(const Score& score, const AppSettings& settings, int pageIndex,
                           PageFrame frame = kColumns) {
  const FakeContent content(frame);
  const PagePlan plan = planPages(frame, score, 0, settings);
  RecordingCanvas canvas;
  drawPage(canvas, plan, pageIndex, content, score, 0, settings);
  return canvas;
}

// An unset title is written as 無題; title and author are vertical texts at the page's right on page
// 1 only.
TEST(PageExportDrawing, HeaderOnlyOnPageOne) {
  Score score = pieceEndingAt(kTwoPages);
  score.info.author = "八橋";
  AppSettings settings = bareSettings();
  settings.printTitle = true;
  settings.printAuthor = true;
  const TextCall untitled = verticalTextCall({1132, 100}, "無題", {FontFace::Gothic, 64}, kBlack);
  const TextCall author = verticalTextCall({1120, 1096}, "八橋", {FontFace::Gothic, 40}, kBlack);
  const RecordingCanvas first = recordPage(score, settings, 0);
  EXPECT_TRUE(hasText(first, untitled)) << first.listing();
  EXPECT_TRUE(hasText(first, author)) << first.listing();
  const RecordingCanvas second = recordPage(score, settings, 1);
  EXPECT_FALSE(hasText(second, untitled)) << second.listing();
  EXPECT_FALSE(hasText(second, author)) << second.listing();

  settings.printTitle = false;
  settings.printAuthor = false;
  score.info.title = "六段";
  // With both switches off no vertical text is drawn, even with a title set.
  for (const TextCall& call : textsOf(recordPage(score, settings, 0))) {
    EXPECT_NE(call.direction, TextDirection::Vertical) << call.text;
  }
}

TEST(PageExportDrawing, FooterNumbersPagesOnlyWhenThereAreSeveral) {
  const Font font{FontFace::ArialBold, 30};
  const auto footer = [&](const RecordingCanvas& canvas) {
    std::vector<TextCall> found;
    for (const TextCall& call : textsOf(canvas)) {
      // The footer is recognised only by its text box's top at y = 1646.
      if (call.box.top == 1646) found.push_back(call);
    }
    return found;
  };
  Score score = pieceEndingAt(kOnePage);
  EXPECT_EQ(footer(recordPage(score, bareSettings(), 0)),
            (std::vector{horizontalTextCall({30, 1646}, "尺八", font, kBlack)}));
  score = pieceEndingAt(kTwoPages);
  // An empty track name is written as 無題, and a page number appears at x = 1130 only when there is
  // more than one page.
  score.trackNames = {""};
  EXPECT_EQ(footer(recordPage(score, bareSettings(), 1)),
            (std::vector{horizontalTextCall({30, 1646}, "無題", font, kBlack),
                         horizontalTextCall({1130, 1646}, "2", font, kBlack)}));
}

TEST(PageExportDrawing, EachBandIsClearedClippedAndShifted) {
  struct Case {
    const char* name;
    PageFrame frame;
    Rect destination;
    Point offset;  // band coordinates to page
    Rect window;
  };
  // Column: page 2's second column is Ticks 1344..1536, 1537 px tall, and the offset moves Tick
  // 1344 at 8 px per Tick to y = 50; row: rows of 128 Ticks, ten on page 1 (to Tick 1280), so page
  // 2's second is 1408..1536.
  const Case cases[] = {
      // The second column of page 2: Ticks 1344..1536.
      {"column",
       kColumns,
       {811, 50, 1011, 50 + 1537},
       {811, 50 - 1344 * 8},
       {0, 1344 * 8, 200, 12289}},
      // The second row of page 2: rows of 128 Ticks, ten on page 1.
      {"row",
       kRows,
       {90, 200, 90 + 1025, 350},
       {90 - 1408 * 8, 200},
       {1408 * 8, 0, 1536 * 8 + 1, 150}},
  };
  for (const Case& c : cases) {
    const RecordingCanvas canvas = recordPage(pieceEndingAt(kTwoPages), bareSettings(), 1, c.frame);
    const std::vector<DrawCall>& calls = canvas.calls();
    const auto at =
        std::find(calls.begin(), calls.end(), DrawCall{FillRectCall{c.destination, kWhiteBrush}});
    ASSERT_NE(at, calls.end()) << c.name << '\n' << canvas.listing();
    // At least seven calls must follow the white fill so the slice below stays within the recorded
    // calls.
    ASSERT_GE(calls.end() - at, 7) << c.name;
    const std::vector<DrawCall> band(at, at + 7);
    const int top = c.window.top;
    // The seven calls: clear, clip, shift in, the fake's two calls, shift back and drop the clip.
    const std::vector<DrawCall> expected{
        FillRectCall{c.destination, kWhiteBrush},
        ClipCall{c.destination},
        TranslateCall{c.offset.x, c.offset.y},
        LineCall{{0, top}, {c.window.right, top}, kBlackPen},
        FillRectCall{{c.window.left - 500, top - 500, c.window.right + 500, top + 40}, kBlackBrush},
        TranslateCall{-c.offset.x, -c.offset.y},
        ClipCall{std::nullopt},
    };
    EXPECT_EQ(band, expected) << c.name << '\n' << canvas.listing();
  }
}

class PageExportFiles : public ::testing::Test {
 protected:
  PageExportReport exportTo(const fs::path& chosen, Tick lastPos,
                            std::vector<std::pair<int, int>>* progress = nullptr) const {
    // Each progress call is recorded as (page, count) only when a vector was passed.
    const PageProgress note = [progress](int page, int count) {
      if (progress != nullptr) progress->emplace_back(page, count);
    };
    return exportPages(FakeContent(), pieceEndingAt(lastPos), 0, bareSettings(), chosen, note);
  }

  std::vector<fs::path> filesIn() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir_.path()))
      files.push_back(entry.path());
    // Sorted, so comparisons do not depend on the directory's listing order.
    std::sort(files.begin(), files.end());
    return files;
  }

  static std::string contents(const fs::path& file) {
    // The whole file is read as raw bytes, sized from the file system beforehand.
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream(file, std::ios::binary)
        .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
  }

  // Each test gets its own temporary folder.
  const testing::TempDir dir_{"kanata-page-export"};
};

TEST_F(PageExportFiles, PngPagesAreNumberedWhenThereAreSeveral) {
  std::vector<std::pair<int, int>> progress;
  // Several pages get _1, _2 before the extension, and progress reports 1-based page numbers with
  // the total.
  const PageExportReport report = exportTo(dir_ / "score.png", kTwoPages, &progress);
  EXPECT_TRUE(report.ok());
  const std::vector<fs::path> pages{dir_ / "score_1.png", dir_ / "score_2.png"};
  EXPECT_EQ(report.written, pages);
  EXPECT_EQ(filesIn(), pages);
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));

  const QImage first(QString::fromStdString(pages[0].string()));
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.size(), QSize(1200, 1696));
  // The fake's black square is clipped to each column: 40 px down from y = 50, from the page's
  // right edge to the sixth column's left edge at x = 55.
  const auto ink = [&first](int x, int y) { return first.pixelColor(x, y).lightness() < 128; };
  // Ink runs from y = 50 to 89 and from x = 55 to the page's right edge; rows 49 and 90 and column
  // 54 stay white.
  EXPECT_TRUE(ink(1199, 50));
  EXPECT_TRUE(ink(1100, 89));
  EXPECT_TRUE(ink(55, 60));
  EXPECT_FALSE(ink(1100, 49));
  EXPECT_FALSE(ink(1100, 90));
  EXPECT_FALSE(ink(54, 60));
}

TEST_F(PageExportFiles, OnePageTakesTheChosenName) {
  const PageExportReport report = exportTo(dir_ / "score.png", kOnePage);
  EXPECT_TRUE(report.ok());
  EXPECT_EQ(report.written, (std::vector{dir_ / "score.png"}));
  EXPECT_EQ(filesIn(), (std::vector{dir_ / "score.png"}));
}

TEST_F(PageExportFiles, PagesGoThroughTheSafeWriter) {
  // The shared safe-writing cases drive exportTo, turning a failed report into a Failure carrying
  // the first reason.
  testing::checkSafeWriting(
      [this](const fs::path& path) -> Result<Done> {
        const PageExportReport report = exportTo(path, kOnePage);
        if (!report.ok()) return Failure{0, report.failures.front().reason};
        return Done{};
      },
      ".png");
}

TEST_F(PageExportFiles, EncoderFollowsTheExtension) {
  struct Case {
    const char* name;
    std::string magic;
  };
  // The extension is matched without regard to case, and the file's first bytes are compared with
  // each case's listed leading bytes.
  const Case cases[] = {
      {"score.jpg", "\xFF\xD8\xFF"},
      {"score.JPEG", "\xFF\xD8\xFF"},
      {"score.PNG", "\x89PNG"},
      {"score.bmp", "BM"},
  };
  for (const Case& c : cases) {
    const PageExportReport report = exportTo(dir_ / c.name, kOnePage);
    ASSERT_TRUE(report.ok()) << c.name << ": " << report.failures.front().reason;
    EXPECT_EQ(contents(dir_ / c.name).substr(0, c.magic.size()), c.magic) << c.name;
  }
}

TEST_F(PageExportFiles, PdfHoldsEveryPage) {
  std::vector<std::pair<int, int>> progress;
  // A PDF is one file, yet progress is still reported once per page.
  const PageExportReport report = exportTo(dir_ / "score.pdf", kTwoPages, &progress);
  EXPECT_TRUE(report.ok());
  EXPECT_EQ(report.written, (std::vector{dir_ / "score.pdf"}));
  EXPECT_EQ(filesIn(), (std::vector{dir_ / "score.pdf"}));
  EXPECT_EQ(progress.size(), 2u);
  const std::string pdf = contents(dir_ / "score.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  // The pattern rejects an "s" after /Page so the /Pages node is not counted.
  const std::regex page(R"(/Type\s*/Page[^s])");
  EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), {}), 2);
  // The paper's own size: A4, 210 × 297 mm, is 595.3 × 841.9 points.
  std::smatch box;
  ASSERT_TRUE(std::regex_search(pdf, box, std::regex(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])")));
  EXPECT_NEAR(std::stod(box[1]), 595.3, 0.5);
  EXPECT_NEAR(std::stod(box[2]), 841.9, 0.5);
}

TEST_F(PageExportFiles, PagesThatCannotBeWrittenAreReported) {
  // No encoder: every page fails and nothing is written.
  PageExportReport report = exportTo(dir_ / "score.xyz", kTwoPages);
  EXPECT_TRUE(report.written.empty());
  ASSERT_EQ(report.failures.size(), 2u);
  EXPECT_EQ(report.failures[1].file, dir_ / "score_2.xyz");
  EXPECT_NE(report.failures[1].reason.find(".xyz"), std::string::npos) << report.failures[1].reason;
  EXPECT_TRUE(filesIn().empty());

  // A missing folder.
  report = exportTo(dir_ / "missing" / "score.png", kOnePage);
  EXPECT_TRUE(report.written.empty());
  ASSERT_EQ(report.failures.size(), 1u);
  EXPECT_EQ(report.failures[0].file, dir_ / "missing" / "score.png");
  EXPECT_FALSE(report.failures[0].reason.empty());

  // A folder in the place of page 2: page 1 is still written, and no part file is left.
  fs::create_directory(dir_ / "score_2.png");
  report = exportTo(dir_ / "score.png", kTwoPages);
  EXPECT_EQ(report.written, (std::vector{dir_ / "score_1.png"}));
  ASSERT_EQ(report.failures.size(), 1u);
  EXPECT_EQ(report.failures[0].file, dir_ / "score_2.png");
  EXPECT_FALSE(report.failures[0].reason.empty());
  // The folder itself is the second entry; nothing else is left next to page 1.
  EXPECT_EQ(filesIn(), (std::vector{dir_ / "score_1.png", dir_ / "score_2.png"}));
}

}  // namespace
}  // namespace kanata
