/*
 * Tests TuningDialogModel, which holds the state of the dialog that chooses a track's tuning. A
 * model is built from a kind and sub-kind, optionally loaded with setEntry, and changed through
 * select(list id, index). select answers Updated, Rebuilt when the extra controls are replaced, or
 * Ignored. apply writes the result back into a TuningEntry. Helpers pull labels and lists out of
 * extraControls in dialog order. The cases cover each kind's defaults, the base list, the koto
 * free tunings with one list per string, preset switches, what apply writes per kind, and loaded
 * values the lists cannot show.
 */
#include "instruments/tuning_dialog_model.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kanata {
namespace {

// The koto's free-tuning preset; item 11 of its preset list is 自由設定調絃.
constexpr int32_t kKotoFree = 11;
// The 17-string koto's free-tuning preset.
constexpr int32_t kKoto17Free = 1;
// String lists are numbered from kTuningFirstStringListId, with string 1 at that id, so string 5
// is four further on. The layout test shows string 13 at 21013, so the ids run 21001 to 21013.
constexpr int32_t kKotoString5 = kTuningFirstStringListId + 4;

// 平調子, strings 2..13 above string 一.
const std::vector<int32_t> kHirajoshiIntervals = {-7, -5, -4, 0, 1, 5, 7, 8, 12, 13, 17, 19};

// Keeps only labels, in the order extraControls gives them.
std::vector<TuningDialogLabel> labelsOf(const TuningDialogModel& model) {
  std::vector<TuningDialogLabel> out;
  for (const auto& control : model.extraControls())
    if (const auto* label = std::get_if<TuningDialogLabel>(&control)) out.push_back(*label);
  return out;
}

std::vector<TuningDialogList> listsOf(const TuningDialogModel& model) {
  std::vector<TuningDialogList> out;
  for (const auto& control : model.extraControls())
    if (const auto* list = std::get_if<TuningDialogList>(&control)) out.push_back(*list);
  return out;
}

// The list with this identifier; fails the test when the dialog does not show it.
TuningDialogList listOf(const TuningDialogModel& model, int32_t id) {
  for (const auto& list : listsOf(model))
    if (list.id == id) return list;
  ADD_FAILURE() << "no list " << id;
  // Returns an empty list after the failure, so the caller's checks still run instead of crashing.
  return {};
}

// One selection per list, in dialog order. For a free tuning, index 0 is string 1 and index k is
// string k + 1.
std::vector<int32_t> selections(const TuningDialogModel& model) {
  std::vector<int32_t> out;
  for (const auto& list : listsOf(model))
    out.push_back(list.selected);
  return out;
}

// Starts from the kind's defaults for sub-kind 0, then lets setEntry overwrite preset, base and
// custom, as when a stored entry is opened.
TuningDialogModel opened(InstrumentKind kind, int32_t preset, int32_t base,
                         std::vector<int32_t> custom = {}) {
  TuningDialogModel model(kind, 0);
  model.setEntry({.preset = preset, .base = base, .custom = std::move(custom)});
  return model;
}

// --- Set-up and the fixed controls -----------------------------------------------------------

struct SetUpCase {
  // The kind passed to the constructor; the sub-kind may make the model report another one in
  // shown.
  InstrumentKind kind;
  int32_t subKind;
  // The kind the model reports. Kind 15 with sub-kind 3 or 4 reports 3 or 4 and takes on that
  // kind's presets and base.
  NotationKind shown;
  int32_t count;
  int32_t preset;
  int32_t base;
};

// Test listings show the case, not its bytes.
void PrintTo(const SetUpCase& c, std::ostream* out) {
  *out << "kind " << c.kind << " sub-kind " << c.subKind;
}

class TuningDialogSetUp : public ::testing::TestWithParam<SetUpCase> {};

// At start previousPreset equals preset. The preset list is always id 1003 and shows -1 when the
// kind has no presets, as with kind 10.
TEST_P(TuningDialogSetUp, StartsWithTheKindsDialogDefaults) {
  const SetUpCase& c = GetParam();
  const TuningDialogModel model(c.kind, c.subKind);
  EXPECT_EQ(model.kind(), c.shown);
  EXPECT_EQ(model.presetCount(), c.count);
  EXPECT_EQ(model.preset(), c.preset);
  EXPECT_EQ(model.previousPreset(), c.preset);
  EXPECT_EQ(model.base(), c.base);
  EXPECT_EQ(model.presetList().id, 1003);
  EXPECT_EQ(model.presetList().items.size(), static_cast<std::size_t>(c.count));
  EXPECT_EQ(model.presetList().selected, c.count > 0 ? c.preset : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TuningDialogSetUp,
    ::testing::Values(SetUpCase{0, 0, 0, 20, 7, 0}, SetUpCase{2, 0, 2, 5, 0, 3},
                      SetUpCase{3, 0, 3, 12, 0, 5}, SetUpCase{4, 0, 4, 2, 0, 5},
                      // The dialog's biwa base, not a new track's 4.
                      SetUpCase{9, 0, 9, 3, 0, 2}, SetUpCase{15, 3, 3, 12, 0, 5},
                      SetUpCase{15, 4, 4, 2, 0, 5}, SetUpCase{10, 0, 10, 0, 0, 0}));

// caption and prompt are static and the same for every kind.
TEST(TuningDialogFixedControls, CaptionPromptAndPresetNames) {
  EXPECT_EQ(TuningDialogModel::caption(), "調律の設定");
  EXPECT_EQ(TuningDialogModel::prompt(), "調律を選択してください。");

  // Shakuhachi and shinobue presets carry their key.
  EXPECT_EQ(TuningDialogModel(0, 0).presetList().items[7], "一尺八寸(D)");
  EXPECT_EQ(TuningDialogModel(1, 0).presetList().items[5], "六本調子(A#)");
  const TuningDialogModel koto(3, 0);
  EXPECT_EQ(koto.presetList().items[0], "平調子");
  EXPECT_EQ(koto.presetList().items[11], "自由設定調絃");
  // The preset list's width is the shared constant that the base and string lists also follow.
  EXPECT_EQ(koto.presetList().rect.right - koto.presetList().rect.left, kTuningPresetListWidth);
}

// The loaded preset also becomes previousPreset, and the base list's selection follows the loaded
// base.
TEST(TuningDialogFixedControls, EntryOverwritesTheDefaultsAndBecomesThePreviousPreset) {
  const TuningDialogModel model = opened(3, 8, 7);
  EXPECT_EQ(model.preset(), 8);
  EXPECT_EQ(model.previousPreset(), 8);
  EXPECT_EQ(model.base(), 7);
  EXPECT_EQ(model.presetList().selected, 8);
  EXPECT_EQ(listOf(model, kTuningBaseListId).selected, 7);
}

// --- Base lists ------------------------------------------------------------------------------

struct BaseListCase {
  InstrumentKind kind;
  std::string caption;
  std::size_t itemCount;
  int32_t probe;  // an item to check by text
  std::string probeText;
};

// Test listings show the case, not its bytes.
void PrintTo(const BaseListCase& c, std::ostream* out) {
  *out << "kind " << c.kind;
}

class TuningDialogBaseList : public ::testing::TestWithParam<BaseListCase> {};

// With base 1 loaded, a kind with a base list shows one centred caption at a fixed rect. The list
// sits under it, with id 1004, left 96, top 140 and the preset list's width, and its selection
// equals the base index 1.
TEST_P(TuningDialogBaseList, CaptionAndListUnderThePresetList) {
  const BaseListCase& c = GetParam();
  const TuningDialogModel model = opened(c.kind, 0, 1);

  const auto labels = labelsOf(model);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, c.caption);
  EXPECT_EQ(labels[0].rect, (DialogRect{0, 100, 360, 130}));
  EXPECT_TRUE(labels[0].centred);

  const auto lists = listsOf(model);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].id, 1004);
  EXPECT_EQ(lists[0].rect.left, 96);
  EXPECT_EQ(lists[0].rect.top, 140);
  EXPECT_EQ(lists[0].rect.right - lists[0].rect.left, kTuningPresetListWidth);
  ASSERT_EQ(lists[0].items.size(), c.itemCount);
  EXPECT_EQ(lists[0].items[static_cast<std::size_t>(c.probe)], c.probeText);
  EXPECT_EQ(lists[0].selected, 1);
}

