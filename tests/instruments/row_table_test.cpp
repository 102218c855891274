/*
 * Checks that buildRowTable lays out the right rows for every notation: how many rows each kind,
 * sub-kind, style and preset produces, how out-of-range arguments fall back to a default, and the
 * order, labels, values and band types of the rows for shakuhachi, scale instruments, koto,
 * percussion, biwa and gagaku. The helpers find rows by label or cut off the note rows before the
 * rest row. makeRow builds expected rows, so whole rows, or runs of rows, are compared with Row's
 * equality. Each test builds its own tables, and nothing is shared between tests except the static
 * placeholder row in rowLabelled.
 */
#include "instruments/row_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace kanata {
namespace {

// These name the symbolKind values carried by the trailing comment, breath and tie rows, so the
// expectations below do not repeat bare numbers.
constexpr SymbolKind kComment = 2;
constexpr SymbolKind kBreath = 3;
constexpr SymbolKind kTie = 4;

// Collects labels in table order, so a slice of a table can be compared as a plain string vector.
std::vector<std::string> labelsOf(const RowTable& table) {
  std::vector<std::string> labels;
  for (const Row& row : table.rows)
    labels.push_back(row.label);
  return labels;
}

// Index of the first row with the label; fails the test when there is none.
std::size_t indexOf(const RowTable& table, std::string_view label) {
  // The scan is linear, so a duplicated label, such as the two 小鼓 乙音 rows, always resolves to the
  // earlier row.
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    if (table.rows[i].label == label) return i;
  }
  ADD_FAILURE() << "no row labelled " << label;
  // rows.size() is a one-past-the-end sentinel. Callers must check it, or add an offset only after
  // an ASSERT, before they index.
  return table.rows.size();
}

// Returns a static default-constructed Row when the label is missing, so the field checks that
// follow fail on their values instead of reading out of range. indexOf has already logged the
// missing label.
const Row& rowLabelled(const RowTable& table, std::string_view label) {
  static const Row kMissing;
  const std::size_t i = indexOf(table, label);
  return i < table.rows.size() ? table.rows[i] : kMissing;
}

// The note rows: everything above the rest row.
std::vector<Row> noteRows(const RowTable& table) {
  // The rest row is recognised by value -1. If no row has it, every row counts as a note row.
  const auto rest = std::find_if(table.rows.begin(), table.rows.end(),
                                 [](const Row& r) { return r.value == -1; });
  return {table.rows.begin(), rest};
}

// Only type, symbolKind, value and label are set, and every other field keeps Row's default. A
// full-row comparison therefore also checks that the builder left those fields at their defaults,
// unless the caller sets rim, stringNo or noteClass afterwards.
Row makeRow(RowType type, SymbolKind symbolKind, int32_t value, std::string label) {
  Row row;
  row.type = type;
  row.symbolKind = symbolKind;
  row.value = value;
  row.label = std::move(label);
  return row;
}

// Each case gives kind, sub-kind, style, preset and the expected row count. The sub-kind is varied
// only for kind 15.
TEST(RowTable, RowCountsOfEveryNotation) {
  struct Case {
    InstrumentKind kind;
    int32_t sub;
    int32_t style;
    int32_t preset;
    std::size_t rows;
  };
  // Kinds 16, -1 and INT_MAX build empty tables, while kind 14 builds a single row.
  const Case cases[] = {
      {0, 0, 0, 7, 47},  // 琴古流
      {0, 0, 1, 7, 46},  // 都山流
      {1, 0, 0, 5, 40},  {3, 0, 0, 0, 61},  {4, 0, 0, 0, 77},      {5, 0, 0, 0, 36},
      {6, 0, 0, 0, 97},  {7, 0, 0, 1, 7},   {8, 0, 7, 0, 85},      {9, 0, 0, 0, 91},
      {10, 0, 0, 0, 45}, {11, 0, 0, 0, 43}, {12, 0, 0, 0, 31},     {13, 0, 0, 0, 38},
      {14, 0, 0, 0, 1},  {15, 2, 0, 0, 78}, {15, 3, 0, 0, 61},     {15, 4, 0, 0, 77},
      {16, 0, 0, 0, 0},  {-1, 0, 0, 0, 0},  {INT_MAX, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buildRowTable(c.kind, c.sub, c.style, c.preset).rows.size(), c.rows)
        << "kind " << c.kind << " sub " << c.sub << " style " << c.style;
  }
}

