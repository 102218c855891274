#pragma once
// Parsing untrusted XML with bounds: a size limit before parsing, no entity declarations (the
// parser never reads a DTD or expands entities of its own, and a document that declares any is
// refused), and limits on nesting depth and node count after parsing.

#include <cstddef>
#include <pugixml.hpp>
#include <string_view>

#include "core/result.h"

namespace kanata {

inline constexpr std::size_t kMaxXmlBytes = std::size_t{256} << 20;
inline constexpr std::size_t kMaxXmlDepth = 64;
inline constexpr std::size_t kMaxXmlNodes = std::size_t{40} << 20;

// Parses text into doc. Fails with string 600 and the reason in the detail.
Result<Done> parseGuardedXml(std::string_view text, pugi::xml_document& doc);

}  // namespace kanata
