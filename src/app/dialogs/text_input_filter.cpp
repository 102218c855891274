#include "app/dialogs/text_input_filter.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringView>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace kanata {

namespace {

struct FilteredInput {
  QString text;
  std::string refused;
};

FilteredInput filtered(const QString& text, TextInputField field) {
  TextInputFilterResult result = filterTextInput(text.toStdString(), field);
  return {QString::fromStdString(result.text), std::move(result.refused)};
}

void report(const InputRefusedHandler& onRefused, const std::string& refused) {
  if (!refused.empty() && onRefused)
    onRefused(QString::fromStdString(refusedInputMessage(refused)));
}

// Where an edit put its new text: [start, end) of `text`, which was `old` before. The cursor
// stands at the end of what was typed or pasted; everything after it is as before. When that
// does not hold (an undo, say), the range is what differs between the two texts.
std::pair<qsizetype, qsizetype> insertedRange(const QString& old, const QString& text,
                                              qsizetype cursor) {
  qsizetype suffix = text.size() - cursor;
  const bool cursorAtEnd = suffix >= 0 && suffix <= old.size() &&
                           QStringView(text).right(suffix) == QStringView(old).right(suffix);
  const qsizetype shorter = std::min(old.size(), text.size());
  if (!cursorAtEnd) {
    suffix = 0;
    while (suffix < shorter && old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix])
      ++suffix;
  }
  qsizetype prefix = 0;
  while (prefix < shorter - suffix && old[prefix] == text[prefix])
    ++prefix;
  // Never split a surrogate pair.
  if (prefix > 0 && text[prefix - 1].isHighSurrogate()) --prefix;
  qsizetype end = text.size() - suffix;
  if (end < text.size() && end > prefix && text[end].isLowSurrogate()) ++end;
  return {prefix, end};
}

}  // namespace

void attachTextInputFilter(QLineEdit* edit, int32_t maxLength, InputRefusedHandler onRefused) {
  edit->setMaxLength(std::max<int>(maxLength, static_cast<int>(edit->text().size())));
  // textEdited comes only from the user, after each change. Only what the change put in is
  // filtered, so whatever the program filled in stays as it is.
  QObject::connect(edit, &QLineEdit::textEdited, edit,
                   [edit, previous = edit->text(),
                    onRefused = std::move(onRefused)](const QString& text) mutable {
                     const auto [start, end] =
                         insertedRange(previous, text, edit->cursorPosition());
                     const QString inserted = text.mid(start, end - start);
                     const FilteredInput kept = filtered(inserted, TextInputField::SingleLine);
                     if (kept.text != inserted) {
                       edit->setText(text.left(start) + kept.text + text.mid(end));
                       edit->setCursorPosition(static_cast<int>(start + kept.text.size()));
                     }
                     previous = edit->text();
                     report(onRefused, kept.refused);
                   });
}

void attachTextInputFilter(QPlainTextEdit* edit, int32_t maxLength, InputRefusedHandler onRefused) {
  QTextDocument* document = edit->document();
  const auto lengthOf = [document] { return document->characterCount() - 1; };
  const int limit = std::max<int>(maxLength, lengthOf());
  // contentsChange names the range each edit inserted. Changing the document from inside the
  // handler is allowed: the document does not report the nested change again.
  QObject::connect(
      document, &QTextDocument::contentsChange, edit,
      [document, lengthOf, limit, onRefused = std::move(onRefused)](int position, int, int added) {
        if (added <= 0) return;
        const int end = std::min(position + added, lengthOf());
        if (end <= position) return;
        QTextCursor cursor(document);
        cursor.setPosition(position);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        // A selection spells line breaks as U+2029; the filter turns them back into LF.
        const QString inserted = cursor.selectedText();
        FilteredInput kept = filtered(inserted, TextInputField::MultiLine);
        const int room = limit - (lengthOf() - static_cast<int>(inserted.size()));
        if (kept.text.size() > room) kept.text.truncate(std::max(0, room));
        if (kept.text != QString(inserted).replace(QChar::ParagraphSeparator, u'\n')) {
          // One undo step with the user's own edit, so undo does not bring the refused text back.
          cursor.joinPreviousEditBlock();
          cursor.insertText(kept.text);
          cursor.endEditBlock();
        }
        report(onRefused, kept.refused);
      });
}

}  // namespace kanata
