#include "app/dialogs/text_input_filter.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringView>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "core/text_codec.h"

namespace kanata {
namespace {

constexpr std::string_view kFullWidthComma = "，";
constexpr char32_t kWaveDash = 0x301C;
constexpr std::string_view kFullWidthTilde = "～";
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;
// The file reader's stand-ins for undecodable bytes (see text_codec.h).
constexpr char32_t kEscapeFirst = 0x10FE00;
constexpr char32_t kEscapeLast = 0x10FEFF;
constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";
constexpr std::size_t kMaxNamedRefusals = 5;

struct CodePoint {
  char32_t value = 0;
  std::size_t length = 0;
};

// The code point starting at utf8[i], or none for a malformed sequence.
std::optional<CodePoint> readCodePoint(std::string_view utf8, std::size_t i) {
  const auto lead = static_cast<unsigned char>(utf8[i]);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) return CodePoint{lead, 1};
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (i + length > utf8.size()) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    const auto trail = static_cast<unsigned char>(utf8[i + k]);
    if ((trail & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (trail & 0x3F);
  }
  return CodePoint{value, length};
}

bool isLineBreak(char32_t c) {
  return c == '\n' || c == '\r' || c == kLineSeparator || c == kParagraphSeparator;
}

void noteRefused(std::string& refused, std::string_view character) {
  if (refused.find(character) == std::string::npos) refused.append(character);
}

}  // namespace

TextInputFilterResult filterTextInput(std::string_view utf8, TextInputField field) {
  TextInputFilterResult result;
  result.text.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::optional<CodePoint> c = readCodePoint(utf8, i);
    if (!c) {
      noteRefused(result.refused, kReplacementChar);
      ++i;
      continue;
    }
    const std::string_view character = utf8.substr(i, c->length);
    i += c->length;
    if (isLineBreak(c->value)) {
      // CR LF is one break.
      if (c->value == '\r' && i < utf8.size() && utf8[i] == '\n') ++i;
      result.text += field == TextInputField::MultiLine ? '\n' : ' ';
    } else if (c->value == ',') {
      result.text += kFullWidthComma;
    } else if (c->value == kWaveDash) {
      result.text += kFullWidthTilde;
    } else if ((c->value < 0x20 && c->value != '\t') || c->value == 0x7F) {
      // Control characters are not something a user means to type.
    } else if ((c->value >= kEscapeFirst && c->value <= kEscapeLast) ||
               !canEncodeCp932(character)) {
      noteRefused(result.refused, character);
    } else {
      result.text += character;
    }
  }
  return result;
}

std::string refusedInputMessage(std::string_view refused) {
  std::string named;
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < refused.size()) {
    const std::optional<CodePoint> c = readCodePoint(refused, i);
    const std::size_t length = c ? c->length : 1;
    if (count == kMaxNamedRefusals) {
      named += "…";
      break;
    }
    named += refused.substr(i, length);
    i += length;
    ++count;
  }
  return "「" + named + "」は楽譜ファイルに保存できない文字のため、入力できません。";
}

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
