/*
 * Supplies the real modal windows behind ShellPrompts, and the text shown for a Failure.
 * interactive fills each function with a blocking call: a QMessageBox titled with the application
 * title, a QFileDialog in open or save mode, QDialog::exec, or QDesktopServices::openUrl.
 */
#include "app/shell/shell_prompts.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>

#include "app/shell/shell_strings.h"
#include "core/string_table.h"
#include "render/kit/qt_text.h"

namespace kanata {

namespace {

QMessageBox::StandardButton showMessage(QWidget* parent, const MessageRequest& request) {
  QMessageBox box(request.icon, qtText(kAppTitle), request.text, request.buttons, parent);
  // NoButton leaves the choice of default button to Qt.
  if (request.defaultButton != QMessageBox::NoButton) box.setDefaultButton(request.defaultButton);
  // exec returns the standard button that was pressed, as an int.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString runFileDialog(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, request.caption, request.initialPath, request.filter);
  dialog.setAcceptMode(mode);
  // ExistingFile lets the open dialog accept only a file that exists; AnyFile lets the save dialog
  // accept a new name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  // A rejected dialog or an empty selection returns an empty QString, which callers read as
  // cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString failureText(const Failure& failure) {
  // The string-table text wins; the detail is used only when that text is empty.
  if (const std::string message = failureMessage(failure); !message.empty())
    return QString::fromStdString(message);
  return QString::fromStdString(failure.detail);
}

ShellPrompts ShellPrompts::interactive() {
  ShellPrompts prompts;
  prompts.message = showMessage;
  prompts.openFileName = [](QWidget* parent, const FileRequest& request) {
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
  };
  prompts.saveFileName = [](QWidget* parent, const FileRequest& request) {
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
  };
  prompts.runDialog = [](QDialog& dialog) { return dialog.exec(); };
  prompts.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return prompts;
}

}  // namespace kanata