// With kind 15 the sub-kind picks the table. The result reports that sub-kind as its kind and has
// exactly the rows of building it directly, with the given style and preset passed through.
TEST(RowTable, LyricsPitchBuildsAsItsShownKindWithItsOwnStyle) {
  EXPECT_EQ(buildRowTable(15, 3, 0, 0).kind, 3);
  EXPECT_EQ(buildRowTable(15, 3, 0, 0).rows, buildRowTable(3, 0, 0, 0).rows);
  EXPECT_EQ(buildRowTable(15, 4, 0, 1).rows, buildRowTable(4, 0, 0, 1).rows);
  // Shown as shamisen, labelled in the track's own style (文化譜 unless it says otherwise).
  EXPECT_EQ(buildRowTable(15, 2, 0, 0).kind, 2);
  EXPECT_EQ(buildRowTable(15, 2, 0, 2).rows, buildRowTable(2, 0, 0, 2).rows);
  EXPECT_EQ(buildRowTable(15, 2, 1, 0).rows, buildRowTable(2, 0, 1, 0).rows);
  // Any other sub-kind shows as shamisen.
  EXPECT_EQ(buildRowTable(15, 9, 0, 0).rows, buildRowTable(2, 0, 0, 0).rows);
}

// Kind 0 has styles 0 and 1, so 2, 4 and the extremes fall back to style 0. The shamisen styles 0
// to 3 and the presets 0 to 4 of kinds 2 and 6 fall back the same way.
TEST(RowTable, StylesAndPresetsOutsideTheTablesBuildAsTheFirst) {
  for (int32_t style : {-1, 2, 4, INT_MAX}) {
    EXPECT_EQ(buildRowTable(0, 0, style, 7).rows, buildRowTable(0, 0, 0, 7).rows) << style;
  }
  for (int32_t style : {-1, 4, INT_MIN}) {
    EXPECT_EQ(buildRowTable(2, 0, style, 0).rows, buildRowTable(2, 0, 0, 0).rows) << style;
  }
  for (int32_t preset : {-1, 5, INT_MAX}) {
    EXPECT_EQ(buildRowTable(2, 0, 1, preset).rows, buildRowTable(2, 0, 1, 0).rows) << preset;
    EXPECT_EQ(buildRowTable(6, 0, 0, preset).rows, buildRowTable(6, 0, 0, 0).rows) << preset;
  }
}

// ---- shakuhachi

TEST(RowTableShakuhachi, ColumnsKeepTheirWrittenFormsTogether) {
  // The 琴古流 table is built with preset 7, the same arguments as in the row-count case.
  const RowTable kinko = buildRowTable(0, 0, 0, 7);
  const std::vector<std::string> top = labelsOf(kinko);
  ASSERT_GE(top.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(top.begin(), top.begin() + 8),
            (std::vector<std::string>{"大甲音 レ", "大甲音 レ メリ", "大甲音 ツ", "甲音 ハ四",
                                      "甲音 ハ三五", "甲音 ハ二四五", "甲音 ヒ五", "甲音 ハ五"}));

  // Value 26 in 琴古流: three written forms of one sound, one band.
  const std::size_t i = indexOf(kinko, "甲音 ヒ五");
  ASSERT_LT(i + 2, kinko.rows.size());
  for (int32_t alt = 0; alt < 3; ++alt) {
    const Row& row = kinko.rows[i + static_cast<std::size_t>(alt)];
    EXPECT_EQ(row.value, 26);
    EXPECT_EQ(row.altIndex, alt);
    EXPECT_EQ(row.type, alt == 0 ? RowType::BandStart : RowType::BandContinue);
  }
  EXPECT_EQ(kinko.rows[i + 2].label, "甲音 ハ四五");
  EXPECT_EQ(kinko.rows[i + 3].type, RowType::BandStart);
}

