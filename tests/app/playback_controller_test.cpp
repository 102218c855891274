// Who plays, without sound: the controller's answers to the documents, what stops a playback,
// which notices count, and where the play command starts.

#include "app/shell/playback_controller.h"

#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>

#include "app/shell/shell_strings.h"
#include "app/strips/view_full_score.h"
#include "app/strips/view_score.h"
#include "core/timeline.h"
#include "midi/midi_output_recording.h"
#include "render/kit/qt_text.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::flushDeletes;
using test::lengthenSong;
using test::ShellFixture;

constexpr int32_t kSoundingRow = 2;  // a row of the template's first track that sounds

// Two template scores that ask one controller (declared last, so it goes first and lets go of
// them).
class PlaybackControllerTest : public ::testing::Test {
 protected:
  PlaybackControllerTest() {
    lengthenSong(*a);
    lengthenSong(*b);
    controller.attach(a);
    controller.attach(b);
  }

  std::shared_ptr<CkanataDoc> a = std::make_shared<CkanataDoc>();
  std::shared_ptr<CkanataDoc> b = std::make_shared<CkanataDoc>();
  PlaybackController controller{std::make_unique<NullMidiOutput>()};
};

TEST_F(PlaybackControllerTest, PlayingMarksThatDocumentOnlyAndAnotherPlayReplacesIt) {
  QSignalSpy started(&controller, &PlaybackController::playingStarted);
  QSignalSpy stopped(&controller, &PlaybackController::playingStopped);

  controller.play(a, 0);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
  EXPECT_EQ(controller.playingDocument(), a);
  EXPECT_TRUE(controller.player().isPlaying(a.get()));
  EXPECT_EQ(started.count(), 1);

  controller.play(b, 0);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  EXPECT_TRUE(controller.player().isPlaying(b.get()));
  EXPECT_EQ(stopped.count(), 1);

  controller.stopIfPlaying(*a);  // not the one playing: nothing happens
  EXPECT_TRUE(b->isPlaying());
  controller.stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
  EXPECT_EQ(controller.playingDocument(), nullptr);
  EXPECT_FALSE(controller.player().isPlaying());
  EXPECT_EQ(stopped.count(), 2);
  controller.stop();  // nothing plays: nothing to tell
  EXPECT_EQ(stopped.count(), 2);
}

TEST_F(PlaybackControllerTest, TheEndOfAStoppedPlaybackDoesNotEndTheNewerOne) {
  QSignalSpy ends(&controller, &PlaybackController::playEnd);
  QSignalSpy begins(&controller, &PlaybackController::playBegin);
  controller.play(a, 0);
  controller.play(b, 0);
  controller.play(a, 0);  // the same score again is a new playback too
  // Each replaced playback's end arrives late; every end is told (the panes hide their cursor).
  ASSERT_TRUE(QTest::qWaitFor([&] { return ends.count() >= 2; }, 5000));
  EXPECT_TRUE(a->isPlaying());
  EXPECT_EQ(controller.playingDocument(), a);
  // Only the playing document's playback begins for the panes.
  ASSERT_TRUE(QTest::qWaitFor([&] { return begins.count() >= 1; }, 5000));
  for (const QList<QVariant>& begin : begins)
    EXPECT_EQ(begin.at(0).value<const CkanataDoc*>(), a.get());
  controller.stop();
}

TEST_F(PlaybackControllerTest, PlayingToTheEndClearsThePlayingDocument) {
  QSignalSpy stopped(&controller, &PlaybackController::playingStopped);
  controller.play(b, 4092);  // a few Ticks before the song's end
  ASSERT_TRUE(b->isPlaying());
  ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() == 1; }, 20000));
  EXPECT_FALSE(b->isPlaying());
  EXPECT_EQ(controller.playingDocument(), nullptr);
}

TEST_F(PlaybackControllerTest, AnAuditionIsNoPlayback) {
  QSignalSpy started(&controller, &PlaybackController::playingStarted);
  QSignalSpy notes(&controller, &PlaybackController::instrumentNoteOn);
  ASSERT_TRUE(controller.audition(*a, kSoundingRow));
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(controller.player().isPlaying());
  EXPECT_EQ(controller.playingDocument(), nullptr);
  EXPECT_EQ(started.count(), 0);
  // Its notes still reach the instrument pane.
  EXPECT_TRUE(QTest::qWaitFor([&] { return notes.count() >= 1; }, 5000));
  EXPECT_FALSE(a->isPlaying());
}