// Biwa kind 9 has 8 bases and its caption names 三弦; the other kinds have 12 bases and name 一の糸.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TuningDialogBaseList,
    ::testing::Values(BaseListCase{2, "基準音（一の糸の開放絃の音程）", 12, 3, "四本(二尺、C)"},
                      BaseListCase{6, "基準音（一の糸の開放絃の音程）", 12, 11,
                                   "十二本(一尺二寸、G#)"},
                      BaseListCase{9, "基準音（三弦の開放絃の音程）", 8, 0, "一本(双調、G)"},
                      BaseListCase{9, "基準音（三弦の開放絃の音程）", 8, 7, "八本(壱越、D)"},
                      BaseListCase{3, "基準音（一の糸の開放絃の音程）", 12, 5, "壱越(D)"},
                      BaseListCase{4, "基準音（一の糸の開放絃の音程）", 12, 0, "黄鐘(A)"}));

// These kinds show only the preset list, so extraControls is empty.
TEST(TuningDialogBaseList, KindsWithoutBaseShowNoExtraControls) {
  for (InstrumentKind kind : {0, 1, 5, 7, 8, 10, 11, 12, 13, 14}) {
    EXPECT_TRUE(TuningDialogModel(kind, 0).extraControls().empty()) << "kind " << kind;
  }
}

