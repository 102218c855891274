/*
 * Prints a Bilingual in the current language and fills a pattern's "{}" slots.
 */
#include "core/bilingual.h"

#include <ostream>

namespace kanata {

std::ostream& operator<<(std::ostream& out, const Bilingual& text) {
  return out << text.text();
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  constexpr std::string_view kSlot = "{}";
  std::string out;
  auto value = values.begin();
  std::size_t done = 0;
  // Stops once the values run out, so later slots stay literal and extra values are ignored: "a {}
  // b {}" with {"1"} gives "a 1 b {}".
  for (std::size_t at = pattern.find(kSlot); at != std::string_view::npos && value != values.end();
       at = pattern.find(kSlot, done)) {
    out.append(pattern.substr(done, at - done));
    out.append(*value++);
    done = at + kSlot.size();
  }
  out.append(pattern.substr(done));
  return out;
}

}  // namespace kanata
