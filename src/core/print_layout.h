#pragma once
// How a score's pages are laid out when printed or exported: the paper, its orientation, an
// extra margin, the notation's scale, how many measures a column or row holds, and where a new
// column/row or page is forced. The default is the family's own page, unchanged.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace kanata {

struct Score;

enum class Paper : uint8_t { A4, B4, A3, B5, Letter };
inline constexpr int kPaperCount = 5;

// Portrait or landscape; Form keeps the orientation the family's page form is drawn in.
enum class PageOrientation : uint8_t { Form, Portrait, Landscape };

struct PrintLayout {
  Paper paper = Paper::A4;
  PageOrientation orientation = PageOrientation::Form;
  int32_t marginMm = 0;  // added on every side, inside the form's own margins
  int32_t scalePercent = 100;
  int32_t measuresPerBand = 0;  // 0: as many as fit
  // Measures, numbered as the time ruler numbers them (from 0), that start a column or row, and
  // that start a page.
  std::vector<int32_t> bandBreaks;
  std::vector<int32_t> pageBreaks;
  bool operator==(const PrintLayout&) const = default;
  bool isDefault() const { return *this == PrintLayout{}; }
};

inline constexpr int32_t kMinScalePercent = 60;
inline constexpr int32_t kMaxScalePercent = 200;
inline constexpr int32_t kMaxMeasuresPerBand = 64;
inline constexpr int32_t kMaxMarginMm = 50;
inline constexpr int32_t kMaxBreaks = 4096;

struct PaperSize {
  Paper paper;
  std::string_view name;
  int32_t widthMm10;  // portrait, tenths of a millimetre
  int32_t heightMm10;
};

PaperSize paperSize(Paper paper);
std::optional<Paper> paperNamed(std::string_view name);  // case-insensitive
std::span<const PaperSize> paperSizes();

// Breaks sorted, duplicates dropped; a break before measure 0 means nothing and is dropped too.
void normalizeBreaks(std::vector<int32_t>& breaks);

// Refuses a value out of range with the text the user reads; measureCount is how many measures
// the score has (a break must fall on one of them after the first).
Result<Done> checkPrintLayout(const PrintLayout& layout, int32_t measureCount);
// The same against the measures score has up to where views draw.
Result<Done> checkPrintLayout(const PrintLayout& layout, const Score& score);

// Adds a break before measure if it is not there, removes it if it is; keeps the list sorted.
void toggleBreak(std::vector<int32_t>& breaks, int32_t measure);

}  // namespace kanata
