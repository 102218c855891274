#pragma once
// Everything the frame asks the user through a modal window: message boxes, file dialogs and
// the command dialogs. Held as functions so a test can answer them without a modal loop; the
// defaults show the real windows.

#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <functional>

#include "core/result.h"

class QDialog;
class QWidget;

namespace kanata {

struct MessageRequest {
  QMessageBox::Icon icon = QMessageBox::Information;
  QString text;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

struct FileRequest {
  QString caption;
  QString filter;         // Qt form, see qtFileFilter
  QString defaultSuffix;  // added when the typed name has none
  QString initialPath;
};

struct ShellPrompts {
  // Shows a message; returns the button pressed.
  std::function<QMessageBox::StandardButton(QWidget* parent, const MessageRequest&)> message;
  // An existing file to read, or empty when cancelled.
  std::function<QString(QWidget* parent, const FileRequest&)> openFileName;
  // A file to write (the dialog asks before replacing one), or empty when cancelled.
  std::function<QString(QWidget* parent, const FileRequest&)> saveFileName;
  // Runs a command dialog modally; returns QDialog::Accepted or Rejected.
  std::function<int(QDialog&)> runDialog;
  // Opens a page in the system's browser (the manual); false when none could be started.
  std::function<bool(const QUrl&)> openUrl;

  // The real windows.
  static ShellPrompts interactive();
};

// What a failure tells the user: its string-table text, or its detail when it has none.
QString failureText(const Failure& failure);

}  // namespace kanata
