/*
 * Turns planned pages into files. PageRun plans once from the content's frame and picks an encoder
 * by the file's extension. It writes an image or SVG per page, or one PDF holding every page,
 * recording each written file or failure and telling progress after each page. drawSheet scales a
 * sheet to device px, and drawPage lays out one page's texts and bands; firstPagePicture reuses
 * both.
 */
#include "render/page/page_export.h"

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
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "core/safe_file.h"
#include "render/kit/image_file.h"
#include "render/kit/qt_canvas.h"
#include "render/page/page_print.h"

namespace kanata {

namespace {

namespace fs = std::filesystem;

// The PDF's device units: fine enough that the page's px land on them without visible rounding.
constexpr int kPdfDpi = 144;

// Vertical texts go through verticalText and all others through text, both at the stored origin.
void drawText(Canvas& canvas, const PageText& text) {
  if (text.direction == PageText::Direction::Vertical) {
    canvas.verticalText(text.origin, text.text, text.font);
  } else {
    canvas.text(text.origin, text.text, text.font);
  }
}

enum class Encoding { Image, Pdf, Svg };

struct Encoder {
  Encoding encoding = Encoding::Image;
  QByteArray format;
};

// The extension is taken without its dot and lower-cased: "Song.JPG" gives "jpg" and so JPEG.
// Beyond the fixed names, any extension Qt's image writer lists is used as its format. No
// extension, or an unknown one, gives none.
std::optional<Encoder> encoderFor(const fs::path& file) {
  std::string extension = file.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "png") return Encoder{Encoding::Image, "PNG"};
  if (extension == "jpg" || extension == "jpeg") return Encoder{Encoding::Image, "JPEG"};
  if (extension == "pdf") return Encoder{Encoding::Pdf, {}};
  if (extension == "svg") return Encoder{Encoding::Svg, {}};
  const QByteArray asked = QByteArray::fromStdString(extension);
  if (!asked.isEmpty() && QImageWriter::supportedImageFormats().contains(asked)) {
    return Encoder{Encoding::Image, asked};
  }
  return std::nullopt;
}

// The reason quotes the extension with its dot, as the path gives it.
std::string noEncoderReason(const fs::path& file) {
  const std::string extension = file.extension().string();
  if (extension.empty()) return "no image format for a file name without an extension";
  return "no image format for the extension \"" + extension + "\"";
}

// Runs one page after another, tells the caller, and notes what was written.
class PageRun {
 public:
  // The dpi is clamped, and the pages are planned here, so the count is known before encoding
  // starts; a missing layout uses PrintLayout's defaults.
  PageRun(const PageContent& content, const Score& score, int track, const AppSettings& settings,
          const fs::path& chosen, const PageProgress& progress, const PageExportOptions& options)
      : content_(content),
        score_(score),
        track_(track),
        settings_(settings),
        chosen_(chosen),
        progress_(progress),
        dpi_(std::clamp(options.dpi, kMinExportDpi, kMaxExportDpi)),
        plan_(planPages(content.frame(score, track, settings), score, track, settings,
                        options.layout ? *options.layout : PrintLayout{})) {}

  PageExportReport run() {
    const std::optional<Encoder> encoder = encoderFor(chosen_);
    // With no encoder nothing is drawn, but each page still gets a failure entry and a progress
    // call, so the caller's count runs to the end.
    if (!encoder) {
      for (int i = 0; i < plan_.pageCount(); ++i) {
        report_.failures.push_back({pageFile(i), noEncoderReason(chosen_)});
        pageDone(i);
      }
    } else if (encoder->encoding == Encoding::Pdf) {
      writePdf();
    } else if (encoder->encoding == Encoding::Svg) {
      writeSvgs();
    } else {
      writeImages(encoder->format);
    }
    return std::move(report_);
  }

 private:
  // Passes a 1-based page number and the page count, for the numbered file name.
  fs::path pageFile(int index) const { return pageFilePath(chosen_, index + 1, plan_.pageCount()); }

