#pragma once
// The rule of a score's texts (text_input_rule.h) applied to Qt's edit widgets as the user
// edits, never to text the program fills in.

#include <cstdint>
#include <functional>

#include "core/text_input_rule.h"

class QLineEdit;
class QPlainTextEdit;
class QString;

namespace kanata {

// Called with refusedInputMessage() whenever an edit loses characters.
using InputRefusedHandler = std::function<void(const QString& message)>;

// Filters every edit the user makes in `edit` (typing, pasting, dropping, input methods) with
// filterTextInput and keeps the text at most `maxLength` characters long. Attach after filling
// the field: the program's own text is not filtered, and a filled text longer than maxLength is
// kept (the user can shorten it but not lengthen it).
void attachTextInputFilter(QLineEdit* edit, int32_t maxLength, InputRefusedHandler onRefused);
void attachTextInputFilter(QPlainTextEdit* edit, int32_t maxLength, InputRefusedHandler onRefused);

}  // namespace kanata
