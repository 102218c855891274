/*
 * Checks transposeItem against a table of cases. Each case pairs a kind, a tuning, an item and a
 * step count with the item expected back, or nullopt when the move must be refused. A second test
 * runs canTranspose and applyTransposition on whole scores. It shows that a track moves only if
 * every one of its note items can, that text events and other tracks are left alone, and that
 * items with no pitch pass through unchanged.
 */
#include "instruments/transpose.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "score_builders.h"

namespace kanata {
namespace {

using testing::noteGroup;

// Sets only preset and base; every other field keeps its default.
TuningEntry tuning(int32_t preset, int32_t base) {
  TuningEntry t;
  t.preset = preset;
  t.base = base;
  return t;
}

// One transposeItem call and its outcome. what names the case in a failure, and an empty expected
// means the move is refused rather than clamped.
struct MoveCase {
  const char* what;
  InstrumentKind kind;
  TuningEntry tuning;
  NoteItem item;
  int32_t steps;
  std::optional<NoteItem> expected;
};

TEST(TransposeItem, EveryKindsRuleAndLimits) {
  const TuningEntry hon = tuning(0, 3);    // 本調子 on 四本 (shamisen, sanshin)
  const TuningEntry niage = tuning(1, 3);  // sanshin 二揚
  const TuningEntry hira = tuning(0, 5);   // koto 平調子 on 壱越
  const TuningEntry biwa = tuning(0, 4);   // biwa 本調子 on 五本
  // The cases walk each kind's rule to its limits. A move that would leave a kind's range returns
  // nullopt, and string kinds change string once a position runs out. A rest stays a rest but
  // loses its string, press or sign, depending on the kind. Items that carry no pitch, such as
  // technique codes and kana, come back unchanged. Kind 13 given a shakuhachi item and the kind 7
  // track both show that a layout or kind without a rule yields nullopt.
  const MoveCase cases[] = {
      {"shakuhachi 呂音 リ +1 is 甲音 ロ メリ", 0, tuning(7, 0), ShakuhachiItem{12, 0, 0}, 1,
       ShakuhachiItem{13, 2, 0}},
      {"shakuhachi 呂音 リ +2 is 甲音 ロ", 0, tuning(7, 0), ShakuhachiItem{12, 0, 0}, 2,
       ShakuhachiItem{14, 1, 0}},
      {"shakuhachi keeps its fingering", 0, tuning(7, 0), ShakuhachiItem{14, 1, 11111}, 1,
       ShakuhachiItem{15, 0, 11111}},
      {"shakuhachi above 31", 0, tuning(7, 0), ShakuhachiItem{30, 0, 0}, 2, std::nullopt},
      {"shakuhachi below 0", 0, tuning(7, 0), ShakuhachiItem{0, 0, 0}, -1, std::nullopt},
      {"shakuhachi rest", 0, tuning(7, 0), ShakuhachiItem{-1, 2, 0}, 3, ShakuhachiItem{-1, 0, 0}},
      {"shinobue keeps grace and fingering", 1, tuning(5, 0), ShinobueItem{3, 1, 1111111}, 5,
       ShinobueItem{8, 1, 1111111}},
      {"shinobue above 35", 1, tuning(5, 0), ShinobueItem{35, 0, 0}, 1, std::nullopt},
      // Shamisen: the string is kept while positions 0..20 allow.
      {"shamisen 三の糸 2 -3 goes to 二の糸 6", 2, hon, ShamisenItem{2, 3, 1, 2, 1, 1}, -3,
       ShamisenItem{6, 2, 1, 2, 1, 1}},
      {"shamisen 一の糸 20 +1 goes to 二の糸 16", 2, hon, ShamisenItem{20, 1, 0, 0, 0, 0}, 1,
       ShamisenItem{16, 2, 0, 0, 0, 0}},
      {"shamisen 二の糸 20 +1 goes to 三の糸 14", 2, hon, ShamisenItem{20, 2, 0, 0, 0, 0}, 1,
       ShamisenItem{14, 3, 0, 0, 0, 0}},
      {"shamisen 三の糸 1 -5 goes to 二の糸 3", 2, hon, ShamisenItem{1, 3, 0, 0, 0, 0}, -5,
       ShamisenItem{3, 2, 0, 0, 0, 0}},
      {"shamisen 二の糸 2 -3 goes to 一の糸 4", 2, hon, ShamisenItem{2, 2, 0, 0, 0, 0}, -3,
       ShamisenItem{4, 1, 0, 0, 0, 0}},
      {"shamisen stays on its string", 2, hon, ShamisenItem{5, 3, 0, 0, 0, 0}, 3,
       ShamisenItem{8, 3, 0, 0, 0, 0}},
      {"shamisen below the open 一の糸", 2, hon, ShamisenItem{0, 1, 0, 0, 0, 0}, -1, std::nullopt},
      {"shamisen above 20 on 三の糸", 2, hon, ShamisenItem{20, 3, 0, 0, 0, 0}, 1, std::nullopt},
      {"shamisen rest goes to 二の糸", 2, hon, ShamisenItem{-1, 1, 0, 0, 0, 0}, 1,
       ShamisenItem{-1, 2, 0, 0, 0, 0}},
      // Koto: the highest string that reaches with at most three presses.
      {"koto 五 +2 is 六 pressed once", 3, hira, KotoItem{5, 0, 1, 0, "ツン"}, 2,
       KotoItem{6, 1, 1, 0, "ツン"}},
      {"koto 巾 pressed three times +1", 3, hira, KotoItem{13, 3, 0, 0, {}}, 1, std::nullopt},
      {"koto technique code unchanged", 3, hira, KotoItem{52, 0, 0, 0, {}}, 1,
       KotoItem{52, 0, 0, 0, {}}},
      {"koto rest loses its press", 3, hira, KotoItem{-1, 2, 0, 0, {}}, 1,
       KotoItem{-1, 0, 0, 0, {}}},
      {"17-string koto", 4, hira, KotoItem{1, 0, 0, 0, {}}, 2, KotoItem{2, 0, 0, 0, {}}},
      {"taishogoto up to 26", 5, tuning(0, 0), TaishogotoItem{25, 1, 2}, 1,
       TaishogotoItem{26, 1, 2}},
      {"taishogoto not to 27, though its rows reach 33", 5, tuning(0, 0), TaishogotoItem{26, 0, 0},
       1, std::nullopt},
      // Sanshin: 男絃 up to 5, 中絃 up to 7, 女絃 up to 9.
      {"sanshin 女絃 9 +1 fails", 6, hon, SanshinItem{9, 0, 3, 0, 0, 0}, 1, std::nullopt},
      {"sanshin 女絃 8 +1", 6, hon, SanshinItem{8, 1, 3, 0, 0, 1}, 1,
       SanshinItem{9, 1, 3, 0, 0, 1}},
      {"sanshin 男絃 5 +1 goes to 中絃 1", 6, hon, SanshinItem{5, 0, 1, 2, 1, 0}, 1,
       SanshinItem{1, 0, 2, 2, 1, 0}},
      {"sanshin 中絃 7 +1 goes to 女絃 1", 6, hon, SanshinItem{7, 0, 2, 0, 0, 0}, 1,
       SanshinItem{1, 0, 3, 0, 0, 0}},
      {"sanshin 男絃 4 +5 goes to 中絃 4", 6, hon, SanshinItem{4, 0, 1, 0, 0, 0}, 5,
       SanshinItem{4, 0, 2, 0, 0, 0}},
      {"sanshin 男絃 10 +3 passes 中絃 8 to 女絃 1", 6, hon, SanshinItem{10, 0, 1, 0, 0, 0}, 3,
       SanshinItem{1, 0, 3, 0, 0, 0}},
      {"sanshin 女絃 0 -1 goes to 中絃 6", 6, hon, SanshinItem{0, 0, 3, 0, 0, 0}, -1,
       SanshinItem{6, 0, 2, 0, 0, 0}},
      {"sanshin 中絃 0 -1 goes to 男絃 4", 6, hon, SanshinItem{0, 0, 2, 0, 0, 0}, -1,
       SanshinItem{4, 0, 1, 0, 0, 0}},
      {"sanshin below the open 男絃", 6, hon, SanshinItem{0, 0, 1, 0, 0, 0}, -1, std::nullopt},
      {"二揚: 男絃 6 stays on 男絃", 6, niage, SanshinItem{5, 0, 1, 0, 0, 0}, 1,
       SanshinItem{6, 0, 1, 0, 0, 0}},
      {"二揚: 中絃 0 -1 ends on 男絃 6 and stays", 6, niage, SanshinItem{0, 0, 2, 0, 0, 0}, -1,
       SanshinItem{6, 0, 1, 0, 0, 0}},
      {"二揚: 男絃 7 goes to the open 中絃", 6, niage, SanshinItem{5, 0, 1, 0, 0, 0}, 2,
       SanshinItem{0, 0, 2, 0, 0, 0}},
      {"sanshin rest goes to 男絃", 6, hon, SanshinItem{-1, 2, 3, 0, 0, 0}, 1,
       SanshinItem{-1, 2, 1, 0, 0, 0}},
      // Biwa 本調子 on 五本: 一弦 B (11), 二弦 F# (6), 三弦 B, 四・五弦 F# (18).
      {"biwa: the last string and fret that reach", 9, biwa, BiwaItem{3, 1, 2, 1, 4, 3}, 1,
       BiwaItem{1, 0, 3, 1, 4, 3}},
      {"biwa open string moves onto a fret", 9, biwa, BiwaItem{0, 0, 2, 0, 0, 0}, 2,
       BiwaItem{1, 0, 2, 0, 0, 0}},
      {"biwa beyond 五段 seven シメ", 9, biwa, BiwaItem{5, 7, 4, 0, 0, 0}, 1, std::nullopt},
      {"biwa ハタキ unchanged", 9, biwa, BiwaItem{11, 0, 4, 0, 0, 0}, 1,
       BiwaItem{11, 0, 4, 0, 0, 0}},
      {"biwa rest loses press and string", 9, biwa, BiwaItem{-1, 2, 3, 0, 0, 1}, 1,
       BiwaItem{-1, 0, 0, 0, 0, 1}},
      {"hichiriki 凡 -1 is 凡 lowered",
       10,
       {},
       GagakuWindItem{1, 3, 0, 1},
       -1,
       GagakuWindItem{1, 3, 1, 1}},
      {"hichiriki lowest hole that reaches",
       10,
       {},
       GagakuWindItem{1, 3, 0, 0},
       -2,
       GagakuWindItem{1, 2, 0, 0}},
      {"hichiriki above 丁", 10, {}, GagakuWindItem{1, 8, 0, 0}, 1, std::nullopt},
      {"hichiriki kana untouched",
       10,
       {},
       GagakuWindItem{2, 3, 0, 0},
       3,
       GagakuWindItem{2, 3, 0, 0}},
      {"hichiriki rest loses its sign",
       10,
       {},
       GagakuWindItem{2, -1, 1, 0},
       3,
       GagakuWindItem{2, -1, 0, 0}},
      {"ryuteki 中 -1 is 中 lowered",
       11,
       {},
       GagakuWindItem{1, 6, 0, 0},
       -1,
       GagakuWindItem{1, 6, 1, 0}},
      {"ryuteki one below 夕: no hole", 11, {}, GagakuWindItem{1, 5, 0, 0}, -1, std::nullopt},
      {"sho 乞 +2 is 一", 12, {}, ShoItem{1, 2, 0}, 2, ShoItem{1, 3, 0}},
      {"sho has no pipe a semitone above 乞", 12, {}, ShoItem{1, 2, 0}, 1, std::nullopt},
      {"sho chord untouched", 12, {}, ShoItem{2, 4, 0}, 1, ShoItem{2, 4, 0}},
      {"sho 引 untouched", 12, {}, ShoItem{3, 0, 0}, 1, ShoItem{3, 0, 0}},
      {"sho silent pipe 毛 untouched", 12, {}, ShoItem{1, 0, 0}, 1, ShoItem{1, 0, 0}},
      {"Western", 13, {}, StaffItem{33}, 2, StaffItem{35}},
      {"Western above 35", 13, {}, StaffItem{34}, 2, std::nullopt},
      {"Western rest", 13, {}, StaffItem{-1}, 2, StaffItem{-1}},
      {"an item of another layout", 13, {}, ShakuhachiItem{3, 0, 0}, 1, std::nullopt},
      {"a wadaiko track is never transposed", 7, tuning(1, 0), WadaikoItem{1, 0}, 1, std::nullopt},
  };
  // Each case gets a fresh Track holding only its kind, so only kind, tuning, item and steps can
  // affect the result.
  for (const MoveCase& c : cases) {
    EXPECT_EQ(transposeItem(Track{.kind = c.kind}, c.tuning, c.item, c.steps), c.expected)
        << c.what;
  }
}

// Events of the score by index: 0 is a text event on track 0; 1 is track 0 at 0 with 10, a rest
// and 34; 2 is track 1 with 35; 3 is track 0 at 8 with 0.
TEST(TransposeTrack, AllOrNothingOverTheTracksNoteGroups) {
  Score score;
  score.tracks = {Track{.kind = 13}, Track{.kind = 13}};
  score.trackNames = {"", ""};
  ScoreEvent comment;
  comment.track = 0;
  comment.type = EventType::Text;
  comment.text = "mf";
  score.events = {comment, noteGroup(0, 0, {StaffItem{10}, StaffItem{-1}, StaffItem{34}}),
                  noteGroup(1, 0, {StaffItem{35}}), noteGroup(0, 8, {StaffItem{0}})};

  // A move of +1 is allowed because 34 reaches 35 exactly. Track 1's 35 would block it, so this
  // also shows that other tracks are not counted.
  EXPECT_TRUE(canTranspose(score, 0, 1));
  EXPECT_FALSE(canTranspose(score, 0, 2));   // 34 + 2 is above 35
  EXPECT_FALSE(canTranspose(score, 0, -1));  // 0 - 1
  // A track index past the score's tracks is refused.
  EXPECT_FALSE(canTranspose(score, 5, 1));

  // The copy is moved, so the untouched original serves as the reference for events that must not
  // change.
  Score moved = score;
  applyTransposition(moved, 0, 1);
  // All items of a group move together, and the rest keeps -1.
  EXPECT_EQ(moved.events[1].items,
            (std::vector<NoteItem>{StaffItem{11}, StaffItem{-1}, StaffItem{35}}));
  // The later group on the same track moves as well, 0 to 1.
  EXPECT_EQ(moved.events[3].items, (std::vector<NoteItem>{StaffItem{1}}));
  EXPECT_EQ(moved.events[0], score.events[0]);  // the comment
  EXPECT_EQ(moved.events[2], score.events[2]);  // the other track's note

  // Signs alone transpose without change.
  Score signs;
  signs.tracks = {Track{.kind = 12}};
  // Both items are sho items that the item table above returns unchanged, one like the chord case
  // and one the 引 case. With no pitch to move, even +5 is allowed.
  signs.events = {noteGroup(0, 0, {ShoItem{2, 9, 0}}), noteGroup(0, 8, {ShoItem{3, 0, 0}})};
  EXPECT_TRUE(canTranspose(signs, 0, 5));
  Score after = signs;
  applyTransposition(after, 0, 5);
  // Whole-score equality: applying the move to items with no pitch changes nothing at all.
  EXPECT_EQ(after, signs);
}

}  // namespace
}  // namespace kanata
