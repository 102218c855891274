#include "midi/midi_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "midi/midi_output_recording.h"
#include "midi_player_test_util.h"

namespace kanata {
namespace {

using namespace std::chrono_literals;
using testing::eventually;
using testing::midiAt;
using testing::msg;
using testing::noticeAt;
using testing::NoticeLog;
using Kind = ScheduleActionKind;
using Strings = std::vector<std::string>;

// A player on a recording output; the recorder stays reachable for the checks.
struct Rig {
  RecordingMidiOutput* recorder;
  MidiPlayer player;
  std::shared_ptr<NoticeLog> log = std::make_shared<NoticeLog>();

  Rig() : Rig(std::make_unique<RecordingMidiOutput>()) {}
  explicit Rig(std::unique_ptr<RecordingMidiOutput> output)
      : recorder(output.get()), player(std::move(output)) {}
};

// One note on channel 0, a bend on channel 1 and the cursor over three Ticks of 40 ms, with a
// note-off due after the end, as a note on the last Tick has.
PlaybackSchedule shortSchedule() {
  PlaybackSchedule s;
  s.actions = {
      noticeAt(0, Kind::PlayBegin),
      midiAt(0, 0xC0, 77, 0),
      noticeAt(0, Kind::Position, 0),
      midiAt(0, 0x90, 60, 127),
      noticeAt(0, Kind::InstNoteOnSet, 4, 12345),
      noticeAt(40, Kind::Position, 1),
      midiAt(50, 0xE1, 0x55, 0x42),
      midiAt(75, 0x80, 60, 0),
      noticeAt(75, Kind::InstNoteOff, 4),
      noticeAt(80, Kind::Position, 2),
      midiAt(80, 0x90, 62, 127),
      noticeAt(80, Kind::InstNoteOn, 5, 1),
      noticeAt(120, Kind::PlayEnd),
      midiAt(150, 0x80, 62, 0),
      noticeAt(150, Kind::InstNoteOff, 5),
  };
  s.endMs = 120;
  return s;
}

TEST(MidiPlayer, PlaysEveryActionInOrderAndNeverEarly) {
  Rig rig;
  const PlaybackSchedule schedule = shortSchedule();
  rig.player.play(schedule, rig.log);
  ASSERT_TRUE(rig.player.waitUntilFinished(10s));
  const auto origin = rig.player.startTime();

  std::vector<ScheduleAction> sent;
  for (const ScheduleAction& a : schedule.actions) {
    if (a.kind == Kind::Midi) sent.push_back(a);
  }
  const auto recorded = rig.recorder->messages();
  // The bend is still away from centre at the end, so it is centred last.
  ASSERT_EQ(recorded.size(), sent.size() + 1);
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(recorded[i].message, sent[i].midi) << i;
    EXPECT_GE(recorded[i].time, origin + std::chrono::milliseconds(sent[i].timeMs)) << i;
    if (i > 0) {
      EXPECT_GE(recorded[i].time, recorded[i - 1].time);
    }
  }
  EXPECT_EQ(recorded.back().message, msg(0xE1, 0, 64));

