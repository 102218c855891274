#include <string>

#include "core/bilingual.h"
#include "instruments/rows_builders.h"

namespace kanata::rows {

// The grid's words for its rest and mark rows in English, by their Japanese; the rows of notes
// are named by the notation's own written forms and stay as they are.
constexpr Bilingual kRowTerms[] = {
    {"休符", "rest"},
    {"記号 コメント", "mark: comment"},
    {"記号 息継ぎ記号", "mark: breath"},
    {"記号 タイ記号", "mark: tie"},
    {"大鼓 コメント", "otsuzumi: comment"},
    {"小鼓 コメント", "kotsuzumi: comment"},
    {"太鼓右 コメント", "taiko right: comment"},
    {"太鼓左 コメント", "taiko left: comment"},
    {"笛譜 コメント", "flute line: comment"},
    {"譜面上部 コメント", "above the score: comment"},
};

std::string rowLabel(std::string_view japanese) {
  for (const Bilingual& term : kRowTerms) {
    if (term.in(Language::Japanese) == japanese) return std::string(term.text());
  }
  return std::string(japanese);
}

Row restRow(std::string_view label) {
  Row row;
  row.type = RowType::Rest;
  row.value = -1;
  row.label = rowLabel(label);
  return row;
}

Row symbolRow(std::string_view label, EventType type) {
  Row row;
  row.type = RowType::Symbol;
  row.symbolKind = symbolKindOf(type);
  row.label = rowLabel(label);
  return row;
}

}  // namespace kanata::rows
