#pragma once
// A dialog with text fields of the score: every field is guarded by the text input filter, and
// the explanation of a refused character is shown under the fields and handed on to whoever
// shows status texts (the main window's status bar).

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kanata {

class TextEntryDialog : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

  // The last explanation, empty while nothing was refused.
  QString inputNotice() const { return noticeText_; }

 signals:
  // Characters the user typed or pasted were left out; `message` says which and why.
  void inputRefused(const QString& message);

 protected:
  // Attach after filling the field (see attachTextInputFilter).
  void guardTextInput(QLineEdit* edit, int32_t maxLength);
  void guardTextInput(QPlainTextEdit* edit, int32_t maxLength);
  // The label the explanations appear in, hidden until the first one; the dialog places it
  // under its fields.
  QLabel* noticeLabel();

 private:
  void showNotice(const QString& message);

  QLabel* notice_ = nullptr;
  QString noticeText_;
};

}  // namespace kanata
