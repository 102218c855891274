/*
 * A dialog listing the main frame's child frames in the order childFrames returns them. List row i
 * stands for frame i; activateSelected and closeSelected depend on this, reading childFrames again
 * and indexing it by the current row. Activating accepts and closes the dialog, while closing a
 * window refills the list.
 */
#include "app/shell/window_list_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_common.h"
#include "app/shell/child_frame.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_strings.h"

namespace kanata {

namespace {
constexpr int32_t kIdList = 1000;
}  // namespace

WindowListDialog::WindowListDialog(CMainFrame& mainFrame)
    : QDialog(&mainFrame), mainFrame_(mainFrame) {
  setObjectName(controlName(cmd::kWindowList));
  setWindowTitle(qtText(kWindowListCaption));
  auto* layout = new QHBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName(controlName(kIdList));
  layout->addWidget(list_, 1);
  auto* buttons = new QVBoxLayout;
  auto* activate = new QPushButton(qtText(kActivateWindow), this);
  auto* closeWindow = new QPushButton(qtText(kCloseWindow), this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(controlName(kIdOk));
  buttons->addWidget(activate);
  buttons->addWidget(closeWindow);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  connect(activate, &QPushButton::clicked, this, &WindowListDialog::activateSelected);
  connect(list_, &QListWidget::itemDoubleClicked, this, &WindowListDialog::activateSelected);
  connect(closeWindow, &QPushButton::clicked, this, &WindowListDialog::closeSelected);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  refill();
}

void WindowListDialog::refill() {
  list_->clear();
  // The active frame's row is preselected, so pressing Activate at once keeps the current window.
  const CChildFrame* active = mainFrame_.activeChild();
  for (CChildFrame* frame : mainFrame_.childFrames()) {
    list_->addItem(frame->caption());
    list_->item(list_->count() - 1)->setToolTip(frame->title());
    if (frame == active) list_->setCurrentRow(list_->count() - 1);
  }
}

void WindowListDialog::activateSelected() {
  const int row = list_->currentRow();
  const auto frames = mainFrame_.childFrames();
  // currentRow is -1 when nothing is selected. The upper bound guards against a frame list that
  // has become shorter than the list shown.
  if (row < 0 || row >= static_cast<int>(frames.size())) return;
  mainFrame_.activateChild(*frames[static_cast<std::size_t>(row)]);
  // The dialog is accepted only after a frame was activated.
  accept();
}

void WindowListDialog::closeSelected() {
  const int row = list_->currentRow();
  const auto frames = mainFrame_.childFrames();
  if (row < 0 || row >= static_cast<int>(frames.size())) return;
  // The child frame's parent widget is closed rather than the frame itself. Its close can still be
  // refused by that widget's close handling.
  frames[static_cast<std::size_t>(row)]->parentWidget()->close();
  // The list is rebuilt from childFrames, so it shows whatever windows remain.
  refill();
}

}  // namespace kanata
