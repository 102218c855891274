/*
 * Checks qtFileFilter, which turns a classic "description|pattern|…||" string into a Qt filter:
 * pairs join with ";;", "; " between patterns becomes a space, the pattern column replaces the
 * description's parenthesised list, and empty input gives empty output.
 */
#include <gtest/gtest.h>

#include "app/shell/file_filter.h"

namespace kanata {
namespace {

TEST(FileFilter, ClassicFiltersBecomeQtFilters) {
  struct Case {
    const char* classic;
    const char* qt;
  };
  const Case cases[] = {
      {"Standard MIDI File (*.mid)|*.mid||", "Standard MIDI File (*.mid)"},
      {"Standard MIDI File (*.mid; *.midi)|*.mid; *.midi||", "Standard MIDI File (*.mid *.midi)"},
      {"PNG画像 (*.png)|*.png|JPEG画像 (*.jpeg; *.jpg)|*.jpeg; *.jpg|全て (*.*)|*.*||",
       "PNG画像 (*.png);;JPEG画像 (*.jpeg *.jpg);;全て (*.*)"},
      // The pattern column decides, whatever the description says.
      {"楽譜 (*.txt)|*.knt||", "楽譜 (*.knt)"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qtFileFilter(c.classic), c.qt) << c.classic;
}

}  // namespace
}  // namespace kanata
