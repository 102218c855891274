// The relay between the player's thread and the user interface's: notices arrive on the
// thread of the event loop, in the order they were due, each playback ending exactly once.
// Also run under ThreadSanitizer with the player on a recording output.

#include "app/shell/playback_relay.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "midi/midi_output_recording.h"
#include "midi/midi_player.h"

namespace kanata {
namespace {

using namespace std::chrono_literals;
using Kind = ScheduleActionKind;
using Strings = std::vector<std::string>;

ScheduleAction at(int64_t ms, Kind kind, int32_t a = 0, int32_t b = 0) {
  ScheduleAction action;
  action.timeMs = ms;
  action.kind = kind;
  action.a = a;
  action.b = b;
  if (kind == Kind::Midi) action.midi = {static_cast<uint8_t>(a), static_cast<uint8_t>(b), 100, 3};
  if (kind == Kind::InstNoteOn || kind == Kind::InstNoteOnSet || kind == Kind::InstNoteOff)
    action.slot = 0;
  return action;
}

// What the relay's signals said, as short words; every signal must come on this thread.
class Received {
 public:
  // Notices of source's notes are written with a leading "@".
  explicit Received(PlaybackRelay& relay, const CkanataDoc* source = nullptr) {
    const auto add = [this](std::string word) {
      if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++offThread;
      words.push_back(std::move(word));
    };
    QObject::connect(&relay, &PlaybackRelay::playBegin,
                     [add](quint64 id) { add("begin " + std::to_string(id)); });
    QObject::connect(&relay, &PlaybackRelay::playPosition, [add](quint64 id, int tick) {
      add("pos " + std::to_string(id) + " " + std::to_string(tick));
    });
    QObject::connect(&relay, &PlaybackRelay::playEnd,
                     [add](quint64 id) { add("end " + std::to_string(id)); });
    // Track 0 goes unwritten, others as "@track", as in the player's notice log.
    const auto of = [](int track) { return track == 0 ? "" : " @" + std::to_string(track); };
    const auto whose = [source](const CkanataDoc* notesOf) {
      return std::string(notesOf != nullptr && notesOf == source ? "@" : "");
    };
    QObject::connect(
        &relay, &PlaybackRelay::instrumentNoteOn,
        [add, whose, of](const CkanataDoc* from, int track, int a, int b) {
          add(whose(from) + ("on " + std::to_string(a) + " " + std::to_string(b)) + of(track));
        });
    QObject::connect(
        &relay, &PlaybackRelay::instrumentNoteOnSet,
        [add, whose, of](const CkanataDoc* from, int track, int a, int f) {
          add(whose(from) + ("set " + std::to_string(a) + " " + std::to_string(f)) + of(track));
        });
    QObject::connect(&relay, &PlaybackRelay::instrumentNoteOff,
                     [add, whose, of](const CkanataDoc* from, int track, int a) {
                       add(whose(from) + ("off " + std::to_string(a)) + of(track));
                     });
  }

  // Runs the event loop until done holds or ten seconds have passed.
  bool until(const std::function<bool()>& done) const {
    const QDeadlineTimer deadline(10s);
    while (!done() && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
  }

  Strings words;
  int offThread = 0;
};

TEST(PlaybackRelay, NoticesComeOnTheEventLoopsThreadInOrder) {
  PlaybackRelay relay;
  const CkanataDoc doc;
  Received received(relay, &doc);
  MidiPlayer player(std::make_unique<RecordingMidiOutput>());
  PlaybackSchedule schedule;
  schedule.actions = {at(0, Kind::PlayBegin),       at(0, Kind::Position, 0),
                      at(0, Kind::Midi, 0x90, 60),  at(0, Kind::InstNoteOnSet, 4, 12345),
                      at(20, Kind::Position, 1),    at(30, Kind::Midi, 0x80, 60),
                      at(30, Kind::InstNoteOff, 4), at(40, Kind::InstNoteOn, 5, 1),
                      at(60, Kind::PlayEnd)};
  schedule.actions[7].slot = 2;  // another track's note
  schedule.endMs = 60;
  // The note still shown at the end is released after it.
  player.play(schedule, relay.observer(7, &doc));
  ASSERT_TRUE(player.waitUntilFinished(10s));
  ASSERT_TRUE(received.until([&] { return received.words.size() >= 8; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(received.words, (Strings{"begin 7", "pos 7 0", "@set 4 12345", "pos 7 1", "@off 4",
                                     "@on 5 1 @2", "end 7", "@off 5 @2"}));
  EXPECT_EQ(received.offThread, 0);
}

TEST(PlaybackRelay, StoppedPlaybacksEndOnceEachAndAuditionsPassThrough) {
  PlaybackRelay relay;
  Received received(relay);
  MidiPlayer player(std::make_unique<RecordingMidiOutput>());
  PlaybackSchedule longOne;
  longOne.actions = {at(0, Kind::PlayBegin), at(5000, Kind::PlayEnd)};
  longOne.endMs = 5000;
  // Each play stops the one before; the player's thread and this one race for every stop.
  for (quint64 id = 1; id <= 5; ++id)
    player.play(longOne, relay.observer(id));
  player.stop();
  AuditionPlan plan;
  plan.notes = {62};
  plan.instrumentA = 2;
  player.audition(plan, relay.observer(9));
  const auto count = [&](const std::string& word) {
    return std::count(received.words.begin(), received.words.end(), word);
  };
  ASSERT_TRUE(received.until([&] { return count("end 5") == 1 && count("off 2") == 1; }));
  for (quint64 id = 1; id <= 5; ++id)
    EXPECT_EQ(count("end " + std::to_string(id)), 1) << id;
  EXPECT_EQ(received.offThread, 0);
}

}  // namespace
}  // namespace kanata
