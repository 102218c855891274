// The print commands print the pages of the image export: a PDF printer gets as many pages as
// the export writes files, and the preview shows them with its page navigation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <cstdlib>
#include <iterator>
#include <regex>
#include <string>

#include "render/families/notation_renderer.h"
#include "render/families/renderer_set.h"
#include "render/page/page_export.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::ShellFixture;

// The template's shakuhachi track with the song running to Tick 4096: several pages.
int exportedPages(ShellFixture& shell) {
  // The shell's own document is lengthened here, so the print commands later in the test run on
  // the same long score that this export measures.
  test::lengthenSong(shell.doc());
  const RendererSet renderers(false);
  const Score& score = shell.doc().score();
  const int track = shell.doc().currentTrack();
  const PageContent* content = renderers.forTrack(score, track)->pageContent(score, track);
  // Each page becomes its own file beside "pages.png" in the shell's folder, so the length of
  // report.written is the page count.
  const PageExportReport report =
      exportPages(*content, score, track, shell.app().settings(), shell.dir() / "pages.png");
  EXPECT_TRUE(report.ok());
  return static_cast<int>(report.written.size());
}

TEST(ShellPrint, PrintingToAPdfGivesTheExportsPageCount) {
  ShellFixture shell;
  shell.frame().newDocument();
  const int pages = exportedPages(shell);
  // With a single page, matching counts would not show that every page was printed.
  ASSERT_GT(pages, 1);

  const QString pdf = shell.path("printed.pdf");
  QPrinter& printer = shell.frame().printer();
  // Printing to a PDF file gives the test bytes to count pages in, instead of a real printer.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  bool asked = false;
  // Records whether the dialog shown was a print dialog, and answers Accepted so the print goes
  // ahead.
  shell.answers().dialog = [&asked](QDialog& dialog) {
    asked = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
    return int{QDialog::Accepted};
  };
  ASSERT_TRUE(shell.frame().commandState(cmd::kPrint).enabled);
  shell.frame().runCommand(cmd::kPrint);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(shell.answers().messages.empty());

  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string bytes = file.readAll().toStdString();
  // Counts page objects: "/Type /Page" followed by any character except "s", so the "/Type /Pages"
  // tree node is not counted and each match is one printed page.
  const std::regex page(R"(/Type\s*/Page[^s])");
  EXPECT_EQ(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), {}), pages);
}

// The preview is looked at as a picture: KANATA_PREVIEW_PNG names where to keep it.
TEST(ShellPrint, PreviewShowsEveryPageAndSetupOpensItsDialog) {
  ShellFixture shell;
  shell.frame().newDocument();
  const int pages = exportedPages(shell);
  int previewed = -1;
  bool setupShown = false;
  shell.answers().dialog = [&](QDialog& dialog) {
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
      dialog.resize(1000, 800);
      // The dialog is shown and events are processed before the preview widget is looked up, so
      // that it has laid out its pages when pageCount is read.
      dialog.show();
      QApplication::processEvents();
      auto* widget = preview->findChild<QPrintPreviewWidget*>();
      if (widget != nullptr) {
        widget->setViewMode(QPrintPreviewWidget::FacingPagesView);
        widget->fitInView();
        QApplication::processEvents();
        previewed = widget->pageCount();
      }
      const QImage shot = dialog.grab().toImage();
      EXPECT_FALSE(shot.isNull());
      if (const char* keep = std::getenv("KANATA_PREVIEW_PNG")) shot.save(QString::fromUtf8(keep));
    } else if (qobject_cast<QPageSetupDialog*>(&dialog) != nullptr) {
      setupShown = true;
    }
    // Every dialog, the preview included, is answered Rejected.
    return int{QDialog::Rejected};
  };
  shell.frame().runCommand(cmd::kPrintPreview);
  EXPECT_EQ(previewed, pages);
  shell.frame().runCommand(cmd::kPrintSetup);
  EXPECT_TRUE(setupShown);
}

}  // namespace
}  // namespace kanata
