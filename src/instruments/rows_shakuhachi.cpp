// Shakuhachi rows: one column per sound, its main written form first and then the alternative
// fingerings the school writes for the same sound.

#include <array>
#include <string_view>

#include "instruments/rows_builders.h"

namespace kanata::rows {

namespace {

using Forms = std::array<std::string_view, 3>;  // altIndex 0, 1, 2; empty = none

// One sound of the instrument, with the forms each school writes for it. kinko and tozan are read
// in parallel, so both schools give the same values.
struct Column {
  int32_t value;  // semitones above 呂音 ロ 大メリ
  Forms kinko;
  Forms tozan;
};

// 32 sounds, values 31 down to 0 with none missing, highest first.
constexpr Column kColumns[] = {
    {31, {"大甲音 レ"}, {"大甲音 レ"}},
    {30, {"大甲音 レ メリ"}, {"大甲音 レ メリ"}},
    {29, {"大甲音 ツ"}, {"大甲音 ツ"}},
    {28, {"甲音 ハ四"}, {"甲音 四"}},
    {27, {"甲音 ハ三五", "甲音 ハ二四五"}, {"甲音 タ"}},
    {26, {"甲音 ヒ五", "甲音 ハ五", "甲音 ハ四五"}, {"甲音 ヒ", "甲音 ヒ カリ"}},
    {25, {"甲音 ヒ五 メリ"}, {"甲音 ヒ メリ", "甲音 リ"}},
    {24, {"甲音 ヒ"}, {"甲音 ハ"}},
    {23, {"甲音 ヒ メリ"}, {"甲音 ハ メリ"}},
    {22, {"甲音 ヒ 大メリ", "甲音 ウ三"}, {"甲音 ハ 大メリ", "甲音 ヰ"}},
    {21, {"甲音 チ"}, {"甲音 チ"}},
    {20, {"甲音 チ メリ", "甲音 ウ一三"}, {"甲音 チ メリ", "甲音 ウ"}},
    {19, {"甲音 レ"}, {"甲音 レ"}},
    {18, {"甲音 レ メリ", "甲音 ウ二"}, {"甲音 レ メリ"}},
    {17, {"甲音 ツ"}, {"甲音 ツ"}},
    {16, {"甲音 ツ メリ"}, {"甲音 ツ メリ"}},
    {15, {"甲音 ツ 大メリ"}, {"甲音 ツ 大メリ", "乙音 ラ"}},
    {14, {"呂音 ヒ五", "甲音 ロ"}, {"乙音 ヒ", "甲音 ロ"}},
    {13,
     {"呂音 ヒ五 メリ", "呂音 ハ二四五", "甲音 ロ メリ"},
     {"乙音 ヒ メリ", "乙音 リ", "甲音 ロ メリ"}},
    {12, {"呂音 リ"}, {"乙音 ハ"}},
    {11, {"呂音 リ メリ"}, {"乙音 ハ メリ"}},
    {10, {"呂音 リ 大メリ", "呂音 チ カリ"}, {"乙音 ハ 大メリ", "乙音 チ カリ"}},
    {9, {"呂音 チ"}, {"乙音 チ"}},
    {8, {"呂音 チ メリ", "呂音 ウ"}, {"乙音 チ メリ", "乙音 ウ"}},
    {7, {"呂音 レ"}, {"乙音 レ"}},
    {6, {"呂音 レ メリ"}, {"乙音 レ メリ"}},
    {5, {"呂音 ツ"}, {"乙音 ツ"}},
    {4, {"呂音 ツ メリ"}, {"乙音 ツ メリ"}},
    {3, {"呂音 ツ 大メリ"}, {"乙音 ツ 大メリ"}},
    {2, {"呂音 ロ"}, {"乙音 ロ"}},
    {1, {"呂音 ロ メリ"}, {"乙音 ロ メリ"}},
    {0, {"呂音 ロ 大メリ"}, {"乙音 ロ 大メリ"}},
};

}  // namespace

std::vector<Row> shakuhachiRows(int32_t school) {
  std::vector<Row> rows;
  for (const Column& column : kColumns) {
    // Any school other than 1 reads the 琴古流 forms.
    const Forms& forms = school == 1 ? column.tozan : column.kinko;
    for (int32_t alt = 0; alt < static_cast<int32_t>(forms.size()); ++alt) {
      if (forms[alt].empty()) continue;
      Row row;
      // The main form starts the band and the alternatives continue it. For example, value 26
      // gives three 琴古流 rows with altIndex 0 to 2 but two 都山流 rows.
      row.type = alt == 0 ? RowType::BandStart : RowType::BandContinue;
      row.value = column.value;
      row.label = forms[alt];
      row.altIndex = alt;
      rows.push_back(std::move(row));
    }
  }
  // The rest, comment, breath and tie rows follow the note rows.
  rows.push_back(restRow());
  rows.push_back(symbolRow(kCommentLabel, EventType::Text));
  rows.push_back(symbolRow(kBreathLabel, EventType::Breath));
  rows.push_back(symbolRow(kTieLabel, EventType::Tie));
  return rows;
}

}  // namespace kanata::rows
