// glyphgen OUTDIR: draws every glyph sheet of the program and writes <id>.png into OUTDIR, the
// screen sheet and the page sheet (twice the cell size) of each table.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <array>
#include <cstdio>
#include <functional>

#include "biwa_sheets.h"
#include "cell_painter.h"
#include "gagaku_sheets.h"
#include "koto_sheets.h"
#include "narimono_sheets.h"
#include "note_value_sheets.h"
#include "sanshin_sheets.h"
#include "shakuhachi_sheets.h"
#include "shamisen_sheets.h"

namespace {

using kanata::glyphgen::SheetTable;

// One entry per family table.
const std::array<std::reference_wrapper<const SheetTable>, 9> kTables = {
    kanata::glyphgen::shakuhachiNoteSheet(),
    kanata::glyphgen::shakuhachiMarkSheet(),
    kanata::glyphgen::hichirikiSheet(),
    kanata::glyphgen::ryutekiSheet(),
    kanata::glyphgen::shoSheet(),
    kanata::glyphgen::noteValueSheet(),
    kanata::glyphgen::shamisenSheet(),
    kanata::glyphgen::kotoSheet(),
    kanata::glyphgen::narimonoSheet(),
};

// Sheets painted whole, not cell by cell from a table.
const std::array<std::reference_wrapper<const kanata::glyphgen::PaintedSheet>, 2> kPainted = {
    kanata::glyphgen::sanshinSheet(),
    kanata::glyphgen::biwaSheet(),
};

bool writeSheet(const QDir& outDir, const char* name, int id, const QImage& sheet) {
  const QString path = outDir.filePath(QStringLiteral("%1.png").arg(id));
  if (!sheet.save(path, "PNG")) {
    std::fprintf(stderr, "glyphgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s: %s (%dx%d)\n", name, qPrintable(path), sheet.width(), sheet.height());
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: glyphgen OUTDIR\n");
    return 2;
  }
  // A drawing tool with no window: run without a display unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir outDir(QString::fromLocal8Bit(argv[1]));
  if (!outDir.exists()) {
    std::fprintf(stderr, "glyphgen: no such folder %s\n", argv[1]);
    return 1;
  }
  bool written = true;
  for (const SheetTable& table : kTables) {
    written = writeSheet(outDir, table.name, table.sheet.screenId,
                         kanata::glyphgen::paintSheet(table, table.sheet.screenCell)) &&
              written;
    written = writeSheet(outDir, table.name, table.sheet.pageId,
                         kanata::glyphgen::paintSheet(table, table.sheet.pageCell())) &&
              written;
  }
  for (const kanata::glyphgen::PaintedSheet& painted : kPainted) {
    written = writeSheet(outDir, painted.name, painted.screenId,
                         kanata::glyphgen::paintSheet(painted, 1)) &&
              written;
    written = writeSheet(outDir, painted.name, painted.pageId,
                         kanata::glyphgen::paintSheet(painted, 2)) &&
              written;
  }
  return written ? 0 : 1;
}
