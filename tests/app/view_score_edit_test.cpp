// The note property panel on a real pane: the controls of the selected note, each change written
// into the document as one named undo step that marks it modified and redraws the preview, text
// boxes filtered and folded into one step per box and note, and the panel in the window
// following the grid's selection.

#include "app/panels/view_score_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "app/grid/view_edit.h"
#include "app/strips/view_score.h"
#include "document/grid_selection.h"
#include "document/kanata_doc.h"
#include "render/families/shakuhachi_fingering.h"
#include "shell_test_support.h"
#include "strip_view_test_support.h"

namespace kanata {
namespace {

// Tracks: 0 shakuhachi, 1 koto, 2 shamisen (文化譜), each with a note at Tick 0 and 8; the
// shamisen also has a rest, the koto a comment.
Score panelScore() {
  Score score;
  for (const InstrumentKind kind : {kKindShakuhachi, kKindKoto, kKindShamisen}) {
    score.tracks.push_back(Track{.kind = kind});
    score.trackNames.push_back("");
    score.tunings.push_back({.track = static_cast<int32_t>(score.tracks.size()) - 1});
  }
  score.beats = {{0, 4, 4}};
  score.tempos = {{}};
  for (const Tick pos : {0, 8}) {
    score.events.push_back(
        {.track = 0, .pos = pos, .len = 8, .items = {ShakuhachiItem{.note = 7}}});
    score.events.push_back({.track = 1, .pos = pos, .len = 8, .items = {KotoItem{.string = 5}}});
    score.events.push_back(
        {.track = 2, .pos = pos, .len = 8, .items = {ShamisenItem{.note = 3, .string = 2}}});
  }
  score.events.push_back(
      {.track = 2, .pos = 16, .len = 8, .items = {ShamisenItem{.note = -1, .string = 1}}});
  score.events.push_back({.track = 1, .pos = 24, .type = EventType::Text, .text = "前"});
  return score;
}

class NotePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadScore(doc, panelScore());
    preview.resize(600, kStripHeight);
    panel.resize(220, 500);
    preview.show();
    panel.show();
  }

