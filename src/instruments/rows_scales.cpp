// The kinds written as a chromatic scale by register: shinobue, taishogoto and the Western staff,
// and the single row of a lyrics track. Every note row is a band of its own.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "instruments/pitch_names.h"
#include "instruments/rows_builders.h"

namespace kanata::rows {

namespace {

using Registers = std::array<std::string_view, 3>;  // by value / 12, lowest first
using NameOf = std::string (*)(int32_t value);

std::string degreeName(int32_t value) {
  return std::string(shinobueDigit(value)) + std::string(shinobueAccidental(value));
}

std::string westernName(int32_t value) {
  return std::string(noteName(value));
}

// The note rows from top down to value 0, then the kind's rest and symbol rows.
std::vector<Row> scaleRows(int32_t top, const Registers& registers, NameOf nameOf,
                           std::span<const Row> trailing) {
  std::vector<Row> rows;
  for (int32_t value = top; value >= 0; --value) {
    Row row;
    row.value = value;
    row.label = std::string(registers[static_cast<std::size_t>(value / 12)]) + " " + nameOf(value);
    rows.push_back(std::move(row));
  }
  rows.insert(rows.end(), trailing.begin(), trailing.end());
  return rows;
}

std::vector<Row> restAndComment() {
  return {restRow(), symbolRow(kCommentLabel, EventType::Text)};
}

}  // namespace

std::vector<Row> shinobueRows() {
  const std::vector<Row> trailing = {restRow(), symbolRow(kCommentLabel, EventType::Text),
                                     symbolRow(kBreathLabel, EventType::Breath),
                                     symbolRow(kTieLabel, EventType::Tie)};
  return scaleRows(35, {"呂音", "甲音", "大甲音"}, degreeName, trailing);
}

std::vector<Row> taishogotoRows() {
  return scaleRows(33, {"低音", "中音", "高音"}, degreeName, restAndComment());
}

std::vector<Row> staffRows() {
  return scaleRows(35, {"低音", "中音", "高音"}, westernName, restAndComment());
}

std::vector<Row> lyricsRows() {
  return {symbolRow("歌詞", EventType::Text)};
}

}  // namespace kanata::rows
