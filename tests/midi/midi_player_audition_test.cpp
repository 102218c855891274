// Auditions through the player: their messages, their overlap, and how they end when the
// output or the player goes away.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "midi/audition.h"
#include "midi/midi_output_recording.h"
#include "midi/midi_player.h"
#include "midi_player_test_util.h"

namespace kanata {
namespace {

using namespace std::chrono_literals;
using testing::eventually;
using testing::msg;
using testing::NoticeLog;
using Clock = std::chrono::steady_clock;
using Strings = std::vector<std::string>;

// Generous for a loaded machine, yet well short of the audition's own length: an audition that
// is not cut short holds its thread for about 500 ms.
constexpr auto kPromptly = 400ms;

// Forwards to a recorder the test keeps, so what reached an output can be read after the player
// has destroyed it.
class SharedRecording final : public MidiOutput {
 public:
  explicit SharedRecording(std::shared_ptr<RecordingMidiOutput> recorder)
      : recorder_(std::move(recorder)) {}
  void send(const MidiShortMessage& message) override { recorder_->send(message); }
  std::string name() const override { return "shared recording"; }

 private:
  std::shared_ptr<RecordingMidiOutput> recorder_;
};

struct Rig {
  std::shared_ptr<RecordingMidiOutput> recorder = std::make_shared<RecordingMidiOutput>();
  std::shared_ptr<NoticeLog> log = std::make_shared<NoticeLog>();
  std::unique_ptr<MidiPlayer> player =
      std::make_unique<MidiPlayer>(std::make_unique<SharedRecording>(recorder));

  bool hasSent(std::size_t count) const {
    return eventually([&] { return recorder->messages().size() >= count; });
  }
};

AuditionPlan chord() {
  return {.channel = 3, .program = 23, .notes = {81, 83}, .instrumentA = 9, .instrumentB = 2};
}

AuditionPlan single(uint8_t channel, int32_t note, int32_t a) {
  return {.channel = channel, .program = 77, .notes = {note}, .instrumentA = a, .instrumentB = 0};
}

TEST(MidiPlayerAudition, SoundsEveryNoteForItsDurationAndTellsTheDiagram) {
  Rig rig;
  rig.player->audition(chord(), rig.log);
  EXPECT_FALSE(rig.player->isPlaying());  // an audition is no playback
  ASSERT_TRUE(rig.hasSent(5));

  const auto recorded = rig.recorder->messages();
  ASSERT_EQ(recorded.size(), 5u);
  const std::vector<MidiShortMessage> expected = {
      {0xC3, 23, 0, 2}, msg(0x93, 81, 127), msg(0x93, 83, 127), msg(0x83, 81, 0), msg(0x83, 83, 0)};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(recorded[i].message, expected[i]) << i;
  for (const std::size_t off : {3u, 4u}) {
    const auto held = recorded[off].time - recorded[1].time;
    EXPECT_GE(held, kAuditionDuration);
    EXPECT_LT(held, 5s);
  }
  // A chord reaches the diagram once per pipe, and each note-off takes one back.
  EXPECT_EQ(rig.log->notices(), (Strings{"on 9 2", "on 9 2", "off 9", "off 9"}));
}

// Holds the audition of one note value inside its note-on notice until opened, or for ten
// seconds, so that a player that runs auditions one after another fails rather than hangs.
class Gate final : public PlaybackObserver {
 public:
  explicit Gate(int32_t held) : held_(held) {}
  void instrumentNoteOn(int32_t, int32_t a, int32_t) override {
    if (a != held_) return;
    std::unique_lock lock(mutex_);
    opened_.wait_for(lock, 10s, [this] { return open_; });
  }
  void open() {
    {
      const std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }

 private:
  const int32_t held_;
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

bool contains(const std::vector<MidiShortMessage>& sent, const MidiShortMessage& m) {
  return std::find(sent.begin(), sent.end(), m) != sent.end();
}

TEST(MidiPlayerAudition, AuditionsSoundTogether) {
  Rig rig;
  const auto gate = std::make_shared<Gate>(1);
  // Declared after the rig so that the gate opens before the player waits for its threads.
  const struct Opener {
    Gate& gate;
    ~Opener() { gate.open(); }
  } opener{*gate};

  rig.player->audition(single(0, 60, 1), gate);
  ASSERT_TRUE(rig.hasSent(2));  // the first note sounds, and its thread is held
  rig.player->audition(single(1, 62, 2), gate);
  // The second click sounds while the first still does.
  ASSERT_TRUE(
      eventually([&] { return contains(rig.recorder->messagesOnly(), msg(0x91, 62, 127)); }));
  EXPECT_FALSE(contains(rig.recorder->messagesOnly(), msg(0x80, 60, 0)));
  gate->open();
  EXPECT_TRUE(rig.hasSent(6));
}

TEST(MidiPlayerAudition, StopLeavesAnAuditionSounding) {
  Rig rig;
  rig.player->audition(single(2, 64, 5), rig.log);
  rig.player->stop();
  ASSERT_TRUE(rig.hasSent(3));
  const auto recorded = rig.recorder->messages();
  EXPECT_EQ(recorded[2].message, msg(0x82, 64, 0));
  EXPECT_GE(recorded[2].time - recorded[1].time, kAuditionDuration);
  EXPECT_EQ(rig.log->notices(), (Strings{"on 5 0", "off 5"}));  // and no playback end
}

TEST(MidiPlayerAudition, DestroyingThePlayerEndsEveryAuditionAtOnce) {
  Rig rig;
  rig.player->audition(chord(), rig.log);
  rig.player->audition(single(0, 60, 1), rig.log);
  ASSERT_TRUE(rig.hasSent(5));  // two program changes, three note-ons

  const auto start = Clock::now();
  rig.player.reset();
  EXPECT_LT(Clock::now() - start, kPromptly);

  const auto sent = rig.recorder->messagesOnly();
  ASSERT_EQ(sent.size(), 8u);
  const std::vector<MidiShortMessage> offs(sent.begin() + 5, sent.end());
  for (const MidiShortMessage& off : {msg(0x83, 81, 0), msg(0x83, 83, 0), msg(0x80, 60, 0)}) {
    EXPECT_EQ(std::count(offs.begin(), offs.end(), off), 1);
  }
  const Strings notices = rig.log->notices();
  EXPECT_EQ(std::count(notices.begin(), notices.end(), "off 9"), 2);
  EXPECT_EQ(std::count(notices.begin(), notices.end(), "off 1"), 1);
}

TEST(MidiPlayerAudition, NewOutputEndsAuditionsOnTheOldOne) {
  Rig rig;
  rig.player->audition(single(4, 67, 3), rig.log);
  ASSERT_TRUE(rig.hasSent(2));

  const auto next = std::make_shared<RecordingMidiOutput>();
  const auto start = Clock::now();
  rig.player->setOutput(std::make_unique<SharedRecording>(next));
  EXPECT_LT(Clock::now() - start, kPromptly);
  EXPECT_EQ(
      rig.recorder->messagesOnly(),
      (std::vector<MidiShortMessage>{{0xC4, 77, 0, 2}, msg(0x94, 67, 127), msg(0x84, 67, 0)}));
  EXPECT_EQ(rig.log->notices(), (Strings{"on 3 0", "off 3"}));
  EXPECT_TRUE(next->messagesOnly().empty());

  // Later auditions go to the new output.
  rig.player->audition(single(4, 69, 3), rig.log);
  EXPECT_TRUE(eventually([&] { return next->messagesOnly().size() == 3; }));
  EXPECT_EQ(rig.recorder->messagesOnly().size(), 3u);
}

}  // namespace
}  // namespace kanata
