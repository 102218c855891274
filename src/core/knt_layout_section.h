#pragma once
// The page layout in a score file: a section after the score's end marker, so that readers of
// the format, which stop at that marker, still read the file. Written only when the layout is
// not the default, so a file without one keeps its exact bytes.

#include <string>
#include <string_view>

#include "core/print_layout.h"
#include "core/result.h"

namespace kanata {

// The section's lines, each ending in LF; empty for the default layout.
std::string writeLayoutSection(const PrintLayout& layout);

// Reads the section from the text after the score's end marker. No section gives the default
// layout; a damaged one fails with string kStrLayoutDamaged and a detail naming the line.
Result<PrintLayout> readLayoutSection(std::string_view afterScore);

// The same from a whole score file (text or code-page-932 bytes): the section after the line
// that ends the score.
Result<PrintLayout> readLayoutAfterScore(std::string_view file);

}  // namespace kanata
