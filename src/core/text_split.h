#pragma once
// Cutting a line into its fields, and the lenient number conversion score files rely on.

#include <cstdint>
#include <string_view>
#include <vector>

namespace kanata {

inline std::string_view stripTrailingCr(std::string_view s) {
  while (!s.empty() && s.back() == '\r')
    s.remove_suffix(1);
  return s;
}

// Calls f with every piece of text cut at delimiter, empty pieces included, each stripped of
// trailing CR characters.
template <typename F>
void forEachPiece(std::string_view text, char delimiter, F&& f) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(delimiter, start);
    if (end == std::string_view::npos) {
      f(stripTrailingCr(text.substr(start)));
      return;
    }
    f(stripTrailingCr(text.substr(start, end - start)));
    start = end + 1;
  }
}

// Fills pieces (cleared first) with the pieces of text; the views point into text.
void splitText(std::string_view text, char delimiter, std::vector<std::string_view>& pieces);
std::vector<std::string_view> splitText(std::string_view text, char delimiter);

// The C library's decimal conversion: leading white space, an optional sign, then digits; an
// empty or non-numeric text is 0 and trailing garbage is ignored. The result saturates instead
// of overflowing, so callers can tell a huge value from a small one.
int64_t parseDecimalSlow(std::string_view text);
inline int64_t parseDecimal(std::string_view text) {
  // Fast path for what the writer produces: an optional minus and up to nine digits.
  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() <= i || text.size() - i > 9) return parseDecimalSlow(text);
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (digit > 9) return parseDecimalSlow(text);
    value = value * 10 + digit;
  }
  return text[0] == '-' ? -value : value;
}

inline int32_t clampToInt32(int64_t v) {
  return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

}  // namespace kanata
