// The main frame's printing: the pages of the image export through Qt's print support. What
// the pages are and how they fit a sheet is the render layer's PagePrinter; here are only the
// printer and its dialogs.

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <optional>

#include "app/shell/child_frame.h"
#include "app/shell/kanata_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_strings.h"
#include "render/families/notation_renderer.h"
#include "render/families/renderer_set.h"
#include "render/kit/qt_text.h"
#include "render/page/page_print.h"

namespace kanata {

namespace {

// The renderers and the laid-out pages of the active document's current track.
struct PrintPages {
  RendererSet renderers{false};
  std::optional<PagePrinter> printer;
};

}  // namespace

void CMainFrame::PrinterDeleter::operator()(QPrinter* printer) const {
  delete printer;
}

QPrinter& CMainFrame::printer() {
  if (!printer_) printer_.reset(new QPrinter(QPrinter::HighResolution));
  return *printer_;
}

void CMainFrame::onPrint(CommandId id) {
  CChildFrame* frame = activeChild();
  if (frame == nullptr) return;
  const CkanataDoc& doc = frame->document();
  const int32_t track = doc.currentTrack();
  PrintPages pages;
  const NotationRenderer* renderer = pages.renderers.forTrack(doc.score(), track);
  const PageContent* content =
      renderer == nullptr ? nullptr : renderer->pageContent(doc.score(), track);
  if (content == nullptr) {
    message(QMessageBox::Warning, kPagesNotDrawn);
    return;
  }
  pages.printer.emplace(*content, doc.score(), track, app_.settings());
  QPrinter& device = printer();
  device.setDocName(frame->windowTitle());
  // The sanshin's pages lie on their side; the others stand.
  device.setPageOrientation(pages.printer->landscape() ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);

  const auto printAll = [&](QPrinter& target) {
    int first = 1;
    int last = 0;
    if (target.printRange() == QPrinter::PageRange) {
      first = target.fromPage();
      last = target.toPage();
    }
    const Result<int> printed = pages.printer->print(target, first, last);
    if (!printed)
      message(QMessageBox::Warning, std::string(kPrintFailed) + "\n" + printed.failure().detail);
  };

  if (id == cmd::kPrintSetup) {
    QPageSetupDialog dialog(&device, this);
    prompts_.runDialog(dialog);
  } else if (id == cmd::kPrintPreview) {
    QPrintPreviewDialog dialog(&device, this);
    dialog.setWindowTitle(qtText(tooltipText(findCommand(cmd::kPrintPreview)->prompt)));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&printAll](QPrinter* target) { printAll(*target); });
    prompts_.runDialog(dialog);
  } else {
    QPrintDialog dialog(&device, this);
    dialog.setMinMax(1, pages.printer->pageCount());
    if (prompts_.runDialog(dialog) == QDialog::Accepted) printAll(device);
  }
}

}  // namespace kanata
