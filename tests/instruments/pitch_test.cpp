/*
 * Tests pitch computation: notePitch in its track-based and kind-based forms, midiNote, pitchValue
 * as notePitch's inverse, and the tuning-table lookups underneath them. Each case supplies a
 * tuning, a kind or track, and the note arguments v, s and t, and states the pitch, the MIDI note
 * or nothing. Together the tests fix which inputs fall back to a defined value and which give no
 * value at all. The cases cover out-of-range presets, bases, strings and holes, sums that overflow
 * 32 bits, and the edges of the MIDI range.
 */
#include "instruments/pitch.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "instruments/tuning_tables.h"

namespace kanata {
namespace {

// Sets preset, base and custom intervals; the other fields keep TuningEntry's defaults.
TuningEntry tuning(int32_t preset, int32_t base, std::vector<int32_t> custom = {}) {
  TuningEntry entry;
  entry.preset = preset;
  entry.base = base;
  entry.custom = std::move(custom);
  return entry;
}

// Sets kind, subKind and playKind; every other field of Track keeps its default.
Track track(InstrumentKind kind, int32_t subKind = 0, int32_t playKind = 0) {
  Track t;
  t.kind = kind;
  t.subKind = subKind;
  t.playKind = playKind;
  return t;
}

struct PitchCase {
  const char* what;
  NotationKind kind;
  int32_t preset;
  int32_t base;
  int32_t v;
  int32_t s;
  int32_t t;
  // std::nullopt means that the arguments are expected to give no pitch.
  std::optional<PitchNumber> pitch;
};

// Uses the kind-based overload, so kind 15 here is not resolved through a track's sub-kind.
void expectPitches(std::initializer_list<PitchCase> cases) {
  for (const PitchCase& c : cases) {
    EXPECT_EQ(notePitch(tuning(c.preset, c.base), c.kind, c.v, c.s, c.t), c.pitch) << c.what;
  }
}

// Differences between cases show the rules: the same shakuhachi value gives 2 under preset 7 and 9
// under preset 0, and the koto's s raises, so string 一 goes from 14 to 16 when raised by 2.
TEST(NotePitchTest, WorkedExamplesOfEveryKind) {
  // Chord 9 sounds five pipes, so its sixth pipe, index 5, is 0 in the chord table, and notePitch
  // returns that 0 rather than no pitch.
  expectPitches({
      {"shakuhachi 一尺八寸 ロ", 0, 7, 0, 2, 0, 0, 2},
      {"shakuhachi 一尺一寸 ロ", 0, 0, 0, 2, 0, 0, 9},
      {"shinobue 六本調子 呂音 1", 1, 5, 0, 0, 0, 0, -2},
      {"shinobue 一本調子 呂音 1", 1, 0, 0, 0, 0, 0, -7},
      {"shamisen 本調子 四本 一", 2, 0, 3, 0, 1, 0, 0},
      {"shamisen 本調子 四本 二", 2, 0, 3, 0, 2, 0, 5},
      {"shamisen 本調子 四本 三", 2, 0, 3, 0, 3, 0, 12},
      {"shamisen 二上り 二 position 3", 2, 1, 3, 3, 2, 0, 10},
      {"sanshin 一揚 男絃", 6, 4, 3, 0, 1, 0, 0},
      {"sanshin 一揚 中絃", 6, 4, 3, 0, 2, 0, 2},
      {"sanshin 一揚 女絃", 6, 4, 3, 0, 3, 0, 9},
      {"koto 平調子 壱越 一", 3, 0, 5, 1, 0, 0, 14},
      {"koto 平調子 壱越 二", 3, 0, 5, 2, 0, 0, 7},
      {"koto 平調子 壱越 巾", 3, 0, 5, 13, 0, 0, 33},
      {"koto 平調子 壱越 一 raised 2", 3, 0, 5, 1, 2, 0, 16},
      {"koto 古今調子 二", 3, 7, 5, 2, 0, 0, 19},
      {"17-string diatonic string 17", 4, 0, 5, 17, 0, 0, 42},
      {"taishogoto ソプラノ", 5, 0, 0, 0, 0, 0, 24},
      {"taishogoto ベース", 5, 3, 0, 0, 0, 0, -12},
      {"wadaiko 中太鼓 right", 7, 1, 0, 1, 0, 0, 13},
      {"biwa 本調子 五本 二弦 三段 one press", 9, 0, 4, 3, 2, 1, 12},
      {"biwa 本調子 五本 一弦 open", 9, 0, 4, 0, 1, 0, 11},
      {"biwa 本調子 五本 三弦 open", 9, 0, 4, 0, 3, 0, 11},
      {"hichiriki 舌", 10, 0, 0, 0, 1, 0, 7},
      {"hichiriki 丁 lowered 2", 10, 0, 0, 8, 1, 2, 19},
      {"ryuteki 和 口", 11, 0, 0, 0, 1, 0, 1},
      {"ryuteki 責 口", 11, 0, 0, 9, 1, 0, 13},
      {"ryuteki 責 六 lowered", 11, 0, 0, 17, 1, 1, 25},
      {"sho 一竹 行", 12, 0, 0, 10, 1, 0, 21},
      {"sho 一竹 毛", 12, 0, 0, 0, 1, 0, 0},
      {"sho 合竹 十 pipe 1", 12, 0, 0, 6, 2, 1, 18},
      {"sho 合竹 行 pipe 5 is empty", 12, 0, 0, 9, 2, 5, 0},
      {"sho 引", 12, 0, 0, 0, 3, 0, 0},
      {"staff 中音 D", 13, 0, 0, 14, 0, 0, 14},
      {"narimono", 8, 0, 0, 3, 1, 0, 0},
      {"lyrics", 14, 0, 0, 0, 0, 0, 0},
  });
}

// These inputs lie outside a table yet still give a number: a biwa fret outside 0..5 adds nothing,
// and a hichiriki hole outside 0..8 leaves only -t, so t = 2 gives -2.
TEST(NotePitchTest, DefinedFallbacksInsideTheKinds) {
  expectPitches({
      {"biwa fret outside 0..5 adds no fret offset", 9, 0, 4, 7, 3, 1, 12},
      {"biwa negative fret", 9, 0, 4, -3, 3, 0, 11},
      {"hichiriki hole outside 0..8 gives -t", 10, 0, 0, 9, 1, 2, -2},
      {"sho single pipe outside 2..16 gives 0", 12, 0, 0, 40, 1, 0, 0},
      {"sho class other than 1 and 2 gives 0", 12, 0, 0, 5, 7, 0, 0},
      {"base is ignored by the shakuhachi", 0, 7, 99, 2, 0, 0, 2},
      {"base is ignored by the wadaiko", 7, 0, -5, 1, 0, 0, 1},
  });
}

// The last two cases overflow 32 bits, INT_MAX as v and INT_MIN as t, and must give no pitch
// rather than wrap around.
TEST(NotePitchTest, ValuesOutsideTheTablesHaveNoPitch) {
  expectPitches({
      {"shakuhachi preset 20", 0, 20, 0, 2, 0, 0, std::nullopt},
      {"shakuhachi preset -1", 0, -1, 0, 2, 0, 0, std::nullopt},
      {"shinobue preset 13", 1, 13, 0, 0, 0, 0, std::nullopt},
      {"shamisen preset 5", 2, 5, 3, 0, 1, 0, std::nullopt},
      {"shamisen string 0", 2, 0, 3, 0, 0, 0, std::nullopt},
      {"shamisen string 4", 2, 0, 3, 0, 4, 0, std::nullopt},
      {"shamisen base 12", 2, 0, 12, 0, 1, 0, std::nullopt},
      {"sanshin base -1", 6, 0, -1, 0, 1, 0, std::nullopt},
      {"koto preset 12", 3, 12, 5, 1, 0, 0, std::nullopt},
      {"koto string 0", 3, 0, 5, 0, 0, 0, std::nullopt},
      {"koto string 14", 3, 0, 5, 14, 0, 0, std::nullopt},
      {"koto sign code", 3, 0, 5, 52, 0, 0, std::nullopt},
      {"17-string preset 2", 4, 2, 5, 1, 0, 0, std::nullopt},
      {"17-string string 18", 4, 0, 5, 18, 0, 0, std::nullopt},
      {"taishogoto scale 4", 5, 4, 0, 0, 0, 0, std::nullopt},
      {"wadaiko drum 3", 7, 3, 0, 1, 0, 0, std::nullopt},
      {"biwa preset 3", 9, 3, 4, 0, 1, 0, std::nullopt},
      {"biwa string 5", 9, 0, 4, 0, 5, 0, std::nullopt},
      {"biwa base 12", 9, 0, 12, 0, 1, 0, std::nullopt},
      {"ryuteki hole 18", 11, 0, 0, 18, 1, 0, std::nullopt},
      {"ryuteki hole -1", 11, 0, 0, -1, 1, 0, std::nullopt},
      {"sho chord 11", 12, 0, 0, 11, 2, 0, std::nullopt},
      {"sho chord pipe 6", 12, 0, 0, 0, 2, 6, std::nullopt},
      {"sho chord pipe -1", 12, 0, 0, 0, 2, -1, std::nullopt},
      {"kind 15 is computed through its track", 15, 0, 3, 0, 1, 0, std::nullopt},
      {"kind 16", 16, 0, 0, 0, 0, 0, std::nullopt},
      {"kind -1", -1, 0, 0, 0, 0, 0, std::nullopt},
      {"a sum beyond 32 bits", 0, 0, 0, INT_MAX, 0, 0, std::nullopt},
      {"a negative sum beyond 32 bits", 10, 0, 0, 0, 1, INT_MIN, std::nullopt},
  });
}

// In a free tuning, string n adds custom[n-2] to the first string. With base 5 the first string is
// 14, so string 2 gives 14 + (-7) = 7, and string 3 with {3, 4} gives 14 + 4 = 18.
TEST(NotePitchTest, FreeKotoTuningReadsOnlyTheCustomValuesItHas) {
  const std::vector<int32_t> twelve = {-7, -5, -4, 0, 1, 5, 7, 8, 12, 13, 17, 19};
  EXPECT_EQ(notePitch(tuning(11, 5, twelve), 3, 2, 0, 0), 7);
  EXPECT_EQ(notePitch(tuning(11, 5, twelve), 3, 13, 1, 0), 34);
  // The first string needs no custom value.
  EXPECT_EQ(notePitch(tuning(11, 5), 3, 1, 1, 0), 15);
  // With no custom value for string 2 the string has no pitch, rather than reading past the end of
  // the list.
  EXPECT_EQ(notePitch(tuning(11, 5), 3, 2, 0, 0), std::nullopt);
  EXPECT_EQ(notePitch(tuning(11, 5, {3, 4}), 3, 3, 0, 0), 18);
  EXPECT_EQ(notePitch(tuning(11, 5, {3, 4}), 3, 4, 0, 0), std::nullopt);
  // A longer list does not give the koto a fourteenth string.
  std::vector<int32_t> long_list(20, 2);
  EXPECT_EQ(notePitch(tuning(11, 5, long_list), 3, 14, 0, 0), std::nullopt);
  // Preset 1 is the 17-string koto's free tuning: string 17 reads custom[15], and a list of only
  // twelve values leaves string 15 without a pitch.
  EXPECT_EQ(notePitch(tuning(1, 5, long_list), 4, 17, 0, 0), 16);
  EXPECT_EQ(notePitch(tuning(1, 5, twelve), 4, 15, 0, 0), std::nullopt);
  // INT_MAX as both the interval and the raise overflows, so the result is no pitch.
  EXPECT_EQ(notePitch(tuning(11, 0, {INT_MAX}), 3, 2, INT_MAX, 0), std::nullopt);
  // The tuning dialog lets the first string of a free tuning go over four octaves (A 0 to
  // G# 4), so its base may lie outside 0..11 and the strings still sound.
  EXPECT_EQ(notePitch(tuning(11, -12, twelve), 3, 1, 0, 0), -3);
  EXPECT_EQ(notePitch(tuning(1, 35, long_list), 4, 2, 0, 0), 46);
  // A base of 35 is accepted only by a free tuning; the fixed koto preset 0 gives no pitch.
  EXPECT_EQ(notePitch(tuning(0, 35), 3, 1, 0, 0), std::nullopt);
}

TEST(NotePitchTest, LyricsPitchTrackComputesAsItsShownKind) {
  const TuningEntry entry = tuning(1, 7);
  for (int32_t v = 0; v <= 24; ++v) {
    for (int32_t s = 1; s <= 3; ++s) {
      // Sub-kinds 2, 3 and 4 compute exactly as kinds 2, 3 and 4, both for the pitch and for the
      // MIDI note.
      EXPECT_EQ(notePitch(track(15, 2), entry, v, s, 0), notePitch(entry, 2, v, s, 0));
      EXPECT_EQ(midiNote(track(15, 2, 2), entry, v, s, 0), midiNote(track(2), entry, v, s, 0));
    }
  }
  EXPECT_EQ(notePitch(track(15, 3), tuning(0, 5), 1, 0, 0), 14);
  EXPECT_EQ(notePitch(track(15, 4), tuning(0, 5), 17, 0, 0), 42);
  // Other sub-kinds show as the shamisen but have no pitch.
  for (const int32_t sub : {0, 1, 5, -1}) {
    EXPECT_EQ(notePitch(track(15, sub), entry, 0, 1, 0), std::nullopt) << sub;
    EXPECT_EQ(midiNote(track(15, sub, 2), entry, 0, 1, 0), std::nullopt) << sub;
  }
}

struct MidiCase {
  const char* what;
  Track track;
  int32_t preset;
  int32_t base;
  int32_t v;
  int32_t s;
  int32_t t;
  std::optional<int32_t> note;
};

// Pitch 14 of the koto's first string becomes 62 on a koto track. On a lyrics-pitch track the
// offset follows the play kind instead, giving 74, 86 or 62, and play kind 5 gives no note at all.
TEST(MidiNoteTest, AddsTheOffsetOfTheKindOrPlayKind) {
  const MidiCase cases[] = {
      {"shakuhachi 一尺八寸 ロ", track(0), 7, 0, 2, 0, 0, 62},
      {"shinobue 六本調子 呂音 1", track(1), 5, 0, 0, 0, 0, 70},
      {"koto 壱越 一", track(3), 0, 5, 1, 0, 0, 62},
      {"17-string 壱越 一", track(4), 0, 5, 1, 0, 0, 50},
      {"biwa 五本 三弦", track(9), 0, 4, 0, 3, 0, 47},
      {"biwa fret 7 still sounds", track(9), 0, 4, 7, 3, 0, 47},
      {"hichiriki 舌", track(10), 0, 0, 0, 1, 0, 67},
      {"sho 一竹 乞", track(12), 0, 0, 2, 1, 0, 69},
      {"sho 合竹 行 pipe 4", track(12), 0, 0, 9, 2, 4, 90},
      {"staff 0", track(13), 0, 0, 0, 0, 0, 48},
      {"lyrics pitch koto, koto sound", track(15, 3, 3), 0, 5, 1, 0, 0, 74},
      {"lyrics pitch koto, shakuhachi sound", track(15, 3, 0), 0, 5, 1, 0, 0, 74},
      {"lyrics pitch koto, shinobue sound", track(15, 3, 1), 0, 5, 1, 0, 0, 86},
      {"lyrics pitch koto, low koto sound", track(15, 3, 4), 0, 5, 1, 0, 0, 62},
      {"lyrics pitch, play kind outside the table", track(15, 3, 5), 0, 5, 1, 0, 0, std::nullopt},
  };
  for (const MidiCase& c : cases) {
    EXPECT_EQ(midiNote(c.track, tuning(c.preset, c.base), c.v, c.s, c.t), c.note) << c.what;
  }
}

// Only the line s chooses the note: 1 gives 84, 0 and 2 give 72, 3 and 4 give 60, and any other
// line is silent, whatever the stroke in v.
TEST(MidiNoteTest, NarimonoSoundsByLineWhateverTheStroke) {
  const std::pair<int32_t, std::optional<int32_t>> lines[] = {
      {1, 84}, {2, 72},           {0, 72},           {3, 60},
      {4, 60}, {5, std::nullopt}, {8, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [line, note] : lines) {
    for (const int32_t stroke : {1, 5, 99}) {
      EXPECT_EQ(midiNote(track(8), tuning(0, 0), stroke, line, 0), note) << line;
    }
  }
}

TEST(MidiNoteTest, SilentValuesDoNotSound) {
  const MidiCase cases[] = {
      {"shakuhachi rest", track(0), 7, 0, -1, 0, 0, std::nullopt},
      {"shamisen rest", track(2), 0, 3, -1, 1, 0, std::nullopt},
      {"wadaiko rest", track(7), 0, 0, -1, 0, 0, std::nullopt},
      {"narimono rest", track(8), 0, 0, -1, 1, 0, std::nullopt},
      {"koto technique 51", track(3), 0, 5, 51, 0, 0, std::nullopt},
      {"koto technique 58", track(3), 0, 5, 58, 0, 0, std::nullopt},
      {"biwa ハタキ", track(9), 0, 4, 11, 4, 0, std::nullopt},
      {"biwa カラ撥", track(9), 0, 4, 12, 1, 0, std::nullopt},
      {"hichiriki kana row", track(10), 0, 0, 1, 2, 0, std::nullopt},
      {"ryuteki comment class", track(11), 0, 0, 1, 0, 0, std::nullopt},
      {"sho 毛", track(12), 0, 0, 0, 1, 0, std::nullopt},
      {"sho 也", track(12), 0, 0, 1, 1, 0, std::nullopt},
      {"sho 引", track(12), 0, 0, 0, 3, 0, std::nullopt},
      {"sho 合竹 十・ empty pipe", track(12), 0, 0, 7, 2, 5, std::nullopt},
      {"lyrics", track(14), 0, 0, 0, 0, 0, std::nullopt},
      {"kind 16", track(16), 0, 0, 0, 0, 0, std::nullopt},
      {"shamisen preset 9", track(2), 9, 3, 0, 1, 0, std::nullopt},
  };
  for (const MidiCase& c : cases) {
    EXPECT_EQ(midiNote(c.track, tuning(c.preset, c.base), c.v, c.s, c.t), c.note) << c.what;
  }
}

// Staff pitch 0 is note 48, so 79 reaches 127 and -48 reaches 0; one step beyond either edge gives
// no note rather than a clamped one.
TEST(MidiNoteTest, StaysInsideTheMidiDataRange) {
  EXPECT_EQ(midiNote(track(13), tuning(0, 0), 79, 0, 0), 127);
  EXPECT_EQ(midiNote(track(13), tuning(0, 0), 80, 0, 0), std::nullopt);
  EXPECT_EQ(midiNote(track(13), tuning(0, 0), -48, 0, 0), 0);
  EXPECT_EQ(midiNote(track(13), tuning(0, 0), -49, 0, 0), std::nullopt);
  EXPECT_EQ(midiNote(track(13), tuning(0, 0), INT_MAX, 0, 0), std::nullopt);
  EXPECT_EQ(midiNote(track(3), tuning(0, 5), 1, INT_MAX, 0), std::nullopt);
}

// For each listed tuning and string, every pitch from -30 to 60 must have a value, and notePitch
// with t = 0 must give that pitch back.
TEST(PitchValueTest, InvertsNotePitchWhereARuleExists) {
  struct Tuned {
    NotationKind kind;
    TuningEntry entry;
    int32_t strings;
  };
  const Tuned tunings[] = {{0, tuning(7, 0), 1}, {0, tuning(19, 0), 1}, {1, tuning(5, 0), 1},
                           {2, tuning(3, 0), 3}, {2, tuning(0, 11), 3}, {6, tuning(4, 7), 3},
                           {7, tuning(2, 0), 1}, {13, tuning(0, 0), 1}};
  for (const Tuned& tuned : tunings) {
    for (int32_t s = 1; s <= tuned.strings; ++s) {
      for (PitchNumber p = -30; p <= 60; ++p) {
        const auto v = pitchValue(tuned.entry, tuned.kind, p, s);
        ASSERT_TRUE(v.has_value()) << tuned.kind;
        EXPECT_EQ(notePitch(tuned.entry, tuned.kind, *v, s, 0), p) << tuned.kind << " " << p;
      }
    }
  }
  EXPECT_EQ(pitchValue(tuning(7, 0), 0, 14, 0), 14);
  // String 2 of this tuning sounds 5 when open, so pitch 12 needs v = 7.
  EXPECT_EQ(pitchValue(tuning(0, 3), 2, 12, 2), 7);
}

// The written number stays the same in every scale; only a scale outside the table, 4 here, gives
// nothing.
TEST(PitchValueTest, TaishogotoKeepsTheWrittenNumberAcrossScales) {
  for (int32_t scale = 0; scale < kTaishogotoScaleCount; ++scale) {
    for (const PitchNumber p : {-12, 0, 5, 33}) {
      EXPECT_EQ(pitchValue(tuning(scale, 0), 5, p, 0), p);
    }
  }
  EXPECT_EQ(pitchValue(tuning(4, 0), 5, 5, 0), std::nullopt);
}

// These kinds return 0 for any pitch instead of inverting it.
TEST(PitchValueTest, KindsSearchedByTheirCallersGiveZero) {
  for (const NotationKind kind : {3, 4, 8, 9, 10, 11, 12, 14}) {
    EXPECT_EQ(pitchValue(tuning(0, 5), kind, 20, 1), 0) << kind;
  }
}

TEST(PitchValueTest, OutsideTheTablesGivesNothing) {
  EXPECT_EQ(pitchValue(tuning(20, 0), 0, 14, 0), std::nullopt);
  EXPECT_EQ(pitchValue(tuning(0, 3), 2, 12, 4), std::nullopt);
  EXPECT_EQ(pitchValue(tuning(0, 12), 6, 12, 1), std::nullopt);
  EXPECT_EQ(pitchValue(tuning(3, 0), 7, 12, 0), std::nullopt);
  EXPECT_EQ(pitchValue(tuning(0, 0), 15, 12, 1), std::nullopt);
  EXPECT_EQ(pitchValue(tuning(0, 0), 0, INT_MIN, 0), std::nullopt);
}

// Chords 7 and 9 use five pipes and the rest six; chord numbers outside 0..10 count none.
TEST(TuningTablesTest, ShoChordsSoundFiveOrSixPipes) {
  EXPECT_EQ(shoChordPipeCount(7), 5);
  EXPECT_EQ(shoChordPipeCount(9), 5);
  for (const int32_t chord : {0, 1, 2, 3, 4, 5, 6, 8, 10})
    EXPECT_EQ(shoChordPipeCount(chord), 6);
  EXPECT_EQ(shoChordPipeCount(11), 0);
  EXPECT_EQ(shoChordPipeCount(-1), 0);
  EXPECT_EQ(shoChordPipes(9)[5], 0);
}

// The koto's prefill matches the twelve intervals used in the free-tuning test above, the
// 17-string prefill has 16 values running from 2 to 28, and the shamisen has none.
TEST(TuningTablesTest, FreeTuningsStartFromTheDefaultIntervals) {
  const auto koto = freeTuningPrefill(3);
  ASSERT_EQ(koto.size(), 12u);
  EXPECT_EQ(std::vector<int32_t>(koto.begin(), koto.end()),
            (std::vector<int32_t>{-7, -5, -4, 0, 1, 5, 7, 8, 12, 13, 17, 19}));
  const auto koto17 = freeTuningPrefill(4);
  ASSERT_EQ(koto17.size(), 16u);
  EXPECT_EQ(koto17.front(), 2);
  EXPECT_EQ(koto17.back(), 28);
  EXPECT_TRUE(freeTuningPrefill(2).empty());
  EXPECT_TRUE(isFreeTuning(3, 11));
  EXPECT_TRUE(isFreeTuning(4, 1));
  EXPECT_FALSE(isFreeTuning(3, 1));
}

TEST(TuningTablesTest, LookupsOutsideTheTablesAreEmpty) {
  EXPECT_TRUE(shamisenIntervals(5).empty());
  EXPECT_TRUE(sanshinIntervals(-1).empty());
  EXPECT_TRUE(kotoIntervals(12).empty());
  EXPECT_TRUE(biwaIntervals(3).empty());
  // Fret 5 is the last entry of the fret table; fret 6 and INT_MIN both fall back to an offset of
  // 0.
  EXPECT_EQ(biwaFretOffset(5), 10);
  EXPECT_EQ(biwaFretOffset(6), 0);
  EXPECT_EQ(biwaFretOffset(INT_MIN), 0);
  EXPECT_EQ(hichirikiHolePitch(9), std::nullopt);
  EXPECT_EQ(ryutekiHolePitch(INT_MIN), std::nullopt);
  EXPECT_EQ(shoPipePitch(17), std::nullopt);
  EXPECT_EQ(taishogotoScaleOffset(INT_MAX), std::nullopt);
  EXPECT_EQ(wadaikoDrumOffset(-1), std::nullopt);
}

}  // namespace
}  // namespace kanata
