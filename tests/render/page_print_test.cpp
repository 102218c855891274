/*
 * Tests printing. fitPage scales a page into a device area without changing its shape, and
 * PagePrinter prints the same pages the image export writes, one per sheet, in whole or as a page
 * range. Results are checked by counting page objects in the raw bytes of the PDF written by
 * QPdfWriter.
 */
#include "render/page/page_print.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <iterator>
#include <regex>
#include <string>

#include "render/families/renderer_set.h"
#include "render/page/page_export.h"
#include "temp_dir.h"

namespace kanata {
namespace {

TEST(PagePrint, FitPageKeepsTheAspectAndCentres) {
  struct Case {
    int pageW, pageH, deviceW, deviceH;
    Rect expected;
  };
  // Rects read left, top, right, bottom. For 1200x1696 on 1000x848 the scale is 0.5, so the page
  // is 600 wide, centred with 200 px on each side. On 600x1000 it is 848 tall with 76 px above and
  // below. A zero size on either side gives an empty Rect.
  const Case cases[] = {
      {1200, 1696, 600, 848, {0, 0, 600, 848}},         // the same shape: the whole page
      {1200, 1696, 1000, 848, {200, 0, 800, 848}},      // a wider device: bars left and right
      {1200, 1696, 600, 1000, {0, 76, 600, 924}},       // a taller device: bars above and below
      {1696, 1220, 4960, 7016, {0, 1724, 4960, 5291}},  // landscape page on a portrait sheet
      {1200, 1696, 0, 848, {}},
      {0, 1696, 600, 848, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fitPage(c.pageW, c.pageH, c.deviceW, c.deviceH), c.expected) << c.deviceW;
}

Score shakuhachiPiece(Tick lastPos) {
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

int pdfPages(const std::string& pdf) {
  // The trailing [^s] leaves out the /Pages tree node, so only the leaf pages are counted.
  const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), {}));
}

// A PDF "printer" of another page size gets as many pages as the image export writes files.
TEST(PagePrint, PrintsTheExportsPagesOnePerSheet) {
  const testing::TempDir dir("page-print");
  const RendererSet renderers(false);
  const AppSettings settings;
  // These last positions give one page, two pages and several pages.
  for (const Tick lastPos : {100, 1500, 4000}) {
    const Score score = shakuhachiPiece(lastPos);
    const PageContent* content = renderers.forTrack(score, 0)->pageContent(score, 0);
    ASSERT_NE(content, nullptr);
    const PageExportReport exported = exportPages(
        *content, score, 0, settings, dir / ("export" + std::to_string(lastPos) + ".png"));
    ASSERT_TRUE(exported.ok());

    const PagePrinter printer(*content, score, 0, settings);
    EXPECT_EQ(printer.pageCount(), static_cast<int>(exported.written.size())) << lastPos;
    EXPECT_FALSE(printer.landscape());
    const std::string file = (dir / ("print" + std::to_string(lastPos) + ".pdf")).string();
    {
      QPdfWriter pdf(QString::fromStdString(file));
      pdf.setPageSize(QPageSize(QPageSize::A4));
      const Result<int> printed = printer.print(pdf);
      ASSERT_TRUE(printed) << printed.failure().detail;
      EXPECT_EQ(printed.value(), printer.pageCount());
    }
    QFile written(QString::fromStdString(file));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const std::string bytes = written.readAll().toStdString();
    EXPECT_EQ(pdfPages(bytes), printer.pageCount()) << lastPos;
  }
}

TEST(PagePrint, PrintsAPageRange) {
  const testing::TempDir dir("page-print");
  const RendererSet renderers(false);
  const AppSettings settings;
  const Score score = shakuhachiPiece(4000);
  const PagePrinter printer(*renderers.forTrack(score, 0)->pageContent(score, 0), score, 0,
                            settings);
  ASSERT_GE(printer.pageCount(), 3);
  struct Case {
    int first, last, painted;
  };
  // Traced results: 2..2 paints one page, 2..0 paints every page from the second on, 0..99 paints
  // them all, and a first page past the end paints none yet still returns a success.
  const Case cases[] = {
      {2, 2, 1}, {2, 0, printer.pageCount() - 1}, {0, 99, printer.pageCount()}, {5000, 0, 0}};
  for (const Case& c : cases) {
    const std::string file = (dir / "range.pdf").string();
    QPdfWriter pdf(QString::fromStdString(file));
    const Result<int> printed = printer.print(pdf, c.first, c.last);
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed.value(), c.painted) << c.first << ".." << c.last;
  }
}

}  // namespace
}  // namespace kanata
