#pragma once
// The toolbar customisation (cmd::kCustomize, "カスタマイズ..."): which buttons each toolbar shows.
// The track selector always stays.

#include <QDialog>
#include <QStringList>
#include <utility>
#include <vector>

class QCheckBox;

namespace kanata {

class CMainFrame;

class CustomizeDialog : public QDialog {
 public:
  explicit CustomizeDialog(CMainFrame& mainFrame);

  // The buttons left unticked, as hiddenButtonKey values.
  QStringList hiddenButtons() const;

 private:
  std::vector<std::pair<QString, QCheckBox*>> boxes_;
};

}  // namespace kanata