  void pageDone(int index) const {
    // An empty progress callback is skipped.
    if (progress_) progress_(index + 1, plan_.pageCount());
  }

  // Device px per sheet px: the export dpi over the reference dpi.
  double devicePerSheet() const { return static_cast<double>(dpi_) / kReferenceDpi; }
  int deviceWidth() const { return sheetPixels(plan_.sheet.width, dpi_); }
  int deviceHeight() const { return sheetPixels(plan_.sheet.height, dpi_); }

  void draw(QPainter& painter, int index, double devicePerSheet) const {
    drawSheet(painter, plan_, index, content_, score_, track_, settings_, devicePerSheet);
  }

  void writeImages(const QByteArray& format) {
    // One image for every page: each page paints all of it, starting with white.
    QImage image(deviceWidth(), deviceHeight(), QImage::Format_RGB32);
    // A failed page is recorded and does not stop the later pages.
    for (int i = 0; i < plan_.pageCount(); ++i) {
      const fs::path file = pageFile(i);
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
      // The painter ends with this scope, before the image is saved.
      QPainter painter(&image);
      draw(painter, index, devicePerSheet());
    }
    const Result<Done> written = saveImageFile(image, file, format);
    if (!written) return written.failure().detail;
    return std::nullopt;
  }

  void writeSvgs() {
    for (int i = 0; i < plan_.pageCount(); ++i) {
      const fs::path file = pageFile(i);
      if (const std::optional<std::string> failed = writeSvg(i, file)) {
        report_.failures.push_back({file, *failed});
      } else {
        report_.written.push_back(file);
      }
      pageDone(i);
    }
  }

  std::optional<std::string> writeSvg(int index, const fs::path& file) const {
    // The SVG is built in memory and written only when complete, so a generator that cannot start
    // leaves no file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      // Size and view box are both in device px at the export dpi.
      svg.setSize(QSize(deviceWidth(), deviceHeight()));
      svg.setViewBox(QRect(0, 0, deviceWidth(), deviceHeight()));
      svg.setResolution(dpi_);
      svg.setTitle(QString::fromStdString(plan_.footerName));
      QPainter painter;
      if (!painter.begin(&svg)) return std::string("the SVG writer could not start");
      draw(painter, index, devicePerSheet());
      // Ended inside the generator's scope, so every byte is in the buffer before the write.
      painter.end();
    }
    const Result<Done> written = writeFileSafely(
        file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written) return written.failure().detail;
    return std::nullopt;
  }

  // The whole PDF gets one report entry under the chosen name.
  void writePdf() {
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
      // Progress still runs through every page when the file cannot be opened.
      for (int i = 0; i < plan_.pageCount(); ++i)
        pageDone(i);
      return out.failure().detail;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
      QPdfWriter pdf(&buffer);
      pdf.setResolution(kPdfDpi);
      // The paper's own size; a sheet of other proportions (the sanshin's) is centred on it.
      const PaperSize paper = paperSize(plan_.sheet.paper);
      // A landscape sheet swaps the paper's sides. The sizes are in tenths of a mm, so 1000
      // becomes 100 mm.
      const bool landscape = plan_.sheet.width > plan_.sheet.height;
      const double across = paper.widthMm10 / 10.0;
      const double down = paper.heightMm10 / 10.0;
      pdf.setPageSize(QPageSize(landscape ? QSizeF(down, across) : QSizeF(across, down),
                                QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
      // With zero margins, the writer's width and height cover the whole paper.
      pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
      QPainter painter(&pdf);
      if (!painter.isActive()) return std::string("the PDF writer could not start");
      // place gives the sheet's spot on the device page. Its width over the sheet's width is the
      // scale each page is drawn at, and its corner is the offset.
      const Rect place = fitPage(plan_.sheet.width, plan_.sheet.height, pdf.width(), pdf.height());
      for (int i = 0; i < plan_.pageCount(); ++i) {
        // A new page is started before each page except the first.
        if (i > 0) pdf.newPage();
        // Saved and restored per page, so the translations do not add up.
        painter.save();
        painter.translate(place.left, place.top);
        draw(painter, i, static_cast<double>(place.width()) / plan_.sheet.width);
        painter.restore();
        pageDone(i);
      }
    }
    auto written =
        out->write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // The file is committed only after every byte was written.
    if (written) written = out->commit();
    if (!written) return written.failure().detail;
    return std::nullopt;
  }

  const PageContent& content_;
  const Score& score_;
  int track_;
  const AppSettings& settings_;
  // chosen_ and progress_ refer to exportPages' arguments; the run ends within that call.
  const fs::path& chosen_;
  const PageProgress& progress_;
  int dpi_;
  PagePlan plan_;
  PageExportReport report_;
};

}  // namespace