TEST(RowTableShakuhachi, SchoolsNameTheSameColumnsDifferently) {
  const RowTable kinko = buildRowTable(0, 0, 0, 7);
  const RowTable tozan = buildRowTable(0, 0, 1, 7);
  // Both write 甲音 ロ as the alternative of value 14.
  for (const RowTable* table : {&kinko, &tozan}) {
    const Row& ro = rowLabelled(*table, "甲音 ロ");
    EXPECT_EQ(ro.value, 14);
    EXPECT_EQ(ro.altIndex, 1);
    EXPECT_EQ(ro.type, RowType::BandContinue);
  }
  // The primary form of value 14 differs: 呂音 ヒ五 in 琴古流 and 乙音 ヒ in 都山流. 都山流 also writes 乙音 ラ as
  // the second form of value 15.
  EXPECT_EQ(rowLabelled(kinko, "呂音 ヒ五").value, 14);
  EXPECT_EQ(rowLabelled(tozan, "乙音 ヒ").value, 14);
  EXPECT_EQ(rowLabelled(tozan, "乙音 ラ").value, 15);
  EXPECT_EQ(rowLabelled(tozan, "乙音 ラ").altIndex, 1);
  // 都山流 has no label containing 呂音 at all, because its low register is named 乙音.
  for (const Row& row : tozan.rows)
    EXPECT_EQ(row.label.find("呂音"), std::string::npos);

  // The last note row is 呂音 ロ 大メリ at value 0, followed by the rest, comment, breath and tie rows.
  const std::vector<Row> tail(kinko.rows.end() - 5, kinko.rows.end());
  EXPECT_EQ(tail[0].label, "呂音 ロ 大メリ");
  EXPECT_EQ(tail[0].value, 0);
  EXPECT_EQ(tail[1], makeRow(RowType::Rest, 0, -1, "休符"));
  EXPECT_EQ(tail[2], makeRow(RowType::Symbol, kComment, 0, "記号 コメント"));
  EXPECT_EQ(tail[3], makeRow(RowType::Symbol, kBreath, 0, "記号 息継ぎ記号"));
  EXPECT_EQ(tail[4], makeRow(RowType::Symbol, kTie, 0, "記号 タイ記号"));
}

// ---- shinobue, taishogoto, staff, lyrics

TEST(RowTableScales, RegistersAndDegreesFromTopToBottom) {
  // Each case names a kind, a value and the label expected for that value in the default table of
  // the kind.
  struct Case {
    InstrumentKind kind;
    int32_t value;
    const char* label;
  };
  const Case cases[] = {
      {1, 35, "大甲音 7"}, {1, 24, "大甲音 1"}, {1, 13, "甲音 1#"}, {1, 12, "甲音 1"},
      {1, 10, "呂音 6#"},  {1, 0, "呂音 1"},    {5, 33, "高音 6"},  {5, 23, "中音 7"},
      {5, 6, "低音 4#"},   {5, 0, "低音 1"},    {13, 35, "高音 B"}, {13, 18, "中音 F#"},
      {13, 1, "低音 C#"},  {13, 0, "低音 C"},
  };
  for (const Case& c : cases) {
    const RowTable table = buildRowTable(c.kind, 0, 0, 0);
    const std::vector<Row> notes = noteRows(table);
    // Values run from the top down to 0, one row each.
    ASSERT_EQ(notes.size(), static_cast<std::size_t>(notes.front().value + 1)) << c.kind;
    const Row& row = notes[notes.size() - 1 - static_cast<std::size_t>(c.value)];
    EXPECT_EQ(row.label, c.label) << c.kind;
    EXPECT_EQ(row.value, c.value);
    // Scale rows never share a band: every row starts its own.
    EXPECT_EQ(row.type, RowType::BandStart);
  }
}

