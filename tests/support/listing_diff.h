#pragma once
// Where two line listings part, for a failure one can read rather than two walls of text.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace kanata::testing {

inline std::vector<std::string> listingLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The first lines (up to shownAtMost) where the listings differ, numbered from 1, and both
// lengths.
inline std::string lineDiff(const std::string& expected, const std::string& actual,
                            int shownAtMost = 8) {
  const std::vector<std::string> want = listingLines(expected);
  const std::vector<std::string> got = listingLines(actual);
  std::ostringstream diff;
  int shown = 0;
  for (std::size_t i = 0; i < std::max(want.size(), got.size()) && shown < shownAtMost; ++i) {
    const std::string* w = i < want.size() ? &want[i] : nullptr;
    const std::string* g = i < got.size() ? &got[i] : nullptr;
    if (w != nullptr && g != nullptr && *w == *g) continue;
    diff << "line " << i + 1 << ":\n  expected: " << (w ? *w : "(none)")
         << "\n  actual:   " << (g ? *g : "(none)") << '\n';
    ++shown;
  }
  diff << want.size() << " lines expected, " << got.size() << " written\n";
  return diff.str();
}

}  // namespace kanata::testing
