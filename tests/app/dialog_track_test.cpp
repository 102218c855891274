// The three track dialogs: add, lyrics-pitch add and track settings.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <ostream>

#include "app/dialogs/dialog_ch_add.h"
#include "app/dialogs/dialog_ch_add_ontei.h"
#include "app/dialogs/dialog_ch_info.h"
#include "dialog_test_support.h"

namespace kanata {
namespace {

using test::control;
using test::itemsOf;
using test::q;
using Texts = std::vector<std::string>;

// --- Track add ---------------------------------------------------------------------------------

TEST(TrackAddDialog, OffersTheFullOrTheRestrictedList) {
  // Built with no values, the add dialog shows the full list of 16 instruments at index 0 and an
  // empty name.
  CkanataDialogChAdd full;
  EXPECT_EQ(full.objectName(), "363");
  EXPECT_EQ(full.windowTitle(), q("譜面の追加"));
  EXPECT_EQ(test::staticTextsOf(full),
            (Texts{"譜面の名称を設定してください。", "楽器を選択してください。"}));
  EXPECT_EQ(itemsOf(control<QComboBox>(full, 1003)),
            (Texts{"尺八", "篠笛", "三味線", "箏", "十七絃箏", "大正琴", "沖縄三線", "和太鼓",
                   "鳴物", "琵琶", "篳篥", "龍笛", "笙", "西洋五線譜", "歌詞", "歌詞の音程"}));
  EXPECT_EQ(control<QComboBox>(full, 1003)->currentIndex(), 0);
  EXPECT_EQ(control<QLineEdit>(full, 1013)->text(), QString());

  // The restricted list has 12 entries: full indices 0 to 6 and 9 to 13, without 7, 8, 14 and 15.
  CkanataDialogChAdd restricted({.name = "", .list = AddTrackList::Restricted});
  EXPECT_EQ(itemsOf(control<QComboBox>(restricted, 1003)),
            (Texts{"尺八", "篠笛", "三味線", "箏", "十七絃箏", "大正琴", "沖縄三線", "琵琶", "篳篥",
                   "龍笛", "笙", "西洋五線譜"}));
}

// One add: which list is shown, the list index picked, and the InstrumentKind expected, which is
// the item's index in the full list.
struct AddCase {
  AddTrackList list;
  int pick;
  InstrumentKind kind;
};

// Test listings show the case, not its bytes.
void PrintTo(const AddCase& c, std::ostream* out) {
  *out << "pick " << c.pick << " -> kind " << c.kind;
}

class TrackAddKinds : public testing::TestWithParam<AddCase> {};

// The typed name and the list choice both arrive in TrackAddValues, with the pick turned into a
// kind.
TEST_P(TrackAddKinds, ListIndexGivesTheKind) {
  const AddCase& c = GetParam();
  CkanataDialogChAdd dialog({.name = "", .list = c.list});
  control<QComboBox>(dialog, 1003)->setCurrentIndex(c.pick);
  test::typeText(control<QLineEdit>(dialog, 1013), "新しい譜面");
  test::pressOk(dialog);
  EXPECT_EQ(dialog.values(), (TrackAddValues{"新しい譜面", c.list, c.kind}));
}

// In the full list the index equals the kind. In the restricted list, indices 0 to 6 equal the
// kind and indices 7 to 11 add 2.
INSTANTIATE_TEST_SUITE_P(Cases, TrackAddKinds,
                         testing::Values(AddCase{AddTrackList::Full, 0, 0},
                                         AddCase{AddTrackList::Full, 7, 7},
                                         AddCase{AddTrackList::Full, 15, 15},
                                         AddCase{AddTrackList::Restricted, 6, 6},
                                         // 琵琶 at index 7 stands for kind 9, not 7.
                                         AddCase{AddTrackList::Restricted, 7, 9},
                                         AddCase{AddTrackList::Restricted, 11, 13}));

// An empty name is accepted on OK, and the values then equal a default TrackAddValues.
TEST(TrackAddDialog, NameMayStayEmptyAndStopsAtSixteenCharacters) {
  CkanataDialogChAdd empty;
  test::pressOk(empty);
  EXPECT_EQ(empty.values(), TrackAddValues{});

  CkanataDialogChAdd dialog;
  // Seventeen kanji: the limit counts characters, so the seventeenth is dropped.
  test::typeText(control<QLineEdit>(dialog, 1013), "一二三四五六七八九十一二三四五六七");
  test::pressOk(dialog);
  EXPECT_EQ(dialog.values().name, "一二三四五六七八九十一二三四五六");
}

// Kind 9 with the restricted list preselects index 7, so kinds map back to indices. Cancel then
// drops both edits.
TEST(TrackAddDialog, CancelKeepsTheValuesGiven) {
  const TrackAddValues in{.name = "箏譜", .list = AddTrackList::Restricted, .kind = 9};
  CkanataDialogChAdd dialog(in);
  EXPECT_EQ(control<QComboBox>(dialog, 1003)->currentText(), q("琵琶"));
  control<QComboBox>(dialog, 1003)->setCurrentIndex(0);
  test::typeText(control<QLineEdit>(dialog, 1013), "x");
  test::pressCancel(dialog);
  EXPECT_EQ(dialog.values(), in);
}

// --- Lyrics-pitch add --------------------------------------------------------------------------

TEST(LyricsPitchDialog, StartsAtTheFirstEntries) {
  // List 1003 holds three notation entries and list 1004 four play entries; OK on the defaults
  // gives {2, 0}.
  CkanataDialogChAddOntei dialog;
  EXPECT_EQ(dialog.objectName(), "365");
  EXPECT_EQ(dialog.windowTitle(), q("譜面の追加（歌詞の音程）"));
  EXPECT_EQ(test::staticTextsOf(dialog), (Texts{"楽器の種類", "再生に用いる楽器の種類"}));
  EXPECT_EQ(itemsOf(control<QComboBox>(dialog, 1003)),
            (Texts{"三味線(家庭式譜)", "箏", "十七絃箏"}));
  EXPECT_EQ(itemsOf(control<QComboBox>(dialog, 1004)), (Texts{"尺八", "篠笛", "三味線", "箏"}));
  test::pressOk(dialog);
  EXPECT_EQ(dialog.values(), (LyricsPitchAddValues{2, 0}));
}

// The sub kind is the notation index plus 2 and the play kind is the play index, so notation index
// 0 gives sub kind 2.
TEST(LyricsPitchDialog, IndicesGiveSubKindAndPlayKind) {
  for (const auto& [notation, play] : {std::pair{0, 3}, {1, 1}, {2, 2}}) {
    CkanataDialogChAddOntei dialog;
    control<QComboBox>(dialog, 1003)->setCurrentIndex(notation);
    control<QComboBox>(dialog, 1004)->setCurrentIndex(play);
    test::pressOk(dialog);
    EXPECT_EQ(dialog.values(), (LyricsPitchAddValues{notation + 2, play}));
  }
  // Sub kind 4 preselects notation index 2; Cancel hands back {4, 3} despite the change.
  CkanataDialogChAddOntei cancelled({4, 3});
  EXPECT_EQ(control<QComboBox>(cancelled, 1003)->currentIndex(), 2);
  control<QComboBox>(cancelled, 1003)->setCurrentIndex(0);
  test::pressCancel(cancelled);
  EXPECT_EQ(cancelled.values(), (LyricsPitchAddValues{4, 3}));
}

// --- Track settings ----------------------------------------------------------------------------

struct SettingsCase {
  const char* name;
  InstrumentKind kind;
  // The dialog's expected static texts, in creation order.
  Texts statics;
  Texts listItems;  // empty: no list 1003
  // Whether check box 1019 should exist for this kind.
  bool hasCheck;
  int pick;  // list index to choose, or 1 to tick / 0 to clear the check box
  // `in` builds the dialog; only the name, style, fluteLine and playKind of `out` are compared.
  TrackSettings in;
  TrackSettings out;
};

// Test listings show the case, not its bytes.
void PrintTo(const SettingsCase& c, std::ostream* out) {
  *out << c.name;
}

class TrackSettingsKinds : public testing::TestWithParam<SettingsCase> {};

// The dialog is built from a kind and settings. The kind decides whether it shows a style list,
// the check box, a play-kind list or the name alone.
TEST_P(TrackSettingsKinds, ShowsTheKindsSettingAndHandsItBack) {
  const SettingsCase& c = GetParam();
  CkanataDialogChInfo dialog(c.kind, c.in);
  EXPECT_EQ(dialog.objectName(), "341");
  EXPECT_EQ(dialog.windowTitle(), q("譜面の設定"));
  EXPECT_EQ(test::staticTextsOf(dialog), c.statics);
  EXPECT_EQ(control<QLineEdit>(dialog, 1013)->text(), q(c.in.name));
  // findChild is used here instead of control(), because control() would fail the test for kinds
  // that show no list or no check box.
  auto* list = dialog.findChild<QComboBox*>("1003");
  auto* check = dialog.findChild<QCheckBox*>("1019");
  EXPECT_EQ(itemsOf(list), c.listItems);
  ASSERT_EQ(check != nullptr, c.hasCheck);
  if (list != nullptr) list->setCurrentIndex(c.pick);
  if (check != nullptr) {
    EXPECT_EQ(check->text(), q("出力する"));
    EXPECT_EQ(check->isChecked(), c.in.fluteLine);
    // pick 1 ticks the box and pick 0 clears it, whatever the box showed at the start.
    check->setChecked(c.pick == 1);
  }
  // The typed 2 goes after the existing name, so a name comes back with 2 appended and an empty
  // name comes back as 2.
  test::typeText(control<QLineEdit>(dialog, 1013), "2");
  test::pressOk(dialog);
  EXPECT_EQ(dialog.values().name, c.out.name);
  EXPECT_EQ(dialog.values().style, c.out.style);
  EXPECT_EQ(dialog.values().fluteLine, c.out.fluteLine);
  EXPECT_EQ(dialog.values().playKind, c.out.playKind);
}

// Every kind's first static text; withPrompt adds the kind's second text after it.
const Texts kNamePrompt{"譜面の名称を設定してください。"};

Texts withPrompt(const char* prompt) {
  return {kNamePrompt[0], prompt};
}

// The Narimono cases keep style 3 or 7 as given while fluteLine follows the check box. The
// Shakuhachi case keeps playKind 2. In the LyricsPitch case the list sets playKind, so pick 1
// gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackSettingsKinds,
    testing::Values(SettingsCase{"Shakuhachi",
                                 0,
                                 withPrompt("流派を選択してください。"),
                                 Texts{"琴古流", "都山流"},
                                 false,
                                 0,
                                 {.name = "尺八", .style = 1, .playKind = 2},
                                 {.name = "尺八2", .style = 0, .playKind = 2}},
                    SettingsCase{"Shamisen",
                                 2,
                                 withPrompt("譜面の種類を選択してください。"),
                                 Texts{"文化譜", "家庭式譜", "研精会譜", "青柳譜"},
                                 false,
                                 3,
                                 {.name = "三"},
                                 {.name = "三2", .style = 3}},
                    SettingsCase{"NarimonoTicked",
                                 8,
                                 withPrompt("笛譜を画像出力するか設定してください。"),
                                 Texts{},
                                 true,
                                 1,
                                 {.name = "", .style = 3, .fluteLine = false},
                                 {.name = "2", .style = 3, .fluteLine = true}},
                    SettingsCase{"NarimonoCleared",
                                 8,
                                 withPrompt("笛譜を画像出力するか設定してください。"),
                                 Texts{},
                                 true,
                                 0,
                                 {.name = "", .style = 7, .fluteLine = true},
                                 {.name = "2", .style = 7, .fluteLine = false}},
                    SettingsCase{"LyricsPitch",
                                 15,
                                 withPrompt("再生に用いる楽器の種類"),
                                 Texts{"尺八", "篠笛", "三味線", "箏"},
                                 false,
                                 1,
                                 {.name = "", .style = 0, .playKind = 3},
                                 {.name = "2", .playKind = 1}},
                    SettingsCase{"KotoHasNameOnly",
                                 3,
                                 kNamePrompt,
                                 Texts{},
                                 false,
                                 0,
                                 {.name = "箏", .style = 5},
                                 {.name = "箏2", .style = 5}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Kind 0 shows the style list. After changing it and the name, Cancel hands back the given name
// and style.
TEST(TrackSettingsDialog, CancelKeepsTheValuesGiven) {
  const TrackSettings in{.name = "篠笛", .style = 1};
  CkanataDialogChInfo dialog(0, in);
  control<QComboBox>(dialog, 1003)->setCurrentIndex(0);
  test::typeText(control<QLineEdit>(dialog, 1013), "x");
  test::pressCancel(dialog);
  EXPECT_EQ(dialog.values().name, in.name);
  EXPECT_EQ(dialog.values().style, in.style);
}

// Kind 3 shows the name only. The limit of 16 includes the existing 4 characters, so only 12 of
// the 16 typed are kept.
TEST(TrackSettingsDialog, NameStopsAtSixteenCharacters) {
  CkanataDialogChInfo dialog(3, {.name = "十七絃箏"});
  test::typeText(control<QLineEdit>(dialog, 1013), "0123456789ABCDEF");
  test::pressOk(dialog);
  EXPECT_EQ(dialog.values().name, "十七絃箏0123456789AB");
}

// trackSettingsOf reads fluteLine from bit 2 of style: 7 has that bit set and 3 does not. It also
// copies playKind and takes the name from its second argument.
TEST(TrackSettingsOf, ReadsTheFluteLineFromBitTwo) {
  EXPECT_TRUE(trackSettingsOf({.kind = 8, .style = 7}, "鳴物").fluteLine);
  EXPECT_FALSE(trackSettingsOf({.kind = 8, .style = 3}, "").fluteLine);
  const TrackSettings lyrics = trackSettingsOf({.kind = 15, .playKind = 2, .style = 0}, "歌");
  EXPECT_EQ(lyrics.playKind, 2);
  EXPECT_EQ(lyrics.name, "歌");
}

}  // namespace
}  // namespace kanata