TEST(RowTableScales, TrailingRows) {
  const std::vector<Row> restAndComment = {makeRow(RowType::Rest, 0, -1, "休符"),
                                           makeRow(RowType::Symbol, kComment, 0, "記号 コメント")};
  // Kinds 5 and 13 end with only the rest and comment rows, while shinobue (kind 1) adds breath
  // and tie rows after them.
  for (InstrumentKind kind : {5, 13}) {
    const RowTable table = buildRowTable(kind, 0, 0, 0);
    EXPECT_EQ(std::vector<Row>(table.rows.end() - 2, table.rows.end()), restAndComment) << kind;
  }
  const RowTable shinobue = buildRowTable(1, 0, 0, 5);
  EXPECT_EQ(std::vector<Row>(shinobue.rows.end() - 4, shinobue.rows.end()),
            (std::vector<Row>{restAndComment[0], restAndComment[1],
                              makeRow(RowType::Symbol, kBreath, 0, "記号 息継ぎ記号"),
                              makeRow(RowType::Symbol, kTie, 0, "記号 タイ記号")}));

  // Kind 14 is a single comment-kind row labelled 歌詞, with no rest row.
  EXPECT_EQ(buildRowTable(14, 0, 0, 0).rows,
            std::vector<Row>{makeRow(RowType::Symbol, kComment, 0, "歌詞")});
}

// ---- koto

TEST(RowTableKoto, StringsWithTheirPressesThenTechniques) {
  // The 13-string table starts with string 13 under four presses, from 三重押 down to unpressed, all
  // at value 13 and each its own band.
  const RowTable koto = buildRowTable(3, 0, 0, 0);
  const std::vector<std::string> labels = labelsOf(koto);
  EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 5),
            (std::vector<std::string>{"巾 三重押", "巾 二重押", "巾 一重押", "巾", "為 三重押"}));
  for (int32_t i = 0; i < 4; ++i) {
    const Row& row = koto.rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.value, 13);
    EXPECT_EQ(row.stringNo, 13);
    EXPECT_EQ(row.press, 3 - i);
    EXPECT_EQ(row.type, RowType::BandStart);
  }
  // Row 51 is the unpressed 一 at value 1, the last of the string rows before the technique rows.
  EXPECT_EQ(koto.rows[51].label, "一");
  EXPECT_EQ(koto.rows[51].value, 1);

  // In the 17-string table the labels do not follow the values: "1" is value 11 and "十 一重押" is
  // value 10.
  const RowTable koto17 = buildRowTable(4, 0, 0, 0);
  EXPECT_EQ(koto17.rows.front().label, "7 三重押");
  EXPECT_EQ(koto17.rows.front().value, 17);
  EXPECT_EQ(rowLabelled(koto17, "1").value, 11);
  EXPECT_EQ(rowLabelled(koto17, "十 一重押").value, 10);

  const char* techniques[] = {"後押", "押放", "突色", "引色", "揺色", "輪連左", "輪連右"};
  for (const RowTable* table : {&koto, &koto17}) {
    // The last nine rows are seven technique rows, typed Rest with value and stringNo both running
    // 52 to 58, then the real rest row and the comment row.
    const std::size_t first = table->rows.size() - 9;
    for (int32_t i = 0; i < 7; ++i) {
      const Row& row = table->rows[first + static_cast<std::size_t>(i)];
      EXPECT_EQ(row.label, techniques[i]);
      EXPECT_EQ(row.type, RowType::Rest);
      EXPECT_EQ(row.value, 52 + i);
      EXPECT_EQ(row.stringNo, 52 + i);
    }
    EXPECT_EQ(table->rows[first + 7], makeRow(RowType::Rest, 0, -1, "休符"));
    EXPECT_EQ(table->rows.back(), makeRow(RowType::Symbol, kComment, 0, "記号 コメント"));
    // No koto row has a symbolKind above the comment's, so the koto tables have no breath or tie
    // rows.
    for (const Row& row : table->rows)
      EXPECT_LE(row.symbolKind, kComment) << row.label;
  }
}

// ---- wadaiko and narimono

TEST(RowTablePercussion, WadaikoStrokes) {
  // The rim strokes are the plain strokes with rim set to 1. Right strokes have value 1 and left
  // strokes value 0, ordered right-rim, right, left, left-rim.
  Row rightRim = makeRow(RowType::BandStart, 0, 1, "右 縁打ち");
  rightRim.rim = 1;
  Row leftRim = makeRow(RowType::BandStart, 0, 0, "左 縁打ち");
  leftRim.rim = 1;
  EXPECT_EQ(buildRowTable(7, 0, 0, 1).rows,
            (std::vector<Row>{rightRim, makeRow(RowType::BandStart, 0, 1, "右"),
                              makeRow(RowType::BandStart, 0, 0, "左"), leftRim,
                              makeRow(RowType::Rest, 0, -1, "休符"),
                              makeRow(RowType::Symbol, kComment, 0, "記号 コメント"),
                              makeRow(RowType::Symbol, kTie, 0, "記号 タイ記号")}));
}

