/*
 * Checks the tempo dialog, whose tab widget 1005 holds a normal page and a folk-song page. The
 * normal page has one tempo bar. The folk page has two tempo bars and an offset bar 1011 that
 * counts ticks within a measure, and each bar has a label that follows its value. The tab in front
 * when OK is pressed chooses the form handed back, tempo bars clamp values outside 30 to 240, and
 * Cancel hands back the values given. TempoDialogValues converts to and from a TempoEntry.
 */
#include "app/dialogs/dialog_tempo.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <ostream>

#include "app/dialogs/dialog_tempo_pages.h"
#include "dialog_test_support.h"

namespace kanata {
namespace {

using test::control;
using test::q;

// Object names of the two tab pages. Both pages use id 1006, so bars and labels are looked up
// inside a page.
constexpr int32_t kNormalPage = 338;
constexpr int32_t kFolkPage = 339;

QWidget* page(const QDialog& dialog, int32_t resource) {
  return control<QWidget>(dialog, resource);
}

// Searching under the page, not the dialog, picks the right one of the two 1006 bars.
QScrollBar* bar(const QDialog& dialog, int32_t resource, int32_t id) {
  return control<QScrollBar>(*page(dialog, resource), id);
}

QString label(const QDialog& dialog, int32_t resource, int32_t id) {
  return control<QLabel>(*page(dialog, resource), id)->text();
}

// The defaults: every tempo is 120, and the offset is 8 in a 32-tick measure.
TEST(TempoDialog, ShowsBothPagesWithTheDefaults) {
  CkanataDialogTempo dialog;
  EXPECT_EQ(dialog.objectName(), "337");
  EXPECT_EQ(dialog.windowTitle(), q("テンポの設定"));
  auto* tabs = control<QTabWidget>(dialog, 1005);
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), q("通常"));
  EXPECT_EQ(tabs->tabText(1), q("民謡"));
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(tabs->widget(0)->objectName(), "338");
  EXPECT_EQ(tabs->widget(1)->objectName(), "339");
  EXPECT_EQ(test::staticTextsOf(*page(dialog, kNormalPage)),
            std::vector<std::string>{"テンポを設定してください。"});
  EXPECT_EQ(test::staticTextsOf(*page(dialog, kFolkPage)),
            (std::vector<std::string>{"2つのテンポを設定してください。",
                                      "小節内でテンポを変える位置を設定してください。"}));

  EXPECT_EQ(label(dialog, kNormalPage, 1008), q("120 拍／分"));
  EXPECT_EQ(label(dialog, kFolkPage, 1007), q("前半 120 拍／分"));
  EXPECT_EQ(label(dialog, kFolkPage, 1009), q("後半 120 拍／分"));
  EXPECT_EQ(label(dialog, kFolkPage, 1012), q("8 / 32"));
  // Label 1008 exists only on the normal page, so a dialog-wide search is enough here.
  EXPECT_EQ(control<QLabel>(dialog, 1008)->font().pixelSize(), 20);
  for (int32_t id : {1006, 1010}) {
    QScrollBar* tempo = bar(dialog, id == 1006 ? kNormalPage : kFolkPage, id);
    EXPECT_EQ(tempo->minimum(), 30);
    EXPECT_EQ(tempo->maximum(), 240);
  }
  EXPECT_EQ(bar(dialog, kFolkPage, 1006)->maximum(), 240);
}

struct OkCase {
  const char* name;
  TempoDialogValues in;
  int tab;          // the tab in front when OK is pressed
  int normalTempo;  // -1: not touched
  // Uses the same -1 convention as normalTempo, for the folk page's bar 1006.
  int folkTempo1;
  TempoDialogValues out;
};

// Test listings show the case, not its bytes.
void PrintTo(const OkCase& c, std::ostream* out) {
  *out << c.name;
}

class TempoDialogOk : public testing::TestWithParam<OkCase> {};

// Each edit stays in the values, but only the tab in front at OK sets `form`.
TEST_P(TempoDialogOk, TheTabInFrontDecidesTheForm) {
  const OkCase& c = GetParam();
  CkanataDialogTempo dialog(c.in);
  if (c.normalTempo >= 0) bar(dialog, kNormalPage, 1006)->setValue(c.normalTempo);
  if (c.folkTempo1 >= 0) bar(dialog, kFolkPage, 1006)->setValue(c.folkTempo1);
  control<QTabWidget>(dialog, 1005)->setCurrentIndex(c.tab);
  test::pressOk(dialog);
  EXPECT_EQ(dialog.values(), c.out);
}

