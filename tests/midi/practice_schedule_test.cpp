// Practice playback on the schedule: a range played in a loop, and a speed that stretches time.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "midi/midi_message.h"
#include "midi/playback_schedule.h"
#include "midi_test_scores.h"

namespace kanata {
namespace {

using testing::add;
using testing::noteGroup;
using testing::soundScore;
using Kind = ScheduleActionKind;

std::vector<ScheduleAction> midiOfType(const PlaybackSchedule& s, uint8_t type) {
  std::vector<ScheduleAction> out;
  for (const ScheduleAction& a : s.actions) {
    if (a.kind == Kind::Midi && (a.midi.status & 0xF0) == type) out.push_back(a);
  }
  return out;
}

std::vector<int64_t> times(const std::vector<ScheduleAction>& actions) {
  std::vector<int64_t> out;
  for (const ScheduleAction& a : actions)
    out.push_back(a.timeMs);
  return out;
}

PlaybackOptions practice(Tick from, std::optional<Tick> to, int32_t loops = 1,
                         int32_t speedPercent = PlaybackOptions::kNormalSpeedPercent) {
  PlaybackOptions options;
  options.from = from;
  options.to = to;
  options.loops = loops;
  options.speedPercent = speedPercent;
  return options;
}

// Staff notes at tempo 120 (8 Ticks = 500 ms): C before the range, D and a long E inside it (E
// runs past its end), G after it.
Score rangeScore() {
  Score score = soundScore(kKindWesternStaff);
  add(score, noteGroup(0, 0, 8, {StaffItem{0}}));
  add(score, noteGroup(0, 8, 8, {StaffItem{2}}));
  add(score, noteGroup(0, 16, 16, {StaffItem{4}}));
  add(score, noteGroup(0, 32, 8, {StaffItem{7}}));
  return score;
}

// Ticks 8..23 are 1000 ms; three passes sound D and E three times, each pass one period after
// the last, with E cut at the range's end.
TEST(PracticeSchedule, LoopedRangePlaysItsNotesNTimes) {
  const PlaybackSchedule s = buildPlaybackSchedule(rangeScore(), practice(8, 24, 3));
  const auto ons = midiOfType(s, 0x90);
  EXPECT_EQ(times(ons), (std::vector<int64_t>{0, 500, 1000, 1500, 2000, 2500}));
  for (std::size_t i = 0; i < ons.size(); ++i)
    EXPECT_EQ(ons[i].midi, noteOnMessage(0, i % 2 == 0 ? 50 : 52)) << i;
  // D sounds 8 × 7000 / 120 ms; E would sound 933 ms and is cut at its pass's end.
  EXPECT_EQ(times(midiOfType(s, 0x80)), (std::vector<int64_t>{466, 1000, 1466, 2000, 2466, 3000}));
  // Each pass sets the channel up again, so a pass never inherits the last one's program.
  EXPECT_EQ(times(midiOfType(s, 0xC0)), (std::vector<int64_t>{0, 1000, 2000}));

  std::vector<int32_t> positions;
  for (const ScheduleAction& a : s.actions) {
    if (a.kind == Kind::Position) positions.push_back(a.a);
  }
  ASSERT_EQ(positions.size(), 48u);
  EXPECT_EQ(positions.front(), 8);
  EXPECT_EQ(positions[15], 23);
  EXPECT_EQ(positions[16], 8);  // the cursor goes back with the loop

  EXPECT_EQ(s.actions.front().kind, Kind::PlayBegin);
  EXPECT_EQ(s.actions.back().kind, Kind::PlayEnd);
  EXPECT_EQ(s.actions.back().timeMs, 3000);
  EXPECT_EQ(s.endMs, 3000);
  EXPECT_FALSE(s.loop);
  // The instrument diagram hears of every note-on and every note-off.
  int shown = 0;
  for (const ScheduleAction& a : s.actions)
    shown += a.kind == Kind::InstNoteOn ? 1 : a.kind == Kind::InstNoteOff ? -1 : 0;
  EXPECT_EQ(shown, 0);
}

// Until stopped: one pass, which the player repeats; an empty range has nothing to repeat.
TEST(PracticeSchedule, LoopUntilStoppedHoldsOnePass) {
  const PlaybackSchedule endless = buildPlaybackSchedule(rangeScore(), practice(8, 24, 0));
  ASSERT_TRUE(endless.loop);
  EXPECT_EQ(endless.loop->firstAction, 1u);
  EXPECT_EQ(endless.loop->periodMs, 1000);
  EXPECT_EQ(times(midiOfType(endless, 0x90)), (std::vector<int64_t>{0, 500}));
  for (const ScheduleAction& a : endless.actions) {
    EXPECT_NE(a.kind, Kind::PlayEnd);
    EXPECT_LE(a.timeMs, 1000);
  }

  const PlaybackSchedule empty = buildPlaybackSchedule(rangeScore(), practice(24, 24, 0));
  EXPECT_FALSE(empty.loop);
  EXPECT_TRUE(midiOfType(empty, 0x90).empty());
  EXPECT_EQ(empty.actions.back().kind, Kind::PlayEnd);
}

// A range without loops plays once and stops at its end; from and to follow the repeats of the
// score as the whole piece does.
TEST(PracticeSchedule, RangePlaysOnceToItsEnd) {
  const PlaybackSchedule s = buildPlaybackSchedule(rangeScore(), practice(8, 24));
  EXPECT_EQ(times(midiOfType(s, 0x90)), (std::vector<int64_t>{0, 500}));
  EXPECT_EQ(times(midiOfType(s, 0x80)), (std::vector<int64_t>{466, 1000}));
  EXPECT_EQ(s.endMs, 1000);

  Score repeated = rangeScore();
  repeated.repeats = {{8, 8, 2, RepeatMarkStyle::Triangle}};  // Ticks 8..15 twice
  const PlaybackSchedule twice = buildPlaybackSchedule(repeated, practice(8, 24));
  EXPECT_EQ(times(midiOfType(twice, 0x90)), (std::vector<int64_t>{0, 500, 1000}));
  EXPECT_EQ(twice.endMs, 1500);
}

// 75 % makes every time 4/3 as long and changes no message: the pitch stays.
TEST(PracticeSchedule, SpeedStretchesEveryTimeAndKeepsThePitches) {
  Score score = rangeScore();
  TempoEntry faster;
  faster.pos = 16;
  faster.tempo1 = 180;
  score.tempos = {TempoEntry{}, faster};
  const PlaybackSchedule normal = buildPlaybackSchedule(score, practice(0, std::nullopt, 2));
  const PlaybackSchedule slow = buildPlaybackSchedule(score, practice(0, std::nullopt, 2, 75));
  ASSERT_EQ(slow.actions.size(), normal.actions.size());
  for (std::size_t i = 0; i < slow.actions.size(); ++i) {
    ScheduleAction expected = normal.actions[i];
    expected.timeMs = expected.timeMs * 4 / 3;
    EXPECT_EQ(slow.actions[i], expected) << i;
  }
  EXPECT_EQ(slow.endMs, normal.endMs * 4 / 3);

  // Out of range speeds are held to 50 and 150 %.
  const std::pair<int32_t, int32_t> clamped[] = {{10, 50}, {0, 50}, {-5, 50}, {400, 150}};
  for (const auto& [asked, held] : clamped) {
    EXPECT_EQ(buildPlaybackSchedule(score, practice(0, std::nullopt, 1, asked)).endMs,
              buildPlaybackSchedule(score, practice(0, std::nullopt, 1, held)).endMs)
        << asked;
  }
}

// A crafted loop count cannot fill memory: the passes stop at the action limit.
TEST(PracticeSchedule, HugeLoopCountStopsAtTheActionLimit) {
  const PlaybackSchedule s = buildPlaybackSchedule(rangeScore(), practice(8, 24, 2'000'000'000));
  EXPECT_TRUE(s.truncated);
  EXPECT_LE(s.actions.size(), kMaxScheduleActions + 1);
  EXPECT_EQ(s.actions.back().kind, Kind::PlayEnd);
}

}  // namespace
}  // namespace kanata
