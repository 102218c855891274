/*
 * Tests conversion of one track's events into another instrument's items: each test builds a
 * two-track score (source at index 0, target at 1), calls convert(score, 0, 1) and checks the
 * returned Conversion's events and its leftOut flag. The helpers build tuning entries, a lone
 * Western note converted on its own and a rest written the way the grid writes it. The cases cover
 * the written form each target picks for a Western pitch, rests and their copied fields, the
 * technique mapping between shamisen and sanshin, how the walk keeps time and leaves events out,
 * and the pitch a source item sounds under its tuning.
 */
#include "instruments/convert.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "instruments/row_table.h"
#include "score_builders.h"

namespace kanata {
namespace {

using testing::noteGroup;

// Fields other than track, preset and base keep TuningEntry's defaults.
TuningEntry tuning(int32_t track, int32_t preset, int32_t base) {
  TuningEntry t;
  t.track = track;
  t.preset = preset;
  t.base = base;
  return t;
}

// Track 0 is the source, track 1 the (empty) target, each with one tuning entry.
Score twoTracks(Track source, TuningEntry sourceTuning, Track target, TuningEntry targetTuning) {
  Score score;
  score.tracks = {source, target};
  score.trackNames = {"source", "target"};
  // The track fields are overwritten, so callers may pass {} or an entry built for any track, and
  // each entry ends up naming its own position.
  sourceTuning.track = 0;
  targetTuning.track = 1;
  score.tunings = {sourceTuning, targetTuning};
  return score;
}

Track kind(InstrumentKind k) {
  return Track{.kind = k};
}

// A rest in the track's layout, as the grid's rest row writes it.
NoteItem restOf(const Track& track) {
  // Starting from the layout's default item and applying a row whose value is -1 gives the same
  // rest the grid writes, including the fields that layout fills in for a rest.
  NoteItem item = defaultItem(itemLayoutOf(track));
  Row rest;
  rest.value = -1;
  applyRowToItem(rest, notationKind(track), item);
  return item;
}

// A Western-staff note converted on its own.
std::optional<NoteItem> fromStaff(InstrumentKind target, int32_t preset, int32_t base,
                                  int32_t pitch) {
  // The source is a Western staff (kind 13) with a default tuning; only the target's preset and
  // base vary.
  Score score = twoTracks(kind(13), {}, kind(target), tuning(1, preset, base));
  score.events = {noteGroup(0, 0, {StaffItem{pitch}})};
  const Conversion c = convert(score, 0, 1);
  // With a single event, leftOut means that event was dropped, so nullopt in the cases stands for
  // "not writable on this target".
  if (c.leftOut) return std::nullopt;
  // A kept note must come back as exactly one event.
  EXPECT_EQ(c.events.size(), 1u);
  return c.events.at(0).items.at(0);
}

// An expected value of nullopt means the pitch is left out.
struct StaffCase {
  const char* what;
  InstrumentKind target;
  int32_t preset;
  int32_t base;
  int32_t pitch;
  std::optional<NoteItem> expected;
};

TEST(ConvertTargets, WesternPitchesOnEveryTarget) {
  const StaffCase cases[] = {
      // Shakuhachi 一尺八寸: the program picks the written form of 8, 13 and 14.
      {"中音 D is 甲音 ロ, not the main form", 0, 7, 0, 14, ShakuhachiItem{14, 1, 0}},
      {"13 is 甲音 ロ メリ", 0, 7, 0, 13, ShakuhachiItem{13, 2, 0}},
      {"8 is the ウ form", 0, 7, 0, 8, ShakuhachiItem{8, 1, 0}},
      {"呂音 ロ", 0, 7, 0, 2, ShakuhachiItem{2, 0, 0}},
      {"高音 G# is above 31", 0, 7, 0, 32, std::nullopt},
      {"一尺一寸 sounds a fifth higher", 0, 0, 0, 9, ShakuhachiItem{2, 0, 0}},
      {"shinobue 六本調子", 1, 5, 0, 0, ShinobueItem{2, 0, 0}},
      {"shinobue top", 1, 5, 0, 33, ShinobueItem{35, 0, 0}},
      {"shinobue above its top", 1, 5, 0, 34, std::nullopt},
      // Koto 平調子 on 壱越: strings 一 and 五 are both D.
      {"koto D on the higher string 五", 3, 0, 5, 14, KotoItem{5, 0, 0, 0, {}}},
      {"koto E: 六 pressed once beats 一 and 五 pressed twice", 3, 0, 5, 16,
       KotoItem{6, 1, 0, 0, {}}},
      {"koto 巾 pressed three times", 3, 0, 5, 36, KotoItem{13, 3, 0, 0, {}}},
      {"koto above 巾 + 3", 3, 0, 5, 37, std::nullopt},
      {"koto below string 二", 3, 0, 5, 6, std::nullopt},
      {"17-string: string 2 pressed once beats string 1 pressed three times", 4, 0, 5, 17,
       KotoItem{2, 1, 0, 0, {}}},
      {"taishogoto writes the pitch itself under any scale", 5, 0, 0, 10, TaishogotoItem{10, 0, 0}},
      {"taishogoto above 33", 5, 3, 0, 34, std::nullopt},
      // Sanshin 本調子 on 四本: 男絃 C, 中絃 F, 女絃 C.
      {"sanshin open 男絃", 6, 0, 3, 0, SanshinItem{0, 0, 1, 0, 0, 0}},
      {"sanshin open 中絃 before a stopped 男絃", 6, 0, 3, 5, SanshinItem{0, 0, 2, 0, 0, 0}},
      {"sanshin highest usable string", 6, 0, 3, 7, SanshinItem{2, 0, 2, 0, 0, 0}},
      {"sanshin 女絃", 6, 0, 3, 35, SanshinItem{23, 0, 3, 0, 0, 0}},
      // Biwa 本調子 on B (the dialog's base): 一弦 A, 二弦 E, 三弦 A, 四・五弦 E.
      {"biwa: only open 二弦 gives E, and open strings are not written", 9, 0, 2, 4, std::nullopt},
      {"biwa 一段 of 二弦", 9, 0, 2, 6, BiwaItem{1, 0, 2, 0, 0, 1}},
      {"biwa: the last string and fret that reach win", 9, 0, 2, 11, BiwaItem{1, 0, 3, 0, 0, 1}},
      {"biwa 五段 seven シメ on 四・五弦", 9, 0, 2, 33, BiwaItem{5, 7, 4, 0, 0, 1}},
      {"biwa beyond seven シメ", 9, 0, 2, 34, std::nullopt},
      // Hichiriki holes 舌 7 … 丁 21, lowered by up to two.
      {"hichiriki lowest hole that reaches", 10, 0, 0, 12, GagakuWindItem{1, 3, 1, 0}},
      {"hichiriki 舌 lowered twice", 10, 0, 0, 5, GagakuWindItem{1, 0, 2, 0}},
      {"hichiriki below 舌", 10, 0, 0, 4, std::nullopt},
      // Ryuteki: only 五, 中 and 下 may be lowered, by one.
      {"ryuteki one below 中", 11, 0, 0, 10, GagakuWindItem{1, 6, 1, 0}},
      {"ryuteki one below 夕: 上 cannot reach it", 11, 0, 0, 8, std::nullopt},
      {"ryuteki one below 上 is 五 itself", 11, 0, 0, 6, GagakuWindItem{1, 3, 0, 0}},
      {"ryuteki 五 lowered", 11, 0, 0, 5, GagakuWindItem{1, 3, 1, 0}},
      {"ryuteki 責 中 lowered", 11, 0, 0, 22, GagakuWindItem{1, 15, 1, 0}},
      {"sho 乞", 12, 0, 0, 9, ShoItem{1, 2, 0}},
      {"sho 美", 12, 0, 0, 20, ShoItem{1, 9, 0}},
      {"sho has no pipe for A#", 12, 0, 0, 10, std::nullopt},
      {"Western to Western", 13, 0, 0, 35, StaffItem{35}},
  };
  // NoteItem equality compares every field, so the cases also pin the zeroed and empty trailing
  // fields, such as the koto item's empty text.
  for (const StaffCase& c : cases) {
    EXPECT_EQ(fromStaff(c.target, c.preset, c.base, c.pitch), c.expected) << c.what;
  }
}

// Each rest becomes the target's own rest, keeping only fields the target shares; shinobue's
// 1111111 drops to 0, a sanshin rest's technique 2 (掛音) becomes the shamisen's 5 (スクイ), and a
// shamisen rest always lands on string 2.
TEST(ConvertTargets, RestsTakeTheTargetsRestAndItsCopiedFields) {
  struct RestCase {
    Track source;
    NoteItem sourceRest;
    InstrumentKind target;
    NoteItem expected;
  };
  const RestCase cases[] = {
      {kind(13), StaffItem{-1}, 0, ShakuhachiItem{-1, 0, 0}},
      {kind(1), ShinobueItem{-1, 1, 1111111}, 1, ShinobueItem{-1, 1, 0}},
      {kind(13), StaffItem{-1}, 1, ShinobueItem{-1, 0, 0}},
      {kind(2), ShamisenItem{-1, 1, 3, 2, 1, 1}, 2, ShamisenItem{-1, 2, 3, 2, 0, 0}},
      {kind(6), SanshinItem{-1, 0, 1, 2, 3, 1}, 2, ShamisenItem{-1, 2, 5, 3, 0, 0}},
      {kind(3), KotoItem{-1, 0, 4, 0, "テン"}, 4, KotoItem{-1, 0, 4, 0, {}}},
      {kind(5), TaishogotoItem{-1, 2, 1}, 5, TaishogotoItem{-1, 2, 1}},
      {kind(2), ShamisenItem{-1, 2, 2, 4, 0, 0}, 6, SanshinItem{-1, 0, 1, 1, 4, 0}},
      {kind(13), StaffItem{-1}, 9, BiwaItem{-1, 0, 0, 0, 0, 1}},
      {kind(13), StaffItem{-1}, 10, GagakuWindItem{2, -1, 0, 0}},
      {kind(13), StaffItem{-1}, 11, GagakuWindItem{2, -1, 0, 0}},
      {kind(13), StaffItem{-1}, 12, ShoItem{1, -1, 0}},
      {kind(10), GagakuWindItem{2, -1, 0, 0}, 13, StaffItem{-1}},
  };
  for (const RestCase& c : cases) {
    // Both tracks get preset 0 on base 3, so any change in the result comes from the layouts
    // rather than from the tunings.
    Score score = twoTracks(c.source, tuning(0, 0, 3), kind(c.target), tuning(1, 0, 3));
    score.events = {noteGroup(0, 0, {c.sourceRest})};
    const Conversion conv = convert(score, 0, 1);
    ASSERT_EQ(conv.events.size(), 1u) << "to kind " << c.target;
    EXPECT_EQ(conv.events[0].items.at(0), c.expected) << "to kind " << c.target;
    EXPECT_FALSE(conv.leftOut);
  }
}

// With equal tunings the note and string carry over unchanged (3 on string 1), so only the
// technique is mapped; one more value moves between the shamisen item's fourth field and the
// sanshin item's fifth (1, 2, 3 one way, 4 the other), and the remaining fields are cleared.
TEST(ConvertTargets, TechniquesAndFingersCrossBetweenShamisenAndSanshin) {
  // Shamisen 本調子 and sanshin 本調子 on the same base: the same string and position.
  Score score = twoTracks(kind(2), tuning(0, 0, 3), kind(6), tuning(1, 0, 3));
  score.events = {noteGroup(0, 0, {ShamisenItem{3, 1, 2, 1, 1, 1}}),    // ウチ → 打音
                  noteGroup(0, 8, {ShamisenItem{3, 1, 5, 2, 0, 0}}),    // スクイ → 掛音
                  noteGroup(0, 16, {ShamisenItem{3, 1, 6, 3, 0, 0}})};  // オシ: none
  Conversion c = convert(score, 0, 1);
  ASSERT_EQ(c.events.size(), 3u);
  EXPECT_EQ(c.events[0].items[0], NoteItem(SanshinItem{3, 0, 1, 1, 1, 0}));
  EXPECT_EQ(c.events[1].items[0], NoteItem(SanshinItem{3, 0, 1, 2, 2, 0}));
  EXPECT_EQ(c.events[2].items[0], NoteItem(SanshinItem{3, 0, 1, 0, 3, 0}));

  score = twoTracks(kind(6), tuning(0, 0, 3), kind(2), tuning(1, 0, 3));
  score.events = {noteGroup(0, 0, {SanshinItem{3, 2, 1, 1, 4, 1}}),    // 打音 → ウチ
                  noteGroup(0, 8, {SanshinItem{3, 0, 1, 2, 1, 0}}),    // 掛音 → スクイ
                  noteGroup(0, 16, {SanshinItem{3, 0, 1, 7, 2, 0}})};  // 小弾: none
  c = convert(score, 0, 1);
  ASSERT_EQ(c.events.size(), 3u);
  EXPECT_EQ(c.events[0].items[0], NoteItem(ShamisenItem{3, 1, 2, 4, 0, 0}));
  EXPECT_EQ(c.events[1].items[0], NoteItem(ShamisenItem{3, 1, 5, 1, 0, 0}));
  EXPECT_EQ(c.events[2].items[0], NoteItem(ShamisenItem{3, 1, 0, 2, 0, 0}));

  // Other sources bring no technique; a koto's technique goes only to a koto.
  score = twoTracks(kind(3), tuning(0, 0, 5), kind(2), tuning(1, 0, 3));
  score.events = {noteGroup(0, 0, {KotoItem{1, 0, 2, 0, {}}})};
  c = convert(score, 0, 1);
  ASSERT_EQ(c.events.size(), 1u);
  EXPECT_EQ(std::get<ShamisenItem>(c.events[0].items[0]).technique, 0);
}

// Text, breath and tie events are dropped without setting leftOut; the event already on the target
// track is not copied; the event holding an unwritable pitch sets leftOut. Only the triplet at 8
// and the note at 24 remain.
TEST(ConvertWalk, KeepsTimeDropsSymbolsAndLeavesOutUnplayableEvents) {
  Score score = twoTracks(kind(13), {}, kind(0), tuning(1, 7, 0));
  ScoreEvent comment;
  comment.track = 0;
  comment.pos = 0;
  comment.type = EventType::Text;
  comment.text = "p";
  ScoreEvent breath = comment;
  breath.type = EventType::Breath;
  ScoreEvent tie = comment;
  tie.type = EventType::Tie;
  tie.tieFrom = 1;
  // The rest inside the group travels with it, and the group keeps its position, length and count
  // of 3; pitch 14 becomes the 甲音 ロ form, as in the target table.
  ScoreEvent triplet = noteGroup(0, 8, {StaffItem{2}, StaffItem{-1}, StaffItem{14}});
  triplet.len = 8;
  // 32 lies above the 一尺八寸's top of 31, so the whole event is left out even though 12 alone could
  // be written.
  ScoreEvent tooHigh = noteGroup(0, 16, {StaffItem{12}, StaffItem{32}});
  // Already on track 1, the target, this event is not part of the source and must not appear in
  // the output.
  ScoreEvent other = noteGroup(1, 16, {ShakuhachiItem{5, 0, 0}});
  score.events = {comment, breath, triplet, tooHigh, other, tie, noteGroup(0, 24, {StaffItem{5}})};

  const Conversion c = convert(score, 0, 1);
  EXPECT_TRUE(c.leftOut);
  ASSERT_EQ(c.events.size(), 2u);
  const ScoreEvent& first = c.events[0];
  EXPECT_EQ(first.track, 1);
  EXPECT_EQ(first.pos, 8);
  EXPECT_EQ(first.len, 8);
  EXPECT_EQ(first.count, 3);
  EXPECT_EQ(first.type, EventType::Note);
  EXPECT_EQ(first.items, (std::vector<NoteItem>{ShakuhachiItem{2, 0, 0}, ShakuhachiItem{-1, 0, 0},
                                                ShakuhachiItem{14, 1, 0}}));
  EXPECT_EQ(c.events[1].pos, 24);
}

// Each sign is followed by a rest at position 8 in the source's own layout; exactly that rest
// coming back shows the sign's event alone was left out and the walk went on past it.
TEST(ConvertWalk, SignsAndPitchlessNotesAreLeftOut) {
  struct SignCase {
    const char* what;
    Track source;
    TuningEntry sourceTuning;
    NoteItem sign;
  };
  const SignCase cases[] = {
      {"koto technique code", kind(3), tuning(0, 0, 5), KotoItem{52, 0, 0, 0, {}}},
      {"koto string the instrument lacks", kind(3), tuning(0, 0, 5), KotoItem{14, 0, 0, 0, {}}},
      {"biwa ハタキ", kind(9), tuning(0, 0, 4), BiwaItem{11, 0, 4, 0, 0, 0}},
      {"biwa カラ撥", kind(9), tuning(0, 0, 4), BiwaItem{12, 0, 1, 0, 0, 0}},
      {"hichiriki kana", kind(10), {}, GagakuWindItem{2, 3, 0, 0}},
      {"ryuteki kana その他", kind(11), {}, GagakuWindItem{2, 50, 4, 0}},
      {"sho 引", kind(12), {}, ShoItem{3, 0, 0}},
      {"sho 毛", kind(12), {}, ShoItem{1, 0, 0}},
      {"sho 也", kind(12), {}, ShoItem{1, 1, 0}},
      {"shamisen under a preset the tables lack", kind(2), tuning(0, 9, 3),
       ShamisenItem{2, 1, 0, 0, 0, 0}},
      {"an item of another layout", kind(13), {}, ShakuhachiItem{2, 0, 0}},
  };
  for (const SignCase& c : cases) {
    Score score = twoTracks(c.source, c.sourceTuning, kind(13), {});
    // The rest is built with restOf so that it is a valid rest for every source kind, including
    // the lyrics-pitch and gagaku layouts.
    score.events = {noteGroup(0, 0, {c.sign}), noteGroup(0, 8, {restOf(c.source)})};
    const Conversion conv = convert(score, 0, 1);
    EXPECT_TRUE(conv.leftOut) << c.what;
    ASSERT_EQ(conv.events.size(), 1u) << c.what;
    EXPECT_EQ(conv.events[0].pos, 8) << c.what;
  }
}

// Converting a single item to a Western staff exposes the pitch it sounds under the source tuning:
// shamisen 本調子 on C has 三の糸 open at 12, so position 2 gives 14; koto 五 is D (14) and raised twice
// gives 16.
TEST(ConvertWalk, SourceNotesSoundUnderTheSourceTuning) {
  struct PitchCase {
    const char* what;
    Track source;
    TuningEntry sourceTuning;
    NoteItem item;
    int32_t staffPitch;
  };
  const PitchCase cases[] = {
      {"shamisen 三の糸 2 in 本調子 on C", kind(2), tuning(0, 0, 3), ShamisenItem{2, 3, 0, 0, 0, 0},
       14},
      {"koto 五 raised twice in 平調子 on D", kind(3), tuning(0, 0, 5), KotoItem{5, 2, 0, 0, {}},
       16},
      {"koto shown as a lyrics-pitch track", Track{.kind = 15, .subKind = 3}, tuning(0, 0, 5),
       KotoItem{1, 0, 0, 0, {}}, 14},
      {"biwa 二弦 三段 one シメ", kind(9), tuning(0, 0, 4), BiwaItem{3, 1, 2, 0, 0, 0}, 12},
      {"hichiriki 凡 lowered", kind(10), {}, GagakuWindItem{1, 3, 1, 0}, 12},
      {"sho chord 乙 by its own pipe", kind(12), {}, ShoItem{2, 4, 0}, 16},
      {"wadaiko 中太鼓 right", kind(7), tuning(0, 1, 0), WadaikoItem{1, 0}, 13},
      {"taishogoto ソプラノ", kind(5), tuning(0, 0, 0), TaishogotoItem{3, 0, 0}, 27},
  };
  // The target has a default tuning; only the source tuning decides the pitch.
  for (const PitchCase& c : cases) {
    Score score = twoTracks(c.source, c.sourceTuning, kind(13), {});
    score.events = {noteGroup(0, 0, {c.item})};
    const Conversion conv = convert(score, 0, 1);
    ASSERT_EQ(conv.events.size(), 1u) << c.what;
    EXPECT_EQ(conv.events[0].items.at(0), NoteItem(StaffItem{c.staffPitch})) << c.what;
  }
}

}  // namespace
}  // namespace kanata