  EXPECT_EQ(rig.log->notices(), (Strings{"begin", "pos 0", "set 4 12345", "pos 1", "off 4", "pos 2",
                                         "on 5 1", "end", "off 5"}));
  EXPECT_FALSE(rig.player.isPlaying());
}

TEST(MidiPlayer, IsPlayingUntilPlayEndThoughLateNoteOffsStillFollow) {
  Rig rig;
  PlaybackSchedule s;
  s.actions = {noticeAt(0, Kind::PlayEnd), midiAt(0, 0x90, 60, 127), midiAt(400, 0x80, 60, 0)};
  s.endMs = 0;
  int owner = 0;
  rig.player.play(s, rig.log, &owner);
  EXPECT_TRUE(eventually([&] { return !rig.player.isPlaying(); }));
  EXPECT_FALSE(rig.player.isPlaying(&owner));
  ASSERT_TRUE(rig.player.waitUntilFinished(10s));
  EXPECT_EQ(rig.recorder->messagesOnly(), (std::vector{msg(0x90, 60, 127), msg(0x80, 60, 0)}));
}

TEST(MidiPlayer, ScheduleWithoutPlayEndEndsWhenItsTimeHasPassed) {
  Rig rig;
  PlaybackSchedule s;
  s.endMs = 60;
  rig.player.play(s, rig.log);
  ASSERT_TRUE(rig.player.waitUntilFinished(10s));
  EXPECT_GE(std::chrono::steady_clock::now(), rig.player.startTime() + 60ms);
  EXPECT_EQ(rig.log->notices(), Strings{"end"});
}

// Two notes on channel 2 (one key struck twice), one on channel 3, channel 3 bent, and a note
// shown on the instrument diagram; everything due to end long after the test has stopped it.
PlaybackSchedule hangingSchedule() {
  PlaybackSchedule s;
  s.actions = {
      noticeAt(0, Kind::PlayBegin),    midiAt(0, 0x92, 60, 127),
      midiAt(0, 0x92, 60, 127),        midiAt(0, 0x93, 50, 127),
      midiAt(0, 0xE3, 0x00, 0x50),     midiAt(0, 0x92, 64, 127),
      midiAt(0, 0x82, 64, 0),          noticeAt(0, Kind::InstNoteOn, 7, 2),
      noticeAt(0, Kind::Position, 0),  midiAt(60'000, 0x82, 60, 0),
      midiAt(60'000, 0x83, 50, 0),     noticeAt(60'000, Kind::InstNoteOff, 7),
      noticeAt(60'000, Kind::PlayEnd),
  };
  s.endMs = 60'000;
  return s;
}

const std::vector<MidiShortMessage> kHangingOpening = {msg(0x92, 60, 127), msg(0x92, 60, 127),
                                                       msg(0x93, 50, 127), msg(0xE3, 0x00, 0x50),
                                                       msg(0x92, 64, 127), msg(0x82, 64, 0)};
// Every open note-on gets its note-off at once, then the bent channel returns to centre.
const std::vector<MidiShortMessage> kHangingSilenced = {msg(0x82, 60, 0), msg(0x82, 60, 0),
                                                        msg(0x83, 50, 0), msg(0xE3, 0, 64)};

std::vector<MidiShortMessage> concat(std::vector<MidiShortMessage> a,
                                     const std::vector<MidiShortMessage>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(MidiPlayer, StopSilencesWhatSoundsAndReleasesTheDiagramAtOnce) {
  Rig rig;
  rig.player.play(hangingSchedule(), rig.log);
  ASSERT_TRUE(eventually([&] { return rig.log->notices().size() == 3; }));

  const auto asked = std::chrono::steady_clock::now();
  rig.player.stop();
  // A Tick lasts 31 ms at the fastest tempo; this bound only allows for a loaded machine.
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s);

  EXPECT_EQ(rig.recorder->messagesOnly(), concat(kHangingOpening, kHangingSilenced));
  EXPECT_EQ(rig.log->notices(), (Strings{"begin", "on 7 2", "pos 0", "off 7", "end"}));
  EXPECT_FALSE(rig.player.isPlaying());
  EXPECT_TRUE(rig.player.waitUntilFinished(0ms));
}

// Lets a recording outlive the player that owns its output.
class ForwardingOutput final : public MidiOutput {
 public:
  explicit ForwardingOutput(std::shared_ptr<MidiOutput> target) : target_(std::move(target)) {}
  void send(const MidiShortMessage& message) override { target_->send(message); }
  std::string name() const override { return "forwarding"; }

 private:
  std::shared_ptr<MidiOutput> target_;
};

TEST(MidiPlayer, DestroyingThePlayerStopsItTheSameWay) {
  const auto recorder = std::make_shared<RecordingMidiOutput>();
  const auto log = std::make_shared<NoticeLog>();
  auto player = std::make_unique<MidiPlayer>(std::make_unique<ForwardingOutput>(recorder));
  player->play(hangingSchedule(), log);
  ASSERT_TRUE(eventually([&] { return log->notices().size() == 3; }));
  player.reset();
  EXPECT_EQ(recorder->messagesOnly(), concat(kHangingOpening, kHangingSilenced));
  EXPECT_EQ(log->notices().back(), "end");
}

TEST(MidiPlayer, AnotherDocumentStartingStopsTheFirst) {
  Rig rig;
  const auto second = std::make_shared<NoticeLog>();
  int documentA = 0, documentB = 0;
  rig.player.play(hangingSchedule(), rig.log, &documentA);
  ASSERT_TRUE(eventually([&] { return rig.log->notices().size() == 3; }));
  EXPECT_TRUE(rig.player.isPlaying(&documentA));

  PlaybackSchedule s;
  s.actions = {noticeAt(0, Kind::PlayBegin), midiAt(0, 0x90, 70, 127)};
  s.endMs = 60'000;
  rig.player.play(s, second, &documentB);
  // The first document's notes are silenced before the second's first message.
  ASSERT_TRUE(eventually([&] { return rig.recorder->messagesOnly().size() == 11; }));
  EXPECT_EQ(rig.recorder->messagesOnly(),
            concat(concat(kHangingOpening, kHangingSilenced), {msg(0x90, 70, 127)}));
  EXPECT_EQ(rig.log->notices().back(), "end");
  EXPECT_FALSE(rig.player.isPlaying(&documentA));
  EXPECT_TRUE(rig.player.isPlaying(&documentB));
  EXPECT_EQ(second->notices(), Strings{"begin"});

  rig.player.stop();
  EXPECT_EQ(rig.recorder->messagesOnly().back(), msg(0x80, 70, 0));
  EXPECT_EQ(second->notices(), (Strings{"begin", "end"}));
}

// An observer that presses stop when the cursor reaches a Tick, as a pane reacting on the
// playback thread might.
class StopAtTick final : public PlaybackObserver {
 public:
  StopAtTick(MidiPlayer& player, Tick tick) : player_(player), tick_(tick) {}
  void playPosition(Tick tick) override {
    if (tick == tick_) player_.stop();
  }

 private:
  MidiPlayer& player_;
  Tick tick_;
};

TEST(MidiPlayer, StopFromTheObserverEndsPlaybackWithoutDeadlock) {
  Rig rig;
  PlaybackSchedule s;
  s.actions = {midiAt(0, 0x90, 60, 127), noticeAt(10, Kind::Position, 1), midiAt(20, 0x90, 61, 127),
               noticeAt(60'000, Kind::PlayEnd)};
  s.endMs = 60'000;
  rig.player.play(s, std::make_shared<StopAtTick>(rig.player, 1));
  ASSERT_TRUE(rig.player.waitUntilFinished(10s));
  EXPECT_EQ(rig.recorder->messagesOnly(), (std::vector{msg(0x90, 60, 127), msg(0x80, 60, 0)}));
  EXPECT_FALSE(rig.player.isPlaying());
}

// A looped range plays pass after pass, one period apart, until stopped; the stop then silences
// the note of the pass it cut short and releases the diagram, as any stop does.
TEST(MidiPlayer, LoopedScheduleRepeatsUntilStoppedThenSilences) {
  Rig rig;
  PlaybackSchedule s;
  s.actions = {noticeAt(0, Kind::PlayBegin),
               noticeAt(0, Kind::Position, 8),
               midiAt(0, 0x90, 60, 127),
               noticeAt(0, Kind::InstNoteOn, 3, 0),
               midiAt(10, 0x80, 60, 0),
               noticeAt(10, Kind::InstNoteOff, 3),
               noticeAt(15, Kind::Position, 9),
               midiAt(15, 0x90, 62, 127),
               noticeAt(15, Kind::InstNoteOn, 4, 0)};
  s.loop = ScheduleLoop{1, 30};
  s.endMs = 30;
  rig.player.play(s, rig.log);
  const auto noteOns = [&] {
    const auto sent = rig.recorder->messages();
    return std::count_if(sent.begin(), sent.end(),
                         [](const RecordedMessage& m) { return m.message.status == 0x90; });
  };
  ASSERT_TRUE(eventually([&] { return noteOns() >= 6; }));
  EXPECT_TRUE(rig.player.isPlaying());
  rig.player.stop();

  const auto sent = rig.recorder->messages();
  const auto origin = rig.player.startTime();
  int passes = 0;
  int open = 0;
  for (const RecordedMessage& m : sent) {
    if (m.message == msg(0x90, 60, 127)) {
      // Never early: pass n starts n periods after the start.
      EXPECT_GE(m.time, origin + std::chrono::milliseconds(30 * passes));
      ++passes;
    }
    open += m.message.status == 0x90 ? 1 : m.message.status == 0x80 ? -1 : 0;
  }
  EXPECT_GE(passes, 3);
  EXPECT_EQ(open, 0);
  const Strings notices = rig.log->notices();
  EXPECT_EQ(std::count(notices.begin(), notices.end(), "begin"), 1);
  EXPECT_EQ(std::count(notices.begin(), notices.end(), "end"), 1);
  EXPECT_EQ(notices.back(), "end");
  EXPECT_GE(std::count(notices.begin(), notices.end(), "pos 8"), 3);
  int shown = 0;
  for (const std::string& n : notices)
    shown += n.starts_with("on ") ? 1 : n.starts_with("off ") ? -1 : 0;
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(rig.player.isPlaying());
}

}  // namespace
}  // namespace kanata
