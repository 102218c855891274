// instgen OUTDIR: draws the thirteen instrument pictures of the instrument diagram and the note
// panel and writes <id>.png into OUTDIR (220 × 60, with alpha).
// instgen --check DIR: fails unless DIR holds exactly those pictures, each as instgen draws it
// now. Antialiased edges come out a level apart on different processors, so each channel of a
// pixel may differ by kEdgeTolerance.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "picture_kit.h"
#include "pictures.h"
#include "render/diagram/instrument_mark_places.h"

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

constexpr int kEdgeTolerance = 2;

QImage drawPicture(const Picture& picture) {
  QImage image = kanata::instgen::blankPicture();
  {
    // The painter is scoped so that it finishes painting before the image is converted and
    // returned; the conversion to ARGB32 gives the same pixel format that checkPictures converts
    // the committed file to, so the two can be compared pixel by pixel.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.paint(painter);
  }
  return image.convertToFormat(QImage::Format_ARGB32);
}

QString fileName(int id) {
  return QStringLiteral("%1.png").arg(id);
}

bool writePicture(const QDir& outDir, const Picture& picture, int id) {
  const QString path = outDir.filePath(fileName(id));
  if (!drawPicture(picture).save(path, "PNG")) {
    std::fprintf(stderr, "instgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s: %s\n", picture.name, qPrintable(path));
  return true;
}

// Both images must be ARGB32 so that each scan line reads as an array of QRgb. The four shifts
// take blue, green, red and alpha in turn. For example, an alpha of 128 against 130 passes, but
// 128 against 131 exceeds kEdgeTolerance and fails the whole picture.
bool samePicture(const QImage& drawn, const QImage& committed) {
  // A picture of another size fails at once, before any scan line is read.
  if (drawn.size() != committed.size()) return false;
  for (int y = 0; y < drawn.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(committed.constScanLine(y));
    for (int x = 0; x < drawn.width(); ++x) {
      for (const int shift : {0, 8, 16, 24}) {
        const int channelA = static_cast<int>((a[x] >> shift) & 0xFF);
        const int channelB = static_cast<int>((b[x] >> shift) & 0xFF);
        if (std::abs(channelA - channelB) > kEdgeTolerance) return false;
      }
    }
  }
  return true;
}

// Every kind is checked, and the check does not stop at the first fault, so one run reports all
// missing and stale pictures. The names collected in expected then let the second loop flag stray
// files.
int checkPictures(const QDir& dir) {
  bool current = true;
  QStringList expected;
  for (std::size_t kind = 0; kind < kPictures.size(); ++kind) {
    const QString name = fileName(kanata::kInstrumentPictureIds[kind]);
    expected << name;
    const QImage committed(dir.filePath(name));
    if (committed.isNull()) {
      std::fprintf(stderr, "instgen: %s is missing\n", qPrintable(dir.filePath(name)));
      current = false;
    } else if (!samePicture(drawPicture(kPictures[kind]),
                            committed.convertToFormat(QImage::Format_ARGB32))) {
      std::fprintf(stderr, "instgen: %s differs from what instgen draws\n", qPrintable(name));
      current = false;
    }
  }
  // Only *.png files count as strays; other files in the folder are ignored.
  for (const QString& name : dir.entryList({QStringLiteral("*.png")}, QDir::Files)) {
    if (!expected.contains(name)) {
      std::fprintf(stderr, "instgen: %s is not an instrument picture\n", qPrintable(name));
      current = false;
    }
  }
  // A single hint follows all the individual messages, and the exit code is 1 if any check failed.
  if (!current)
    std::fprintf(stderr, "instgen: run instgen %s and commit the pictures\n",
                 qPrintable(dir.path()));
  return current ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Check mode needs exactly three arguments with --check first; any other count except two is a
  // usage error with exit code 2.
  const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: instgen OUTDIR | instgen --check DIR\n");
    return 2;
  }
  // A drawing tool with no window: run without a display unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The folder is the last argument in both modes: argv[1] when writing, argv[2] when checking.
  const char* folder = argv[argc - 1];
  const QDir outDir(QString::fromLocal8Bit(folder));
  if (!outDir.exists()) {
    std::fprintf(stderr, "instgen: no such folder %s\n", folder);
    return 1;
  }
  if (check) return checkPictures(outDir);
  bool written = true;
  // writePicture comes before && so that every picture is still written after an earlier failure;
  // the result only records whether any write failed.
  for (std::size_t kind = 0; kind < kPictures.size(); ++kind)
    written = writePicture(outDir, kPictures[kind], kanata::kInstrumentPictureIds[kind]) && written;
  return written ? 0 : 1;
}
