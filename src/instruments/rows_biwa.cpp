// Biwa rows: every fret and number of presses on each string group, highest group first, then
// the struck-sign rows, which sound nothing but keep the side of the strings they are played on.

#include <string>
#include <string_view>

#include "instruments/rows_builders.h"

namespace kanata::rows {

namespace {

// Index = string group − 1.
constexpr std::string_view kGroups[] = {"一弦", "二弦", "三弦", "四・五弦"};

struct Fret {
  std::string_view label;
  int32_t value;  // 段
  int32_t press;  // シメ
};

constexpr Fret kFrets[] = {
    {"五段 七つシメ", 5, 7}, {"五段 六つシメ", 5, 6}, {"五段 五つシメ", 5, 5},
    {"五段 四つシメ", 5, 4}, {"五段 三つシメ", 5, 3}, {"五段 二つシメ", 5, 2},
    {"五段 一つシメ", 5, 1}, {"五段", 5, 0},          {"四段 二つシメ", 4, 2},
    {"四段 一つシメ", 4, 1}, {"四段", 4, 0},          {"三段 二つシメ", 3, 2},
    {"三段 一つシメ", 3, 1}, {"三段", 3, 0},          {"二段 二つシメ", 2, 2},
    {"二段 一つシメ", 2, 1}, {"二段", 2, 0},          {"一段 二つシメ", 1, 2},
    {"一段 一つシメ", 1, 1}, {"一段", 1, 0},          {"開放弦", 0, 0},
};

struct Sign {
  std::string_view label;
  int32_t value;
  int32_t group;
};

constexpr Sign kSigns[] = {
    {"記号 ハタキ(五弦側)", 11, 4},
    {"記号 ハタキ(一弦側)", 11, 1},
    {"記号 カラ撥(五弦側)", 12, 4},
    {"記号 カラ撥(一弦側)", 12, 1},
};

}  // namespace

std::vector<Row> biwaRows() {
  std::vector<Row> rows;
  for (int32_t group = 4; group >= 1; --group) {
    for (const Fret& fret : kFrets) {
      Row row;
      row.value = fret.value;
      row.press = fret.press;
      row.stringNo = group;
      row.label =
          std::string(kGroups[static_cast<std::size_t>(group - 1)]) + " " + std::string(fret.label);
      rows.push_back(std::move(row));
    }
  }
  rows.push_back(restRow("休符 マ"));
  for (const Sign& sign : kSigns) {
    Row row;
    row.type = RowType::Symbol;
    row.value = sign.value;
    row.stringNo = sign.group;
    row.label = sign.label;
    rows.push_back(std::move(row));
  }
  rows.push_back(symbolRow(kCommentLabel, EventType::Text));
  rows.push_back(symbolRow(kTieLabel, EventType::Tie));
  return rows;
}

}  // namespace kanata::rows