// A base pick answers Updated, not Rebuilt, since the controls stay the same and only their state
// changes.
TEST(TuningDialogBaseList, ChoosingABaseStoresIt) {
  TuningDialogModel model(2, 0);
  EXPECT_EQ(model.select(kTuningBaseListId, 7), TuningListChange::Updated);
  EXPECT_EQ(model.base(), 7);
  EXPECT_EQ(listOf(model, kTuningBaseListId).selected, 7);
}

// --- Free tunings ----------------------------------------------------------------------------

TEST(TuningDialogFreeTuning, EmptyCustomListStartsFromHirajoshi) {
  // An empty custom list is filled with 平調子's intervals.
  const TuningDialogModel model = opened(3, kKotoFree, 5);
  EXPECT_EQ(model.custom(), kHirajoshiIntervals);

  // String 1 sits one octave above the base's item; the others follow their intervals.
  std::vector<int32_t> expected = {5 + 12};
  for (int32_t interval : kHirajoshiIntervals)
    expected.push_back(5 + 12 + interval);
  EXPECT_EQ(selections(model), expected);
}

TEST(TuningDialogFreeTuning, CustomListOfTheWrongLengthIsReplacedAndARightOneKept) {
  // A list of any length other than the kind's interval count, here 3, is replaced by the default.
  EXPECT_EQ(opened(3, kKotoFree, 5, {1, 2, 3}).custom(), kHirajoshiIntervals);
  // The 17-string koto's list is one that would fit the koto: still the wrong length.
  EXPECT_EQ(opened(4, kKoto17Free, 5, kHirajoshiIntervals).custom(),
            (std::vector<int32_t>{2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24, 26, 28}));

  const std::vector<int32_t> own = {2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21};
  const TuningDialogModel model = opened(3, kKotoFree, 0, own);
  EXPECT_EQ(model.custom(), own);
  // Base 0 puts string 1 on item 12, so string 13 at interval 21 sits on 12 + 21 = 33.
  EXPECT_EQ(listOf(model, kTuningFirstStringListId + 12).selected, 12 + 21);
}