TEST(RowTablePercussion, NarimonoGroupsByLine) {
  // The narimono table is built with style 7, matching the 85-row case. That is 79 stroke rows
  // across the groups plus 6 comment rows.
  const RowTable table = buildRowTable(8, 0, 7, 0);
  // Line order, group sizes, and numbering from 1 inside each group.
  struct Group {
    int32_t line;
    int32_t size;
  };
  const Group groups[] = {{1, 5}, {5, 12}, {2, 6}, {6, 9}, {3, 16}, {4, 17}, {7, 7}, {8, 7}};
  std::size_t i = 0;
  for (const Group& g : groups) {
    // i carries on across groups, so it is always the absolute row index. Values restart at 1 in
    // each group, and that first row is the group's BandStart.
    for (int32_t value = 1; value <= g.size; ++value, ++i) {
      ASSERT_LT(i, table.rows.size());
      const Row& row = table.rows[i];
      EXPECT_EQ(row.line, g.line) << row.label;
      EXPECT_EQ(row.value, value) << row.label;
      EXPECT_EQ(row.symbolKind, 1) << row.label;
      EXPECT_EQ(row.type, value == 1 ? RowType::BandStart : RowType::BandContinue) << row.label;
    }
  }
  const char* comments[] = {"大鼓 コメント",   "小鼓 コメント", "太鼓右 コメント",
                            "太鼓左 コメント", "笛譜 コメント", "譜面上部 コメント"};
  ASSERT_EQ(table.rows.size(), i + 6);
  // The six comment rows are told apart by value, 0 to 5, in the order of the comments array.
  for (int32_t c = 0; c < 6; ++c) {
    EXPECT_EQ(table.rows[i + static_cast<std::size_t>(c)],
              makeRow(RowType::Symbol, kComment, c, comments[c]));
  }

  struct Labelled {
    const char* label;
    int32_t line;
    int32_t value;
  };
  const Labelled labelled[] = {
      {"大鼓 甲音 △（チョン）", 1, 1}, {"大鼓 乙音 ●（ドン／ツ）", 1, 5},
      {"大鼓 掛声 ハホンヤア", 5, 10}, {"小鼓 甲音 ●（チ）", 2, 1},
      {"小鼓 掛声 ヨーイ", 6, 9},      {"太鼓右 付撥 ・（ツ）", 3, 13},
      {"太鼓 右撥 ス", 3, 16},         {"太鼓左 肩撥 カ（天）", 4, 15},
      {"太鼓 左撥 ル", 4, 16},         {"太鼓 左撥 レン", 4, 17},
      {"太鼓右 掛声 ハヲ", 7, 7},      {"太鼓左 掛声 イヤ", 8, 1},
  };
  for (const Labelled& l : labelled) {
    const Row& row = rowLabelled(table, l.label);
    EXPECT_EQ(row.line, l.line) << l.label;
    EXPECT_EQ(row.value, l.value) << l.label;
  }
  // Two strokes of the 小鼓 read alike.
  const std::size_t pu = indexOf(table, "小鼓 乙音 Θ（プ）");
  ASSERT_LT(pu + 1, table.rows.size());
  EXPECT_EQ(table.rows[pu].value, 5);
  EXPECT_EQ(table.rows[pu + 1].label, "小鼓 乙音 Θ（プ）");
  EXPECT_EQ(table.rows[pu + 1].value, 6);
  EXPECT_EQ(table.rows[pu + 1].line, 2);
  // Unlike the other tables, the narimono has no row with value -1, so noteRows would return the
  // whole table.
  for (const Row& row : table.rows)
    EXPECT_NE(row.value, -1) << "the narimono has no rest row";
}

// ---- biwa

