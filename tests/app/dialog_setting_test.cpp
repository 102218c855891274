/*
 * Checks the settings dialog: tab widget 1005 holds six pages, each with one title text and its
 * check boxes. kBoxes ties each box to its page, its text and an AppSettings flag, which
 * findAppSetting finds by name. A box shows its flag when the dialog is built and flips it on a
 * click. OK hands back the settings and the tab in front as selectedPage, while Cancel hands back
 * the given settings and page 0.
 */
#include "app/dialogs/dialog_setting.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabWidget>
#include <ostream>

#include "dialog_test_support.h"

namespace kanata {
namespace {

using test::control;
using test::q;

// One check box: the page it sits on, its control id, its expected text, and the name
// findAppSetting looks it up by.
struct BoxCase {
  int32_t page;  // tab index
  int32_t id;
  const char* text;
  const char* setting;  // the stored value name
};

// Test listings show the case, not its bytes.
void PrintTo(const BoxCase& c, std::ostream* out) {
  *out << c.setting;
}

// Which box sets which stored flag, page by page.
constexpr BoxCase kBoxes[] = {
    {0, 1020, "　題名を表記する", "PrintTitle"},
    {0, 1021, "　著者を表記する", "PrintAuthor"},
    {0, 1024, "　調律を表記する", "PrintTuning"},
    {0, 1025, "　調律に音高を表記する", "PrintTuningPitch"},
    {0, 1022, "　テンポを表記する", "PrintTempo"},
    {0, 1023, "　拍子を表記する", "PrintBeat"},
    {0, 1026, "　繰り返し回数を表記する", "PrintRepeat"},
    {0, 1027, "　歌詞全文を表記する", "PrintSong"},
    {1, 1033, "　ピッチベンドを出力する", "MidiPitchBend"},
    {2, 1028, "　同じ音を「ゝ」と表記する", "ShakuhachiRepeat"},
    {2, 1029, "　全部の音を運指で表記する", "ShakuhachiFingering"},
    {3, 1030, "　呂音を漢字で表記する", "ShinobueKanji"},
    {3, 1031, "　全部の音を運指で表記する", "ShinobueFingering"},
    {4, 1034, "　スリの音符にカッコを表記する", "ShamisenSuri"},
    {5, 1032, "　同じ音を「ゝ」と表記する", "KotoRepeat"},
};

TEST(SettingsDialog, ShowsSixPagesWithTitlesAndBoxesInOrder) {
  CkanataDialogSetting dialog;
  EXPECT_EQ(dialog.objectName(), "345");
  EXPECT_EQ(dialog.windowTitle(), q("ソフトウェア設定"));
  auto* tabs = control<QTabWidget>(dialog, 1005);
  ASSERT_NE(tabs, nullptr);
  // For each tab: its text, the page widget's object name and the page's only static text.
  const std::vector<std::tuple<const char*, const char*, const char*>> pages{
      {"画像保存設定", "346", "譜面を画像に保存する際の設定"},
      {"midi保存設定", "375", "midiファイル保存の設定"},
      {"尺八譜設定", "372", "尺八譜の設定"},
      {"篠笛譜設定", "373", "篠笛譜の設定"},
      {"三味線譜設定", "314", "三味線文化譜の設定"},
      {"箏譜設定", "374", "箏譜の設定"}};
  ASSERT_EQ(tabs->count(), 6);
  EXPECT_EQ(tabs->currentIndex(), 0);
  for (int i = 0; i < tabs->count(); ++i) {
    const auto& [tab, resource, title] = pages[static_cast<std::size_t>(i)];
    EXPECT_EQ(tabs->tabText(i), q(tab));
    EXPECT_EQ(tabs->widget(i)->objectName(), resource);
    EXPECT_EQ(test::staticTextsOf(*tabs->widget(i)), std::vector<std::string>{title});
    std::vector<int32_t> boxesShown;
    // findChildren returns the boxes in creation order, so kBoxes must list each page's boxes in
    // that order, e.g. 1024 and 1025 before 1022 on page 0.
    for (const QCheckBox* box : tabs->widget(i)->findChildren<QCheckBox*>())
      boxesShown.push_back(box->objectName().toInt());
    std::vector<int32_t> expected;
    for (const BoxCase& c : kBoxes)
      if (c.page == i) expected.push_back(c.id);
    EXPECT_EQ(boxesShown, expected) << tab;
  }
}

class SettingsBoxes : public testing::TestWithParam<BoxCase> {};

TEST_P(SettingsBoxes, EachBoxShowsAndSetsItsOwnFlag) {
  const BoxCase& c = GetParam();
  // field->flag is a pointer to a bool member, applied to AppSettings with .* below.
  const auto field = findAppSetting(c.setting);
  ASSERT_TRUE(field.has_value());
  // Both starting states are run, so a box that only sets or only clears its flag fails.
  for (const bool start : {false, true}) {
    AppSettings in;
    in.*field->flag = start;
    CkanataDialogSetting dialog(in);
    auto* tabs = control<QTabWidget>(dialog, 1005);
    auto* box = control<QCheckBox>(*tabs->widget(c.page), c.id);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), q(c.text));
    EXPECT_EQ(box->isChecked(), start);
    box->click();
    // The click happens first, possibly on a hidden page; only the tab in front at OK decides
    // selectedPage.
    tabs->setCurrentIndex(c.page);
    test::pressOk(dialog);
    AppSettings expected = in;
    expected.*field->flag = !start;
    EXPECT_EQ(dialog.values(), expected) << c.setting;
    EXPECT_EQ(dialog.selectedPage(), c.page);
  }
}

INSTANTIATE_TEST_SUITE_P(All, SettingsBoxes, testing::ValuesIn(kBoxes),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.setting); });

TEST(SettingsDialog, ClearingTempoWritesFalse) {
  AppSettings in;
  in.printTempo = true;
  CkanataDialogSetting dialog(in);
  auto* tempo = control<QCheckBox>(dialog, 1022);
  ASSERT_TRUE(tempo->isChecked());
  tempo->click();
  test::pressOk(dialog);
  EXPECT_FALSE(dialog.values().printTempo);
  EXPECT_EQ(dialog.selectedPage(), 0);
}

// control() searches every page, so each box is clicked even where its tab is hidden. Cancel drops
// both the flags and the move to tab 3.
TEST(SettingsDialog, CancelKeepsEveryFlag) {
  const AppSettings in;
  CkanataDialogSetting dialog(in);
  for (const BoxCase& c : kBoxes)
    control<QCheckBox>(dialog, c.id)->click();
  control<QTabWidget>(dialog, 1005)->setCurrentIndex(3);
  test::pressCancel(dialog);
  EXPECT_EQ(dialog.values(), in);
  EXPECT_EQ(dialog.selectedPage(), 0);
}

}  // namespace
}  // namespace kanata