TEST(TuningDialogFreeTuning, KotoLayout) {
  const TuningDialogModel model = opened(3, kKotoFree, 5);
  const auto labels = labelsOf(model);
  const auto lists = listsOf(model);
  // One caption plus a name for each of the 13 strings; each string has one list.
  ASSERT_EQ(labels.size(), 14u);
  ASSERT_EQ(lists.size(), 13u);

  EXPECT_EQ(labels[0].text, "各糸の音程");
  EXPECT_EQ(labels[0].rect, (DialogRect{0, 90, 360, 120}));
  EXPECT_TRUE(labels[0].centred);

  std::string names;
  for (std::size_t i = 1; i < labels.size(); ++i)
    names += labels[i].text;
  EXPECT_EQ(names, "一二三四五六七八九十斗為巾");

  // Four strings to a row: string 4 ends the first row, string 5 starts the second.
  EXPECT_EQ(labels[4].rect, (DialogRect{260, 130, 290, 160}));
  EXPECT_EQ(labels[5].rect, (DialogRect{20, 160, 50, 190}));
  EXPECT_EQ(labels[13].rect, (DialogRect{20, 220, 50, 250}));
  // Each list starts where its label ends, 50 wide, so string 4's label ending at 290 puts its
  // list at 290.
  EXPECT_EQ(lists[3].rect.left, 290);
  EXPECT_EQ(lists[4].id, kKotoString5);
  EXPECT_EQ(lists[4].rect.left, 50);
  EXPECT_EQ(lists[4].rect.top, 160);
  EXPECT_EQ(lists[4].rect.right - lists[4].rect.left, 50);
  EXPECT_EQ(lists[12].id, 21013);
}

TEST(TuningDialogFreeTuning, StringListsNameFourOctavesFromA0) {
  const auto items = listOf(opened(3, kKotoFree, 5), kTuningFirstStringListId).items;
  // 48 items are four octaves of 12. Octave numbers change at C, so item 3 is C 1 while item 2 is
  // still B 0.
  ASSERT_EQ(items.size(), 48u);
  EXPECT_EQ(items[0], "A 0");
  EXPECT_EQ(items[1], "A# 0");
  EXPECT_EQ(items[2], "B 0");
  EXPECT_EQ(items[3], "C 1");
  // Base 5 plus the 12 that string 1 adds gives item 17, D 2, matching the koto's base list where
  // item 5 is 壱越(D).
  EXPECT_EQ(items[17], "D 2");  // string 一 of a 壱越 tuning
  EXPECT_EQ(items[47], "G# 4");
}

TEST(TuningDialogFreeTuning, SeventeenStringLayout) {
  const TuningDialogModel model = opened(4, kKoto17Free, 5);
  const auto labels = labelsOf(model);
  const auto lists = listsOf(model);
  ASSERT_EQ(lists.size(), 17u);
  // One caption and 17 string names: 一 to 十 for strings 1 to 10, then 1 to 7 for strings 11 to 17.
  ASSERT_EQ(labels.size(), 18u);
  EXPECT_EQ(labels[10].text, "十");
  EXPECT_EQ(labels[11].text, "1");
  EXPECT_EQ(labels[17].text, "7");
  EXPECT_EQ(labels[17].rect, (DialogRect{20, 250, 50, 280}));
  EXPECT_EQ(lists[16].id, 21017);
  // String 17 takes the default's last interval: 5 + 12 + 28 = 45.
  EXPECT_EQ(lists[16].selected, 5 + 12 + 28);
}

TEST(TuningDialogFreeTuning, StringChangeSetsBaseFromString1AndIntervalsFromTheOthers) {
  TuningDialogModel model = opened(3, kKotoFree, 5);
  const std::vector<int32_t> shown = selections(model);

  // Raising string 1 by two semitones moves the base; the other strings keep their pitch, so
  // their intervals shrink by two.
  EXPECT_EQ(model.select(kTuningFirstStringListId, 19), TuningListChange::Updated);
  EXPECT_EQ(model.base(), 7);
  // Every other string keeps its item, so its interval is its item minus 19. For example, string 2
  // on item 10 drops from -7 to -9.
  for (std::size_t i = 0; i < model.custom().size(); ++i)
    EXPECT_EQ(model.custom()[i], shown[i + 1] - 7 - 12) << "string " << i + 2;

  // String 5 on item 30 has interval 30 - 19 = 11, stored at custom[3] because custom starts at
  // string 2.
  EXPECT_EQ(model.select(kKotoString5, 30), TuningListChange::Updated);
  EXPECT_EQ(model.custom()[3], 30 - 7 - 12);

  TuningEntry entry;
  entry.track = 2;
  entry.pos = 64;
  // apply leaves track and pos alone and writes only the tuning fields.
  model.apply(entry);
  EXPECT_EQ(entry.track, 2);
  EXPECT_EQ(entry.pos, 64);
  EXPECT_EQ(entry.preset, kKotoFree);
  EXPECT_EQ(entry.base, 7);
  EXPECT_EQ(entry.custom, model.custom());
}

