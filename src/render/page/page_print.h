#pragma once
// Printing without a window: the pages the image export writes, painted onto any paged device
// (a printer, a PDF writer), each one scaled to the device's page. The print dialogs live in
// the application; this is all they need from the pages.

#include "core/result.h"
#include "core/score.h"
#include "document/app_settings.h"
#include "render/kit/canvas.h"
#include "render/page/page_content.h"
#include "render/page/page_plan.h"

class QPagedPaintDevice;

namespace kanata {

// Where a page of pageWidth × pageHeight goes on a device page of the given size: as large as
// fits with its proportions kept, centred. Empty when either size is not positive.
Rect fitPage(int pageWidth, int pageHeight, int deviceWidth, int deviceHeight);

class PagePrinter {
 public:
  // Lays the track out once; the references must outlive the printer.
  PagePrinter(const PageContent& content, const Score& score, int track,
              const AppSettings& settings);

  int pageCount() const { return plan_.pageCount(); }
  const PagePlan& plan() const { return plan_; }
  // Pages wider than tall (the sanshin's, or turned by the layout) print best on a landscape
  // sheet.
  bool landscape() const { return plan_.sheet.width > plan_.sheet.height; }

  // Paints pages firstPage..lastPage (from 1, limited to the pages there are; lastPage 0 means
  // the last) on device, one device page each. Returns the number painted, or why the device
  // could not be painted on.
  Result<int> print(QPagedPaintDevice& device, int firstPage = 1, int lastPage = 0) const;

 private:
  const PageContent& content_;
  const Score& score_;
  int track_;
  const AppSettings& settings_;
  PagePlan plan_;
};

}  // namespace kanata
