// Koto and 17-string koto rows: every string with its presses, highest string first, then the
// technique rows, which store their code in place of a string number.

#include <string>
#include <string_view>

#include "instruments/pitch_names.h"
#include "instruments/rows_builders.h"
#include "instruments/tuning_tables.h"

namespace kanata::rows {

namespace {

// Index = press.
constexpr std::string_view kPresses[] = {"", " 一重押", " 二重押", " 三重押"};

struct Technique {
  int32_t code;
  std::string_view label;
};
constexpr Technique kTechniques[] = {
    {52, "後押"}, {53, "押放"},   {54, "突色"},   {55, "引色"},
    {56, "揺色"}, {57, "輪連左"}, {58, "輪連右"},
};

}  // namespace

std::vector<Row> kotoRows(NotationKind kind) {
  const int32_t strings = tunedStringCount(kind);
  std::vector<Row> rows;
  for (int32_t string = strings; string >= 1; --string) {
    for (int32_t press = 3; press >= 0; --press) {
      Row row;
      row.value = string;
      row.stringNo = string;
      row.press = press;
      row.label = std::string(kotoStringName(kind, string)) + std::string(kPresses[press]);
      rows.push_back(std::move(row));
    }
  }
  for (const Technique& technique : kTechniques) {
    Row row;
    row.type = RowType::Rest;
    row.value = technique.code;
    row.stringNo = technique.code;
    row.label = technique.label;
    rows.push_back(std::move(row));
  }
  rows.push_back(restRow());
  rows.push_back(symbolRow(kCommentLabel, EventType::Text));
  return rows;
}

}  // namespace kanata::rows
