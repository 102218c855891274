/*
 * Provides the field-level tools for reading older score files: failing by throwing Unreadable,
 * range checks, LineFields, and item rewrites for sanshin and taishogoto. LineFields owns a line's
 * field texts and treats everything after the first four fields as items. The item count comes
 * from field 3 and the width from dividing the remaining fields evenly. Failures throw instead of
 * returning, so callers must catch Unreadable.
 */
#include <cstdlib>
#include <utility>

#include "core/knt_legacy.h"
#include "core/knt_reader.h"
#include "core/text_split.h"

namespace kanata::legacy {

void fail(std::string what) {
  // line stays 0 here; only the detail is known at this point.
  throw Unreadable{std::move(what)};
}

int32_t checkedInt32(int64_t value) {
  if (value < INT32_MIN || value > INT32_MAX) fail("number out of range");
  return static_cast<int32_t>(value);
}

Tick checkedTime(int64_t value) {
  // Times are accepted symmetrically, from -kMaxFileTick to kMaxFileTick.
  if (value < -kMaxFileTick || value > kMaxFileTick) fail("time out of range");
  return static_cast<Tick>(value);
}

LineFields::LineFields(std::span<const std::string_view> fields)
    : texts_(fields.begin(), fields.end()) {}

int64_t LineFields::number(std::size_t index) const {
  return parseDecimal(text(index));
}

const std::string& LineFields::text(std::size_t index) const {
  // Reading past the end throws, while setText past the end grows the line instead.
  if (index >= texts_.size()) fail("too few fields for an older layout");
  return texts_[index];
}

void LineFields::setNumber(std::size_t index, int64_t value) {
  setText(index, std::to_string(value));
}

void LineFields::setText(std::size_t index, std::string value) {
  // For example, setText(6, ...) on a four-field line adds empty fields 4 and 5 before setting
  // field 6.
  if (index >= texts_.size()) texts_.resize(index + 1);
  texts_[index] = std::move(value);
}

std::size_t LineFields::itemCount() const {
  if (texts_.size() <= 4) return 0;
  // A negative count reads as its size, so -2 gives 2 items. A count of zero, or one larger than
  // the values after field 3, gives 0, and rewriteItems then leaves the line alone.
  const int64_t count = std::llabs(number(3));
  // A count the values cannot back is caught when the rewritten line is read.
  return count > 0 && static_cast<std::size_t>(count) <= texts_.size() - 4
             ? static_cast<std::size_t>(count)
             : 0;
}

std::size_t LineFields::itemWidth() const {
  const std::size_t count = itemCount();
  // Integer division drops leftover fields. With 7 values and a count of 2 the width is 3, and
  // rewriteItems drops the seventh value.
  return count == 0 ? 0 : (texts_.size() - 4) / count;
}

void LineFields::rewriteItems(
    const std::function<std::vector<std::string>(std::vector<std::string>)>& rewrite) {
  const std::size_t count = itemCount();
  const std::size_t width = itemWidth();
  if (count == 0 || width == 0) return;
  // The rewrite may return a different number of fields than it got, so the item width can change;
  // widenSanshinItem turns 3 into 6.
  std::vector<std::string> out(texts_.begin(), texts_.begin() + 4);
  for (std::size_t i = 0; i < count; ++i) {
    const auto first = texts_.begin() + static_cast<std::ptrdiff_t>(4 + i * width);
    auto item =
        rewrite(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(width)));
    for (auto& field : item)
      out.push_back(std::move(field));
  }
  texts_ = std::move(out);
}

// The views point into texts_, so any set or rewrite invalidates them.
std::vector<std::string_view> LineFields::views() const {
  return std::vector<std::string_view>(texts_.begin(), texts_.end());
}

int64_t itemValue(const LegacyItem& item, std::size_t index) {
  if (index >= item.size()) fail("too few values in an item of an older layout");
  return parseDecimal(item[index]);
}

LegacyItem renumberSanshinItem(LegacyItem item) {
  const int64_t n = itemValue(item, 0);
  int64_t renumbered = n;
  switch (itemValue(item, 1)) {
    case 1:
      // Each comparison adds 1 for a position skipped below n. On string 1, n=1 becomes 2 and n=2
      // becomes 4. On string 3, n=4 becomes 7. Note 0 and any other string stay as they were.
      renumbered = n + (n > 0) + (n >= 2);
      break;
    case 2:
      renumbered = n + (n > 0) + (n > 1) + (n >= 3);
      break;
    case 3:
      renumbered = n + (n > 0) + (n > 1) + (n > 3) + (n >= 5);
      break;
    default:
      break;
  }
  // Only checks that a third value exists; itemValue throws if it does not.
  itemValue(item, 2);  // the item must have its third value
  item[0] = std::to_string(renumbered);
  return item;
}

LegacyItem widenSanshinItem(const LegacyItem& item) {
  const int64_t note = itemValue(item, 0);
  const int64_t string = itemValue(item, 1);
  // The variant comes from the old note on string 2: note 5 gives 2, note 6 gives 1, anything else
  // gives 0. The output order is note, variant, string, technique, then finger and mark as "0",
  // which matches SanshinItem's order in knt_items.h.
  const int64_t variant = string == 2 && note == 5 ? 2 : string == 2 && note == 6 ? 1 : 0;
  return {item[0], std::to_string(variant), item[1], std::to_string(itemValue(item, 2)), "0", "0"};
}

LegacyItem raiseTaishogotoItem(LegacyItem item) {
  // Negative notes are kept; for example, 3 becomes 10.
  if (const int64_t note = itemValue(item, 0); note >= 0) item[0] = std::to_string(note + 7);
  return item;
}

}  // namespace kanata::legacy
