#pragma once
// The row builders of each notation family and the rows they share. row_table.cpp picks the
// builder by notation kind and hands it a preset known to be in its tables; a builder reads a
// style it does not know as style 0.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/score.h"
#include "instruments/row_table.h"

namespace kanata::rows {

inline constexpr std::string_view kRestLabel = "休符";
inline constexpr std::string_view kCommentLabel = "記号 コメント";
inline constexpr std::string_view kBreathLabel = "記号 息継ぎ記号";
inline constexpr std::string_view kTieLabel = "記号 タイ記号";

// A symbol row's kind is the event type a note placed on it becomes.
constexpr SymbolKind symbolKindOf(EventType type) {
  return static_cast<SymbolKind>(type);
}

// Rest rows write −1 and are painted in the rest colour.
Row restRow(std::string_view label = kRestLabel);
// A rest or mark row's label in the current language (a note row's label unchanged).
std::string rowLabel(std::string_view japanese);
// Comment, breath-mark and tie rows.
Row symbolRow(std::string_view label, EventType type);

std::vector<Row> shakuhachiRows(int32_t school);  // 0 琴古流, 1 都山流
std::vector<Row> shinobueRows();
std::vector<Row> taishogotoRows();
std::vector<Row> staffRows();
std::vector<Row> lyricsRows();
std::vector<Row> shamisenRows(int32_t style, int32_t preset);
std::vector<Row> sanshinRows(int32_t preset);
std::vector<Row> kotoRows(NotationKind kind);  // 3 koto or 4 17-string koto
std::vector<Row> wadaikoRows();
std::vector<Row> narimonoRows();
std::vector<Row> biwaRows();
std::vector<Row> hichirikiRows();
std::vector<Row> ryutekiRows();
std::vector<Row> shoRows();

}  // namespace kanata::rows
