/*
 * Filters UTF-8 text so that a score file in code page 932 can hold it. applyTextRule walks the
 * text code point by code point, rewriting commas, wave dashes and line breaks, dropping control
 * characters and handing each character the file cannot hold to a callback. filterTextInput's
 * callback lists each refused character once, while cleanImportedText's callback puts
 * kImportStandIn in its place and counts it. refusedInputMessage and importReplacedMessage turn
 * those results into the text shown to the user.
 */
#include "core/text_input_rule.h"

#include <cstddef>
#include <optional>

#include "core/string_table.h"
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
  // The lead byte's high bits give the length: 110xxxxx means two bytes, 1110xxxx three and
  // 11110xxx four; a lone continuation byte, or a lead of 0xF8 and up, gives none.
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
  // A sequence cut off by the end of the text gives none; for example, a trailing E3 81 is then
  // refused one byte at a time.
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
  // UTF-8 is self-synchronising, so finding a whole character can only match that same character,
  // never the middle of another.
  if (refused.find(character) == std::string::npos) refused.append(character);
}

// Walks utf8 by the rule: what is kept goes onto text, and each character the file cannot hold
// (a malformed byte as U+FFFD) goes to refuse, which may put a stand-in onto text.
template <typename Refuse>
void applyTextRule(std::string_view utf8, TextInputField field, std::string& text,
                   Refuse&& refuse) {
  text.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::optional<CodePoint> c = readCodePoint(utf8, i);
    if (!c) {
      refuse(kReplacementChar);
      ++i;
      continue;
    }
    const std::string_view character = utf8.substr(i, c->length);
    i += c->length;
    if (isLineBreak(c->value)) {
      // CR LF is one break.
      if (c->value == '\r' && i < utf8.size() && utf8[i] == '\n') ++i;
      text += field == TextInputField::MultiLine ? '\n' : ' ';
    } else if (c->value == ',') {
      text += kFullWidthComma;
    } else if (c->value == kWaveDash) {
      text += kFullWidthTilde;
    } else if ((c->value < 0x20 && c->value != '\t') || c->value == 0x7F) {
      // Control characters are not something a user means to type.
    } else if ((c->value >= kEscapeFirst && c->value <= kEscapeLast) ||
               !canEncodeCp932(character)) {
      refuse(character);
    } else {
      text += character;
    }
  }
}

}  // namespace

TextInputFilterResult filterTextInput(std::string_view utf8, TextInputField field) {
  TextInputFilterResult result;
  applyTextRule(utf8, field, result.text,
                [&](std::string_view character) { noteRefused(result.refused, character); });
  return result;
}

ImportedText cleanImportedText(std::string_view utf8, TextInputField field) {
  ImportedText result;
  applyTextRule(utf8, field, result.text, [&](std::string_view) {
    result.text += kImportStandIn;
    ++result.replaced;
  });
  return result;
}

std::string refusedInputMessage(std::string_view refused) {
  std::string named;
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < refused.size()) {
    const std::optional<CodePoint> c = readCodePoint(refused, i);
    const std::size_t length = c ? c->length : 1;
    // This is checked before appending, so the ellipsis appears only when a sixth character
    // exists; with exactly five, all are named in full.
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

std::string importReplacedMessage(int32_t replaced) {
  if (replaced <= 0) return {};
  return formatAppString(kStrImportReplaced, {replaced});
}

}  // namespace kanata
