/*
 * Maps each manual page to its HTML file name and finds that file on disk. manualUrl goes through
 * the folders from manualFolders in order. In each folder it tries the requested language first
 * and then the other one, and returns the first file that exists as a canonical local URL.
 * manualLanguage gives "ja" only when the program runs in Japanese, and "en" otherwise.
 */
#include "app/shell/manual_pages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <array>

#include "core/language.h"

namespace kanata {

namespace {

// One row of the lookup table, tying a page to its file name inside a language folder.
struct PageFile {
  ManualPage page;
  std::string_view file;
};

constexpr std::array kPageFiles = {
    PageFile{ManualPage::Index, "index.html"},
    PageFile{ManualPage::FirstSteps, "first-steps.html"},
    PageFile{ManualPage::Grid, "grid.html"},
    PageFile{ManualPage::Ruler, "ruler.html"},
    PageFile{ManualPage::Preview, "preview.html"},
    PageFile{ManualPage::NotePanel, "note-panel.html"},
    PageFile{ManualPage::TrackInfo, "track-info.html"},
    PageFile{ManualPage::FullScore, "full-score.html"},
};

// Where the manual may be: beside an installed program (PREFIX/bin → PREFIX/share), in the
// build tree (build/src/app → build/share), then the system's data folders.
QStringList manualFolders() {
  const QString bin = QCoreApplication::applicationDirPath();
  QStringList folders{bin + QStringLiteral("/../share/kanata/manual"),
                      bin + QStringLiteral("/../../share/kanata/manual")};
  folders << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                       QStringLiteral("kanata/manual"),
                                       QStandardPaths::LocateDirectory);
  return folders;
}

}  // namespace

std::string_view manualPageFile(ManualPage page) {
  for (const PageFile& entry : kPageFiles)
    if (entry.page == page) return entry.file;
  // A page with no row in the table falls back to the first row, index.html.
  return kPageFiles.front().file;
}

QString manualLanguage() {
  return currentLanguage() == Language::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
}

QUrl manualUrl(ManualPage page, const QString& language) {
  // Any language that is not "ja" gets "ja" as its fallback, so "fr" tries fr and then ja.
  const QString other =
      language == QStringLiteral("ja") ? QStringLiteral("en") : QStringLiteral("ja");
  const QString file = QString::fromLatin1(manualPageFile(page).data(),
                                           static_cast<qsizetype>(manualPageFile(page).size()));
  // Folder order outranks language: an earlier folder holding only the other language wins over a
  // later folder holding the requested one.
  for (const QString& folder : manualFolders()) {
    for (const QString& lang : {language, other}) {
      const QFileInfo found(folder + QLatin1Char('/') + lang + QLatin1Char('/') + file);
      // The canonical path resolves the ".." parts of the candidate folders into a plain absolute
      // path.
      if (found.isFile()) return QUrl::fromLocalFile(found.canonicalFilePath());
    }
  }
  return {};
}

}  // namespace kanata
