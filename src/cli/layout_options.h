#pragma once
// The page layout options of "layout" and "export-pages": --paper P, --landscape, --portrait,
// --margin MM, --scale PCT, --measures N, and --break-column M / --break-page M, which may come
// many times. They are taken out of the arguments before the other options are read.

#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "core/knt_reader.h"
#include "core/print_layout.h"
#include "core/result.h"
#include "core/score.h"

namespace kanata::cli {

// What the options asked for; each one set overrides the score's own layout.
struct LayoutOverrides {
  std::optional<Paper> paper;
  std::optional<PageOrientation> orientation;
  std::optional<int32_t> marginMm;
  std::optional<int32_t> scalePercent;
  std::optional<int32_t> measuresPerBand;
  std::vector<int32_t> bandBreaks;  // added to the score's
  std::vector<int32_t> pageBreaks;
  bool any() const;
};

// Reads the layout options out of args and gives the others in order; nullopt (the reason on
// err) when an option lacks its value or a value is not a whole number. An unknown paper is
// refused with the program's message.
std::optional<std::vector<std::string_view>> takeLayoutOptions(
    std::string_view command, std::span<const std::string_view> args, LayoutOverrides& overrides,
    std::ostream& err);

// The layout kept in the score file at path; the default when it has none, or when it is
// damaged, which is said on err (the score itself still reads).
PrintLayout storedLayout(std::string_view path, std::ostream& err);

// Writes the score as "save" does, with layout after it when that is not the default.
Result<Done> saveKntFileWithLayout(std::string_view path, const LoadedScore& loaded,
                                   const PrintLayout& layout);

// The stored layout with the overrides applied, or why it is refused (a value out of range, a
// break past the end of score).
Result<PrintLayout> applyLayoutOverrides(const Score& score, const PrintLayout& stored,
                                         const LayoutOverrides& overrides);

}  // namespace kanata::cli
