#pragma once
// The user manual: HTML pages installed with the program (share/kanata/manual/<language>/), one
// for the first steps and one for each pane, which F1 opens for the pane that has the focus.

#include <QString>
#include <QUrl>
#include <string_view>

namespace kanata {

enum class ManualPage {
  Index,
  FirstSteps,
  Grid,       // the editing grid and its row header
  Ruler,      // the ruler and its head
  Preview,    // the notation preview and the track's name beside it
  NotePanel,  // the note property panel
  TrackInfo,  // the track information and the instrument diagram
  FullScore,
};

// The page's file name: "grid.html".
std::string_view manualPageFile(ManualPage page);

// The manual's language: the program's, "ja" or "en".
QString manualLanguage();

// The page in the manual installed beside the program (or copied into the build tree), in
// `language`, else in the other language; an empty URL when no manual is found.
QUrl manualUrl(ManualPage page, const QString& language = manualLanguage());

}  // namespace kanata
