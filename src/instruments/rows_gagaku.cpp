// Gagaku wind rows: the holes of the hichiriki and ryuteki, each once per lowering it can be
// played with, then the kana of the 仮名譜; and the sho's chords and single pipes.

#include <span>
#include <string>
#include <string_view>

#include "instruments/rows_builders.h"

namespace kanata::rows {

namespace {

// noteClass tags: hole rows get kHoleClass and the kana rows (the rest row among them) get
// kKanaClass, which gagakuWindRowType reads to choose each row's type.
constexpr int32_t kHoleClass = 1;
constexpr int32_t kKanaClass = 2;

// Each hole yields one row per lowering. For example 凡 with variants 2 gives two rows, with
// variant 0 and 1, both with value 3.
struct Hole {
  std::string_view label;
  int32_t value;
  int32_t variants;  // the hole can be lowered by 0 .. variants − 1 semitones
};

// Nine holes from value 8 down to 0, giving 26 rows: eight holes with 3 variants and 凡 with 2.
constexpr Hole kHichirikiHoles[] = {
    {"丁", 8, 3}, {"上", 7, 3}, {"一", 6, 3}, {"四", 5, 3}, {"六", 4, 3},
    {"凡", 3, 2}, {"工", 2, 3}, {"五", 1, 3}, {"舌", 0, 3},
};

// The same nine hole names appear twice: values 9 to 17 with 責 and values 0 to 8 with 和. Each
// group yields 12 rows.
constexpr Hole kRyutekiHoles[] = {
    {"責 六", 17, 1}, {"責 下", 16, 2}, {"責 中", 15, 2}, {"責 夕", 14, 1}, {"責 上", 13, 1},
    {"責 五", 12, 2}, {"責 干", 11, 1}, {"責 ン", 10, 1}, {"責 口", 9, 1},  {"和 六", 8, 1},
    {"和 下", 7, 2},  {"和 中", 6, 2},  {"和 夕", 5, 1},  {"和 上", 4, 1},  {"和 五", 3, 2},
    {"和 干", 2, 1},  {"和 ン", 1, 1},  {"和 口", 0, 1},
};

struct Kana {
  std::string_view label;
  int32_t value;
};

// Values 1 to 15 run in table order, then 50 and 51. The rest entry is a kana row too, so it gets
// kKanaClass rather than a restRow.
constexpr Kana kKana[] = {
    {"仮名譜 ア", 1},  {"仮名譜 イ", 2},  {"仮名譜 タ", 3},  {"仮名譜 チ", 4},
    {"仮名譜 テ", 5},  {"仮名譜 ト", 6},  {"仮名譜 ニ", 7},  {"仮名譜 ハ", 8},
    {"仮名譜 ホ", 9},  {"仮名譜 ラ", 10}, {"仮名譜 リ", 11}, {"仮名譜 ル", 12},
    {"仮名譜 レ", 13}, {"仮名譜 ロ", 14}, {"仮名譜 ヲ", 15}, {"仮名譜 その他", 50},
    {"仮名譜 引", 51}, {kRestLabel, -1},
};

// Kana and rest rows are painted as symbols; the comment row is shaded like a note band.
RowType gagakuWindRowType(const Row& row) {
  // The kana test comes before the value test, so the kana-class rest (value −1) is painted as a
  // symbol and not as a rest.
  if (row.noteClass == kKanaClass) return RowType::Symbol;
  if (row.value == -1) return RowType::Rest;
  return RowType::BandStart;
}

// Hole rows come first in table order, with each hole's variants next to each other, then the kana
// rows, then the comment row.
std::vector<Row> gagakuWindRows(std::span<const Hole> holes) {
  std::vector<Row> rows;
  for (const Hole& hole : holes) {
    for (int32_t variant = 0; variant < hole.variants; ++variant) {
      Row row;
      row.value = hole.value;
      row.noteClass = kHoleClass;
      row.variant = variant;
      row.label = hole.label;
      rows.push_back(std::move(row));
    }
  }
  for (const Kana& kana : kKana) {
    Row row;
    row.value = kana.value;
    row.noteClass = kKanaClass;
    // Only the rest entry is in kRowTerms, so only its label changes with the language; the kana
    // names pass through unchanged.
    row.label = rowLabel(kana.label);
    rows.push_back(std::move(row));
  }
  rows.push_back(symbolRow(kCommentLabel, EventType::Text));
  // This pass replaces every row's type, including the Symbol type that symbolRow gave the comment
  // row.
  for (Row& row : rows)
    row.type = gagakuWindRowType(row);
  return rows;
}

// 11 chords and 17 pipes. Several names appear in both lists and are told apart by noteClass: 2
// for chords, 1 for pipes.
constexpr std::string_view kChords[] = {"比", "行", "美", "十・", "十", "下",
                                        "乙", "凡", "工", "一",   "乞"};
constexpr std::string_view kPipes[] = {"千", "八", "上", "言", "比", "七", "行", "美", "十",
                                       "下", "乙", "凡", "工", "一", "乞", "也", "毛"};

}  // namespace

std::vector<Row> hichirikiRows() {
  return gagakuWindRows(kHichirikiHoles);
}

std::vector<Row> ryutekiRows() {
  return gagakuWindRows(kRyutekiHoles);
}

std::vector<Row> shoRows() {
  std::vector<Row> rows;
  // Numbers each list downward from size − 1 to 0, so 比 gets chord value 10 and 乞 gets 0. 千 gets
  // pipe value 16, 也 gets 1 and 毛 gets 0; moveSho treats pipe values 0 and 1 as silent.
  const auto add = [&rows](std::span<const std::string_view> names, std::string_view prefix,
                           int32_t noteClass) {
    auto value = static_cast<int32_t>(names.size());
    for (const std::string_view name : names) {
      Row row;
      row.value = --value;
      row.noteClass = noteClass;
      row.label = std::string(prefix) + std::string(name);
      rows.push_back(std::move(row));
    }
  };
  add(kChords, "合竹 ", 2);
  add(kPipes, "一竹 ", 1);

  // The 引 row has noteClass 3 and no value of its own.
  Row hiki;
  hiki.type = RowType::Symbol;
  hiki.noteClass = 3;
  hiki.label = "引";
  rows.push_back(std::move(hiki));

  Row rest = restRow();
  // The rest takes the single-pipe class 1.
  rest.noteClass = 1;
  rows.push_back(std::move(rest));

  Row comment = symbolRow(kCommentLabel, EventType::Text);
  // The comment row's Symbol type is overridden so that it is shaded like a note band.
  comment.type = RowType::BandStart;
  rows.push_back(std::move(comment));
  return rows;
}

}  // namespace kanata::rows