TEST(TuningDialogFreeTuning, String1InAnotherOctaveGivesABaseOutsideTheBaseList) {
  // The base is what string 1 shows, in whichever octave the user put it.
  TuningDialogModel model = opened(3, kKotoFree, 5);
  // The base is not folded back into the base list's range: item 40 gives 40 - 12 = 28.
  model.select(kTuningFirstStringListId, 40);
  EXPECT_EQ(model.base(), 28);
  model.select(kTuningFirstStringListId, 0);
  // Item 0 gives a negative base, -12.
  EXPECT_EQ(model.base(), -12);

  // Back on a fixed tuning the base list cannot show it: no selection until the user picks.
  ASSERT_EQ(model.select(kTuningPresetListId, 0), TuningListChange::Rebuilt);
  EXPECT_EQ(listOf(model, kTuningBaseListId).selected, -1);
  TuningEntry entry;
  model.apply(entry);
  // The unshown base is still kept and written; the list only shows no selection.
  EXPECT_EQ(entry.base, -12);
}

// --- Preset changes --------------------------------------------------------------------------

TEST(TuningDialogPresetChange, KotoSwapsBaseListAndStringListsAcrossTheFreeTuning) {
  TuningDialogModel model(3, 0);
  // Moving between two fixed presets keeps the same base list, so the answer is Updated, and
  // previousPreset follows each accepted pick.
  EXPECT_EQ(model.select(kTuningPresetListId, 3), TuningListChange::Updated);
  EXPECT_EQ(model.previousPreset(), 3);

  // Entering the free tuning swaps the base list for 13 string lists. The empty custom list
  // becomes 平調子's intervals.
  EXPECT_EQ(model.select(kTuningPresetListId, kKotoFree), TuningListChange::Rebuilt);
  EXPECT_EQ(model.preset(), kKotoFree);
  EXPECT_EQ(model.previousPreset(), kKotoFree);
  EXPECT_EQ(listsOf(model).size(), 13u);
  EXPECT_EQ(model.custom(), kHirajoshiIntervals);

  // Going back to a fixed preset restores the single base list, still showing base 5.
  EXPECT_EQ(model.select(kTuningPresetListId, 10), TuningListChange::Rebuilt);
  const auto lists = listsOf(model);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].id, kTuningBaseListId);
  EXPECT_EQ(lists[0].selected, 5);
  EXPECT_EQ(model.presetList().selected, 10);
}

TEST(TuningDialogPresetChange, SeventeenStringSwitchesBetweenDiatonicAndFree) {
  TuningDialogModel model(4, 0);
  EXPECT_EQ(model.select(kTuningPresetListId, kKoto17Free), TuningListChange::Rebuilt);
  EXPECT_EQ(listsOf(model).size(), 17u);
  // Picking the preset already shown changes no controls, so it answers Updated.
  EXPECT_EQ(model.select(kTuningPresetListId, kKoto17Free), TuningListChange::Updated);
  EXPECT_EQ(model.select(kTuningPresetListId, 0), TuningListChange::Rebuilt);
  EXPECT_EQ(listsOf(model).size(), 1u);
}

// Kind 2's presets all share the base list, so a preset change keeps every control, including the
// base picked before it.
TEST(TuningDialogPresetChange, OtherKindsKeepTheirControls) {
  TuningDialogModel model(2, 0);
  model.select(kTuningBaseListId, 8);
  const auto before = model.extraControls();
  EXPECT_EQ(model.select(kTuningPresetListId, 4), TuningListChange::Updated);
  EXPECT_EQ(model.preset(), 4);
  EXPECT_EQ(model.extraControls(), before);
}

// --- Result ----------------------------------------------------------------------------------

struct ApplyCase {
  // Whether apply overwrites the entry's base and custom fields for this kind.
  InstrumentKind kind;
  bool writesBase;
  bool writesCustom;
};

