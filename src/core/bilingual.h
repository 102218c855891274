// A text the user reads, held in both languages side by side. Tables of texts hold these in
// place of plain strings; reading one gives the current language's text.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/language.h"

namespace kanata {

class Bilingual {
 public:
  // Both texts or neither (an entry with no text of this kind): a table entry missing one of
  // its languages does not compile.
  consteval Bilingual(const char* japanese, const char* english)
      : japanese_(japanese), english_(english) {
    if (japanese_.empty() != english_.empty()) throw "a text needs its Japanese and its English";
  }

  std::string_view in(Language language) const {
    return language == Language::English ? english_ : japanese_;
  }
  std::string_view text() const { return in(currentLanguage()); }
  operator std::string_view() const { return text(); }

  // Enough of std::string_view's surface for the call sites that held one.
  const char* data() const { return text().data(); }
  std::size_t size() const { return text().size(); }
  bool empty() const { return text().empty(); }

 private:
  std::string_view japanese_;
  std::string_view english_;
};

std::ostream& operator<<(std::ostream& out, const Bilingual& text);

// pattern with each "{}" replaced, in order, by the next value (missing values leave "{}").
std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace kanata
