// Shamisen and sanshin tables, whose rows merge three strings by pitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "instruments/pitch.h"
#include "instruments/row_table.h"

namespace kanata {
namespace {

// These name the symbolKind values of the trailing comment and tie rows, so the expectations below
// do not repeat bare numbers.
constexpr SymbolKind kComment = 2;
constexpr SymbolKind kTie = 4;

// Collects labels in table order, so two presets can be compared as whole label lists.
std::vector<std::string> labelsOf(const RowTable& table) {
  std::vector<std::string> labels;
  for (const Row& row : table.rows)
    labels.push_back(row.label);
  return labels;
}

// Index of the first row with the label; fails the test when there is none.
std::size_t indexOf(const RowTable& table, std::string_view label) {
  // The scan is linear, so a label that appears twice always resolves to its earlier row.
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    if (table.rows[i].label == label) return i;
  }
  ADD_FAILURE() << "no row labelled " << label;
  // rows.size() is a one-past-the-end sentinel. Each caller asserts that its index plus any offset
  // is still below the size before it indexes.
  return table.rows.size();
}

// The note rows: everything above the rest row.
std::vector<Row> noteRows(const RowTable& table) {
  // The rest row is recognised by value -1, and the comment and tie rows after it are dropped. If
  // no row has that value, every row is returned.
  const auto rest = std::find_if(table.rows.begin(), table.rows.end(),
                                 [](const Row& r) { return r.value == -1; });
  return {table.rows.begin(), rest};
}

// ---- shamisen

// The label of the row for a string and value.
std::string shamisenLabel(const RowTable& table, int32_t stringNo, int32_t value) {
  // Requiring symbolKind 0 keeps the trailing comment and tie rows, which also have stringNo 1,
  // from matching.
  for (const Row& row : table.rows) {
    if (row.stringNo == stringNo && row.value == value && row.symbolKind == 0) return row.label;
  }
  // A missing row shows up as a readable label mismatch instead of an out-of-range access.
  return "(none)";
}

// All 4 styles × 5 presets give 78 rows: three strings with 25 positions each, then the rest,
// comment and tie rows.
TEST(RowTableShamisen, EveryTuningAndStyleHoldsAllPositionsOfEveryString) {
  for (int32_t style = 0; style < 4; ++style) {
    for (int32_t preset = 0; preset < 5; ++preset) {
      const RowTable table = buildRowTable(2, 0, style, preset);
      ASSERT_EQ(table.rows.size(), 78u);
      for (int32_t string = 1; string <= 3; ++string) {
        std::vector<int32_t> values;
        for (const Row& row : noteRows(table))
          if (row.stringNo == string) values.push_back(row.value);
        // The expected positions are 24, 23, … 0, each appearing once per string.
        std::vector<int32_t> expected(25);
        for (int32_t v = 0; v < 25; ++v)
          expected[static_cast<std::size_t>(v)] = 24 - v;
        // Each string runs from its highest position down.
        EXPECT_EQ(values, expected) << "style " << style << " preset " << preset;
      }
      // The last three rows are the rest, comment and tie rows, all kept on stringNo 1.
      const std::vector<Row> tail(table.rows.end() - 3, table.rows.end());
      EXPECT_EQ(tail[0].label, "休符");
      EXPECT_EQ(tail[0].type, RowType::Rest);
      EXPECT_EQ(tail[1].symbolKind, kComment);
      EXPECT_EQ(tail[2].symbolKind, kTie);
      for (const Row& row : tail)
        EXPECT_EQ(row.stringNo, 1);
    }
  }
}

TEST(RowTableShamisen, RowsRunByPitchAndShareABandPerLevel) {
  for (int32_t preset = 0; preset < 5; ++preset) {
    TuningEntry tuning;
    tuning.preset = preset;
    tuning.base = 3;
    const std::vector<Row> notes = noteRows(buildRowTable(2, 0, 0, preset));
    for (std::size_t i = 1; i < notes.size(); ++i) {
      const auto pitch = [&](const Row& r) {
        // A row without a pitch maps to INT_MIN, which breaks the one-step check against any
        // neighbour that has a real pitch.
        return notePitch(tuning, 2, r.value, r.stringNo, 0).value_or(INT_MIN);
      };
      const int32_t above = pitch(notes[i - 1]);
      const int32_t here = pitch(notes[i]);
      // Every level, one semitone apart, holds at least one string.
      ASSERT_TRUE(here == above || here == above - 1) << "preset " << preset << " row " << i;
      // A lower pitch opens a new band, and a repeated pitch continues the band above it.
      EXPECT_EQ(notes[i].type, here == above ? RowType::BandContinue : RowType::BandStart);
      // A level lists 三の糸, 二の糸, 一の糸 in this order.
      if (here == above) {
        // Within a band stringNo strictly falls, so no string appears twice in one level.
        EXPECT_LT(notes[i].stringNo, notes[i - 1].stringNo) << notes[i].label;
      }
    }
  }
}

TEST(RowTableShamisen, HonchoshiLevelOfTheOpenThirdString) {
  const RowTable table = buildRowTable(2, 0, 0, 0);
  // The label number is the style's position name, not the value: the top row reads 20 but has
  // value 24.
  EXPECT_EQ(table.rows.front().label, "三の糸 20");
  EXPECT_EQ(table.rows.front().value, 24);
  // In 本調子 the open 三の糸 level holds 二の糸 at value 7 and 一の糸 at value 12, and row i+3 starts the
  // next level.
  const std::size_t i = indexOf(table, "三の糸 0");
  ASSERT_LT(i + 3, table.rows.size());
  EXPECT_EQ(table.rows[i].type, RowType::BandStart);
  EXPECT_EQ(table.rows[i + 1].label, "二の糸 6");
  EXPECT_EQ(table.rows[i + 1].value, 7);
  EXPECT_EQ(table.rows[i + 1].type, RowType::BandContinue);
  EXPECT_EQ(table.rows[i + 2].label, "一の糸 10");
  EXPECT_EQ(table.rows[i + 2].value, 12);
  EXPECT_EQ(table.rows[i + 2].type, RowType::BandContinue);
  EXPECT_EQ(table.rows[i + 3].type, RowType::BandStart);
  // rows.size()-4 is the last note row, just before the rest, comment and tie rows.
  EXPECT_EQ(table.rows[table.rows.size() - 4].label, "一の糸 0");
}

TEST(RowTableShamisen, NiagariRaisesTheSecondStringAgainstTheThird) {
  const RowTable honchoshi = buildRowTable(2, 0, 0, 0);
  const RowTable niagari = buildRowTable(2, 0, 0, 1);
  EXPECT_NE(labelsOf(honchoshi), labelsOf(niagari));
  // The open 三の糸 now shares its level with 二の糸 value 5.
  const std::size_t i = indexOf(niagari, "三の糸 0");
  ASSERT_LT(i + 2, niagari.rows.size());
  EXPECT_EQ(niagari.rows[i + 1].label, "二の糸 4");
  EXPECT_EQ(niagari.rows[i + 1].value, 5);
  EXPECT_EQ(niagari.rows[i + 2].label, "一の糸 10");
  // 二の糸's top position shares a level two semitones higher up 三の糸.
  const std::size_t top = indexOf(niagari, "二の糸 20");
  ASSERT_GT(top, 0u);
  EXPECT_EQ(niagari.rows[top - 1].label, "三の糸 16");
  EXPECT_EQ(niagari.rows[top].type, RowType::BandContinue);
  // In 本調子 the row above 二の糸 20 is 三の糸 14 rather than 16, which is the same two-position shift.
  EXPECT_EQ(indexOf(honchoshi, "二の糸 20") - 1, indexOf(honchoshi, "三の糸 14"));
}

TEST(RowTableShamisen, PositionNamesByStyle) {
  struct Case {
    int32_t style;
    int32_t preset;
    int32_t string;
    int32_t value;
    const char* label;
  };
  const Case cases[] = {
      // 文化譜
      {0, 0, 3, 4, "三の糸 #"},
      {0, 0, 2, 11, "二の糸 ♭"},
      {0, 0, 1, 16, "一の糸 1#"},
      {0, 0, 1, 23, "一の糸 1♭"},
      // 家庭式譜
      {1, 0, 3, 0, "三の糸 1"},
      {1, 0, 3, 4, "三の糸 4#"},
      {1, 0, 3, 11, "三の糸 ×"},
      {1, 0, 3, 12, "三の糸 1･"},
      {1, 0, 3, 23, "三の糸 ×･"},
      {1, 0, 3, 24, "三の糸 1･･"},
      {1, 0, 2, 9, "二の糸 八#"},
      {1, 0, 2, 24, "二の糸 一･･"},
      {1, 0, 1, 0, "一の糸 ｲ一"},
      {1, 0, 1, 13, "一の糸 ｲ二･"},
      {1, 0, 1, 24, "一の糸 ｲ一･･"},
      // 研精会譜: the degree above the open 一の糸
      {2, 0, 1, 0, "一の糸 ･7"},
      {2, 0, 1, 1, "一の糸 1"},
      {2, 0, 1, 11, "一の糸 7♭"},
      {2, 0, 2, 8, "二の糸 1･"},
      {2, 0, 3, 0, "三の糸 7"},
      {2, 0, 3, 21, "三の糸 5#･･"},
      {2, 0, 3, 22, "三の糸 6･･"},
      {2, 0, 3, 24, "三の糸 7･･"},
      {2, 1, 2, 0, "二の糸 4#"},
      // 青柳譜 reads the same degrees
      {3, 0, 1, 0, "一の糸 ･7"},
      {3, 2, 3, 0, "三の糸 6"},
      // 一下り puts 三の糸 14 above 一の糸: its top positions pass the third octave.
      {2, 3, 3, 22, "三の糸 7･･"},
      {2, 3, 3, 23, "三の糸 1･･･"},
      {2, 3, 3, 24, "三の糸 1#･･･"},
  };
  for (const Case& c : cases) {
    // Each case builds its own table. A missing row reports "(none)" against the expected label.
    EXPECT_EQ(shamisenLabel(buildRowTable(2, 0, c.style, c.preset), c.string, c.value), c.label)
        << "style " << c.style << " preset " << c.preset;
  }
}

// ---- sanshin

TEST(RowTableSanshin, HonchoshiBeginsAndEndsWithTheOuterStrings) {
  // The sanshin has 97 rows: 94 note rows, then the rest, comment and tie rows.
  const RowTable table = buildRowTable(6, 0, 0, 0);
  const std::vector<std::string> labels = labelsOf(table);
  ASSERT_EQ(labels.size(), 97u);
  EXPECT_EQ(
      std::vector<std::string>(labels.begin(), labels.begin() + 4),
      (std::vector<std::string>{"女絃 点イ工", "女絃 点イ尺#", "女絃 点イ尺", "女絃 点イ尺"}));
  // The same label 点イ尺 appears twice. Row 2 is the second written form (altIndex 1) of value 23,
  // and row 3 is the primary form of value 22.
  EXPECT_EQ(table.rows[2].value, 23);
  EXPECT_EQ(table.rows[2].altIndex, 1);
  EXPECT_EQ(table.rows[3].value, 22);
  EXPECT_EQ(table.rows[3].altIndex, 0);
  EXPECT_EQ(std::vector<std::string>(labels.end() - 6, labels.end()),
            (std::vector<std::string>{"男絃 乙", "男絃 合#", "男絃 合", "休符", "記号 コメント",
                                      "記号 タイ記号"}));
  for (auto it = table.rows.end() - 3; it != table.rows.end(); ++it)
    EXPECT_EQ(it->stringNo, 1);
  // Index 94 is the first row after the 94 note rows.
  EXPECT_EQ(table.rows[94].type, RowType::Rest);
  EXPECT_EQ(table.rows[96].symbolKind, kTie);

  // The level of 女絃 イ工 holds 中絃 イ工 directly under it.
  const std::size_t i = indexOf(table, "女絃 イ工");
  ASSERT_LT(i + 1, table.rows.size());
  // The values are per-string positions, so 女絃 at value 12 shares a level with 中絃 at value 19.
  EXPECT_EQ(table.rows[i].value, 12);
  EXPECT_EQ(table.rows[i].type, RowType::BandStart);
  EXPECT_EQ(table.rows[i + 1].label, "中絃 イ工");
  EXPECT_EQ(table.rows[i + 1].value, 19);
  EXPECT_EQ(table.rows[i + 1].stringNo, 2);
  EXPECT_EQ(table.rows[i + 1].type, RowType::BandContinue);

  // 中絃 尺 and 男絃 ロ尺 sound alike, each with three written forms; 中絃 comes first.
  const std::size_t flat = indexOf(table, "男絃 ロ尺♭");
  // flat ≥ 4 keeps the six-row window from flat-4 to flat+1 inside the table. That window is one
  // band: 中絃's three forms, then 男絃's.
  ASSERT_GE(flat, 4u);
  ASSERT_LT(flat + 1, table.rows.size());
  const std::vector<std::string> level(labels.begin() + static_cast<std::ptrdiff_t>(flat) - 4,
                                       labels.begin() + static_cast<std::ptrdiff_t>(flat) + 2);
  EXPECT_EQ(level, (std::vector<std::string>{"中絃 尺", "中絃 尺♭", "中絃 中#", "男絃 ロ尺",
                                             "男絃 ロ尺♭", "男絃 ロ中#"}));
  EXPECT_EQ(table.rows[flat - 4].type, RowType::BandStart);
  EXPECT_EQ(table.rows[flat - 1].type, RowType::BandContinue);
  // The band's last row is 男絃's third form (altIndex 2) at value 10.
  EXPECT_EQ(table.rows[flat + 1].altIndex, 2);
  EXPECT_EQ(table.rows[flat + 1].value, 10);
}

TEST(RowTableSanshin, EveryTuningMergesTheStringsByPitch) {
  for (int32_t preset = 0; preset < 5; ++preset) {
    TuningEntry tuning;
    tuning.preset = preset;
    const std::vector<Row> notes = noteRows(buildRowTable(6, 0, 0, preset));
    EXPECT_EQ(notes.size(), 94u) << preset;
    std::optional<int32_t> above;
    int32_t aboveString = 4;
    for (std::size_t i = 0; i < notes.size(); ++i) {
      const Row& row = notes[i];
      const std::optional<int32_t> pitch = notePitch(tuning, 6, row.value, row.stringNo, 0);
      ASSERT_TRUE(pitch.has_value());
      if (above) {
        // Across all 94 note rows, pitch never rises from one row to the next.
        ASSERT_LE(*pitch, *above) << "preset " << preset << " row " << i;
        // Equal pitches: 女絃 before 中絃 before 男絃.
        if (*pitch == *above) {
          EXPECT_LE(row.stringNo, aboveString) << row.label;
        }
      }
      // A row continues the band if it is an alternative written form or repeats the previous
      // pitch. On row 0 above is empty, so that row must start a band.
      const bool sameSound = row.altIndex > 0 || pitch == above;
      EXPECT_EQ(row.type, sameSound ? RowType::BandContinue : RowType::BandStart) << row.label;
      above = pitch;
      aboveString = row.stringNo;
    }
  }
}

}  // namespace
}  // namespace kanata
