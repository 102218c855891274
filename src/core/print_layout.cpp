/*
 * Holds the paper table and the checks on a print layout. Lookups by enum or by case-insensitive
 * name read one constant table, and break lists are kept sorted by normalizeBreaks and
 * toggleBreak. The Score overload of checkPrintLayout counts measures through MeasureMap up to
 * drawExtent and then runs the numeric check.
 */
#include "core/print_layout.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <iterator>
#include <string>

#include "core/layout_strings.h"
#include "core/measure_map.h"
#include "core/score.h"
#include "core/string_table.h"
#include "core/timeline.h"

namespace kanata {

namespace {

constexpr PaperSize kPaperSizes[] = {
    {Paper::A4, "A4", 2100, 2970},         {Paper::B4, "B4", 2570, 3640},
    {Paper::A3, "A3", 2970, 4200},         {Paper::B5, "B5", 1820, 2570},
    {Paper::Letter, "Letter", 2159, 2794},
};
// The entries must follow the Paper enum's order, because paperSize indexes the table by the enum
// value; the assert checks only the count.
static_assert(std::size(kPaperSizes) == kPaperCount);

bool sameLetters(std::string_view a, std::string_view b) {
  // Lengths are compared first, so std::equal never reads past b. Characters pass through unsigned
  // char because tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

Failure outOfRange(int id, int32_t value) {
  return Failure{id, std::to_string(value)};
}

}  // namespace

PaperSize paperSize(Paper paper) {
  const auto index = static_cast<std::size_t>(paper);
  // An enum value past the table falls back to the first entry, A4, instead of reading out of
  // bounds.
  return kPaperSizes[index < std::size(kPaperSizes) ? index : 0];
}

std::span<const PaperSize> paperSizes() {
  return kPaperSizes;
}

std::optional<Paper> paperNamed(std::string_view name) {
  for (const PaperSize& size : kPaperSizes) {
    if (sameLetters(size.name, name)) return size.paper;
  }
  return std::nullopt;
}

void normalizeBreaks(std::vector<int32_t>& breaks) {
  std::ranges::sort(breaks);
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
  // Runs after dedup, so zero and negatives go too: {5, 0, 3, 5, -2} sorts to {-2, 0, 3, 5, 5},
  // dedups to {-2, 0, 3, 5} and ends as {3, 5}.
  std::erase_if(breaks, [](int32_t m) { return m <= 0; });
}

Result<Done> checkPrintLayout(const PrintLayout& layout, int32_t measureCount) {
  if (static_cast<int>(layout.paper) >= kPaperCount) {
    return Failure{kStrLayoutPaper, std::to_string(static_cast<int>(layout.paper))};
  }
  if (layout.scalePercent < kMinScalePercent || layout.scalePercent > kMaxScalePercent) {
    return outOfRange(kStrLayoutScale, layout.scalePercent);
  }
  if (layout.measuresPerBand < 0 || layout.measuresPerBand > kMaxMeasuresPerBand) {
    return outOfRange(kStrLayoutMeasures, layout.measuresPerBand);
  }
  if (layout.marginMm < 0 || layout.marginMm > kMaxMarginMm) {
    return outOfRange(kStrLayoutMargin, layout.marginMm);
  }
  for (const auto* breaks : {&layout.bandBreaks, &layout.pageBreaks}) {
    if (breaks->size() > static_cast<std::size_t>(kMaxBreaks)) {
      return outOfRange(kStrLayoutBreak, static_cast<int32_t>(breaks->size()));
    }
    for (const int32_t measure : *breaks) {
      // Both lists share the size limit and the range 1 to measureCount - 1; with 8 measures, 7
      // passes and 8 or 0 is refused. Only the first bad value found is reported.
      if (measure < 1 || measure >= measureCount) return outOfRange(kStrLayoutBreak, measure);
    }
  }
  return Done{};
}

Result<Done> checkPrintLayout(const PrintLayout& layout, const Score& score) {
  return checkPrintLayout(layout, MeasureMap(score.beats, drawExtent(score)).measureCount());
}

void toggleBreak(std::vector<int32_t>& breaks, int32_t measure) {
  const auto at = std::ranges::lower_bound(breaks, measure);
  if (at != breaks.end() && *at == measure) {
    breaks.erase(at);
  } else {
    breaks.insert(at, measure);
  }
}

}  // namespace kanata
