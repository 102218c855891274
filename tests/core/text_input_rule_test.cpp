/*
 * Checks how typed and imported text is made fit for a score file. filterTextInput returns the
 * kept text and the characters it refused. The results show commas and wave dashes replaced, line
 * breaks turned into spaces or newlines depending on the field, and controls except tab dropped.
 * cleanImportedText applies the same rule but puts 〓 in place of each lost character and counts
 * them. The message helpers turn a refusal or a count into the text shown to the user.
 */
#include "core/text_input_rule.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/text_codec.h"

namespace kanata {
namespace {

// input is fed in with field, and text and refused are the expected outputs. refused holds each
// refused character once, in the order it first appeared.
struct FilterCase {
  const char* name;
  std::string input;
  TextInputField field;
  std::string text;
  std::string refused;
};

// Test listings show the case's name instead of its bytes.
void PrintTo(const FilterCase& c, std::ostream* out) {
  *out << c.name;
}

class FilterRule : public testing::TestWithParam<FilterCase> {};

// Whatever the case, the kept text must always pass canEncodeCp932.
TEST_P(FilterRule, KeepsOutWhatAScoreFileCannotHold) {
  const FilterCase& c = GetParam();
  const TextInputFilterResult result = filterTextInput(c.input, c.field);
  EXPECT_EQ(result.text, c.text);
  EXPECT_EQ(result.refused, c.refused);
  EXPECT_TRUE(canEncodeCp932(result.text)) << result.text;
}

constexpr auto kSingle = TextInputField::SingleLine;
constexpr auto kMulti = TextInputField::MultiLine;

// The naming lambda uses each case's name as its test name, so the names must be distinct
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterRule,
    testing::Values(FilterCase{"PlainJapanese", "春の海、尺八", kSingle, "春の海、尺八", ""},
                    FilterCase{"CommaBecomesFullWidth", "a,b,", kSingle, "a，b，", ""},
                    FilterCase{"WaveDashBecomesFullWidthTilde", "春〜秋", kSingle, "春～秋", ""},
                    FilterCase{"FullWidthTildeStays", "～", kSingle, "～", ""},
                    // Outside code page 932: accented Latin, Hangul, a character beyond the BMP.
                    FilterCase{"RefusedEachOnceInOrder", "aé한bé𠮷", kSingle, "ab", "é한𠮷"},
                    // The reader's stand-in for an undecodable byte 0x85 is not something to type.
                    FilterCase{"EscapeCodePointRefused", "x\xF4\x8F\xBA\x85y", kSingle, "xy",
                               "\xF4\x8F\xBA\x85"},
                    FilterCase{"MalformedUtf8Refused",
                               "a\xFF"
                               "b",
                               kSingle, "ab", "\xEF\xBF\xBD"},
                    FilterCase{"LineBreaksBecomeSpacesOnOneLine", "a\r\nb\nc\rd", kSingle,
                               "a b c d", ""},
                    FilterCase{"LineBreaksStayInMultiLine",
                               "a\r\nb\rc\xE2\x80\xA9"
                               "d",
                               kMulti, "a\nb\nc\nd", ""},
                    FilterCase{"ControlsDroppedTabKept",
                               "a\tb\x01\x7F"
                               "c",
                               kSingle, "a\tbc", ""},
                    FilterCase{"Empty", "", kMulti, "", ""}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The filter maps the wave dash to a fullwidth tilde because only the tilde passes the encoder.
TEST(FilterRule, WaveDashNeedsTheMappingBecauseTheEncoderRefusesIt) {
  EXPECT_FALSE(canEncodeCp932("〜"));
  EXPECT_TRUE(canEncodeCp932("～"));
}

// Six characters are given; the message quotes the first five and adds an ellipsis.
TEST(RefusedInputMessage, NamesTheCharactersAndStopsAfterFive) {
  EXPECT_EQ(refusedInputMessage("é"),
            "「é」は楽譜ファイルに保存できない文字のため、入力できません。");
  EXPECT_EQ(refusedInputMessage("àéìòùÿ"),
            "「àéìòù…」は楽譜ファイルに保存できない文字のため、入力できません。");
}

// An import keeps the same rule, but marks where a character was lost and counts it.
TEST(ImportedText, FollowsTheTypedRuleAndMarksEachLostCharacter) {
  // The comma and the line break are mapped, not lost, so nothing counts as replaced.
  const ImportedText lyric = cleanImportedText("a,b\nc", TextInputField::SingleLine);
  EXPECT_EQ(lyric.text, "a，b c");
  EXPECT_EQ(lyric.replaced, 0);

  // û, é and the byte 0xFF each become 〓, giving 3. The wave dash is mapped to a tilde and is not
  // counted.
  const ImportedText name = cleanImportedText("Flûte é\xFF〜", TextInputField::SingleLine);
  EXPECT_EQ(name.text, "Fl〓te 〓〓～");
  EXPECT_EQ(name.replaced, 3);
  EXPECT_TRUE(canEncodeCp932(name.text));

  // A count of zero gives an empty message.
  EXPECT_EQ(importReplacedMessage(0), "");
  EXPECT_EQ(importReplacedMessage(3),
            "楽譜ファイルに保存できない文字が3個あったため、「〓」に置き換えました。");
}

}  // namespace
}  // namespace kanata
