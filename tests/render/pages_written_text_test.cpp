/*
 * Checks pagesWrittenText against a table of cases. One image or one PDF is named alone, whatever
 * the page count. Three numbered files are listed in order, five are shortened to the first and
 * last joined by an ellipsis, and an empty list gives an empty string.
 */
#include "render/page/pages_written_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace kanata {
namespace {

namespace fs = std::filesystem;

TEST(PagesWrittenText, SaysHowManyPagesAndTheirNames) {
  struct Case {
    const char* name;
    int pages;
    std::vector<fs::path> written;
    std::string text;
  };
  const Case cases[] = {
      {"one page under the chosen name", 1, {"/tmp/x/tune.png"}, "1ページを保存しました: tune.png"},
      {"numbered pages",
       3,
       {"/tmp/x/tune_1.png", "/tmp/x/tune_2.png", "/tmp/x/tune_3.png"},
       "3ページを保存しました: tune_1.png, tune_2.png, tune_3.png"},
      {"a PDF holds every page", 7, {"/tmp/x/tune.pdf"}, "7ページを保存しました: tune.pdf"},
      {"a long list names its ends",
       5,
       {"a_1.jpg", "a_2.jpg", "a_3.jpg", "a_4.jpg", "a_5.jpg"},
       "5ページを保存しました: a_1.jpg … a_5.jpg"},
      {"nothing written", 2, {}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pagesWrittenText(c.pages, c.written), c.text) << c.name;
}

}  // namespace
}  // namespace kanata
