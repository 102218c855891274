#pragma once
// Drawing the planned pages and writing them as image files (or one PDF). Each band is drawn
// from the score straight onto the page, so one page image is all the memory an export needs
// however long the piece is.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/print_layout.h"
#include "core/score.h"
#include "document/app_settings.h"
#include "render/kit/canvas.h"
#include "render/page/page_content.h"
#include "render/page/page_plan.h"

class QImage;
class QPainter;

namespace kanata {

// Draws page pageIndex (from 0) of the plan: a white page, the header on page 1, each band
// filled white and drawn by content clipped to its place, the song lines and the footer.
void drawPage(Canvas& canvas, const PagePlan& plan, int pageIndex, const PageContent& content,
              const Score& score, int track, const AppSettings& settings);

// Draws page pageIndex on painter as it lies on the plan's sheet: the sheet white, the page
// inside its margin at its scale. The painter's units are devicePerSheet device px a sheet px.
void drawSheet(QPainter& painter, const PagePlan& plan, int pageIndex, const PageContent& content,
               const Score& score, int track, const AppSettings& settings, double devicePerSheet);

// Page 1 of track as layout lays it out, as a picture at dpi (the page layout dialog's preview).
QImage firstPagePicture(const PageContent& content, const Score& score, int track,
                        const AppSettings& settings, const PrintLayout& layout, int dpi);

struct PageExportOptions {
  std::optional<PrintLayout> layout;  // none: the default layout
  int dpi = kReferenceDpi;            // of image and SVG pages
};

inline constexpr int kMinExportDpi = 36;
inline constexpr int kMaxExportDpi = 1200;

struct PageWriteFailure {
  std::filesystem::path file;
  std::string reason;
  bool operator==(const PageWriteFailure&) const = default;
};

struct PageExportReport {
  std::vector<std::filesystem::path> written;  // in page order
  std::vector<PageWriteFailure> failures;      // one per page (or PDF file) not written
  bool ok() const { return failures.empty(); }
};

// Called after each page is done, written or not; pages count from 1.
using PageProgress = std::function<void(int page, int pageCount)>;

// Lays out track in content's page frame and writes the pages next to chosen, encoded by its
// extension (case-insensitive): png, jpg or jpeg, svg (a file a page), pdf (one file holding
// every page at the paper's size), or any other image format Qt can write. A page that cannot
// be written is reported and the export goes on; a file is replaced only once it is complete.
// Needs a QGuiApplication for the fonts.
PageExportReport exportPages(const PageContent& content, const Score& score, int track,
                             const AppSettings& settings, const std::filesystem::path& chosen,
                             const PageProgress& progress = {},
                             const PageExportOptions& options = {});

}  // namespace kanata
