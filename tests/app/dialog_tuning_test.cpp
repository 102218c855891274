/*
 * Drives the tuning dialog through its widgets. Each test builds a TuningDialogModel for an
 * instrument kind, sometimes seeded with a TuningEntry, and constructs CkanataDialogTuning from
 * it. It then finds combo boxes by object names that hold numeric identifiers. Selections are made
 * with setCurrentIndex, then OK or Cancel is pressed and result() is read back. A parameterised
 * suite checks the base list of several kinds, and the free tuning tests check that lists are
 * swapped in and out as the preset changes.
 */
#include "app/dialogs/dialog_tuning.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <ostream>

#include "dialog_test_support.h"

namespace kanata {
namespace {

using test::control;
using test::q;

// Preset index these tests select for free tuning on kind 3; choosing it replaces base list 1004
// with string lists 21001 to 21013.
constexpr int32_t kKotoFree = 11;

// setEntry runs only when an entry is given, so without one the model keeps whatever its
// constructor chose.
TuningDialogModel model(InstrumentKind kind, int32_t subKind = 0,
                        std::optional<TuningEntry> entry = std::nullopt) {
  TuningDialogModel m(kind, subKind);
  if (entry) m.setEntry(*entry);
  return m;
}

// The lists the dialog shows, by identifier, in creation order.
std::vector<int32_t> listIds(const QDialog& dialog) {
  // QString::toInt yields 0 for a name that is not a number, so an unnamed combo box would appear
  // here as identifier 0.
  std::vector<int32_t> ids;
  for (const QComboBox* list : dialog.findChildren<QComboBox*>())
    ids.push_back(list->objectName().toInt());
  return ids;
}

TEST(TuningDialog, ShowsThePresetsOfTheKindAtTheModelsPlaces) {
  CkanataDialogTuning dialog(model(0));
  EXPECT_EQ(dialog.windowTitle(), q("調律の設定"));
  EXPECT_EQ(test::staticTextsOf(dialog), std::vector<std::string>{"調律を選択してください。"});
  auto* presets = control<QComboBox>(dialog, 1003);
  ASSERT_EQ(presets->count(), 20);
  EXPECT_EQ(presets->itemText(0), q("一尺一寸(A)"));
  EXPECT_EQ(presets->currentText(), q("一尺八寸(D)"));
  // DialogRect holds edges while QRect takes a width and height, hence the subtractions.
  const DialogRect r = TuningDialogModel(0, 0).presetList().rect;
  EXPECT_EQ(presets->geometry(), QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
  EXPECT_EQ(dialog.font().pixelSize(), 12);
  EXPECT_EQ(listIds(dialog), std::vector<int32_t>{1003});
}

TEST(TuningDialog, OkHandsBackTheEditedModelAndCancelTheGivenOne) {
  const TuningEntry entry{.preset = 1, .base = 0};
  CkanataDialogTuning ok(model(2, 0, entry));
  control<QComboBox>(ok, 1003)->setCurrentIndex(4);
  control<QComboBox>(ok, 1004)->setCurrentIndex(7);
  test::pressOk(ok);
  EXPECT_EQ(ok.result().preset(), 4);
  EXPECT_EQ(ok.result().base(), 7);

  // Cancel must hand back the model given at construction even though both lists were changed
  // first.
  CkanataDialogTuning cancelled(model(2, 0, entry));
  control<QComboBox>(cancelled, 1003)->setCurrentIndex(4);
  control<QComboBox>(cancelled, 1004)->setCurrentIndex(7);
  test::pressCancel(cancelled);
  EXPECT_EQ(cancelled.result().preset(), 1);
  EXPECT_EQ(cancelled.result().base(), 0);
}

struct BaseListCase {
  const char* name;
  InstrumentKind kind;
  int32_t subKind;
  const char* caption;
  int items;
  const char* selected;
};

// Test listings show the case, not its bytes.
void PrintTo(const BaseListCase& c, std::ostream* out) {
  *out << c.name;
}

class TuningBaseList : public testing::TestWithParam<BaseListCase> {};

// The caption is the second static text after the prompt; items and selected describe list 1004.
TEST_P(TuningBaseList, ShowsTheBaseListOfTheKind) {
  const BaseListCase& c = GetParam();
  CkanataDialogTuning dialog(model(c.kind, c.subKind));
  EXPECT_EQ(test::staticTextsOf(dialog),
            (std::vector<std::string>{"調律を選択してください。", c.caption}));
  auto* base = control<QComboBox>(dialog, 1004);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->count(), c.items);
  EXPECT_EQ(base->currentText(), q(c.selected));
}

// The name field becomes each test's suffix through the lambda; the last case gives kind 15 with
// sub-kind 4 and expects the same list as the koto.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TuningBaseList,
    testing::Values(BaseListCase{"Shamisen", 2, 0, "基準音（一の糸の開放絃の音程）", 12,
                                 "四本(二尺、C)"},
                    BaseListCase{"Koto", 3, 0, "基準音（一の糸の開放絃の音程）", 12, "壱越(D)"},
                    BaseListCase{"Biwa", 9, 0, "基準音（三弦の開放絃の音程）", 8, "三本(黄鐘、A)"},
                    BaseListCase{"LyricsPitchAsKoto17", 15, 4, "基準音（一の糸の開放絃の音程）", 12,
                                 "壱越(D)"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(TuningDialog, FreeKotoTuningSwapsTheBaseListForStringLists) {
  CkanataDialogTuning dialog(model(3, 0, TuningEntry{.preset = 0, .base = 5}));
  // Taken before switching presets so the growth can be compared.
  const int heightWithBase = dialog.height();
  control<QComboBox>(dialog, 1003)->setCurrentIndex(kKotoFree);
  std::vector<int32_t> expected{1003};
  for (int32_t id = 21001; id <= 21013; ++id)
    expected.push_back(id);
  EXPECT_EQ(listIds(dialog), expected);
  EXPECT_GT(dialog.height(), heightWithBase) << "the dialog grows to show every string";
  // The string lists start from 平調子: string 二 seven semitones below string 一 (D 2).
  EXPECT_EQ(control<QComboBox>(dialog, 21001)->currentText(), "D 2");
  EXPECT_EQ(control<QComboBox>(dialog, 21002)->currentText(), "G 1");

  // Raising string 二 by a semitone changes its interval only.
  control<QComboBox>(dialog, 21002)
      ->setCurrentIndex(control<QComboBox>(dialog, 21002)->currentIndex() + 1);
  test::pressOk(dialog);
  EXPECT_EQ(dialog.result().preset(), kKotoFree);
  // The base stays at the entry's 5 even though its list is hidden.
  EXPECT_EQ(dialog.result().base(), 5);
  // String 二 starts at −7, so raising it a semitone turns the first of the twelve stored intervals
  // into −6 and leaves the rest as they were.
  EXPECT_EQ(dialog.result().custom(),
            (std::vector<int32_t>{-6, -5, -4, 0, 1, 5, 7, 8, 12, 13, 17, 19}));
  TuningEntry written;
  dialog.result().apply(written);
  EXPECT_EQ(written.custom, dialog.result().custom());
}

TEST(TuningDialog, LeavingTheFreeTuningBringsTheBaseListBack) {
  // Preset 1 of kind 4 opens in free tuning: the preset list plus 17 string lists.
  CkanataDialogTuning dialog(model(4, 0, TuningEntry{.preset = 1, .base = 5}));
  EXPECT_EQ(listIds(dialog).size(), 1u + 17u);
  control<QComboBox>(dialog, 1003)->setCurrentIndex(0);
  EXPECT_EQ(listIds(dialog), (std::vector<int32_t>{1003, 1004}));
  EXPECT_EQ(dialog.findChildren<QLabel*>().size(), 2);  // the prompt and the base caption
  control<QComboBox>(dialog, 1004)->setCurrentIndex(0);
  test::pressOk(dialog);
  EXPECT_EQ(dialog.result().preset(), 0);
  EXPECT_EQ(dialog.result().base(), 0);
}

// Kind 10 has no presets; OK on the empty list still yields preset 0.
TEST(TuningDialog, KindWithoutTuningShowsAnEmptyPresetList) {
  CkanataDialogTuning dialog(model(10));
  EXPECT_EQ(control<QComboBox>(dialog, 1003)->count(), 0);
  test::pressOk(dialog);
  EXPECT_EQ(dialog.result().preset(), 0);
}

}  // namespace
}  // namespace kanata
