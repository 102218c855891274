#include "core/text_split.h"

namespace kanata {

void splitText(std::string_view text, char delimiter, std::vector<std::string_view>& pieces) {
  pieces.clear();
  // A plain scan: the fields of a score line are a few characters long, too short for memchr.
  // Lines rarely hold a CR inside, and then no piece needs stripping.
  const bool mayStrip = text.find('\r') != std::string_view::npos;
  const char* begin = text.data();
  const char* const end = begin + text.size();
  for (const char* p = begin;; ++p) {
    if (p == end || *p == delimiter) {
      const std::string_view piece(begin, static_cast<std::size_t>(p - begin));
      pieces.push_back(mayStrip ? stripTrailingCr(piece) : piece);
      if (p == end) return;
      begin = p + 1;
    }
  }
}

std::vector<std::string_view> splitText(std::string_view text, char delimiter) {
  std::vector<std::string_view> pieces;
  splitText(text, delimiter, pieces);
  return pieces;
}

int64_t parseDecimalSlow(std::string_view text) {
  std::size_t i = 0;
  const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < text.size() && isSpace(text[i]))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Saturate well past the 32-bit range; callers only need to know the value is out of range.
  constexpr int64_t kLimit = int64_t{1} << 40;
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value < kLimit) value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace kanata
