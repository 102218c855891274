/*
 * Routes each guarded field's refusals to showNotice, which fills one notice label and emits
 * inputRefused.
 */
#include "app/dialogs/dialog_text_entry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/dialogs/text_input_filter.h"

namespace kanata {

void TextEntryDialog::guardTextInput(QLineEdit* edit, int32_t maxLength) {
  attachTextInputFilter(edit, maxLength, [this](const QString& message) { showNotice(message); });
}

void TextEntryDialog::guardTextInput(QPlainTextEdit* edit, int32_t maxLength) {
  attachTextInputFilter(edit, maxLength, [this](const QString& message) { showNotice(message); });
}

QLabel* TextEntryDialog::noticeLabel() {
  // Created on the first call only; later calls return the same label.
  if (notice_ == nullptr) {
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("inputNotice"));
    notice_->setWordWrap(true);
    notice_->setStyleSheet(QStringLiteral("color: #c00000;"));
    notice_->hide();
  }
  return notice_;
}

void TextEntryDialog::showNotice(const QString& message) {
  // Stored before the signal is emitted, so a receiver that asks inputNotice() already sees this
  // message.
  noticeText_ = message;
  QLabel* label = noticeLabel();
  label->setText(message);
  label->show();
  emit inputRefused(message);
}

}  // namespace kanata
