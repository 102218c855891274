#include "midi/playback_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "midi/channel_map.h"
#include "midi/midi_message.h"
#include "midi/smf_export.h"
#include "midi_test_scores.h"
#include "smf_listing.h"

namespace kanata {
namespace {

using testing::add;
using testing::noteGroup;
using testing::soundScore;
using testing::trackOf;
using Kind = ScheduleActionKind;

// Actions of one kind, optionally only MIDI messages of one type (status high nibble).
std::vector<ScheduleAction> only(const PlaybackSchedule& s, Kind kind, uint8_t type = 0) {
  std::vector<ScheduleAction> out;
  for (const ScheduleAction& a : s.actions) {
    if (a.kind == kind && (type == 0 || (a.midi.status & 0xF0) == type)) out.push_back(a);
  }
  return out;
}

std::vector<int64_t> times(const std::vector<ScheduleAction>& actions) {
  std::vector<int64_t> out;
  for (const ScheduleAction& a : actions)
    out.push_back(a.timeMs);
  return out;
}

ShamisenItem shamisen(int32_t note, int32_t technique = 0) {
  return {
      .note = note, .string = 1, .technique = technique, .finger = 0, .showString = 0, .stroke = 0};
}

TEST(ChannelMap, SkipsThePercussionChannel) {
  const std::pair<int32_t, std::optional<uint8_t>> cases[] = {
      {0, 0}, {8, 8}, {9, 10}, {11, 12}, {14, 15}, {15, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [slot, channel] : cases)
    EXPECT_EQ(ChannelMap::channelOf(slot), channel) << slot;
}

// Every channel is set up before the first Tick; the panes hear of the start and the end.
TEST(PlaybackSchedule, BeginsWithTheSetUpAndEndsWithPlayEnd) {
  Score score = soundScore({trackOf(0), trackOf(kKindLyrics)});
  add(score, noteGroup(0, 0, 8, {ShakuhachiItem{.note = 2, .variant = 0, .fingering = 0}}));
  const PlaybackSchedule s = buildPlaybackSchedule(score, 0);
  const auto midi = [](int32_t slot, MidiShortMessage m) {
    return ScheduleAction{0, Kind::Midi, m, slot, 0, 0};
  };
  // SongEnd is Tick 0, so one Tick is played, 62 ms at tempo 120; the note, 8 × 7000 / 120 ms
  // long, ends after the panes heard PlayEnd.
  const std::vector<ScheduleAction> expected = {
      {0, Kind::PlayBegin, {}, -1, 0, 0},
      midi(0, programChangeMessage(0, 77)),
      midi(0, controlChangeMessage(0, 100, 0)),
      midi(0, controlChangeMessage(0, 101, 0)),
      midi(0, controlChangeMessage(0, 6, 24)),
      midi(0, pitchBendMessage(0, 0)),
      midi(1, programChangeMessage(1, 0)),  // the lyrics track is set up but never sounds
      midi(1, controlChangeMessage(1, 100, 0)),
      midi(1, controlChangeMessage(1, 101, 0)),
      midi(1, controlChangeMessage(1, 6, 24)),
      midi(1, pitchBendMessage(1, 0)),
      {0, Kind::Position, {}, -1, 0, 0},
      midi(0, noteOnMessage(0, 62)),
      {0, Kind::InstNoteOn, {}, 0, 2, 0},
      {62, Kind::PlayEnd, {}, -1, 0, 0},
      {466, Kind::Midi, noteOffMessage(0, 62), 0, 0, 0},
      {466, Kind::InstNoteOff, {}, 0, 2, 0},
  };
  EXPECT_EQ(s.actions, expected);
  EXPECT_EQ(s.endMs, 62);
  EXPECT_FALSE(s.truncated);
}

TEST(PlaybackSchedule, TripletTiming) {
  Score score = soundScore(13);
  add(score, noteGroup(0, 0, 8, {StaffItem{0}, StaffItem{2}, StaffItem{4}}));
  const PlaybackSchedule s = buildPlaybackSchedule(score, 0);
  EXPECT_EQ(times(only(s, Kind::Midi, 0x90)), (std::vector<int64_t>{0, 125, 312}));
  EXPECT_EQ(times(only(s, Kind::Midi, 0x80)), (std::vector<int64_t>{116, 241, 428}));
}

TEST(PlaybackSchedule, ShamisenSlideIsOneNoteWithOneBend) {
  Score score = soundScore(2);
  add(score, noteGroup(0, 0, 8, {shamisen(0)}));
  add(score, noteGroup(0, 8, 8, {shamisen(2, 3)}));
  add(score, noteGroup(0, 16, 8, {shamisen(0)}));
  const PlaybackSchedule s = buildPlaybackSchedule(score, 0);
  // On at 0 for 16 Ticks' sounding time, 16 × 7000 / 120 ms; the bend 8 Ticks in; the next
  // note starts back at the centre.
  EXPECT_EQ(times(only(s, Kind::Midi, 0x90)), (std::vector<int64_t>{0, 1000}));
  EXPECT_EQ(times(only(s, Kind::Midi, 0x80)), (std::vector<int64_t>{933, 1466}));
  const auto bends = only(s, Kind::Midi, 0xE0);
  ASSERT_EQ(bends.size(), 3u);  // set-up, slide, centre
  EXPECT_EQ(bends[1].timeMs, 500);
  EXPECT_EQ(bendOf(bends[1].midi), 682);
  EXPECT_EQ(bends[2].timeMs, 1000);
  EXPECT_EQ(bendOf(bends[2].midi), 0);
}

TEST(PlaybackSchedule, StartsAtTheStartTick) {
  Score score = soundScore(13);
  add(score, noteGroup(0, 0, 8, {StaffItem{0}}));
  add(score, noteGroup(0, 64, 8, {StaffItem{7}}));
  const PlaybackSchedule s = buildPlaybackSchedule(score, 64);
  const auto positions = only(s, Kind::Position);
  ASSERT_EQ(positions.size(), 1u);  // Tick 64 is the song end
  EXPECT_EQ(positions[0].a, 64);
  EXPECT_EQ(positions[0].timeMs, 0);
  const auto notes = only(s, Kind::Midi, 0x90);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].midi, noteOnMessage(0, 55));
  EXPECT_EQ(notes[0].timeMs, 0);
  // Past the song end nothing is played.
  EXPECT_TRUE(only(buildPlaybackSchedule(score, 65), Kind::Position).empty());
}

// Ticks 32..63 are played three times; each pass starts a new timing run, so the Ticks after a
// jump are timed from where the last one ended.
TEST(PlaybackSchedule, RepeatsAndTempoRuns) {
  Score score = soundScore(13);
  score.repeats = {{32, 32, 3, RepeatMarkStyle::Triangle}};
  TempoEntry slower;
  slower.pos = 40;
  slower.tempo1 = 60;
  score.tempos = {TempoEntry{}, slower};
  add(score, noteGroup(0, 64, 1, {StaffItem{0}}));
  const PlaybackSchedule s = buildPlaybackSchedule(score, 0);
  std::vector<int32_t> ticks;
  std::map<int32_t, std::vector<int64_t>> startsOf;
  for (const ScheduleAction& p : only(s, Kind::Position)) {
    ticks.push_back(p.a);
    startsOf[p.a].push_back(p.timeMs);
  }
  std::vector<int32_t> expected;
  for (int32_t t = 0; t < 64; ++t)
    expected.push_back(t);
  for (int pass = 0; pass < 2; ++pass) {
    for (int32_t t = 32; t < 64; ++t)
      expected.push_back(t);
  }
  expected.push_back(64);
  EXPECT_EQ(ticks, expected);
  // Ticks before 40 last 62.5 ms at 120, later ones 125 ms at 60: a pass over 32..63 takes
  // 500 + 3000 ms.
  EXPECT_EQ(startsOf[32], (std::vector<int64_t>{2000, 5500, 9000}));
  EXPECT_EQ(startsOf[40], (std::vector<int64_t>{2500, 6000, 9500}));
  EXPECT_EQ(startsOf[64], std::vector<int64_t>{12500});
  EXPECT_EQ(s.endMs, 12625);
}

// The instrument diagram hears of every sounding track's notes, each with its track, so that it
// can show whichever track is current as it plays; a fingered note says its fingering instead of
// its second value.
TEST(PlaybackSchedule, InstrumentPaneHearsEveryTracksNotes) {
  Score score = soundScore({trackOf(0), trackOf(13)});
  add(score, noteGroup(0, 0, 8, {ShakuhachiItem{.note = 2, .variant = 1, .fingering = 11111}}));
  add(score, noteGroup(1, 0, 8, {StaffItem{0}}));
  add(score, noteGroup(0, 8, 8, {ShakuhachiItem{.note = 4, .variant = 1, .fingering = 0}}));
  const PlaybackSchedule s = buildPlaybackSchedule(score, 0);
  std::vector<ScheduleAction> pane;
  for (const ScheduleAction& a : s.actions) {
    if (a.kind == Kind::InstNoteOn || a.kind == Kind::InstNoteOnSet ||
        a.kind == Kind::InstNoteOff) {
      pane.push_back(a);
    }
  }
  const std::vector<ScheduleAction> expected = {
      {0, Kind::InstNoteOnSet, {}, 0, 2, 11111}, {0, Kind::InstNoteOn, {}, 1, 0, 0},
      {466, Kind::InstNoteOff, {}, 0, 2, 0},     {466, Kind::InstNoteOff, {}, 1, 0, 0},
      {500, Kind::InstNoteOn, {}, 0, 4, 1},      {966, Kind::InstNoteOff, {}, 0, 4, 0},
  };
  EXPECT_EQ(pane, expected);
  EXPECT_EQ(only(s, Kind::Midi, 0x90).size(), 3u);
}

TEST(PlaybackSchedule, MutedAndLyricsTracksStaySilent) {
  Score score = soundScore({trackOf(13), trackOf(kKindLyrics)});
  score.tracks[0].sound = 0;
  add(score, noteGroup(0, 0, 8, {StaffItem{0}}));
  ScoreEvent lyric;
  lyric.track = 1;
  lyric.type = EventType::Text;
  lyric.lyric = "さ";
  add(score, lyric);
  EXPECT_TRUE(only(buildPlaybackSchedule(score, 0), Kind::Midi, 0x90).empty());
}

// Notes of a crafted score repeated without end: the schedule stops at its bound.
TEST(PlaybackSchedule, EndlessRepeatIsCutAtTheBound) {
  Score score = soundScore(12);
  score.repeats = {{0, 1, INT32_MAX, RepeatMarkStyle::Triangle}};
  add(score, noteGroup(0, 0, 1, {ShoItem{.chord = 2, .note = 0, .extra = 0}}));
  const PlaybackSchedule s = buildPlaybackSchedule(score, 0);
  EXPECT_TRUE(s.truncated);
  EXPECT_LE(s.actions.size(), kMaxScheduleActions + 64);
  EXPECT_EQ(only(s, Kind::PlayEnd).size(), 1u);
  // Every note that starts also ends.
  EXPECT_EQ(only(s, Kind::Midi, 0x90).size(), only(s, Kind::Midi, 0x80).size());
}

// One set of rules for both: playback and the file sound the same notes in the same order on
// every channel, for a score of every kind with its techniques.
TEST(PlaybackSchedule, SoundsWhatTheFileHolds) {
  Score score = soundScore({trackOf(2), trackOf(kKindKoto), trackOf(9), trackOf(12)});
  add(score, noteGroup(0, 0, 8, {shamisen(0)}));
  add(score,
      noteGroup(1, 0, 8,
                {KotoItem{.string = 3, .raise = 0, .technique = 0, .glissando = 41, .shoga = {}}}));
  add(score,
      noteGroup(
          2, 0, 8,
          {BiwaItem{
              .note = 0, .press = 0, .string = 4, .fingers = 0, .technique = 12, .extent = 1}}));
  add(score, noteGroup(3, 0, 8, {ShoItem{.chord = 2, .note = 3, .extra = 0}}));
  add(score, noteGroup(0, 8, 8, {shamisen(3, 3)}));
  add(score,
      noteGroup(1, 8, 8,
                {KotoItem{.string = 5, .raise = 0, .technique = 6, .glissando = 0, .shoga = {}}}));
  add(score,
      noteGroup(1, 16, 8,
                {KotoItem{.string = 52, .raise = 0, .technique = 0, .glissando = 0, .shoga = {}}}));
  const auto bytes = writeSmfBytes(score, true);
  ASSERT_TRUE(bytes.ok());
  // Set-up aside (the file orders it differently), the channel messages of each track as
  // "Type, channel, values".
  std::map<int, std::vector<std::string>> fromFile;
  for (const std::string& line : testing::listSmf(bytes.value()).lines) {
    const std::size_t type = line.find(", ", line.find(", ") + 2) + 2;
    const std::string event = line.substr(type);
    if (event.starts_with("Note_") || event.starts_with("Program_c") ||
        event.starts_with("Pitch_bend_c")) {
      fromFile[std::stoi(line)].push_back(event);
    }
  }
  for (auto& [track, events] : fromFile)
    events.erase(events.begin(), events.begin() + 2);  // centre and program at 0
  std::map<int, std::vector<std::string>> fromSchedule;
  bool playing = false;
  for (const ScheduleAction& a : buildPlaybackSchedule(score, 0).actions) {
    playing = playing || a.kind == Kind::Position;
    if (!playing || a.kind != Kind::Midi) continue;
    const std::string channel = std::to_string(a.midi.status & 0x0F);
    const std::string note = std::to_string(a.midi.data1);
    std::string event;
    switch (a.midi.status & 0xF0) {
      case 0x80:
        event = "Note_off_c, " + channel + ", " + note + ", 0";
        break;
      case 0x90:
        event = "Note_on_c, " + channel + ", " + note + ", 127";
        break;
      case 0xC0:
        event = "Program_c, " + channel + ", " + note;
        break;
      default:
        event = "Pitch_bend_c, " + channel + ", " + std::to_string(bendOf(a.midi) + 8192);
    }
    fromSchedule[a.slot + 2].push_back(event);
  }
  // Playback shortens notes, so note-offs may move among the rest: everything else must come in
  // the same order, and the whole must be the same.
  const auto withoutOffs = [](std::vector<std::string> v) {
    std::erase_if(v, [](const std::string& e) { return e.starts_with("Note_off"); });
    return v;
  };
  ASSERT_EQ(fromFile.size(), 4u);
  for (auto& [track, events] : fromFile) {
    EXPECT_EQ(withoutOffs(fromSchedule[track]), withoutOffs(events)) << "track chunk " << track;
    std::sort(events.begin(), events.end());
    std::sort(fromSchedule[track].begin(), fromSchedule[track].end());
    EXPECT_EQ(fromSchedule[track], events) << "track chunk " << track;
  }
}

}  // namespace
}  // namespace kanata
