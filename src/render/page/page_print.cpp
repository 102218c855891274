/*
 * Prints the export's pages on any Qt paged device. fitPage works out where one page lands on a
 * device page: as large as fits, proportions kept, centred. PagePrinter plans the track's pages
 * once, in its constructor. print then paints the chosen range through drawSheet, one device page
 * per page. The constructor's references are still read at print time, but the plan stays the one
 * made at construction.
 */
#include "render/page/page_print.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "core/bilingual.h"
#include "render/page/page_export.h"

namespace kanata {

namespace {
constexpr Bilingual kPrinterNoStart{"プリンターが開始しませんでした",
                                    "the printer could not start"};
constexpr Bilingual kPrinterNoPage{"プリンターが次のページを受け付けませんでした",
                                   "the printer took no further page"};
constexpr Bilingual kPrinterNoFinish{"プリンターが終了しませんでした",
                                     "the printer could not finish"};
}  // namespace

Rect fitPage(int pageWidth, int pageHeight, int deviceWidth, int deviceHeight) {
  // Returning an empty Rect before any division keeps a zero page size from dividing by zero.
  if (pageWidth <= 0 || pageHeight <= 0 || deviceWidth <= 0 || deviceHeight <= 0) return {};
  // Whichever side is tighter sets the scale; 64-bit products keep huge devices exact.
  int width = deviceWidth;
  // Fit to the device width first, then to the height if that is too tall. For a 1000×1400 page on
  // a 4800×6000 device: the height would be 4800·1400/1000 = 6720, which exceeds 6000. So the
  // height becomes 6000 and the width 6000·1000/1400 = 4285, truncated. The result is {257, 0,
  // 4542, 6000}.
  auto height = static_cast<int>(int64_t{deviceWidth} * pageHeight / pageWidth);
  if (height > deviceHeight) {
    height = deviceHeight;
    width = static_cast<int>(int64_t{deviceHeight} * pageWidth / pageHeight);
  }
  const int left = (deviceWidth - width) / 2;
  const int top = (deviceHeight - height) / 2;
  return {left, top, left + width, top + height};
}

PagePrinter::PagePrinter(const PageContent& content, const Score& score, int track,
                         const AppSettings& settings)
    : content_(content),
      score_(score),
      track_(track),
      settings_(settings),
      plan_(planPages(content.frame(score, track, settings), score, track, settings)) {}

Result<int> PagePrinter::print(QPagedPaintDevice& device, int firstPage, int lastPage) const {
  const int count = pageCount();
  const int first = std::max(firstPage, 1);
  // A lastPage of zero or below means the last page; otherwise it is capped at the page count.
  const int last = lastPage <= 0 ? count : std::min(lastPage, count);
  // An empty range returns 0 before the painter begins, so nothing is opened on the device.
  if (first > last) return 0;
  QPainter painter;
  if (!painter.begin(&device)) return Failure{0, std::string(kPrinterNoStart)};
  const PageSheet& sheet = plan_.sheet;
  for (int page = first; page <= last; ++page) {
    // begin already starts the first device page, so newPage is asked for only between pages.
    if (page > first && !device.newPage()) return Failure{0, std::string(kPrinterNoPage)};
    const Rect place = fitPage(sheet.width, sheet.height, device.width(), device.height());
    painter.save();
    painter.translate(place.left, place.top);
    drawSheet(painter, plan_, page - 1, content_, score_, track_, settings_,
              static_cast<double>(place.width()) / sheet.width);
    painter.restore();
  }
  if (!painter.end()) return Failure{0, std::string(kPrinterNoFinish)};
  return last - first + 1;
}

}  // namespace kanata
