// Drum rows: the wadaiko's hands and rim strokes, and the narimono's strokes and calls grouped
// by line. Narimono rows are stroke rows: a note placed there becomes a narimono note.

#include <span>
#include <string>
#include <string_view>

#include "instruments/rows_builders.h"

namespace kanata::rows {

namespace {

constexpr SymbolKind kStrokeRow = symbolKindOf(EventType::NarimonoNote);

struct Group {
  int32_t line;
  std::string_view prefix;  // joined to each stroke name
  std::span<const std::string_view> strokes;
};

constexpr std::string_view kOtsuzumi[] = {"甲音 △（チョン）", "甲音 △（チョ／ツ）",
                                          "甲音 ▲（チン／ス）", "乙音 ○（ドン）",
                                          "乙音 ●（ドン／ツ）"};
constexpr std::string_view kOtsuzumiCalls[] = {"イヤ",   "ヤア",       "ハア", "ハ",
                                               "ハン",   "ヤ",         "ア",   "ヤーア",
                                               "ヨーイ", "ハホンヤア", "ハヲ", "ヨイ"};
// 乙音 Θ（プ） is written twice: two strokes that read alike.
constexpr std::string_view kKotsuzumi[] = {"甲音 ●（チ）", "甲音 ▲（タ）", "甲音 △（タ）",
                                           "乙音 ○（ポ）", "乙音 Θ（プ）", "乙音 Θ（プ）"};
constexpr std::string_view kKotsuzumiCalls[] = {"ヤア", "ハア", "ヤ",   "ハ",    "ハン",
                                                "イヤ", "ハヲ", "ヨイ", "ヨーイ"};
// The strokes both hands of the 太鼓 share; each hand adds its own after them.
constexpr std::string_view kTaikoStrokes[] = {
    "大撥 天 大",   "大撥 ◎（天）", "中撥 天",       "中撥 テ",      "中撥 ケ",
    "中撥 ◎（天）", "小撥 天 小",   "小撥 テ 小",    "小撥 レ",      "小撥 ○（天）",
    "付撥 ツ",      "付撥 ク",      "付撥 ・（ツ）", "肩撥 天 カタ", "肩撥 カ（天）"};
constexpr std::string_view kTaikoCalls[] = {"イヤ", "ヤア", "ヤ", "ハア", "ハ", "ヨイ", "ハヲ"};
constexpr std::string_view kComments[] = {"大鼓 コメント",   "小鼓 コメント", "太鼓右 コメント",
                                          "太鼓左 コメント", "笛譜 コメント", "譜面上部 コメント"};

constexpr std::string_view kRightOwn[] = {"太鼓 右撥 ス"};
constexpr std::string_view kLeftOwn[] = {"太鼓 左撥 ル", "太鼓 左撥 レン"};
constexpr std::string_view kNoPrefix;

// In display order: 大鼓, its calls, 小鼓, its calls, 太鼓 right and left, their calls.
constexpr Group kGroups[] = {
    {1, "大鼓 ", kOtsuzumi},          {5, "大鼓 掛声 ", kOtsuzumiCalls},
    {2, "小鼓 ", kKotsuzumi},         {6, "小鼓 掛声 ", kKotsuzumiCalls},
    {3, "太鼓右 ", kTaikoStrokes},    {3, kNoPrefix, kRightOwn},
    {4, "太鼓左 ", kTaikoStrokes},    {4, kNoPrefix, kLeftOwn},
    {7, "太鼓右 掛声 ", kTaikoCalls}, {8, "太鼓左 掛声 ", kTaikoCalls},
};

}  // namespace

std::vector<Row> wadaikoRows() {
  struct Stroke {
    std::string_view label;
    int32_t value;
    int32_t rim;
  };
  static constexpr Stroke kStrokes[] = {
      {"右 縁打ち", 1, 1}, {"右", 1, 0}, {"左", 0, 0}, {"左 縁打ち", 0, 1}};
  std::vector<Row> rows;
  for (const Stroke& stroke : kStrokes) {
    Row row;
    row.value = stroke.value;
    row.rim = stroke.rim;
    row.label = stroke.label;
    rows.push_back(std::move(row));
  }
  rows.push_back(restRow());
  rows.push_back(symbolRow(kCommentLabel, EventType::Text));
  rows.push_back(symbolRow(kTieLabel, EventType::Tie));
  return rows;
}

std::vector<Row> narimonoRows() {
  std::vector<Row> rows;
  int32_t previousLine = 0;
  int32_t value = 0;
  for (const Group& group : kGroups) {
    // A hand's own strokes continue the numbering of the strokes it shares with the other hand.
    if (group.line != previousLine) value = 0;
    for (const std::string_view stroke : group.strokes) {
      Row row;
      row.type = value == 0 ? RowType::BandStart : RowType::BandContinue;
      row.symbolKind = kStrokeRow;
      row.value = ++value;
      row.line = group.line;
      row.label = std::string(group.prefix) + std::string(stroke);
      rows.push_back(std::move(row));
    }
    previousLine = group.line;
  }
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kComments)); ++i) {
    Row row = symbolRow(kComments[i], EventType::Text);
    row.value = i;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace kanata::rows