TEST(PlaybackController, ADocumentThatOutlivesItsControllerIsNotPlaying) {
  auto doc = std::make_shared<CkanataDoc>();
  lengthenSong(*doc);
  {
    PlaybackController controller(std::make_unique<NullMidiOutput>());
    controller.play(doc, 0);  // a document played is asked from then on
    ASSERT_TRUE(doc->isPlaying());
  }
  EXPECT_FALSE(doc->isPlaying());
}

TEST(PlaybackController, TheFirstPlayWaitsForTheOpenedOutputAndTellsItsNotice) {
  auto doc = std::make_shared<CkanataDoc>();
  PlaybackController controller(std::make_unique<NullMidiOutput>());
  QSignalSpy messages(&controller, &PlaybackController::outputMessage);
  RecordingMidiOutput* recording = nullptr;
  controller.openOutput([&recording]() -> Result<OpenedOutput> {
    QThread::msleep(50);  // opening takes a while: play must not go ahead silently
    auto output = std::make_unique<RecordingMidiOutput>();
    recording = output.get();
    return OpenedOutput{std::move(output), "no audio device"};
  });
  controller.play(doc, 0);
  ASSERT_NE(recording, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !recording->messages().empty(); }, 5000))
      << "the playback goes to the opened output";
  controller.stop();
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages.at(0).at(0).toString(), qtText(kNoAudioDevice));
}

TEST(PlaybackController, AnOutputThatFailsToOpenIsToldAndPlaybackStaysSilent) {
  auto doc = std::make_shared<CkanataDoc>();
  PlaybackController controller(std::make_unique<NullMidiOutput>());
  QSignalSpy messages(&controller, &PlaybackController::outputMessage);
  controller.openOutput([]() -> Result<OpenedOutput> { return Failure{0, "no SoundFont"}; });
  controller.play(doc, 0);
  controller.stop();
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages.at(0).at(0).toString(),
            qtText(kSynthUnavailable) + QStringLiteral("no SoundFont"));
}

// --- In the main window ---

TEST(PlaybackInWindow, ClosingThePlayingDocumentStopsIt) {
  ShellFixture shell;
  shell.frame().newDocument();
  CChildFrame* other = shell.frame().newDocument();
  lengthenSong(other->document());
  shell.frame().runCommand(cmd::kPlayStop);
  PlaybackController& playback = shell.frame().playback();
  ASSERT_EQ(playback.playingDocument(), other->sharedDocument());

  // A second window of the playing score closes: the score stays open and keeps playing.
  shell.frame().runCommand(cmd::kNewWindow);
  shell.frame().activeChild()->parentWidget()->close();
  flushDeletes();
  EXPECT_EQ(playback.playingDocument(), other->sharedDocument());

  other->parentWidget()->close();
  flushDeletes();
  EXPECT_EQ(playback.playingDocument(), nullptr);
  EXPECT_FALSE(playback.player().isPlaying());
}

// The first Tick the play command's playback reports.
Tick firstPlayedTick(ShellFixture& shell) {
  QSignalSpy positions(&shell.frame().playback(), &PlaybackController::playPosition);
  shell.frame().runCommand(cmd::kPlayStop);
  EXPECT_TRUE(QTest::qWaitFor([&] { return positions.count() >= 1; }, 5000));
  shell.frame().playback().stop();
  return positions.isEmpty() ? -1 : positions.at(0).at(1).toInt();
}

TEST(PlaybackInWindow, PlayStartsAtTheTickTheNotationIsScrolledTo) {
  constexpr Tick kStart = 64;
  ShellFixture shell;
  shell.frame().newDocument();
  lengthenSong(shell.doc());
  shell.frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.frame()));
  EXPECT_EQ(firstPlayedTick(shell), 0);

  const EditLayout* layout = shell.child().editLayout();
  ASSERT_NE(layout, nullptr);
  ASSERT_GE(layout->horizontalBar->maximum(), kStart * kScreenPixelsPerTick + 5);
  layout->horizontalBar->setValue(kStart * kScreenPixelsPerTick + 5);  // within Tick 64
  EXPECT_EQ(firstPlayedTick(shell), kStart);

  // In full-score mode the full score's own position counts.
  shell.frame().runCommand(cmd::kFullScoreMode);
  flushDeletes();
  CkanataView* fullScore = shell.child().fullScoreView();
  ASSERT_NE(fullScore, nullptr);
  EXPECT_EQ(firstPlayedTick(shell), 0);
  fullScore->scrollTo(QPoint(2 * kStart * kScreenPixelsPerTick, 0));
  ASSERT_EQ(fullScore->queryScroll().x(), 2 * kStart * kScreenPixelsPerTick);
  EXPECT_EQ(firstPlayedTick(shell), 2 * kStart);
  shell.frame().hide();
}

}  // namespace
}  // namespace kanata