// Test listings show the case, not its bytes.
void PrintTo(const ApplyCase& c, std::ostream* out) {
  *out << "kind " << c.kind;
}

class TuningDialogApply : public ::testing::TestWithParam<ApplyCase> {};

// The model is loaded with preset 2 and base 4, then set to preset 0 and base 2. The entry starts
// with different values, so each field shows whether apply wrote it. A kind without a base list
// ignores the base pick, but its base is not written either way.
TEST_P(TuningDialogApply, WritesOnlyWhatTheKindEdits) {
  const ApplyCase& c = GetParam();
  TuningDialogModel model(c.kind, 0);
  model.setEntry({.preset = 2, .base = 4, .custom = {}});
  model.select(kTuningPresetListId, 0);
  model.select(kTuningBaseListId, 2);

  TuningEntry entry{.track = 1, .pos = 8, .preset = 2, .base = 4, .custom = {9}};
  model.apply(entry);
  EXPECT_EQ(entry.track, 1);
  EXPECT_EQ(entry.pos, 8);
  EXPECT_EQ(entry.preset, 0);
  EXPECT_EQ(entry.base, c.writesBase ? 2 : 4);
  // The model's custom list stays empty on a fixed preset, so a kind that writes custom replaces
  // {9} with {}.
  EXPECT_EQ(entry.custom, c.writesCustom ? std::vector<int32_t>{} : std::vector<int32_t>{9});
}

// The koto kinds 3 and 4 write base and custom. Kinds 2, 6 and 9 write base only, and the rest
// write neither.
INSTANTIATE_TEST_SUITE_P(Kinds, TuningDialogApply,
                         ::testing::Values(ApplyCase{0, false, false}, ApplyCase{1, false, false},
                                           ApplyCase{2, true, false}, ApplyCase{3, true, true},
                                           ApplyCase{4, true, true}, ApplyCase{5, false, false},
                                           ApplyCase{6, true, false}, ApplyCase{7, false, false},
                                           ApplyCase{9, true, false}));

// --- Values a file may hold ------------------------------------------------------------------

TEST(TuningDialogOutOfRange, ValuesTheListsCannotShowAreUnselectedAndKept) {
  const TuningDialogModel koto = opened(3, 99, 40);
  // Preset 99 is past the koto's 12 presets, so the preset list shows no selection.
  EXPECT_EQ(koto.presetList().selected, -1);
  EXPECT_EQ(listOf(koto, kTuningBaseListId).selected, -1);  // a preset out of range: base list

  // A valid base the biwa's shorter list does not hold.
  EXPECT_EQ(listOf(opened(9, 0, 10), kTuningBaseListId).selected, -1);
  // A negative base is shown as no selection as well.
  EXPECT_EQ(listOf(opened(2, 0, -1), kTuningBaseListId).selected, -1);

  TuningEntry entry;
  koto.apply(entry);
  // apply writes the loaded values unchanged, even though no list could show them.
  EXPECT_EQ(entry.preset, 99);
  EXPECT_EQ(entry.base, 40);
}

TEST(TuningDialogOutOfRange, ExtremeFreeTuningValuesShowNoSelection) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  std::vector<int32_t> custom = kHirajoshiIntervals;
  custom[0] = kMin;
  custom[1] = kMax;
  // Base kMax puts string 1 on kMax + 12, outside the 48 items.
  const TuningDialogModel model = opened(3, kKotoFree, kMax, custom);
  EXPECT_EQ(model.custom(), custom);
  // Only string 2 sounds a pitch the list holds: kMax + 12 + kMin, summed without overflow.
  std::vector<int32_t> expected(13, -1);
  // kMax + kMin is -1, so string 2 is -1 + 12 = 11, the only string that fits.
  expected[1] = 11;
  EXPECT_EQ(selections(model), expected);

  // With base 0, string 2 at 12 + kMin and string 3 at 12 + kMax both lie outside the list. String
  // 4 at 12 - 4 = 8 is shown.
  const TuningDialogModel low = opened(3, kKotoFree, 0, custom);
  EXPECT_EQ(listOf(low, kTuningFirstStringListId + 1).selected, -1);
  EXPECT_EQ(listOf(low, kTuningFirstStringListId + 2).selected, -1);
  EXPECT_EQ(listOf(low, kTuningFirstStringListId + 3).selected, 12 - 4);
}

