#pragma once
// The window list (cmd::kWindowList): every open document window, to bring one to the front or
// close it.

#include <QDialog>

class QListWidget;

namespace kanata {

class CMainFrame;

class WindowListDialog : public QDialog {
 public:
  explicit WindowListDialog(CMainFrame& mainFrame);

 private:
  void refill();
  void activateSelected();
  void closeSelected();

  CMainFrame& mainFrame_;
  QListWidget* list_ = nullptr;
};

}  // namespace kanata
