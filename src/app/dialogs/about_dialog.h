#pragma once
// The About box (dialog 100, "バージョン情報"): the program's description and version (1001), its
// copyright (1002) and a link button to the project page (1033), opened in the browser.

#include <QDialog>
#include <QString>

namespace kanata {

// "彼方歌道 Ver 2.4.4": FileDescription, " Ver ", ProductVersion.
QString aboutVersionText();

class CkanataDialogAbout : public QDialog {
 public:
  explicit CkanataDialogAbout(QWidget* parent = nullptr);
};

}  // namespace kanata
