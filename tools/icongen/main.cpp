// icongen OUTDIR: draws the program's icon and writes kanata-<size>.png for every size desktops
// use and kanata.svg into OUTDIR. Run it again after changing the drawing and commit the files
// it writes (packaging/icons).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <cstdio>

#include "app_icon.h"

namespace {

using kanata::icongen::kIconUnits;
using kanata::icongen::paintAppIcon;

bool writePng(const QDir& outDir, int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.scale(pixels / kIconUnits, pixels / kIconUnits);
    paintAppIcon(painter, pixels);
  }
  const QString path = outDir.filePath(QStringLiteral("kanata-%1.png").arg(pixels));
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

bool writeSvg(const QDir& outDir) {
  const QString path = outDir.filePath(QStringLiteral("kanata.svg"));
  const auto side = static_cast<int>(kIconUnits);
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(side, side));
  svg.setViewBox(QRect(0, 0, side, side));
  svg.setTitle(QStringLiteral("Kanata"));
  {
    QPainter painter;
    if (!painter.begin(&svg)) {
      std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(path));
      return false;
    }
    paintAppIcon(painter, 0);
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icongen OUTDIR\n");
    return 2;
  }
  // A drawing tool with no window: run without a display unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir outDir(QString::fromLocal8Bit(argv[1]));
  if (!outDir.exists()) {
    std::fprintf(stderr, "icongen: no such folder %s\n", argv[1]);
    return 1;
  }
  bool written = true;
  for (const int pixels : kanata::icongen::kIconSizes)
    written = writePng(outDir, pixels) && written;
  written = writeSvg(outDir) && written;
  return written ? 0 : 1;
}
