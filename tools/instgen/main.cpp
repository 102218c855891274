// instgen OUTDIR: draws the thirteen instrument pictures of the instrument diagram and the note
// panel and writes <id>.png into OUTDIR (220 × 60, with alpha).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <cstdio>

#include "picture_kit.h"
#include "pictures.h"
#include "render/instrument_mark_places.h"

namespace {

using Paint = void (*)(QPainter&);

struct Picture {
  const char* name;
  Paint paint;
};

// By InstrumentKind 0..12, in the order of kInstrumentPictureIds.
constexpr std::array<Picture, kanata::kInstrumentPictureIds.size()> kPictures{{
    {"shakuhachi", kanata::instgen::paintShakuhachi},
    {"shinobue", kanata::instgen::paintShinobue},
    {"shamisen", kanata::instgen::paintShamisen},
    {"koto", kanata::instgen::paintKoto},
    {"17-string koto", kanata::instgen::paintKoto17},
    {"taishogoto", kanata::instgen::paintTaishogoto},
    {"sanshin", kanata::instgen::paintSanshin},
    {"wadaiko", kanata::instgen::paintWadaiko},
    {"narimono", kanata::instgen::paintNarimono},
    {"biwa", kanata::instgen::paintBiwa},
    {"hichiriki", kanata::instgen::paintHichiriki},
    {"ryuteki", kanata::instgen::paintRyuteki},
    {"sho", kanata::instgen::paintSho},
}};

bool writePicture(const QDir& outDir, const Picture& picture, int id) {
  QImage image = kanata::instgen::blankPicture();
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.paint(painter);
  }
  const QString path = outDir.filePath(QStringLiteral("%1.png").arg(id));
  if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
    std::fprintf(stderr, "instgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s: %s\n", picture.name, qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: instgen OUTDIR\n");
    return 2;
  }
  // A drawing tool with no window: run without a display unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir outDir(QString::fromLocal8Bit(argv[1]));
  if (!outDir.exists()) {
    std::fprintf(stderr, "instgen: no such folder %s\n", argv[1]);
    return 1;
  }
  bool written = true;
  for (std::size_t kind = 0; kind < kPictures.size(); ++kind)
    written = writePicture(outDir, kPictures[kind], kanata::kInstrumentPictureIds[kind]) && written;
  return written ? 0 : 1;
}
