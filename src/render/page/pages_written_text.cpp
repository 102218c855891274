/*
 * Builds the status-bar text after a page export: the saved page count, then the written file
 * names, or the first and last name when there are many.
 */
#include "render/page/pages_written_text.h"

#include "core/bilingual.h"

namespace kanata {

namespace {

// More names than this do not fit the status bar.
constexpr std::size_t kNamesListed = 4;
constexpr Bilingual kPagesSaved{"{}ページを保存しました: ", "{} pages saved: "};

}  // namespace

std::string pagesWrittenText(int pageCount, std::span<const std::filesystem::path> written) {
  if (written.empty()) return {};
  // The count shown is pageCount as given, not the number of paths in written.
  std::string text = fillText(kPagesSaved, {std::to_string(pageCount)});
  const auto name = [](const std::filesystem::path& file) { return file.filename().string(); };
  // With kNamesListed at 4, up to four names are joined by commas; five or more show only the
  // first and the last.
  if (written.size() > kNamesListed)
    return text + name(written.front()) + " … " + name(written.back());
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (i > 0) text += ", ";
    text += name(written[i]);
  }
  return text;
}

}  // namespace kanata
