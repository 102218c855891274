// The instruments' techniques, one case per rule, seen through the exported file: file ticks are
// whole (12 a Tick, 96 a quarter note) and notes keep their full length, so every time below is
// the rule's own arithmetic. Playback shares these rules; its timing is tested apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/smf_export.h"
#include "midi_test_scores.h"
#include "smf_listing.h"

namespace kanata {
namespace {

using testing::add;
using testing::noteGroup;
using testing::soundScore;
using testing::trackOf;
using Lines = std::vector<std::string>;

// Lines each channel gets at file time 0: RPN 0/0 with data entry 24 sets a bend range of 24
// semitones, and the cases step 341 bend units per semitone (682 two, 1023 three, 1364 four, 1705
// five), then a centred bend and the program.
Lines setUp(int channel, int program) {
  const std::string c = std::to_string(channel);
  return {"0, Control_c, " + c + ", 101, 0", "0, Control_c, " + c + ", 100, 0",
          "0, Control_c, " + c + ", 6, 24", "0, Pitch_bend_c, " + c + ", 8192",
          "0, Program_c, " + c + ", " + std::to_string(program)};
}

// on, off, bend and program all write channel 0, which fits only because every case here sounds a
// single track.
Lines on(int time, int note) {
  return {std::to_string(time) + ", Note_on_c, 0, " + std::to_string(note) + ", 127"};
}
Lines off(int time, int note) {
  return {std::to_string(time) + ", Note_off_c, 0, " + std::to_string(note) + ", 0"};
}
// The value is an offset from centre 8192, so bend(96, 682) lists 8874.
Lines bend(int time, int value) {
  return {std::to_string(time) + ", Pitch_bend_c, 0, " + std::to_string(8192 + value)};
}
Lines program(int time, int value) {
  return {std::to_string(time) + ", Program_c, 0, " + std::to_string(value)};
}
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The note counts semitones above open string 一: shamisen(0) sounds 48 and shamisen(2) sounds 50;
// a technique of 3 marks a slide in the cases below.
ShamisenItem shamisen(int32_t note, int32_t technique = 0) {
  return {
      .note = note, .string = 1, .technique = technique, .finger = 0, .showString = 0, .stroke = 0};
}
KotoItem koto(int32_t string, int32_t technique = 0, int32_t glissando = 0) {
  return {
      .string = string, .raise = 0, .technique = technique, .glissando = glissando, .shoga = {}};
}
BiwaItem biwa(int32_t fret, int32_t string, int32_t technique = 0, int32_t extent = 0) {
  return {.note = fret,
          .press = 0,
          .string = string,
          .fingers = 0,
          .technique = technique,
          .extent = extent};
}

struct RuleCase {
  const char* rule;
  Score score;
  Lines expected;  // the first track's events
  // False writes the file without bends, where a slide or press is struck as a new note or
  // dropped.
  bool pitchBend = true;
};

// Tunings are those of new tracks: shamisen 一 open 48, koto 平調子 strings 一..五 62 55 57 58 62,
// sanshin 男絃 open 48, wadaiko right hand 61 and left 60 (program 116), biwa 一弦 47, 二弦 42.
std::vector<RuleCase> ruleCases() {
  std::vector<RuleCase> cases;
  // Each case is one track of the kind with its new-track tuning; events are appended in the order
  // given, which the cases keep in pos order.
  const auto rule = [&](const char* name, InstrumentKind kind, std::vector<ScoreEvent> events,
                        Lines expected, bool pitchBend = true) {
    Score score = soundScore(kind);
    for (ScoreEvent& e : events)
      add(score, std::move(e));
    cases.push_back({name, std::move(score), std::move(expected), pitchBend});
  };

  // Trace: the first note starts at 0; the slide at Tick 8 (file 96) bends two semitones and the
  // one at Tick 16 (192) four. The plain note at Tick 20 (240) first ends the held 48, then
  // centres the bend, then strikes.
  rule("shamisen: slides continue the note, bending to each; the next note starts at centre", 2,
       {noteGroup(0, 0, 8, {shamisen(0)}), noteGroup(0, 8, 8, {shamisen(2, 3)}),
        noteGroup(0, 16, 4, {shamisen(4, 3)}), noteGroup(0, 20, 4, {shamisen(0)})},
       setUp(0, 106) + on(0, 48) + bend(96, 682) + bend(192, 1364) + off(240, 48) + bend(240, 0) +
           on(240, 48) + off(288, 48));
  rule("shamisen: without bends a slide is struck", 2,
       {noteGroup(0, 0, 8, {shamisen(0)}), noteGroup(0, 8, 8, {shamisen(2, 3)})},
       setUp(0, 106) + on(0, 48) + off(96, 48) + on(96, 50) + off(192, 50), false);
  // The slide starts at Tick 9, one Tick after the first note ended at Tick 8, so it neither bends
  // nor strikes.
  rule("shamisen: a slide after a gap continues nothing and is not struck", 2,
       {noteGroup(0, 0, 8, {shamisen(0)}), noteGroup(0, 9, 8, {shamisen(2, 3)})},
       setUp(0, 106) + on(0, 48) + off(96, 48));
  // Six Ticks are 72 file ticks, so each sub-note lasts 24; only the one at 48 is held, bent at 72
  // and ended at 144, Tick 12.
  rule("shamisen: only the last sub-note of a triplet continues into a slide", 2,
       {noteGroup(0, 0, 6, {shamisen(0), shamisen(0), shamisen(0)}),
        noteGroup(0, 6, 6, {shamisen(2, 3)})},
       setUp(0, 106) + on(0, 48) + off(24, 48) + on(24, 48) + off(48, 48) + on(48, 48) +
           bend(72, 682) + off(144, 48));

  // 96 file ticks over five strings gives 19.2, kept as 19 each, so the run ends at 95 rather than
  // 96.
  rule("koto: 裏連 from string 一 up to 五, a fifth of the note each", kKindKoto,
       {noteGroup(0, 0, 8, {koto(1, 0, 45)})},
       setUp(0, 107) + on(0, 62) + off(19, 62) + on(19, 55) + off(38, 55) + on(38, 57) +
           off(57, 57) + on(57, 58) + off(76, 58) + on(76, 62) + off(95, 62));
  // From string 三 the run goes through 二 to 一 in three steps of 32.
  rule("koto: 流爪 runs down as well", kKindKoto, {noteGroup(0, 0, 8, {koto(3, 0, 61)})},
       setUp(0, 107) + on(0, 57) + off(32, 57) + on(32, 55) + off(64, 55) + on(64, 62) +
           off(96, 62));
  rule("koto: glissando values between the families sound nothing", kKindKoto,
       {noteGroup(0, 0, 8, {koto(1, 0, 59)}), noteGroup(0, 8, 8, {koto(1, 0, 79)})}, setUp(0, 107));
  rule("koto: 57 strikes strings 一 and 二 together", kKindKoto, {noteGroup(0, 0, 8, {koto(57)})},
       setUp(0, 107) + on(0, 62) + on(0, 55) + off(96, 62) + off(96, 55));
  // Technique 5 gives 107 + 13 = 120 before the note-on, and the next plain note restores 107 at
  // 96, ahead of its own note-on.
  rule("koto: 擦爪 sounds on program +13, and the next note returns", kKindKoto,
       {noteGroup(0, 0, 8, {koto(1, 5)}), noteGroup(0, 8, 8, {koto(2)})},
       setUp(0, 107) + program(0, 120) + on(0, 62) + off(96, 62) + program(96, 107) + on(96, 55) +
           off(192, 55));
  // Trace: 52 at 96 bends one semitone. 54 bends two at 192 and back to one halfway, at 240. 56
  // centres and strikes 62 again at 288 without ending the first. Both end at 384, where the 53
  // group starts, and the bend is centred after them.
  rule("koto: signs press (52), press and release (54), strike again (56), release (53)", kKindKoto,
       {noteGroup(0, 0, 8, {koto(1)}), noteGroup(0, 8, 8, {koto(52)}),
        noteGroup(0, 16, 8, {koto(54)}), noteGroup(0, 24, 8, {koto(56)}),
        noteGroup(0, 32, 8, {koto(53)})},
       setUp(0, 107) + on(0, 62) + bend(96, 341) + bend(192, 682) + bend(240, 341) + bend(288, 0) +
           on(288, 62) + off(384, 62) + off(384, 62) + bend(384, 0));
  // Here 52 adds nothing and the first note ends at 96; 56 strikes alone at 192.
  rule("koto: without bends only the new stroke (56) is left", kKindKoto,
       {noteGroup(0, 0, 8, {koto(1)}), noteGroup(0, 8, 8, {koto(52)}),
        noteGroup(0, 16, 8, {koto(56)})},
       setUp(0, 107) + on(0, 62) + off(96, 62) + on(192, 62) + off(288, 62), false);

  // Note 5 over open 48 sounds 53; halfway, at file time 48, the bend drops five semitones, 5 ×
  // 341 = 1705, back to 48.
  rule("sanshin: 開音 falls to the open string halfway through", 6,
       {noteGroup(
           0, 0, 8,
           {SanshinItem{
               .note = 5, .variant = 0, .string = 1, .technique = 5, .finger = 0, .mark = 0}})},
       setUp(0, 106) + on(0, 53) + bend(48, -1705) + off(96, 53));
  // The rim stroke sounds 61 on 116 − 1 = 115; the next group sets 116 again before sounding 60.
  rule("wadaiko: a rim stroke sounds on the program below, the next stroke returns", 7,
       {noteGroup(0, 0, 8, {WadaikoItem{.stroke = 1, .hit = 1}}),
        noteGroup(0, 8, 8, {WadaikoItem{.stroke = 0, .hit = 0}})},
       setUp(0, 116) + program(0, 115) + on(0, 61) + off(96, 61) + program(96, 116) + on(96, 60) +
           off(192, 60));
  rule("narimono: fixed notes by line, four Ticks long; the flute line is silent", kKindNarimono,
       {noteGroup(0, 0, 16, {NarimonoItem{.line = 1, .stroke = 3, .link = 0}}),
        noteGroup(0, 16, 16, {NarimonoItem{.line = 5, .stroke = 3, .link = 0}}),
        noteGroup(0, 32, 16, {NarimonoItem{.line = 3, .stroke = 9, .link = 0}})},
       setUp(0, 116) + on(0, 84) + off(48, 84) + on(384, 60) + off(432, 60));
  rule("biwa: ハタキ撥 runs from the extent (一弦) to the string (三弦)", 9,
       {noteGroup(0, 0, 8, {biwa(0, 3, 3, 1)})},
       setUp(0, 106) + on(0, 47) + off(32, 47) + on(32, 42) + off(64, 42) + on(64, 47) +
           off(96, 47));
  // Fret 2 with technique 11 bends by 1023, three semitones, at 96 and keeps 47 sounding until
  // 192.
  rule("biwa: a slide (スリ) continues the note and bends to its fret", 9,
       {noteGroup(0, 0, 8, {biwa(0, 1)}), noteGroup(0, 8, 8, {biwa(2, 1, 11)})},
       setUp(0, 106) + on(0, 47) + bend(96, 1023) + off(192, 47));
  // The role 2 group at Tick 8 writes nothing; sign 1 makes the third group sound 66 instead of
  // 67.
  rule("hichiriki: only sounding holes play", 10,
       {noteGroup(0, 0, 8, {GagakuWindItem{.role = 1, .note = 0, .sign = 0, .flag = 0}}),
        noteGroup(0, 8, 8, {GagakuWindItem{.role = 2, .note = 0, .sign = 0, .flag = 0}}),
        noteGroup(0, 16, 8, {GagakuWindItem{.role = 1, .note = 0, .sign = 1, .flag = 0}})},
       setUp(0, 70) + on(0, 67) + off(96, 67) + on(192, 66) + off(288, 66));
  // Only the first group (chord 2, note 9) and the last (chord 1, note 2, at 288) sound; the two
  // between write nothing.
  rule("sho: 合竹 行 sounds its five pipes; 也 and 引 are silent", 12,
       {noteGroup(0, 0, 8, {ShoItem{.chord = 2, .note = 9, .extra = 0}}),
        noteGroup(0, 8, 8, {ShoItem{.chord = 1, .note = 1, .extra = 0}}),
        noteGroup(0, 16, 8, {ShoItem{.chord = 3, .note = 9, .extra = 0}}),
        noteGroup(0, 24, 8, {ShoItem{.chord = 1, .note = 2, .extra = 0}})},
       setUp(0, 23) + on(0, 81) + on(0, 83) + on(0, 86) + on(0, 88) + on(0, 90) + off(96, 81) +
           off(96, 83) + off(96, 86) + off(96, 88) + off(96, 90) + on(288, 69) + off(384, 69));
  return cases;
}

TEST(NoteRules, EveryKindRule) {
  for (const RuleCase& c : ruleCases()) {
    // A failed write stops the whole test at that case, since ASSERT leaves the loop.
    const auto bytes = writeSmfBytes(c.score, c.pitchBend);
    ASSERT_TRUE(bytes.ok()) << c.rule;
    EXPECT_EQ(testing::trackEvents(bytes.value(), 2), c.expected) << c.rule;
  }
}

// Lyrics-pitch tracks are written like their shown kind and sound like their play kind.
TEST(NoteRules, LyricsPitchTrackSoundsAsItsPlayKind) {
  struct Case {
    int32_t subKind;
    int32_t playKind;
    NoteItem item;
    Lines expected;
  };
  const Case cases[] = {
      {3, 0, koto(1), setUp(0, 77) + on(0, 74) + off(96, 74)},   // koto notation, shakuhachi
      {3, 3, koto(1), setUp(0, 107) + on(0, 74) + off(96, 74)},  // koto an octave up
      {3, 4, koto(1), setUp(0, 107) + on(0, 62) + off(96, 62)},
      {2, 1, shamisen(0), setUp(0, 77) + on(0, 72) + off(96, 72)},
  };
  for (const Case& c : cases) {
    // The same item sounds 74 or 62 on program 77 or 107, depending only on the track's sub and
    // play kinds given to trackOf.
    Score score = soundScore({trackOf(kKindLyricsPitch, c.subKind, c.playKind)});
    add(score, noteGroup(0, 0, 8, {c.item}));
    const auto bytes = writeSmfBytes(score, true);
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(testing::trackEvents(bytes.value(), 2), c.expected)
        << "sub " << c.subKind << " play " << c.playKind;
  }
}

// Damaged lists must neither crash nor run away: a start string billions away, a negative
// length, an item of another layout, a count larger than the items.
TEST(NoteRules, DamagedNotesSoundSafely) {
  Score score = soundScore(kKindKoto);
  add(score, noteGroup(0, 0, 8, {koto(-2'000'000'000, 0, 41)}));  // run from far below
  add(score, noteGroup(0, 8, -8, {koto(1)}));                     // a negative length
  add(score, noteGroup(0, 16, 8, {StaffItem{0}, koto(2)}));       // an item of another layout
  ScoreEvent shortGroup = noteGroup(0, 24, 8, {koto(3)});
  shortGroup.count = 4;  // one item for four sub-notes
  add(score, shortGroup);
  const auto bytes = writeSmfBytes(score, true);
  ASSERT_TRUE(bytes.ok());
  // Trace: the far run writes only a zero-length 62 at 95, and the negative length gives a
  // zero-length note at 96. The mixed group splits 96 in two and sounds only koto(2), 55 at 240.
  // The short group gives its one item a quarter of 96, 288 to 312.
  const Lines expected = setUp(0, 107) + on(95, 62) + off(95, 62) + on(96, 62) + off(96, 62) +
                         on(240, 55) + off(288, 55) + on(288, 57) + off(312, 57);
  EXPECT_EQ(testing::trackEvents(bytes.value(), 2), expected);
}

}  // namespace
}  // namespace kanata
