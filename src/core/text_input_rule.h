#pragma once
// What a text of a score may hold. A score file is code page 932 with comma-separated fields, so
// the rule keeps out what the file cannot hold. It applies to what the user types or pastes and
// to every text an import brings in, so that a score saves and reads back as it was.

#include <cstdint>
#include <string>
#include <string_view>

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

struct ImportedText {
  std::string text;      // what the score keeps (UTF-8)
  int32_t replaced = 0;  // characters the file cannot hold, each now kImportStandIn
};

// The stand-in for a character of an imported text that the file cannot hold: the mark Japanese
// text uses for a character that could not be set.
inline constexpr std::string_view kImportStandIn = "〓";

// Applies the same rules to a text an import brings in, except that each character the file
// cannot hold (and each malformed byte) becomes kImportStandIn and is counted, so that the user
// sees where it was.
ImportedText cleanImportedText(std::string_view utf8, TextInputField field);

// String 608 with the count of replaced characters; empty when there were none.
std::string importReplacedMessage(int32_t replaced);

}  // namespace kanata
