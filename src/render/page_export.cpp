/*
 * Exports a track's planned pages to image files or one PDF. exportPages builds a PageRun, which
 * plans the pages once and picks an encoder from the chosen file's extension. It then writes each
 * page to its own image, or all pages into one PDF, and records every written path and failure in
 * a report. It calls the progress callback once per page. drawPage paints one page on any Canvas:
 * a white ground, the page-1 texts, each band clipped and shifted into its place, and then the
 * song lines and the footer.
 */
#include "render/page_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "core/safe_file.h"
#include "render/image_file.h"
#include "render/qt_canvas.h"

namespace kanata {

namespace {

namespace fs = std::filesystem;

// PDF pages are the page image at this resolution, so one pixel of the image is one device
// unit of the PDF page and the drawing is the same on both.
constexpr int kPdfDpi = 144;
constexpr double kPointsPerInch = 72.0;

// Vertical texts go through verticalText, all others through text, at the same origin and font.
void drawText(Canvas& canvas, const PageText& text) {
  if (text.direction == PageText::Direction::Vertical) {
    canvas.verticalText(text.origin, text.text, text.font);
  } else {
    canvas.text(text.origin, text.text, text.font);
  }
}

enum class Encoding { Image, Pdf };

struct Encoder {
  Encoding encoding = Encoding::Image;
  QByteArray format;
};

// The extension is compared lowercased and without its dot. PNG, JPEG and PDF are fixed choices.
// Any other extension is accepted only if QImageWriter lists it under that lowercase name.
// "Tune.BMP" asks for "bmp", and a name with no extension gets no encoder.
std::optional<Encoder> encoderFor(const fs::path& file) {
  std::string extension = file.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "png") return Encoder{Encoding::Image, "PNG"};
  if (extension == "jpg" || extension == "jpeg") return Encoder{Encoding::Image, "JPEG"};
  if (extension == "pdf") return Encoder{Encoding::Pdf, {}};
  const QByteArray asked = QByteArray::fromStdString(extension);
  if (!asked.isEmpty() && QImageWriter::supportedImageFormats().contains(asked)) {
    return Encoder{Encoding::Image, asked};
  }
  return std::nullopt;
}

std::string noEncoderReason(const fs::path& file) {
  // The reason keeps the extension as typed, dot and case included.
  const std::string extension = file.extension().string();
  if (extension.empty()) return "no image format for a file name without an extension";
  return "no image format for the extension \"" + extension + "\"";
}

// Runs one page after another, tells the caller, and notes what was written.
class PageRun {
 public:
  PageRun(const PageContent& content, const Score& score, int track, const AppSettings& settings,
          const fs::path& chosen, const PageProgress& progress)
      : content_(content),
        score_(score),
        track_(track),
        settings_(settings),
        chosen_(chosen),
        progress_(progress),
        plan_(planPages(content.frame(score, track, settings), score, track, settings)) {}

  // Without an encoder, every planned page is reported as failed with the same reason, and
  // progress still runs to the last page. The report is moved out, so run is for one use.
  PageExportReport run() {
    const std::optional<Encoder> encoder = encoderFor(chosen_);
    if (!encoder) {
      for (int i = 0; i < plan_.pageCount(); ++i) {
        report_.failures.push_back({pageFile(i), noEncoderReason(chosen_)});
        pageDone(i);
      }
    } else if (encoder->encoding == Encoding::Pdf) {
      writePdf();
    } else {
      writeImages(encoder->format);
    }
    return std::move(report_);
  }

 private:
  // Page indices run from 0 here; pageFilePath numbers pages from 1.
  fs::path pageFile(int index) const { return pageFilePath(chosen_, index + 1, plan_.pageCount()); }

  void pageDone(int index) const {
    // The callback gets the count of pages done and the total, and is skipped when unset.
    if (progress_) progress_(index + 1, plan_.pageCount());
  }

  void draw(QPainter& painter, int index) const {
    QtCanvas canvas(painter);
    drawPage(canvas, plan_, index, content_, score_, track_, settings_);
  }

  void writeImages(const QByteArray& format) {
    // One image for every page: each page paints all of it, starting with white.
    QImage image(plan_.frame.pageWidth, plan_.frame.pageHeight, QImage::Format_RGB32);
    for (int i = 0; i < plan_.pageCount(); ++i) {
      const fs::path file = pageFile(i);
      // One page failing to save does not stop the pages after it.
      if (const std::optional<std::string> failed = writeImage(image, i, file, format)) {
        report_.failures.push_back({file, *failed});
      } else {
        report_.written.push_back(file);
      }
      pageDone(i);
    }
  }