// ClampedToTheBar: 300 exceeds the maximum 240 and 10 is below the minimum 30, so both come back
// at the bar's ends. FolkEntryBackToNormal keeps all three tempos and only changes the form.
INSTANTIATE_TEST_SUITE_P(
    Cases, TempoDialogOk,
    testing::Values(OkCase{"NormalEdited", {}, 0, 90, -1, {.tempo = 90}},
                    // The normal page was edited, but the folk-song tab is in front.
                    OkCase{"FolkTabWinsOverNormalEdit",
                           {},
                           1,
                           90,
                           100,
                           {.form = TempoForm::FolkSong, .tempo = 90, .tempo1 = 100}},
                    OkCase{"FolkEntryBackToNormal",
                           {.form = TempoForm::FolkSong, .tempo = 70, .tempo1 = 70, .tempo2 = 150},
                           0,
                           -1,
                           -1,
                           {.tempo = 70, .tempo1 = 70, .tempo2 = 150}},
                    // A tempo beyond the bar is shown and handed back at the bar's end.
                    OkCase{"ClampedToTheBar",
                           {.tempo = 300, .tempo1 = 10},
                           0,
                           -1,
                           -1,
                           {.tempo = 240, .tempo1 = 30}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A folk-song entry opens on tab 1 with its second-half tempo shown. Cancel drops the later bar
// and tab changes.
TEST(TempoDialog, OpensOnTheEntrysFormAndCancelKeepsTheValues) {
  const TempoDialogValues in{.form = TempoForm::FolkSong,
                             .tempo = 60,
                             .tempo1 = 60,
                             .tempo2 = 200,
                             .numerator = 3,
                             .denominator = 4,
                             .changeOffset = 12};
  CkanataDialogTempo dialog(in);
  EXPECT_EQ(control<QTabWidget>(dialog, 1005)->currentIndex(), 1);
  EXPECT_EQ(label(dialog, kFolkPage, 1009), q("後半 200 拍／分"));
  bar(dialog, kFolkPage, 1010)->setValue(31);
  control<QTabWidget>(dialog, 1005)->setCurrentIndex(0);
  test::pressCancel(dialog);
  EXPECT_EQ(dialog.values(), in);
}

TEST(TempoDialog, ChangeOffsetRunsOverTheMeasure) {
  // 3/4: a measure of 24 Ticks; the offset cannot reach 24.
  CkanataDialogTempo dialog({.numerator = 3, .denominator = 4, .changeOffset = 8});
  QScrollBar* offset = bar(dialog, kFolkPage, 1011);
  EXPECT_EQ(offset->minimum(), 0);
  EXPECT_EQ(offset->maximum(), 23);
  // 24 is past the maximum, so the bar holds 23, and the label shows value / measure length.
  offset->setValue(24);
  EXPECT_EQ(label(dialog, kFolkPage, 1012), q("23 / 24"));
  // Bringing the folk tab to the front makes OK take the folk form.
  control<QTabWidget>(dialog, 1005)->setCurrentIndex(1);
  test::pressOk(dialog);
  EXPECT_EQ(dialog.values().changeOffset, 23);
}

// Zero, negative and 1/64 signatures each leave the offset bar with a maximum and a value of 0.
TEST(TempoDialog, BrokenSignatureLeavesOnlyOffsetZero) {
  for (const auto& [numerator, denominator] : {std::pair{4, 0}, {0, 4}, {1, 64}, {-3, -4}}) {
    CkanataDialogTempo dialog({.numerator = numerator, .denominator = denominator});
    QScrollBar* offset = bar(dialog, kFolkPage, 1011);
    EXPECT_EQ(offset->maximum(), 0) << numerator << "/" << denominator;
    EXPECT_EQ(offset->value(), 0);
  }
  // These match numerator * 32 / denominator, as does 3/4 giving 24 above.
  EXPECT_EQ(tempoMeasureLength(6, 8), 24);
  EXPECT_EQ(tempoMeasureLength(32, 1), 1024);
}

// Steps of 1 and 10: 100 goes to 101, then 91, 90 and 91. End and Home jump to 240 and 30, and
// further steps stay there.
TEST(TempoDialog, ScrollingMovesByOneAndTenAndTheLabelFollows) {
  CkanataDialogTempo dialog({.tempo = 100});
  QScrollBar* tempo = bar(dialog, kNormalPage, 1006);
  // Runs one action and then reads label 1008, so each check proves the label followed the bar.
  const auto after = [&](auto action) {
    action();
    return label(dialog, kNormalPage, 1008);
  };
  EXPECT_EQ(after([&] { tempo->triggerAction(QAbstractSlider::SliderSingleStepAdd); }),
            q("101 拍／分"));
  EXPECT_EQ(after([&] { tempo->triggerAction(QAbstractSlider::SliderPageStepSub); }),
            q("91 拍／分"));
  EXPECT_EQ(after([&] { QTest::keyClick(tempo, Qt::Key_Left); }), q("90 拍／分"));
  EXPECT_EQ(after([&] { QTest::keyClick(tempo, Qt::Key_Right); }), q("91 拍／分"));
  EXPECT_EQ(after([&] { QTest::keyClick(tempo, Qt::Key_End); }), q("240 拍／分"));
  EXPECT_EQ(after([&] { tempo->triggerAction(QAbstractSlider::SliderPageStepAdd); }),
            q("240 拍／分"));
  EXPECT_EQ(after([&] { QTest::keyClick(tempo, Qt::Key_Home); }), q("30 拍／分"));
  EXPECT_EQ(after([&] { tempo->triggerAction(QAbstractSlider::SliderSingleStepSub); }),
            q("30 拍／分"));
}

// fromEntry copies tempo1 into both tempo and tempo1, and a folk entry round-trips. With the
// normal form, toEntry writes `tempo` into tempo1.
TEST(TempoDialogValues, ConvertToAndFromTheEntry) {
  const TempoEntry folk{.form = TempoForm::FolkSong,
                        .tempo1 = 80,
                        .tempo2 = 140,
                        .changeOffset = 5,
                        .numerator = 6,
                        .denominator = 8};
  const TempoDialogValues values = TempoDialogValues::fromEntry(folk);
  EXPECT_EQ(values.tempo, 80);
  EXPECT_EQ(values.tempo1, 80);
  EXPECT_EQ(values.toEntry(), folk);

  TempoDialogValues normal = values;
  normal.form = TempoForm::Normal;
  normal.tempo = 132;
  EXPECT_EQ(normal.toEntry().tempo1, 132);
  EXPECT_EQ(normal.toEntry().form, TempoForm::Normal);
}

}  // namespace
}  // namespace kanata
