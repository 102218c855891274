// The page plan under a score's page layout: paper, orientation, scale, measures a band and
// breaks.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "render/families/shakuhachi_page.h"
#include "render/page/page_export.h"
#include "render/page/page_plan.h"

namespace kanata {
namespace {

constexpr PageFrame kColumns = kShakuhachiPageFrame;
constexpr PageFrame kWideRows = [] {
  PageFrame frame = kShakuhachiPageFrame;
  frame.layout = PageLayout::HorizontalRows;
  frame.pageWidth = 1696;
  frame.pageHeight = 1220;
  frame.bandThickness = 150;
  frame.longestBand = 176;
  return frame;
}();

AppSettings bareSettings() {
  AppSettings settings;
  settings.printTitle = false;
  settings.printAuthor = false;
  settings.printSong = false;
  return settings;
}

Score pieceEndingAt(Tick lastPos, std::vector<BeatEntry> beats = {{0, 4, 4}}) {
  Score score;
  score.tracks = {Track{}};
  score.trackNames = {"尺八"};
  score.beats = std::move(beats);
  ScoreEvent last;
  last.pos = lastPos;
  last.len = 8;
  score.events = {last};
  return score;
}

std::vector<TickRange> allBands(const PagePlan& plan) {
  std::vector<TickRange> bands;
  for (const PlannedPage& page : plan.pages) {
    for (const PlacedBand& band : page.bands)
      bands.push_back(band.ticks);
  }
  return bands;
}

std::vector<int> bandsPerPage(const PagePlan& plan) {
  std::vector<int> counts;
  for (const PlannedPage& page : plan.pages)
    counts.push_back(static_cast<int>(page.bands.size()));
  return counts;
}

// Whole measures start and end each band, the bands follow one another to the strip's end.
void expectContiguous(const PagePlan& plan, const char* name) {
  const std::vector<TickRange> bands = allBands(plan);
  ASSERT_FALSE(bands.empty()) << name;
  EXPECT_EQ(bands.front().start, 0) << name;
  EXPECT_EQ(bands.back().end, plan.stripEnd) << name;
  for (std::size_t i = 1; i < bands.size(); ++i)
    EXPECT_EQ(bands[i].start, bands[i - 1].end) << name << " band " << i;
}

TEST(PageLayoutPlan, EachPaperAndOrientationGivesItsPageSizeAtADpi) {
  struct Case {
    PageFrame form;
    Paper paper;
    PageOrientation orientation;
    int dpi;
    int width, height;
  };
  const Case cases[] = {
      // The form's own page is A4 at the reference resolution.
      {kColumns, Paper::A4, PageOrientation::Form, kReferenceDpi, 1200, 1696},
      {kColumns, Paper::A4, PageOrientation::Portrait, kReferenceDpi, 1200, 1696},
      {kColumns, Paper::A4, PageOrientation::Landscape, kReferenceDpi, 1696, 1200},
      {kColumns, Paper::B4, PageOrientation::Form, kReferenceDpi, 1469, 2079},
      {kColumns, Paper::B4, PageOrientation::Landscape, kReferenceDpi, 2079, 1469},
      {kColumns, Paper::A3, PageOrientation::Form, kReferenceDpi, 1697, 2398},
      {kColumns, Paper::B5, PageOrientation::Form, kReferenceDpi, 1040, 1468},
      {kColumns, Paper::Letter, PageOrientation::Form, kReferenceDpi, 1234, 1595},
      {kColumns, Paper::A4, PageOrientation::Form, 300, 2483, 3509},
      {kColumns, Paper::B4, PageOrientation::Form, 72, 729, 1032},
      // A landscape form stays landscape unless turned.
      {kWideRows, Paper::A4, PageOrientation::Form, kReferenceDpi, 1696, 1220},
      {kWideRows, Paper::A4, PageOrientation::Portrait, kReferenceDpi, 1220, 1696},
      {kWideRows, Paper::B4, PageOrientation::Form, kReferenceDpi, 2079, 1493},
  };
  for (const Case& c : cases) {
    PrintLayout layout;
    layout.paper = c.paper;
    layout.orientation = c.orientation;
    const PagePlan plan = fitToSheet(c.form, layout);
    const std::string name = std::string(paperSize(c.paper).name) + " orientation " +
                             std::to_string(static_cast<int>(c.orientation)) + " at " +
                             std::to_string(c.dpi) + " dpi";
    EXPECT_EQ(sheetPixels(plan.sheet.width, c.dpi), c.width) << name;
    EXPECT_EQ(sheetPixels(plan.sheet.height, c.dpi), c.height) << name;
    // At 100 % and without margins the page is the sheet.
    EXPECT_EQ(plan.frame.pageWidth, plan.sheet.width) << name;
    EXPECT_EQ(plan.frame.pageHeight, plan.sheet.height) << name;
  }
}

TEST(PageLayoutPlan, TheDefaultLayoutIsTheFormsOwnPage) {
  for (const PageFrame& form : {kColumns, kWideRows}) {
    const PagePlan fitted = fitToSheet(form, PrintLayout{});
    EXPECT_EQ(fitted.sheet, (PageSheet{Paper::A4, form.pageWidth, form.pageHeight, 0, 100}));
    EXPECT_TRUE(fitted.sheet.isPlain());
    EXPECT_EQ(fitted.rightShift, 0);
    EXPECT_EQ(fitted.frame.longestBand, form.longestBand);
    EXPECT_EQ(fitted.frame.firstBand, form.firstBand);
    EXPECT_EQ(fitted.frame.titleAt, form.titleAt);
    EXPECT_EQ(fitted.frame.pageWidth, form.pageWidth);
    EXPECT_EQ(fitted.frame.pageHeight, form.pageHeight);
  }
}

TEST(PageLayoutPlan, BiggerPaperAndSmallerScaleGiveLongerColumnsAndMoreOfThem) {
  const Score score = pieceEndingAt(4000);
  struct Case {
    const char* name;
    Paper paper;
    int scale;
    Tick longest;        // Ticks a column holds
    int firstPageBands;  // columns on page 1
  };
  const Case cases[] = {
      {"A4 100 %", Paper::A4, 100, 192, 6},
      // 2079 px tall: 383 px more, 47 Ticks; 269 px wider, one more column.
      {"B4 100 %", Paper::B4, 100, 239, 7},
      {"A4 200 %: half the page in the form's units", Paper::A4, 200, 86, 3},
      {"A4 60 %", Paper::A4, 60, 333, 10},
  };
  for (const Case& c : cases) {
    PrintLayout layout;
    layout.paper = c.paper;
    layout.scalePercent = c.scale;
    const PagePlan plan = planPages(kColumns, score, 0, bareSettings(), layout);
    EXPECT_EQ(plan.frame.longestBand, c.longest) << c.name;
    EXPECT_EQ(plan.pages.front().bands.size(), static_cast<std::size_t>(c.firstPageBands))
        << c.name;
    // Columns keep their distance from the right edge.
    EXPECT_EQ(plan.frame.pageWidth - plan.pages.front().bands.front().destination.left,
              kColumns.pageWidth - kColumns.firstBand)
        << c.name;
    expectContiguous(plan, c.name);
  }
}

TEST(PageLayoutPlan, MeasuresPerColumnAndBreaksCutTheBands) {
  struct Case {
    const char* name;
    std::vector<BeatEntry> beats;
    int measures;
    std::vector<int32_t> bandBreaks;
    std::vector<int32_t> pageBreaks;
    std::vector<TickRange> bands;
    std::vector<int> perPage;
  };
  const Case cases[] = {
      {"2 measures of 4/4",
       {{0, 4, 4}},
       2,
       {},
       {},
       {{0, 64}, {64, 128}, {128, 192}, {192, 256}},
       {4}},
      {"4 measures of 3/4", {{0, 3, 4}}, 4, {}, {}, {{0, 96}, {96, 192}, {192, 256}}, {3}},
      // Seven 4/4 measures do not fit 192 Ticks: as many as fit.
      {"more than fit", {{0, 4, 4}}, 7, {}, {}, {{0, 192}, {192, 256}}, {2}},
      // Measures are numbered from 0, as on the ruler.
      {"column break before measure 1",
       {{0, 4, 4}},
       0,
       {1},
       {},
       {{0, 32}, {32, 224}, {224, 256}},
       {3}},
      {"page break before measure 4",
       {{0, 4, 4}},
       2,
       {},
       {4},
       {{0, 64}, {64, 128}, {128, 192}, {192, 256}},
       {2, 2}},
      {"both breaks before one measure", {{0, 4, 4}}, 0, {2}, {2}, {{0, 64}, {64, 256}}, {1, 1}},
      {"a break past the end changes nothing",
       {{0, 4, 4}},
       0,
       {},
       {90},
       {{0, 192}, {192, 256}},
       {2}},
      // A 32/4 measure (256 Ticks) is longer than a column: cut into pieces, never lost.
      {"a measure longer than a column", {{0, 32, 4}}, 2, {}, {}, {{0, 192}, {192, 256}}, {2}},
  };
  for (const Case& c : cases) {
    PrintLayout layout;
    layout.measuresPerBand = c.measures;
    layout.bandBreaks = c.bandBreaks;
    layout.pageBreaks = c.pageBreaks;
    const PagePlan plan =
        planPages(kColumns, pieceEndingAt(200, c.beats), 0, bareSettings(), layout);
    EXPECT_EQ(allBands(plan), c.bands) << c.name;
    EXPECT_EQ(bandsPerPage(plan), c.perPage) << c.name;
  }
}

TEST(PageLayoutPlan, RowsTakeMeasuresAndPageBreaksToo) {
  PrintLayout layout;
  layout.measuresPerBand = 3;
  layout.pageBreaks = {3};
  const PagePlan plan = planPages(kWideRows, pieceEndingAt(200), 0, bareSettings(), layout);
  EXPECT_EQ(allBands(plan), (std::vector<TickRange>{{0, 96}, {96, 192}, {192, 256}}));
  EXPECT_EQ(bandsPerPage(plan), (std::vector<int>{1, 2}));
}

TEST(PageLayoutPlan, TheSmallestPageStillEndsWithEveryMeasurePlaced) {
  // B5 at 200 % inside 50 mm margins leaves a page narrower than one column; a 32/4 measure runs
  // longer than any column. The plan still ends, with every Tick on some page.
  PrintLayout layout;
  layout.paper = Paper::B5;
  layout.scalePercent = 200;
  layout.marginMm = 50;
  layout.measuresPerBand = 1;
  for (const PageFrame& form : {kColumns, kWideRows}) {
    const PagePlan plan =
        planPages(form, pieceEndingAt(3000, {{0, 32, 4}}), 0, bareSettings(), layout);
    EXPECT_GE(plan.frame.longestBand, 1);
    expectContiguous(plan, "smallest page");
    EXPECT_LE(plan.pageCount(), static_cast<int>(allBands(plan).size()));
  }
}

TEST(PageLayoutPlan, MeasuresCountFromZeroAcrossSignatureChanges) {
  const std::vector<BeatEntry> beats{{0, 4, 4}, {2, 3, 4}};
  EXPECT_EQ(measureStartTick(beats, 1000, 0), 0);
  EXPECT_EQ(measureStartTick(beats, 1000, 1), 32);
  EXPECT_EQ(measureStartTick(beats, 1000, 2), 64);
  EXPECT_EQ(measureStartTick(beats, 1000, 3), 88);
  EXPECT_EQ(measureStartTick(beats, 100, 4), std::nullopt);
  EXPECT_EQ(measureStartTick(beats, 1000, -1), std::nullopt);
}

// The box around everything drawn that is not white.
QRect inkBox(const QImage& image) {
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(line[x]) > 200) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A stand-in form: one black bar down each band, so the ink shows where bands and texts land.
class BarContent final : public PageContent {
 public:
  PageFrame frame(const Score&, int, const AppSettings&) const override { return kColumns; }
  void drawBand(Canvas& canvas, const Score&, int, const AppSettings&,
                const Rect& window) const override {
    canvas.fillRect({20, window.top, 60, window.bottom}, kBlackBrush);
  }
};

TEST(PageLayoutPlan, ScaleGrowsTextAndNotationTogether) {
  Score score = pieceEndingAt(100);
  score.info.title = "六段";
  AppSettings settings = bareSettings();
  settings.printTitle = true;
  const BarContent content;
  QRect boxes[2];
  const int scales[2] = {100, 120};
  for (int i = 0; i < 2; ++i) {
    PrintLayout layout;
    layout.scalePercent = scales[i];
    const PagePlan plan = planPages(kColumns, score, 0, settings, layout);
    QImage image(plan.sheet.width, plan.sheet.height, QImage::Format_RGB32);
    image.fill(Qt::red);  // the sheet's white must cover it all
    {
      QPainter painter(&image);
      drawSheet(painter, plan, 0, content, score, 0, settings, 1.0);
    }
    // The footer at the bottom left is left out: only the title and the column.
    boxes[i] = inkBox(image.copy(image.width() / 2, 0, image.width() / 2, 1500));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
  }
  // From the title's right edge to the column's far end, 1.2 times as wide and as tall.
  EXPECT_NEAR(boxes[1].width(), boxes[0].width() * 1.2, 3);
  EXPECT_NEAR(boxes[1].height(), boxes[0].height() * 1.2, 3);
}

}  // namespace
}  // namespace kanata
