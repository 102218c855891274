#include <string>

#include "instruments/rows_builders.h"

namespace kanata::rows {

Row restRow(std::string_view label) {
  Row row;
  row.type = RowType::Rest;
  row.value = -1;
  row.label = std::string(label);
  return row;
}

Row symbolRow(std::string_view label, EventType type) {
  Row row;
  row.type = RowType::Symbol;
  row.symbolKind = symbolKindOf(type);
  row.label = std::string(label);
  return row;
}

}  // namespace kanata::rows