  // The reason the page was not written, if it was not.
  std::optional<std::string> writeImage(QImage& image, int index, const fs::path& file,
                                        const QByteArray& format) const {
    {
      // The block ends the painter before the image is saved, so the image holds the finished
      // page.
      QPainter painter(&image);
      draw(painter, index);
    }
    const Result<Done> written = saveImageFile(image, file, format);
    if (!written) return written.failure().detail;
    return std::nullopt;
  }

  void writePdf() {
    // A PDF is one file, so success or failure is recorded once, under the chosen path.
    if (const std::optional<std::string> failed = writePdfFile()) {
      report_.failures.push_back({chosen_, *failed});
    } else {
      report_.written.push_back(chosen_);
    }
  }

  std::optional<std::string> writePdfFile() const {
    // Opened before drawing, so a place that cannot be written is told at once.
    auto out = SafeFileWriter::open(chosen_);
    if (!out) {
      // Progress is still run to the end, so a progress display sees every page done.
      for (int i = 0; i < plan_.pageCount(); ++i)
        pageDone(i);
      return out.failure().detail;
    }
    // The whole PDF is built in memory and reaches the file only through the writer opened above.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
      QPdfWriter pdf(&buffer);
      pdf.setResolution(kPdfDpi);
      // At 144 dpi one pixel is half a point, so a 1000×1400 px page becomes a 500×700 pt PDF page
      // with an exact size match.
      const double pointsPerPixel = kPointsPerInch / kPdfDpi;
      pdf.setPageSize(QPageSize(
          QSizeF(plan_.frame.pageWidth * pointsPerPixel, plan_.frame.pageHeight * pointsPerPixel),
          QPageSize::Point, QString(), QPageSize::ExactMatch));
      // Zero margins let the drawing fill the PDF page exactly as it fills the image.
      pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
      QPainter painter(&pdf);
      if (!painter.isActive()) return std::string("the PDF writer could not start");
      for (int i = 0; i < plan_.pageCount(); ++i) {
        // The writer opens on its first page; each later page needs newPage first.
        if (i > 0) pdf.newPage();
        draw(painter, i);
        pageDone(i);
      }
    }
    auto written =
        out->write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // commit runs only after a successful write, so a failed write is never committed.
    if (written) written = out->commit();
    if (!written) return written.failure().detail;
    return std::nullopt;
  }

  const PageContent& content_;
  const Score& score_;
  int track_;
  const AppSettings& settings_;
  const fs::path& chosen_;
  const PageProgress& progress_;
  PagePlan plan_;
  PageExportReport report_;
};

}  // namespace

void drawPage(Canvas& canvas, const PagePlan& plan, int pageIndex, const PageContent& content,
              const Score& score, int track, const AppSettings& settings) {
  const PageFrame& frame = plan.frame;
  // Each page begins by painting its whole area white, which also clears a reused image.
  canvas.fillRect({0, 0, frame.pageWidth, frame.pageHeight}, kWhiteBrush);
  // Only page 1 carries the header texts and the content's own first-page texts.
  if (pageIndex == 0) {
    for (const PageText& text : plan.headerTexts)
      drawText(canvas, text);
    for (const PageText& text : content.firstPageTexts(score, track, settings))
      drawText(canvas, text);
  }
  // at throws for an index outside the planned pages.
  const PlannedPage& page = plan.pages.at(static_cast<std::size_t>(pageIndex));
  for (const PlacedBand& band : page.bands) {
    // Bands overlap a little; the later one's white covers the earlier one's edge.
    canvas.fillRect(band.destination, kWhiteBrush);
    canvas.setClip(band.destination);
    const Point offset = bandOffset(frame, band);
    // drawBand works in band coordinates; the offset moves them to the band's place on the page.
    canvas.translate(offset.x, offset.y);
    content.drawBand(canvas, score, track, settings, bandWindow(frame, band));
    // Undoing the translation and the clip leaves the canvas unchanged for the next band and for
    // the texts after the bands.
    canvas.translate(-offset.x, -offset.y);
    canvas.setClip(std::nullopt);
  }
  for (const PageText& line : page.songLines)
    drawText(canvas, line);
  for (const PageText& text : footerTexts(plan, pageIndex))
    drawText(canvas, text);
}

PageExportReport exportPages(const PageContent& content, const Score& score, int track,
                             const AppSettings& settings, const fs::path& chosen,
                             const PageProgress& progress) {
  // The PageRun is a temporary, so the references it keeps live only for this call.
  return PageRun(content, score, track, settings, chosen, progress).run();
}

}  // namespace kanata