  // Selects the one note at event index `event` of track `track`, as the grid would.
  void select(int32_t track, std::size_t event) {
    if (doc.currentTrack() != track) doc.selectTrack(track);
    EditSelection selection;
    selection.selectedNotes = {{event, 0}};
    refreshPanel(doc, selection);
    panel.refresh();
  }
  template <typename W>
  W* control(int32_t id) {
    auto* widget = qobject_cast<W*>(panel.control(id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
  }
  QImage previewImage() { return preview.grab().toImage(); }
  const ScoreEvent& event(std::size_t index) const { return doc.score().events[index]; }
  template <typename Item>
  const Item& item(std::size_t index) const {
    return std::get<Item>(event(index).items[0]);
  }

  CkanataDoc doc;
  AppSettings settings;
  CkanataViewScore preview{doc, settings};
  CkanataViewScoreEdit panel{doc};
};

// Event indices in panelScore's list.
constexpr std::size_t kShakuhachiNote = 0;
constexpr std::size_t kKotoNote = 1;
constexpr std::size_t kShamisenNote = 2;
constexpr std::size_t kShakuhachiSecond = 3;
constexpr std::size_t kShamisenRest = 6;
constexpr std::size_t kComment = 7;

TEST_F(NotePanelTest, EachChangeIsOneNamedStepThatMarksModifiedAndRedrawsThePreview) {
  select(0, kShakuhachiNote);
  ASSERT_TRUE(panel.hasNote());
  EXPECT_FALSE(doc.isModified());
  QImage before = previewImage();

  // Ticked, the fingering starts from the note's own (the track's school, 琴古流), which the
  // preview still writes as the note; a changed hole makes it a chart.
  const int32_t own = shakuhachiFingeringCode(7, 0, ShakuhachiSchool::Kinko);
  const int topHole = shakuhachiFingeringDigit(own, 0);
  control<QCheckBox>(20002)->click();
  EXPECT_EQ(item<ShakuhachiItem>(kShakuhachiNote).fingering, own);
  EXPECT_TRUE(doc.isModified());
  EXPECT_EQ(doc.undoDepth(), 1u);
  EXPECT_EQ(doc.undoName(), "運指の設定");
  EXPECT_TRUE(control<QListWidget>(20003)->isEnabled());
  EXPECT_EQ(control<QListWidget>(20003)->currentRow(), topHole - 1);
  EXPECT_EQ(previewImage(), before);

  const int otherRow = topHole == 1 ? 1 : 0;  // 閉 or 開 on the top hole
  control<QListWidget>(20003)->setCurrentRow(otherRow);
  const int32_t changed = item<ShakuhachiItem>(kShakuhachiNote).fingering;
  EXPECT_EQ(changed, own + (otherRow + 1 - topHole) * 10000);
  EXPECT_EQ(doc.undoDepth(), 2u);
  EXPECT_NE(previewImage(), before);

  doc.undo();
  EXPECT_EQ(item<ShakuhachiItem>(kShakuhachiNote).fingering, own);
  ASSERT_TRUE(panel.hasNote());
  EXPECT_EQ(control<QListWidget>(20003)->currentRow(), topHole - 1);  // the restored hole

  select(1, kKotoNote);
  before = previewImage();
  EXPECT_EQ(panel.control(20071), nullptr);  // no end list before a glissando
  control<QRadioButton>(20069)->click();     // 流爪
  auto* end = control<QComboBox>(20071);
  ASSERT_NE(end, nullptr);
  end->setCurrentIndex(4);
  emit end->activated(4);  // 五
  EXPECT_EQ(item<KotoItem>(kKotoNote).glissando, 65);
  EXPECT_TRUE(control<QRadioButton>(20069)->isChecked());
  EXPECT_FALSE(control<QRadioButton>(20061)->isChecked());
  EXPECT_NE(previewImage(), before);
  EXPECT_EQ(doc.undoName(), "奏法の設定");

  select(2, kShamisenNote);
  before = previewImage();
  control<QRadioButton>(20038)->click();  // ウチ
  EXPECT_EQ(item<ShamisenItem>(kShamisenNote).technique, 2);
  EXPECT_TRUE(control<QRadioButton>(20038)->isChecked());
  EXPECT_FALSE(control<QRadioButton>(20036)->isChecked());
  EXPECT_NE(previewImage(), before);
}

TEST_F(NotePanelTest, ControlsAreKeptForTheSameKindAndRebuiltForAnother) {
  select(0, kShakuhachiNote);
  QWidget* check = panel.control(20002);
  control<QCheckBox>(20002)->click();
  select(0, kShakuhachiSecond);
  EXPECT_EQ(panel.control(20002), check);
  // The reused box shows the other note's value.
  EXPECT_FALSE(control<QCheckBox>(20002)->isChecked());
  EXPECT_FALSE(control<QListWidget>(20005)->isEnabled());

  select(2, kShamisenRest);
  EXPECT_EQ(panel.control(20002), nullptr);
  ASSERT_NE(panel.control(20057), nullptr);
  EXPECT_EQ(panel.control(20031), nullptr);  // a rest shows only the string
  EXPECT_TRUE(control<QRadioButton>(20055)->isChecked());

  EditSelection two;
  two.selectedNotes = {{kShamisenNote, 0}, {kShamisenRest, 0}};
  refreshPanel(doc, two);
  panel.refresh();
  EXPECT_FALSE(panel.hasNote());
  EXPECT_EQ(panel.control(20055), nullptr);
}

TEST_F(NotePanelTest, TypingIsOneStepPerBoxAndNoteAndIsFiltered) {
  select(1, kComment);
  auto* box = control<QLineEdit>(20001);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "前");
  box->setFocus();
  box->end(false);
  QTest::keyClicks(box, "a,b");
  EXPECT_EQ(event(kComment).text, "前a，b");
  EXPECT_EQ(doc.undoDepth(), 1u);
  EXPECT_EQ(doc.undoName(), "コメントの入力");
  EXPECT_TRUE(doc.isModified());

  QApplication::clipboard()->setText(QString::fromUtf8("\xF0\x9F\x8E\xB5"));  // no code page 932
  box->paste();
  EXPECT_EQ(event(kComment).text, "前a，b");
  EXPECT_FALSE(panel.inputNotice().isEmpty());

  // Another change in between opens a new step for the box.
  select(1, kKotoNote);
  control<QRadioButton>(20062)->click();
  select(1, kComment);
  QTest::keyClicks(control<QLineEdit>(20001), "c");
  EXPECT_EQ(doc.undoDepth(), 3u);

  doc.undo();
  EXPECT_EQ(event(kComment).text, "前a，b");
  doc.undo();
  doc.undo();
  EXPECT_EQ(event(kComment).text, "前");
}

// The panel of a document window follows the grid: a click on a note shows its controls.
TEST(NotePanelWindow, FollowsTheGridsSelection) {
  test::ShellFixture shell;
  shell.frame().newDocument();
  shell.frame().resize(1200, 900);
  shell.frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.frame()));
  const EditLayout* layout = shell.child().editLayout();
  ASSERT_NE(layout, nullptr);
  CkanataDoc& doc = shell.doc();
  ASSERT_EQ(shownKind(doc.currentTrackRecord()), kKindShakuhachi);

  QTest::mouseClick(layout->edit, Qt::LeftButton, {}, QPoint(2, 5));  // a note on the top row
  ASSERT_EQ(doc.score().events.size(), 1u);
  QTest::mouseClick(layout->edit, Qt::LeftButton, {}, QPoint(24, 7));  // select it
  ASSERT_NE(layout->scoreEdit->control(20002), nullptr);
  qobject_cast<QCheckBox*>(layout->scoreEdit->control(20002))->click();
  // The new track is 都山流: the box starts from that school's chart of the note.
  const auto& placed = std::get<ShakuhachiItem>(doc.score().events[0].items[0]);
  EXPECT_EQ(placed.fingering, shakuhachiFingeringCode(placed.note, placed.variant,
                                                      shakuhachiSchool(doc.currentTrackRecord())));
  shell.frame().hide();
}

}  // namespace
}  // namespace kanata
