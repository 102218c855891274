/*
 * Maps lengths in export divisions to written note values, using a table of plain and dotted types
 * ordered longest first.
 */
#include "exchange/note_values.h"

#include "exchange/export_notes.h"

namespace kanata {

namespace {

// In Ticks × 2 (a 64th note is half a Tick), longest first.
struct WrittenValue {
  std::string_view type;
  int32_t dots;
  int64_t halfTicks;
};
constexpr WrittenValue kValues[] = {
    {"whole", 2, 112},  {"whole", 1, 96},  {"whole", 0, 64},   {"half", 2, 56},
    {"half", 1, 48},    {"half", 0, 32},   {"quarter", 2, 28}, {"quarter", 1, 24},
    {"quarter", 0, 16}, {"eighth", 2, 14}, {"eighth", 1, 12},  {"eighth", 0, 8},
    {"16th", 1, 6},     {"16th", 0, 4},    {"32nd", 0, 2},     {"64th", 0, 1},
};

NoteValue valueOf(const WrittenValue& v) {
  const int64_t length = v.halfTicks * kUnitsPerTick / 2;
  return NoteValue{v.type, v.dots, length, length};
}

}  // namespace

// Returns the first table entry that fits. Example: 10 half-Ticks skip 14 and 12 and take the
// plain eighth, which is 8.
NoteValue valueAtMost(int64_t length) {
  for (const WrittenValue& v : kValues) {
    if (v.halfTicks * kUnitsPerTick / 2 <= length) return valueOf(v);
  }
  return valueOf(kValues[std::size(kValues) - 1]);
}

// Example: 10 half-Ticks become an eighth (8) plus a 32nd (2).
std::vector<NoteValue> splitIntoValues(int64_t length) {
  std::vector<NoteValue> values;
  const int64_t shortest = valueOf(kValues[std::size(kValues) - 1]).length;
  while (length >= shortest) {
    NoteValue v = valueAtMost(length);
    length -= v.length;
    values.push_back(v);
  }
  // A remainder shorter than a 64th becomes a lone 64th of that length, or is added to the last
  // value.
  if (length > 0) {
    if (values.empty()) {
      values.push_back(valueOf(kValues[std::size(kValues) - 1]));
      values.back().length = length;
    } else {
      values.back().length += length;
    }
  }
  return values;
}

}  // namespace kanata
