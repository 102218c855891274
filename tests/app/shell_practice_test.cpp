// Practice playback in the window: the loop toggle plays the selected time range until stopped,
// at the speed of the toolbar's control, which is kept as a setting.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <vector>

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