TEST(TuningDialogOutOfRange, StringsWaitForString1AndUnselectedStringsKeepTheirValue) {
  std::vector<int32_t> custom = kHirajoshiIntervals;
  // An interval of 500 puts string 5 far outside the list, so it stays unselected.
  custom[3] = 500;  // string 5
  // Base 1000 leaves string 1 unselected too.
  TuningDialogModel model = opened(3, kKotoFree, 1000, custom);

  // Without string 1 there is nothing to measure against.
  EXPECT_EQ(model.select(kTuningFirstStringListId + 1, 20), TuningListChange::Updated);
  EXPECT_EQ(model.base(), 1000);
  EXPECT_EQ(model.custom(), custom);

  // String 1 on item 12 gives base 0, and the remembered pick for string 2 is measured now.
  EXPECT_EQ(model.select(kTuningFirstStringListId, 12), TuningListChange::Updated);
  EXPECT_EQ(model.base(), 0);
  EXPECT_EQ(model.custom()[0], 20 - 12);  // picked before string 1, taken now
  EXPECT_EQ(model.custom()[3], 500);      // never shown, never picked
  EXPECT_EQ(model.custom()[4], kHirajoshiIntervals[4]);
}

TEST(TuningDialogOutOfRange, PresetFromAFileStillSwapsControlsByLayout) {
  // Neither preset 12 nor 5 exists; both show the base list, so choosing the free tuning must
  // bring the string lists.
  TuningDialogModel koto = opened(3, 12, 5);
  // The string lists appear because preset 12 was shown with the base list, even though no such
  // preset exists.
  EXPECT_EQ(koto.select(kTuningPresetListId, kKotoFree), TuningListChange::Rebuilt);
  EXPECT_EQ(listsOf(koto).size(), 13u);

  TuningDialogModel koto17 = opened(4, 5, 5);
  ASSERT_EQ(listsOf(koto17).size(), 1u);
  EXPECT_EQ(koto17.select(kTuningPresetListId, kKoto17Free), TuningListChange::Rebuilt);
  EXPECT_EQ(listsOf(koto17).size(), 17u);
}

TEST(TuningDialogOutOfRange, ChangesOutsideTheListsAreIgnored) {
  TuningDialogModel model = opened(3, kKotoFree, 5);
  const auto before = model.extraControls();
  const auto base = model.base();
  const auto custom = model.custom();
  const int32_t bigIndex = std::numeric_limits<int32_t>::max();
  // Each change is outside what the shown controls hold. Preset 12 and -1 fall outside indexes 0
  // to 11. The base list is not shown during the free tuning. 48, -1 and a huge index fall outside
  // a string list's items. 21000 and 21014 are just outside the ids 21001 to 21013, and 0 is no
  // list.
  const std::vector<std::pair<int32_t, int32_t>> changes = {{kTuningPresetListId, 12},
                                                            {kTuningPresetListId, -1},
                                                            {kTuningBaseListId, 3},
                                                            {kTuningFirstStringListId, 48},
                                                            {kTuningFirstStringListId, -1},
                                                            {kKotoString5, bigIndex},
                                                            {21000, 0},
                                                            {21014, 0},
                                                            {0, 0}};
  for (const auto& [id, index] : changes) {
    EXPECT_EQ(model.select(id, index), TuningListChange::Ignored) << id << " " << index;
  }
  EXPECT_EQ(model.preset(), kKotoFree);
  EXPECT_EQ(model.base(), base);
  EXPECT_EQ(model.custom(), custom);
  // An ignored change leaves the model exactly as it was, controls included.
  EXPECT_EQ(model.extraControls(), before);

  TuningDialogModel none(10, 0);
  // Kind 10 has no presets, so even index 0 is outside its preset list.
  EXPECT_EQ(none.select(kTuningPresetListId, 0), TuningListChange::Ignored);
}

}  // namespace
}  // namespace kanata