TEST(RowTableBiwa, FretsAndPressesPerStringGroupThenSigns) {
  // The biwa table has 91 rows: four string groups of 21 rows each, then 7 rest and sign rows
  // starting at index 84.
  const RowTable table = buildRowTable(9, 0, 0, 0);
  ASSERT_EQ(table.rows.size(), 91u);
  const char* groups[] = {"四・五弦", "三弦", "二弦", "一弦"};
  for (std::size_t g = 0; g < 4; ++g) {
    // Each group opens with 五段 七つシメ (value 5, press 7) and closes at offset 20 with the open
    // string (value 0, press 0). stringNo runs 4, 3, 2, 1 down the groups.
    const Row& top = table.rows[g * 21];
    EXPECT_EQ(top.label, std::string(groups[g]) + " 五段 七つシメ");
    EXPECT_EQ(top.value, 5);
    EXPECT_EQ(top.press, 7);
    EXPECT_EQ(top.stringNo, 4 - static_cast<int32_t>(g));
    const Row& open = table.rows[g * 21 + 20];
    EXPECT_EQ(open.label, std::string(groups[g]) + " 開放弦");
    EXPECT_EQ(open.value, 0);
    EXPECT_EQ(open.press, 0);
    EXPECT_EQ(open.type, RowType::BandStart);
  }
  const Row& second = rowLabelled(table, "三弦 二段 一つシメ");
  EXPECT_EQ(second.value, 2);
  EXPECT_EQ(second.press, 1);
  EXPECT_EQ(second.stringNo, 3);

  // Sign rows have symbolKind 0 and use stringNo to tell the 五弦 side (4) from the 一弦 side (1).
  const auto sign = [](const char* label, int32_t value, int32_t group) {
    Row row = makeRow(RowType::Symbol, 0, value, label);
    row.stringNo = group;
    return row;
  };
  EXPECT_EQ(
      std::vector<Row>(table.rows.begin() + 84, table.rows.end()),
      (std::vector<Row>{makeRow(RowType::Rest, 0, -1, "休符 マ"),
                        sign("記号 ハタキ(五弦側)", 11, 4), sign("記号 ハタキ(一弦側)", 11, 1),
                        sign("記号 カラ撥(五弦側)", 12, 4), sign("記号 カラ撥(一弦側)", 12, 1),
                        makeRow(RowType::Symbol, kComment, 0, "記号 コメント"),
                        makeRow(RowType::Symbol, kTie, 0, "記号 タイ記号")}));
}

// ---- hichiriki, ryuteki, sho

