/*
 * Tests appString lookups over the entire 16-bit id range in both languages, requiring
 * CP932-encodable text. It checks that named ids have text, that some ids map to exact strings,
 * and that ids without an entry give an empty string. formatAppString must fill %d placeholders in
 * order.
 */
#include "core/string_table.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text_codec.h"

namespace kanata {
namespace {

TEST(StringTableTest, EveryEntryFitsCodePage932) {
  // Resource ids are 16-bit, so this visits every entry there is, in both languages (a kind's
  // name may become a track's name in a file).
  for (int id = 0; id <= 0xFFFF; ++id) {
    for (const Language language : kLanguages)
      EXPECT_TRUE(canEncodeCp932(appString(id, language))) << id;
  }
}

TEST(StringTableTest, NamedIdsHaveTexts) {
  for (const int id :
       {kStrUnreadableScore, kStrRepeatCount, kStrUntitled, kStrDocTemplate, kStrTimeSignature,
        kStrTempo, kStrUnreadableMidi, kStrConvertLeftOut, kStrCannotConvert, kStrTransposeAborted,
        kStrCannotTranspose, kStrTrackLimit, kStrReady, kStrLoading, kStrConverting, kStrWorking}) {
    EXPECT_FALSE(appString(id).empty()) << id;
  }
}

TEST(StringTableTest, LooksUpExactTexts) {
  EXPECT_EQ(appString(kStrReady), "準備完了");
  EXPECT_EQ(appString(126),
            "このファイルは、読み込めません。\n"
            "ファイルが破損しているか、彼方歌道楽譜データでない可能性があります。");
  EXPECT_EQ(appString(130),
            "\n無題\n彼方歌道\n彼方歌道 楽譜ファイル (*.knt)\n.knt\nkanata.Document\n"
            "kanata.Document");
  // Ids that fall between entries, and ids outside the range, give an empty string rather than a
  // failure.
  EXPECT_EQ(appString(128), "");  // between two entries
  EXPECT_EQ(appString(0), "");
  EXPECT_EQ(appString(-1), "");
  EXPECT_EQ(appString(99999), "");
}

TEST(StringTableTest, FormatsValuesInOrder) {
  // Values fill %d placeholders in order. A missing value leaves its placeholder as written, and
  // extra values are ignored. Text with no placeholder, or an id with no text, is unaffected by
  // the values.
  EXPECT_EQ(formatAppString(kStrTimeSignature, {4, 3}), "4分の3拍子");
  EXPECT_EQ(formatAppString(kStrRepeatCount, {-2}), "-2回繰り返し");
  EXPECT_EQ(formatAppString(kStrTimeSignature, {6}), "6分の%d拍子");
  EXPECT_EQ(formatAppString(kStrTempo, {}), "%d拍/分");
  EXPECT_EQ(formatAppString(kStrTempo, {120, 7}), "120拍/分");
  EXPECT_EQ(formatAppString(kStrUntitled, {1}), "無題");
  EXPECT_EQ(formatAppString(128, {1}), "");
}

}  // namespace
}  // namespace kanata
