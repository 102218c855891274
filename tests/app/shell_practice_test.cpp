// Practice playback in the window: the loop toggle plays the selected time range until stopped,
// at the speed of the toolbar's control, which is kept as a setting.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app/panels/view_inst.h"
#include "document/grid_edits.h"
#include "midi/audition.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::ShellFixture;

TEST(ShellPractice, LoopPlaysTheSelectedRangeUntilStopped) {
  ShellFixture shell;
  shell.frame().newDocument();
  test::lengthenSong(shell.doc());
  shell.frame().runCommand(cmd::kPlayLoop);
  EXPECT_TRUE(shell.frame().commandState(cmd::kPlayLoop).checked);
  EditSelection& selection = shell.child().selection();
  selection.rangeStart = 24;  // dragged leftwards
  selection.rangeEnd = 16;

  std::vector<int> ticks;
  QObject::connect(&shell.frame().playback(), &PlaybackController::playPosition,
                   [&ticks](const CkanataDoc*, int tick) { ticks.push_back(tick); });
  shell.frame().runCommand(cmd::kPlayStop);
  ASSERT_TRUE(shell.doc().isPlaying());
  shell.frame().updateCommandStates();
  EXPECT_FALSE(shell.frame().commandState(cmd::kPlayLoop).enabled);
  EXPECT_FALSE(shell.frame().speedControl()->isEnabled());
  // Round the range twice: the cursor comes back to its start.
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return std::count(ticks.begin(), ticks.end(), 16) >= 2; }, 20000));
  EXPECT_TRUE(std::all_of(ticks.begin(), ticks.end(), [](int t) { return t >= 16 && t < 24; }));
  EXPECT_TRUE(shell.doc().isPlaying());
  EXPECT_EQ(selection.rangeStart, 24);  // what loops stays shown

  shell.frame().runCommand(cmd::kPlayStop);
  EXPECT_FALSE(shell.doc().isPlaying());
  shell.frame().runCommand(cmd::kPlayLoop);
  EXPECT_FALSE(shell.frame().commandState(cmd::kPlayLoop).checked);
}

// Places a whole note at Tick 0 on the first row of the current track that sounds.
void placeSoundingNote(CkanataDoc& doc, EditSelection& selection) {
  for (int32_t row = 0; row < static_cast<int32_t>(doc.rows().rows.size()); ++row) {
    if (!planAudition(doc.score(), doc.currentTrack(), doc.rows(), row)) continue;
    ASSERT_TRUE(placeNoteByClick(doc, selection, 0, row));
    return;
  }
  FAIL() << "no row sounds";
}

TEST(ShellPractice, TheDiagramShowsTheNewTracksNotesAfterASwitchDuringPlayback) {
  ShellFixture shell;
  shell.frame().newDocument();
  CkanataDoc& doc = shell.doc();
  EditSelection& selection = shell.child().selection();
  placeSoundingNote(doc, selection);
  ASSERT_TRUE(doc.addTrack(kKindKoto, 0, 0, "koto").ok());
  placeSoundingNote(doc, selection);
  doc.selectTrack(0);
  // Both notes sound again and again while the range loops.
  shell.frame().runCommand(cmd::kPlayLoop);
  selection.rangeStart = 0;
  selection.rangeEnd = 8;
  const auto* diagram = shell.child().findChild<CkanataViewInst*>();
  ASSERT_NE(diagram, nullptr);
  shell.frame().runCommand(cmd::kPlayStop);
  ASSERT_TRUE(doc.isPlaying());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !diagram->sounding().empty(); }, 20000));

  shell.frame().runCommand(cmd::kNextTrack);
  ASSERT_EQ(doc.currentTrack(), 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !diagram->sounding().empty(); }, 20000))
      << "the koto's notes are shown once it is the current track";
  shell.frame().runCommand(cmd::kPlayStop);
  EXPECT_FALSE(doc.isPlaying());
  EXPECT_TRUE(QTest::qWaitFor([&] { return diagram->sounding().empty(); }, 20000));
}

TEST(ShellPractice, SpeedIsASettingHeldTo50To150) {
  ShellFixture shell;
  EXPECT_EQ(shell.frame().speedControl()->value(), 100);
  shell.frame().speedControl()->setValue(75);
  EXPECT_EQ(shell.app().store().readPlaybackSpeed(), 75);
  shell.frame().speedControl()->setValue(400);
  EXPECT_EQ(shell.frame().speedControl()->value(), 150);
  shell.app().store().writePlaybackSpeed(20);  // a hand-edited store
  shell.restart();
  EXPECT_EQ(shell.frame().speedControl()->value(), 50);
}

}  // namespace
}  // namespace kanata
