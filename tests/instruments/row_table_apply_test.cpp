/*
 * Tests the row tables from two sides: writing a row into a note item with applyRowToItem, and
 * auditioning it with rowSound. rowLabelled finds a row by its label, and newTrackRows builds the
 * table together with the track and tuning that a new track of the kind starts with. The last test
 * ties the two sides together: a row must sound exactly when midiNote gives a note for that row's
 * arguments under those defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instruments/catalogue.h"
#include "instruments/pitch.h"
#include "instruments/row_table.h"

namespace kanata {
namespace {

// A missing label records a failure and returns a function-static default Row, so the reference
// stays valid and the test goes on.
const Row& rowLabelled(const RowTable& table, std::string_view label) {
  static const Row kMissing;
  for (const Row& row : table.rows) {
    if (row.label == label) return row;
  }
  ADD_FAILURE() << "no row labelled " << label;
  return kMissing;
}

// The row of a track's table, built as a new track of the kind would build it.
struct TrackRows {
  Track track;
  TuningEntry tuning;
  RowTable table;
};

TrackRows newTrackRows(InstrumentKind kind, int32_t subKind = 0) {
  // The table uses the style and preset from newTrackDefaults, so its rows line up with the tuning
  // returned beside it.
  const NewTrackDefaults defaults = newTrackDefaults(kind, subKind, 0);
  return {defaults.track, defaults.tuning,
          buildRowTable(kind, subKind, defaults.track.style, defaults.tuning.preset)};
}

// Fields the row does not write keep their values: the shakuhachi's third field 12121 passes
// through, while the value and the string are replaced.
TEST(RowToItem, WritesTheRowsValuesAndKeepsTheRest) {
  struct Case {
    InstrumentKind kind;
    int32_t style;
    const char* label;
    NoteItem before;
    NoteItem after;
  };
  KotoItem shoga;
  shoga.shoga = "トン";
  shoga.technique = 4;
  KotoItem oshi = shoga;
  // A technique row stores its code 52 in the string field and leaves the syllable and the
  // technique as they were.
  oshi.string = 52;
  const Case cases[] = {
      {0, 1, "甲音 ロ", ShakuhachiItem{0, 0, 12121}, ShakuhachiItem{14, 1, 12121}},
      {1, 0, "甲音 1#", ShinobueItem{3, 1, 1234567}, ShinobueItem{13, 1, 1234567}},
      {2, 0, "二の糸 6", ShamisenItem{0, 3, 2, 1, 1, 1}, ShamisenItem{7, 2, 2, 1, 1, 1}},
      // A rest keeps the string it was written on.
      {2, 0, "休符", ShamisenItem{5, 3, 2, 0, 0, 0}, ShamisenItem{-1, 3, 2, 0, 0, 0}},
      {3, 0, "為 二重押", KotoItem{1, 0, 0, 45, ""}, KotoItem{12, 2, 0, 45, ""}},
      // A technique row stores its code as the string.
      {3, 0, "後押", shoga, oshi},
      {5, 0, "高音 6", TaishogotoItem{0, 2, 3}, TaishogotoItem{33, 2, 3}},
      {6, 0, "女絃 点イ尺", SanshinItem{0, 0, 1, 5, 2, 1}, SanshinItem{23, 1, 3, 5, 2, 1}},
      {6, 0, "休符", SanshinItem{4, 2, 2, 0, 0, 1}, SanshinItem{-1, 0, 2, 0, 0, 1}},
      {7, 0, "左 縁打ち", WadaikoItem{1, 0}, WadaikoItem{0, 1}},
      {8, 7, "小鼓 掛声 ハン", NarimonoItem{1, 3, 1}, NarimonoItem{6, 5, 1}},
      {9, 0, "三弦 二段 一つシメ", BiwaItem{0, 0, 1, 2, 3, 4}, BiwaItem{2, 1, 3, 2, 3, 4}},
      {9, 0, "記号 ハタキ(一弦側)", BiwaItem{3, 2, 4, 0, 0, 0}, BiwaItem{11, 0, 1, 0, 0, 0}},
      {9, 0, "休符 マ", BiwaItem{3, 2, 4, 0, 0, 0}, BiwaItem{-1, 0, 4, 0, 0, 0}},
      {10, 0, "仮名譜 その他", GagakuWindItem{1, 3, 1, 9}, GagakuWindItem{2, 50, 0, 9}},
      {11, 0, "和 五", GagakuWindItem{0, 0, 0, 9}, GagakuWindItem{1, 3, 0, 9}},
      {12, 0, "合竹 十・", ShoItem{1, 3, 77}, ShoItem{2, 7, 77}},
      {13, 0, "中音 F#", StaffItem{2}, StaffItem{18}},
  };
  for (const Case& c : cases) {
    const RowTable table = buildRowTable(c.kind, 0, c.style, 0);
    const Row& row = rowLabelled(table, c.label);
    NoteItem item = c.before;
    applyRowToItem(row, c.kind, item);
    EXPECT_EQ(item, c.after) << "kind " << c.kind << " " << c.label;
  }
}

TEST(RowToItem, VariantsAreTheWrittenFormAndTheLowering) {
  const RowTable hichiriki = buildRowTable(10, 0, 0, 0);
  NoteItem item = GagakuWindItem{};
  applyRowToItem(hichiriki.rows[4], 10, item);  // 上, lowered by one
  EXPECT_EQ(item, (NoteItem{GagakuWindItem{1, 7, 1, 0}}));
}

// An item of another layout is replaced by the default item of the row's layout before the row is
// written, so nothing of the old item survives, such as its 5 or 11111.
TEST(RowToItem, AnItemOfAnotherLayoutStartsAfresh) {
  NoteItem item = ShakuhachiItem{5, 1, 11111};
  applyRowToItem(rowLabelled(buildRowTable(2, 0, 0, 0), "一の糸 10"), 2, item);
  EXPECT_EQ(item, (NoteItem{ShamisenItem{12, 1, 0, 0, 0, 0}}));

  item = StaffItem{40};
  applyRowToItem(buildRowTable(4, 0, 0, 0).rows[0], 4, item);
  KotoItem top;
  top.string = 17;
  top.raise = 3;
  EXPECT_EQ(item, NoteItem{top});
}

// Rows whose symbolKind is 2 or more leave even an item of a foreign layout untouched, because
// they never replace it.
TEST(RowToItem, EventRowsAndLyricsWriteNothing) {
  const ShamisenItem untouched{3, 2, 1, 1, 1, 1};
  for (InstrumentKind kind : {0, 1, 2, 3, 6, 7, 8, 9, 10, 12, 13, 14}) {
    for (const Row& row : buildRowTable(kind, 0, 0, 0).rows) {
      if (row.symbolKind < 2) continue;
      NoteItem item = untouched;
      applyRowToItem(row, kind, item);
      EXPECT_EQ(item, NoteItem{untouched}) << "kind " << kind << " " << row.label;
    }
  }
}

TEST(RowSound, ArgumentsAndSilenceByKind) {
  struct Case {
    InstrumentKind kind;
    const char* label;
    RowSound sound;
  };
  const Case cases[] = {
      {0, "甲音 ヒ カリ", {26, 1, 0, true}},
      {0, "休符", {-1, 0, 0, false}},
      {1, "大甲音 7", {35, 0, 0, true}},
      {2, "二の糸 6", {7, 2, 0, true}},
      {3, "巾 一重押", {13, 1, 0, true}},
      {3, "輪連右", {58, 0, 0, false}},
      {4, "7 三重押", {17, 3, 0, true}},
      {6, "中絃 イ工", {19, 2, 0, true}},
      {6, "休符", {-1, 1, 0, false}},
      {7, "右 縁打ち", {1, 0, 0, true}},
      {7, "休符", {-1, 0, 0, false}},
      {8, "太鼓左 付撥 ク", {12, 4, 0, true}},
      {8, "大鼓 掛声 イヤ", {1, 5, 0, false}},
      {9, "二弦 一段 二つシメ", {1, 2, 2, true}},
      {9, "記号 カラ撥(五弦側)", {12, 4, 0, false}},
      {9, "休符 マ", {-1, 0, 0, false}},
      {10, "仮名譜 ア", {1, 2, 0, false}},
      {11, "責 中", {15, 1, 0, true}},
      {12, "合竹 行", {9, 2, 0, true}},
      {12, "一竹 乞", {2, 1, 0, true}},
      {12, "一竹 也", {1, 1, 0, false}},
      {12, "一竹 毛", {0, 1, 0, false}},
      {12, "引", {0, 3, 0, false}},
      // The sho's rest is a single-pipe row; a rest sounds on no instrument.
      {12, "休符", {-1, 1, 0, false}},
      {13, "低音 C", {0, 0, 0, true}},
  };
  for (const Case& c : cases) {
    // The shakuhachi and narimono labels below only exist in styles 1 and 7, the same styles the
    // first test uses for them.
    const int32_t style = c.kind == 0 ? 1 : c.kind == 8 ? 7 : 0;
    const RowSound sound =
        rowSound(rowLabelled(buildRowTable(c.kind, 0, style, 0), c.label), c.kind);
    EXPECT_EQ(sound.sounds, c.sound.sounds) << c.kind << " " << c.label;
    // v, s and t are compared only for rows that sound, since a silent row's arguments carry no
    // expectation.
    if (!c.sound.sounds) continue;
    EXPECT_EQ(sound.v, c.sound.v) << c.label;
    EXPECT_EQ(sound.s, c.sound.s) << c.label;
    EXPECT_EQ(sound.t, c.sound.t) << c.label;
  }
}

TEST(RowSound, HichirikiLoweringIsTheThirdArgument) {
  const RowSound sound = rowSound(buildRowTable(10, 0, 0, 0).rows[2], 10);  // 丁, lowered by two
  EXPECT_TRUE(sound.sounds);
  EXPECT_EQ(sound.v, 8);
  EXPECT_EQ(sound.s, 1);
  EXPECT_EQ(sound.t, 2);
}

// Auditioning a row and playing the note placed on it must agree: a row sounds exactly when
// the track's MIDI note exists for it, under the tuning a new track starts with.
TEST(RowSound, AgreesWithTheMidiNoteOfEveryRow) {
  struct Kind {
    InstrumentKind kind;
    int32_t subKind;
  };
  // Sub-kinds 2, 3 and 4 of kind 15 are the lyrics-pitch tracks that have a pitch, and each is
  // checked against its own defaults.
  const Kind kinds[] = {{0, 0},  {1, 0},  {2, 0},  {3, 0},  {4, 0},  {5, 0},
                        {6, 0},  {7, 0},  {8, 0},  {9, 0},  {10, 0}, {11, 0},
                        {12, 0}, {13, 0}, {14, 0}, {15, 2}, {15, 3}, {15, 4}};
  for (const Kind& k : kinds) {
    const TrackRows t = newTrackRows(k.kind, k.subKind);
    ASSERT_FALSE(t.table.rows.empty()) << k.kind;
    for (const Row& row : t.table.rows) {
      const RowSound sound = rowSound(row, t.table.kind);
      // Event rows never sound and have no note to compare against, so they are only checked for
      // silence.
      if (row.symbolKind >= 2) {
        EXPECT_FALSE(sound.sounds) << k.kind << " " << row.label;
        continue;
      }
      EXPECT_EQ(sound.sounds, midiNote(t.track, t.tuning, sound.v, sound.s, sound.t).has_value())
          << "kind " << k.kind << " " << row.label;
    }
  }
}

}  // namespace
}  // namespace kanata
