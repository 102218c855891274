/*
 * Checks the time-signature dialog: numerator list 1003 holds 1 to 32 and denominator list 1004
 * the powers of two from 1 to 32, and the dialog opens on 4/4. On OK the dialog hands back the
 * chosen list indices, and BeatDialogValues turns them into a numerator and denominator, giving 0
 * for an index outside the lists. Cancel hands back the values the dialog was built with.
 * fromSignature maps a signature back to indices, with -1 where the lists cannot show it.
 */
#include "app/dialogs/dialog_beat.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <ostream>

#include "dialog_test_support.h"

namespace kanata {
namespace {

using test::control;
using test::itemsOf;

// With no values given, numerator index 3 and denominator index 2 are preselected, and both show
// 4.
TEST(BeatDialog, ShowsItsTextsAndListsWithFourFourAtStart) {
  CkanataDialogBeat dialog;
  EXPECT_EQ(dialog.objectName(), "5");
  EXPECT_EQ(dialog.windowTitle(), test::q("拍子の設定"));
  EXPECT_EQ(test::staticTextsOf(dialog), std::vector<std::string>{"拍子を設定してください。"});
  auto* numerator = control<QComboBox>(dialog, 1003);
  auto* denominator = control<QComboBox>(dialog, 1004);
  ASSERT_TRUE(numerator && denominator);
  // Asserted so the item reads at indices 0 and 31 below cannot run past the list.
  ASSERT_EQ(numerator->count(), 32);
  EXPECT_EQ(numerator->itemText(0), "1");
  EXPECT_EQ(numerator->itemText(31), "32");
  EXPECT_EQ(itemsOf(denominator), (std::vector<std::string>{"1", "2", "4", "8", "16", "32"}));
  EXPECT_EQ(numerator->currentText(), "4");
  EXPECT_EQ(denominator->currentText(), "4");
}

// One OK run: `in` builds the dialog, the picks are list indices set before OK, `out` is the
// expected index pair, and the last two fields are the signature derived from it.
struct BeatCase {
  BeatDialogValues in;
  int numeratorPick;  // -1: left alone
  // Uses the same -1 convention as numeratorPick.
  int denominatorPick;
  BeatDialogValues out;
  int32_t numerator;
  int32_t denominator;
};

// Test listings show the case, not its bytes.
void PrintTo(const BeatCase& c, std::ostream* out) {
  *out << "picks " << c.numeratorPick << "/" << c.denominatorPick << " -> " << c.numerator << "/"
       << c.denominator;
}

class BeatDialogOk : public testing::TestWithParam<BeatCase> {};

TEST_P(BeatDialogOk, HandsBackTheChosenIndices) {
  const BeatCase& c = GetParam();
  CkanataDialogBeat dialog(c.in);
  if (c.numeratorPick >= 0) control<QComboBox>(dialog, 1003)->setCurrentIndex(c.numeratorPick);
  if (c.denominatorPick >= 0) control<QComboBox>(dialog, 1004)->setCurrentIndex(c.denominatorPick);
  test::pressOk(dialog);
  EXPECT_EQ(dialog.values(), c.out);
  EXPECT_EQ(dialog.values().numerator(), c.numerator);
  EXPECT_EQ(dialog.values().denominator(), c.denominator);
}

// Traces: picks 5 and 3 select the items 6 and 8. fromSignature(40, 3) gives {-1, -1}, whose
// derived signature is 0/0. Picking only numerator index 2 yields 3/0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeatDialogOk,
    testing::Values(
        // Insertion: 4/4 at start; "6" and "8" give 6/8.
        BeatCase{{}, 5, 3, {5, 3}, 6, 8}, BeatCase{{}, -1, -1, {3, 2}, 4, 4},
        // The list ends: 1/1 and 32/32.
        BeatCase{{31, 5}, 0, 0, {0, 0}, 1, 1}, BeatCase{{0, 0}, 31, 5, {31, 5}, 32, 32},
        // A signature from a file the lists cannot show stays as it was unless picked.
        BeatCase{BeatDialogValues::fromSignature(40, 3), -1, -1, {-1, -1}, 0, 0},
        BeatCase{BeatDialogValues::fromSignature(40, 3), 2, -1, {2, -1}, 3, 0}));

TEST(BeatDialog, CancelHandsBackTheValuesGiven) {
  CkanataDialogBeat dialog({.numeratorIndex = 2, .denominatorIndex = 3});
  control<QComboBox>(dialog, 1003)->setCurrentIndex(10);
  control<QComboBox>(dialog, 1004)->setCurrentIndex(0);
  test::pressCancel(dialog);
  EXPECT_EQ(dialog.values(), (BeatDialogValues{2, 3}));
}

// fromSignature(6, 8) gives {5, 3}, the positions of 6 and 8 in the two lists; indices past the
// ends, such as 32 and 6, give 0 from both accessors.
TEST(BeatDialogValues, MapsSignaturesToIndices) {
  EXPECT_EQ(BeatDialogValues::fromSignature(6, 8), (BeatDialogValues{5, 3}));
  EXPECT_EQ(BeatDialogValues::fromSignature(32, 1), (BeatDialogValues{31, 0}));
  EXPECT_EQ(BeatDialogValues::fromSignature(0, 64), (BeatDialogValues{-1, -1}));
  EXPECT_EQ(BeatDialogValues::fromSignature(33, 12), (BeatDialogValues{-1, -1}));
  EXPECT_EQ((BeatDialogValues{32, 6}).denominator(), 0);
  EXPECT_EQ((BeatDialogValues{32, 6}).numerator(), 0);
}

}  // namespace
}  // namespace kanata
