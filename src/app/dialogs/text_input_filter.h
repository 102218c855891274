#pragma once
// What the user may type or paste into a text field of a score. A score file is code page 932
// with comma-separated fields, so the rule keeps out what the file cannot hold; the helpers
// apply it to Qt's edit widgets as the user edits, never to text the program fills in.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QPlainTextEdit;
class QString;

namespace kanata {

enum class TextInputField { SingleLine, MultiLine };

struct TextInputFilterResult {
  std::string text;     // what goes into the field (UTF-8)
  std::string refused;  // the characters left out, each once, in order of appearance
  bool operator==(const TextInputFilterResult&) const = default;
};

// Applies the input rules to text the user typed or pasted:
// - an ASCII comma becomes "，" (U+FF0C), so it cannot split a field of the file;
// - "〜" (U+301C, WAVE DASH) becomes "～" (U+FF5E): code page 932 holds the wave dash only as
//   U+FF5E, while text pasted from other programs usually carries U+301C. Both look alike, so
//   the user gets the character they meant instead of a refusal;
// - line breaks (LF, CR LF, CR, U+2028, U+2029) become a space in a single-line field and LF in
//   a multi-line one; other control characters except the tab are dropped silently;
// - every other character code page 932 cannot hold is left out and listed in `refused`. So are
//   the escape code points the file reader uses for undecodable bytes: they stand for raw bytes
//   of a file, never for something typed.
// Malformed UTF-8 bytes are left out as well (refused as U+FFFD).
TextInputFilterResult filterTextInput(std::string_view utf8, TextInputField field);

// The explanation shown when characters were left out, naming them (at most five).
std::string refusedInputMessage(std::string_view refused);

// Called with refusedInputMessage() whenever an edit loses characters.
using InputRefusedHandler = std::function<void(const QString& message)>;

// Filters every edit the user makes in `edit` (typing, pasting, dropping, input methods) with
// filterTextInput and keeps the text at most `maxLength` characters long. Attach after filling
// the field: the program's own text is not filtered, and a filled text longer than maxLength is
// kept (the user can shorten it but not lengthen it).
void attachTextInputFilter(QLineEdit* edit, int32_t maxLength, InputRefusedHandler onRefused);
void attachTextInputFilter(QPlainTextEdit* edit, int32_t maxLength, InputRefusedHandler onRefused);

}  // namespace kanata