TEST(RowTableGagaku, HolesInEveryLoweringThenKana) {
  // In the hichiriki table one hole is listed once per lowering under the same label, and variant
  // tells the rows apart. For example, row 2 is 丁 with variant 2 at value 8.
  const RowTable hichiriki = buildRowTable(10, 0, 0, 0);
  ASSERT_EQ(hichiriki.rows.size(), 45u);
  EXPECT_EQ(hichiriki.rows[0].label, "丁");
  EXPECT_EQ(hichiriki.rows[2].label, "丁");
  EXPECT_EQ(hichiriki.rows[2].variant, 2);
  EXPECT_EQ(hichiriki.rows[2].value, 8);
  // 凡 can only be lowered by one semitone.
  const std::size_t han = indexOf(hichiriki, "凡");
  EXPECT_EQ(hichiriki.rows[han + 1].label, "凡");
  EXPECT_EQ(hichiriki.rows[han + 1].variant, 1);
  EXPECT_EQ(hichiriki.rows[han + 2].label, "工");
  // Row 25, 舌 at value 0, is the last hole row, since the 19 trailing rows start at 45 - 19 = 26.
  // In the ryuteki table, row 23 (和 口) plays the same role, with 43 - 19 = 24.
  EXPECT_EQ(hichiriki.rows[25].label, "舌");
  EXPECT_EQ(hichiriki.rows[25].value, 0);

  const RowTable ryuteki = buildRowTable(11, 0, 0, 0);
  ASSERT_EQ(ryuteki.rows.size(), 43u);
  EXPECT_EQ(ryuteki.rows[0].label, "責 六");
  EXPECT_EQ(ryuteki.rows[0].value, 17);
  const std::size_t ge = indexOf(ryuteki, "責 下");
  EXPECT_EQ(ryuteki.rows[ge + 1].label, "責 下");
  EXPECT_EQ(ryuteki.rows[ge + 1].variant, 1);
  EXPECT_EQ(ryuteki.rows[ge + 2].label, "責 中");
  EXPECT_EQ(rowLabelled(ryuteki, "和 六").value, 8);
  EXPECT_EQ(ryuteki.rows[23].label, "和 口");
  EXPECT_EQ(ryuteki.rows[23].value, 0);

  for (const RowTable* table : {&hichiriki, &ryuteki}) {
    // The last 19 rows are the kana rows, the rest row and the comment row.
    const std::size_t firstKana = table->rows.size() - 19;
    for (std::size_t i = 0; i < firstKana; ++i) {
      EXPECT_EQ(table->rows[i].noteClass, 1);
      EXPECT_EQ(table->rows[i].type, RowType::BandStart);
    }
    EXPECT_EQ(table->rows[firstKana].label, "仮名譜 ア");
    EXPECT_EQ(table->rows[firstKana].value, 1);
    EXPECT_EQ(rowLabelled(*table, "仮名譜 ヲ").value, 15);
    EXPECT_EQ(rowLabelled(*table, "仮名譜 その他").value, 50);
    EXPECT_EQ(rowLabelled(*table, "仮名譜 引").value, 51);
    // Kana and rest rows are symbol-coloured; the comment row is shaded like a note band.
    for (std::size_t i = firstKana; i + 1 < table->rows.size(); ++i) {
      EXPECT_EQ(table->rows[i].noteClass, 2);
      EXPECT_EQ(table->rows[i].type, RowType::Symbol) << table->rows[i].label;
      EXPECT_EQ(table->rows[i].symbolKind, 0);
    }
    const Row& rest = table->rows[table->rows.size() - 2];
    EXPECT_EQ(rest.label, "休符");
    EXPECT_EQ(rest.value, -1);
    // The comment row keeps the comment symbolKind but is typed BandStart, not Symbol.
    Row comment = makeRow(RowType::BandStart, kComment, 0, "記号 コメント");
    EXPECT_EQ(table->rows.back(), comment);
  }
}

TEST(RowTableGagaku, ShoChordsPipesAndSigns) {
  // The 31 shō rows are 合竹 chords at indices 0 to 10 (noteClass 2), single 一竹 pipes at 11 to 27
  // (noteClass 1), then 引, the rest row and the comment row.
  const RowTable table = buildRowTable(12, 0, 0, 0);
  ASSERT_EQ(table.rows.size(), 31u);
  struct Case {
    std::size_t index;
    const char* label;
    int32_t value;
    int32_t noteClass;
  };
  const Case cases[] = {
      {0, "合竹 比", 10, 2},  {3, "合竹 十・", 7, 2}, {10, "合竹 乞", 0, 2}, {11, "一竹 千", 16, 1},
      {15, "一竹 比", 12, 1}, {26, "一竹 也", 1, 1},  {27, "一竹 毛", 0, 1},
  };
  for (const Case& c : cases) {
    const Row& row = table.rows[c.index];
    EXPECT_EQ(row.label, c.label);
    EXPECT_EQ(row.value, c.value) << c.label;
    EXPECT_EQ(row.noteClass, c.noteClass) << c.label;
    EXPECT_EQ(row.type, RowType::BandStart) << c.label;
  }
  // Here 引 has noteClass 3 and the rest row noteClass 1, unlike the hichiriki and ryuteki rest
  // rows, which have noteClass 2.
  Row hiki = makeRow(RowType::Symbol, 0, 0, "引");
  hiki.noteClass = 3;
  Row rest = makeRow(RowType::Rest, 0, -1, "休符");
  rest.noteClass = 1;
  EXPECT_EQ(
      std::vector<Row>(table.rows.end() - 3, table.rows.end()),
      (std::vector<Row>{hiki, rest, makeRow(RowType::BandStart, kComment, 0, "記号 コメント")}));
}

}  // namespace
}  // namespace kanata
