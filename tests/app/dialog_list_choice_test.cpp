// The one-list dialogs (conversion, MIDI track, MIDI range) and the transposition dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <functional>
#include <memory>
#include <ostream>

#include "app/dialogs/dialog_doc_change.h"
#include "app/dialogs/dialog_key_change.h"
#include "app/dialogs/dialog_midi_load_octave.h"
#include "app/dialogs/dialog_midi_load_track.h"
#include "dialog_test_support.h"

namespace kanata {
namespace {

using test::control;
using test::itemsOf;
using test::q;
using Texts = std::vector<std::string>;

using Factory = std::function<std::unique_ptr<ListChoiceDialog>(const ListChoiceValues&)>;

// One list dialog: `make` builds it from ListChoiceValues, and the three strings are the expected
// object name, window title and single static text.
struct ListDialogCase {
  const char* name;
  Factory make;
  const char* resource;
  const char* caption;
  const char* prompt;
};

// Test listings show the case, not its bytes.
void PrintTo(const ListDialogCase& c, std::ostream* out) {
  *out << c.name;
}

class ListDialogs : public testing::TestWithParam<ListDialogCase> {};

// selected is 1, not 0, so a preselection can be told apart from a list's default first item.
const ListChoiceValues kThree{.items = {"尺八譜", "箏譜", "歌詞譜"}, .selected = 1};

// Every list dialog shows the caller's items in list 1003 with `selected` preselected, and hands
// back the new index on OK.
TEST_P(ListDialogs, ShowTheCallersListAndHandBackTheChoice) {
  const ListDialogCase& c = GetParam();
  auto dialog = c.make(kThree);
  EXPECT_EQ(dialog->objectName(), c.resource);
  EXPECT_EQ(dialog->windowTitle(), q(c.caption));
  EXPECT_EQ(test::staticTextsOf(*dialog), Texts{c.prompt});
  auto* list = control<QComboBox>(*dialog, 1003);
  EXPECT_EQ(itemsOf(list), kThree.items);
  EXPECT_EQ(list->currentIndex(), 1);
  list->setCurrentIndex(2);
  test::pressOk(*dialog);
  EXPECT_EQ(dialog->values().selected, 2);
}

TEST_P(ListDialogs, CancelKeepsTheSelectionGiven) {
  auto dialog = GetParam().make(kThree);
  control<QComboBox>(*dialog, 1003)->setCurrentIndex(0);
  test::pressCancel(*dialog);
  EXPECT_EQ(dialog->values(), kThree);
}

// An empty list hands back the default selection 0. A selection past the items leaves the list at
// -1, and OK then hands back 5 rather than -1.
TEST_P(ListDialogs, EmptyListOrUnknownSelectionComesBackUnchanged) {
  auto empty = GetParam().make({});
  test::pressOk(*empty);
  EXPECT_EQ(empty->values().selected, 0);

  auto beyond = GetParam().make({.items = {"a"}, .selected = 5});
  EXPECT_EQ(control<QComboBox>(*beyond, 1003)->currentIndex(), -1);
  test::pressOk(*beyond);
  EXPECT_EQ(beyond->values().selected, 5);
}

// Wraps a concrete dialog class in a Factory so one case table drives all three classes; Dialog
// must be constructible from ListChoiceValues and convertible to ListChoiceDialog.
template <typename Dialog>
Factory factory() {
  return [](const ListChoiceValues& values) { return std::make_unique<Dialog>(values); };
}

// The last argument names each instance after its case, so failures read as Conversion, MidiTrack
// or MidiRange.
INSTANTIATE_TEST_SUITE_P(
    All, ListDialogs,
    testing::Values(ListDialogCase{"Conversion", factory<CkanataDialogDocChange>(), "370",
                                   "譜面の変換", "変換するトラックを選択してください。"},
                    ListDialogCase{"MidiTrack", factory<CkanataDialogMidiLoadTrack>(), "367",
                                   "トラックの選択", "読み込むトラックを選択してください。"},
                    ListDialogCase{"MidiRange", factory<CkanataDialogMidiLoadOctave>(), "368",
                                   "オクターブの範囲選択", "読み込む音域を選択してください。"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Only entries with notes become list lines, numbered from 1: entry 0 becomes channel 1 and entry
// 9 becomes channel 10. Note 60 reads C4 and note 35 reads B1, with the octave being note / 12 -
// 1.
TEST(MidiImportDialogs, TakeTheImportersLines) {
  MidiImportScan scan;
  scan.format = 0;
  scan.entryCount = 16;
  scan.division = 480;
  scan.entries[0] = {.hasNotes = true, .lowest = 60, .highest = 79, .name = ""};
  scan.entries[9] = {.hasNotes = true, .lowest = 35, .highest = 81, .name = ""};

  const ListChoiceValues tracks = midiTrackDialogValues(scan);
  EXPECT_EQ(tracks.items,
            (Texts{"チャンネル1 （音域：C4 ～ G5）", "チャンネル10 （音域：B1 ～ A5）"}));
  EXPECT_EQ(tracks.selected, 0);

  // The second argument picks entries[9]. Its eight ranges each span three octaves and start one
  // octave apart, from C-1 up to C6.
  const ListChoiceValues range = midiOctaveDialogValues(scan, 9);
  EXPECT_EQ(range.items.size(), 8u);
  EXPECT_EQ(range.items.front(), "C-1 ～ B1");
  EXPECT_EQ(range.items.back(), "C6 ～ B8");
  EXPECT_EQ(range.selected, 2);  // lowest note 35 / 12
  // Index 2 is the third range, C1 to B3, which holds the lowest note 35.
  CkanataDialogMidiLoadOctave dialog(range);
  EXPECT_EQ(control<QComboBox>(dialog, 1003)->currentText(), q("C1 ～ B3"));
}

// --- Transposition -----------------------------------------------------------------------------

TEST(TranspositionDialog, ShowsTracksAndStepsPreset) {
  // The tracks come from the caller. The step list opens on index 5, which is +1 because the list
  // skips 0.
  CkanataDialogKeyChange dialog({.tracks = {"尺八譜", "箏譜"}});
  EXPECT_EQ(dialog.objectName(), "371");
  EXPECT_EQ(dialog.windowTitle(), q("譜面の移調"));
  EXPECT_EQ(test::staticTextsOf(dialog),
            (Texts{"移調するトラックを選択してください。", "移調する音階数を設定してください。"}));
  EXPECT_EQ(itemsOf(control<QComboBox>(dialog, 1003)), (Texts{"尺八譜", "箏譜"}));
  auto* steps = control<QComboBox>(dialog, 1004);
  EXPECT_EQ(itemsOf(steps), (Texts{"-5", "-4", "-3", "-2", "-1", "+1", "+2", "+3", "+4", "+5"}));
  EXPECT_EQ(control<QComboBox>(dialog, 1003)->currentIndex(), 0);
  EXPECT_EQ(steps->currentText(), "+1");
}

// steps() turns step index 0 into -5. The cancelled dialog hands back `in` whole despite both
// picks.
TEST(TranspositionDialog, HandsBackTrackAndStepOnOkOnly) {
  const KeyChangeValues in{.tracks = {"a", "b", "c"}, .track = 1, .stepIndex = 5};
  CkanataDialogKeyChange ok(in);
  control<QComboBox>(ok, 1003)->setCurrentIndex(2);
  control<QComboBox>(ok, 1004)->setCurrentIndex(0);
  test::pressOk(ok);
  EXPECT_EQ(ok.values().track, 2);
  EXPECT_EQ(ok.values().stepIndex, 0);
  EXPECT_EQ(ok.values().steps(), -5);

  CkanataDialogKeyChange cancelled(in);
  control<QComboBox>(cancelled, 1003)->setCurrentIndex(2);
  control<QComboBox>(cancelled, 1004)->setCurrentIndex(9);
  test::pressCancel(cancelled);
  EXPECT_EQ(cancelled.values(), in);
}

// Indices 0 to 4 give -5 to -1, and 5 to 9 give +1 to +5; -1 and 10, outside the list, give 0.
TEST(TranspositionSteps, SkipZero) {
  const std::vector<int32_t> expected{-5, -4, -3, -2, -1, 1, 2, 3, 4, 5};
  for (int32_t i = 0; i < kTransposeStepCount; ++i)
    EXPECT_EQ(transposeSteps(i), expected[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(transposeSteps(-1), 0);
  EXPECT_EQ(transposeSteps(10), 0);
}

}  // namespace
}  // namespace kanata