// Scales sheet px to device px. A sheet that is not plain is first painted white, moved in by its
// margin and scaled by scalePercent (90 gives 0.9). The restore undoes all of it.
void drawSheet(QPainter& painter, const PagePlan& plan, int pageIndex, const PageContent& content,
               const Score& score, int track, const AppSettings& settings, double devicePerSheet) {
  painter.save();
  painter.scale(devicePerSheet, devicePerSheet);
  const PageSheet& sheet = plan.sheet;
  if (!sheet.isPlain()) {
    painter.fillRect(QRect(0, 0, sheet.width, sheet.height), Qt::white);
    painter.translate(sheet.margin, sheet.margin);
    const double scale = sheet.scalePercent / 100.0;
    painter.scale(scale, scale);
  }
  {
    // The canvas ends before the painter's state is restored.
    QtCanvas canvas(painter);
    drawPage(canvas, plan, pageIndex, content, score, track, settings);
  }
  painter.restore();
}

// The whole track is planned, but only page 0 is drawn, on a picture filled white.
QImage firstPagePicture(const PageContent& content, const Score& score, int track,
                        const AppSettings& settings, const PrintLayout& layout, int dpi) {
  const PagePlan plan =
      planPages(content.frame(score, track, settings), score, track, settings, layout);
  QImage image(sheetPixels(plan.sheet.width, dpi), sheetPixels(plan.sheet.height, dpi),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  drawSheet(painter, plan, 0, content, score, track, settings,
            static_cast<double>(dpi) / kReferenceDpi);
  return image;
}

// Draws in this order: a white page; page 1's header and the family's texts; each band; then the
// song lines and footer texts, which lie over the bands.
void drawPage(Canvas& canvas, const PagePlan& plan, int pageIndex, const PageContent& content,
              const Score& score, int track, const AppSettings& settings) {
  const PageFrame& frame = plan.frame;
  canvas.fillRect({0, 0, frame.pageWidth, frame.pageHeight}, kWhiteBrush);
  if (pageIndex == 0) {
    for (const PageText& text : plan.headerTexts)
      drawText(canvas, text);
    for (PageText text : content.firstPageTexts(score, track, settings)) {
      // Family texts come in page coordinates and are moved right by the plan's rightShift.
      text.origin.x += plan.rightShift;
      drawText(canvas, text);
    }
  }
  // at() throws for a page index outside the plan.
  const PlannedPage& page = plan.pages.at(static_cast<std::size_t>(pageIndex));
  for (const PlacedBand& band : page.bands) {
    // Bands overlap a little; the later one's white covers the earlier one's edge.
    canvas.fillRect(band.destination, kWhiteBrush);
    canvas.setClip(band.destination);
    // Each band is drawn in its own coordinates inside its clip, and both are undone, so the next
    // band starts from page coordinates.
    const Point offset = bandOffset(frame, band);
    canvas.translate(offset.x, offset.y);
    // bandWindow gives the part of the band on this page, so the family makes only the calls that
    // can reach it.
    content.drawBand(canvas, score, track, settings, bandWindow(frame, band));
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
                             const PageProgress& progress, const PageExportOptions& options) {
  // The run is a temporary, so its references end with this call.
  return PageRun(content, score, track, settings, chosen, progress, options).run();
}

}  // namespace kanata
